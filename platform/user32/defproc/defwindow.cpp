/* DefWindowProc: the default answers to the messages the window manager
   sends.  The wide form is the one body; the ANSI form reaches it through
   the message translation. */
#include "defproc/defproc.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include "base/copy_out.h"

#include <winbase.h>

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
    return base::copy_cut_text(w ? base::wstring_view(w->text) : base::wstring_view(), buf, size);
}

LRESULT text_length(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->text.size() : 0;
}

/* WM_SETREDRAW: the window's WS_VISIBLE bit alone, nothing sent. */
LRESULT set_redraw(HWND hwnd, bool redraw)
{
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd)) {
        if (redraw)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
    }
    return 0;
}

/* WM_ACTIVATE: an active window that is not minimized takes the focus. */
LRESULT activated(HWND hwnd, WPARAM wp)
{
    bool minimized;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        minimized = !w || (w->style & WS_MINIMIZE);
    }
    if (LOWORD(wp) != WA_INACTIVE && !minimized)
        SetFocus(hwnd);
    return 0;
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
    case WM_SETREDRAW:
        return set_redraw(hwnd, wp != 0);
    case WM_NCCALCSIZE:
        return wm::nc_calc_size(hwnd, wp, lp);
    case WM_NCACTIVATE:
        return wm::nc_activate(hwnd, wp);
    case WM_NCPAINT:
        return wm::nc_paint(hwnd);
    case WM_ACTIVATE:
        return activated(hwnd, wp);
    case WM_WINDOWPOSCHANGED:
        return wm::pos_changed(hwnd, (const WINDOWPOS *)lp);
    case WM_ERASEBKGND:
        return wm::erase_background(hwnd);
    case WM_SETICON:
        return wm::set_icon(hwnd, wp, (HICON)lp);
    case WM_GETICON:
        return wm::get_icon(hwnd, wp);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return wm::control_colour(msg);
    }
    return 0;
}

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return wm::call_procedure(DefWindowProcW, false, hwnd, msg, wp, lp, true);
}
