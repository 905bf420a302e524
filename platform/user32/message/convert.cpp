/* Converting texts and creation structures between the widths. */
#include "message/convert.h"

#include <winbase.h>

// Each converter copies the structure, then points the copy's strings at buffers held in the same
// object, so the source keeps its own pointers and the result lasts only as long as the converter.
wm::ConvertedText::ConvertedText(const void *text, bool from_ansi)
{
    if (IS_INTRESOURCE(text)) {
        pointer = text;
    } else if (from_ansi) {
        wide = base::ansi_to_wide((const char *)text);
        pointer = wide.c_str();
    } else {
        ansi = base::wide_to_ansi((const WCHAR *)text);
        pointer = ansi.c_str();
    }
}

namespace {
const CREATESTRUCTW &as_wide(const void *p) { return *(const CREATESTRUCTW *)p; }
const MDICREATESTRUCTW &as_wide_record(const void *p) { return *(const MDICREATESTRUCTW *)p; }
}

wm::ConvertedMdiCreate::ConvertedMdiCreate(const void *record, bool from_ansi)
    : mdi(as_wide_record(record)), cls(mdi.szClass, from_ansi), title(mdi.szTitle, from_ansi)
{
    mdi.szClass = (LPCWSTR)cls.pointer;
    mdi.szTitle = (LPCWSTR)title.pointer;
}

// The texts are read from cs, so cs must stay declared before name and cls.
wm::ConvertedCreate::ConvertedCreate(const void *create_struct, bool from_ansi)
    : cs(as_wide(create_struct)), name(cs.lpszName, from_ansi), cls(cs.lpszClass, from_ansi)
{
    cs.lpszName = (LPCWSTR)name.pointer;
    cs.lpszClass = (LPCWSTR)cls.pointer;
    // Without WS_EX_MDICHILD, lpCreateParams is the creator's own value, of unknown type, and must
    // pass through unread.
    if ((cs.dwExStyle & WS_EX_MDICHILD) && cs.lpCreateParams) {
        record.emplace(cs.lpCreateParams, from_ansi);
        cs.lpCreateParams = &record->mdi;
    }
}
