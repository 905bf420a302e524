/* Converting texts and creation structures between the widths. */
#include "message/convert.h"

#include <winbase.h>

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
}

wm::ConvertedCreate::ConvertedCreate(const void *create_struct, bool from_ansi)
    : cs(as_wide(create_struct)), name(cs.lpszName, from_ansi), cls(cs.lpszClass, from_ansi)
{
    cs.lpszName = (LPCWSTR)name.pointer;
    cs.lpszClass = (LPCWSTR)cls.pointer;
}
