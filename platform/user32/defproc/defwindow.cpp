/* DefWindowProc: the default answers to the messages the window manager
   sends.  The wide form is the one body; the ANSI form reaches it through
   the message translation. */
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>

#include <string.h>

namespace {

/* The title a window is created with (a resource number is no text). */
void set_text(HWND hwnd, LPCWSTR text)
{
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd))
        w->text = text && !IS_INTRESOURCE(text) ? base::wstring(text) : base::wstring();
}

LRESULT get_text(HWND hwnd, WPARAM size, LPWSTR buf)
{
    if (!buf || size == 0)
        return 0;
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    size_t n = 0;
    if (w) {
        n = w->text.size() < size ? w->text.size() : size - 1;
        memcpy(buf, w->text.data(), n * sizeof(WCHAR));
    }
    buf[n] = 0;
    return n;
}

LRESULT text_length(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->text.size() : 0;
}

} // namespace

LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_NCCREATE:
        if (lp)
            set_text(hwnd, ((const CREATESTRUCTW *)lp)->lpszName);
        return TRUE;
    case WM_SETTEXT:
        set_text(hwnd, (LPCWSTR)lp);
        return TRUE;
    case WM_GETTEXT:
        return get_text(hwnd, wp, (LPWSTR)lp);
    case WM_GETTEXTLENGTH:
        return text_length(hwnd);
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    }
    return 0;
}

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return wm::call_procedure(DefWindowProcW, false, hwnd, msg, wp, lp, true);
}
