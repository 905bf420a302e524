/* Messages between ANSI and wide procedures: the texts they carry are
   converted once, here, on the way in (and for WM_GETTEXT on the way
   out), and so is the character of a character message. */
#include "message/message.h"

#include "message/convert.h"

#include "base/text.h"

#include <winbase.h>

#include <string.h>

#include <vector>

namespace {

/* The text comes back in the procedure's width and goes out in the
   caller's, cut to the caller's buffer with its terminator. */
LRESULT call_get_text(WNDPROC proc, HWND hwnd, WPARAM size, LPARAM buf, bool ansi)
{
    if (!buf || size == 0)
        return proc(hwnd, WM_GETTEXT, size, buf);
    if (ansi) {
        std::vector<WCHAR> wide(size + 1, 0);
        LRESULT n = proc(hwnd, WM_GETTEXT, size, (LPARAM)wide.data());
        std::string text = base::wide_to_ansi(base::wstring_view(wide.data(), n > 0 ? n : 0));
        size_t len = text.size() < size ? text.size() : size - 1;
        memcpy((char *)buf, text.data(), len);
        ((char *)buf)[len] = 0;
        return len;
    }
    std::vector<char> narrow(size + 1, 0);
    LRESULT n = proc(hwnd, WM_GETTEXT, size, (LPARAM)narrow.data());
    base::wstring text = base::ansi_to_wide(std::string_view(narrow.data(), n > 0 ? n : 0));
    size_t len = text.size() < size ? text.size() : size - 1;
    memcpy((WCHAR *)buf, text.data(), len * sizeof(WCHAR));
    ((WCHAR *)buf)[len] = 0;
    return len;
}

} // namespace

WPARAM wm::char_to_wide(WPARAM ansi_char) { return base::cp1252_to_wide((unsigned char)ansi_char); }

WPARAM wm::char_to_ansi(WPARAM wide_char)
{
    int c = base::wide_to_cp1252((WCHAR)wide_char);
    return c < 0 ? '?' : c;
}

LRESULT wm::call_procedure(WNDPROC proc, bool proc_ansi, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi)
{
    if (proc_ansi == ansi)
        return proc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_NCCREATE:
    case WM_CREATE:
        if (lp) {
            ConvertedCreate cs((const void *)lp, ansi);
            return proc(hwnd, msg, wp, cs.get());
        }
        break;
    case WM_SETTEXT: {
        ConvertedText text((const void *)lp, ansi);
        return proc(hwnd, msg, wp, (LPARAM)text.pointer);
    }
    case WM_GETTEXT:
        return call_get_text(proc, hwnd, wp, lp, ansi);
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
        return proc(hwnd, msg, ansi ? char_to_wide(wp) : char_to_ansi(wp), lp);
    }
    return proc(hwnd, msg, wp, lp);
}
