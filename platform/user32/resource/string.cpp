/* LoadString: string id n is entry n % 16 of the RT_STRING block n / 16 + 1,
   each entry a length word and that many UTF-16 units.  A buffer that
   gets nothing, or less than the whole text, is still terminated. */
#include <winbase.h>
#include <winerror.h>
#include <winuser.h>

#include "base/copy_out.h"
#include "base/text.h"

namespace {

/* The text of a string id, or false when its block is missing or
   malformed. */
bool find_string(HINSTANCE module, UINT id, const WCHAR *&text, size_t &len)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id / 16 + 1), (LPCWSTR)RT_STRING);
    if (!found)
        return false;
    const WORD *p = (const WORD *)LockResource(LoadResource(module, found));
    size_t words = SizeofResource(module, found) / sizeof(WORD);
    if (!p)
        return false;
    size_t at = 0;
    for (UINT i = 0; i < id % 16; i++) {
        if (at >= words)
            return false;
        at += 1 + p[at];
    }
    if (at >= words || at + 1 + p[at] > words)
        return false;
    len = p[at];
    text = (const WCHAR *)(p + at + 1);
    return true;
}

} // namespace

int WINAPI LoadStringW(HINSTANCE module, UINT id, LPWSTR buf, int size)
{
    const WCHAR *text = nullptr;
    size_t len = 0;
    bool found = find_string(module, id, text, len);
    if (!buf)
        return 0;
    if (size == 0) {
        /* The caller asks for the text in place, read-only. */
        *(const WCHAR **)buf = found ? text : nullptr;
        return found ? (int)len : 0;
    }
    if (size < 0)
        return 0;
    return (int)base::copy_cut_text(found ? base::wstring_view(text, len) : base::wstring_view(), buf, (size_t)size);
}

int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buf, int size)
{
    if (!buf || size <= 0)
        return 0;
    const WCHAR *text = nullptr;
    size_t len = 0;
    std::string ansi;
    if (find_string(module, id, text, len))
        ansi = base::wide_to_ansi(base::wstring_view(text, len));
    return (int)base::copy_cut_text(ansi, buf, (size_t)size);
}
