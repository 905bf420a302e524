/* Showing and hiding: ShowWindow and the show that ends CreateWindowEx.
   Either sends WM_SHOWWINDOW, then lets SetWindowPos's engine change the
   visibility; a show of a visible window or a hide of a hidden one sends
   nothing at all.  Minimizing and maximizing are not modelled: those
   commands show the window as it is. */
#include "pos/pos.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

bool no_activation(int cmd)
{
    return cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_SHOWMINNOACTIVE;
}

} // namespace

bool wm::show_window(HWND hwnd, int cmd)
{
    bool visible, child;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        if (cmd < SW_HIDE || cmd > SW_FORCEMINIMIZE) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        visible = w->style & WS_VISIBLE;
        child = is_child(w->style);
    }
    bool show = cmd != SW_HIDE;
    if (show == visible)
        return visible;
    send_message(hwnd, WM_SHOWWINDOW, show, 0, false);
    if (!wm::alive(hwnd))
        return visible;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
    /* A child keeps its place among its siblings and is never activated. */
    if (child || no_activation(cmd))
        flags |= SWP_NOACTIVATE;
    if (child)
        flags |= SWP_NOZORDER;
    set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
    return visible;
}

/* Which comes first when a top-level window is shown, its activation or
   its positioning, is decided here: a window created visible is activated
   before the show's SetWindowPos (so WM_NCACTIVATE finds it still
   invisible, and the focus moves to it before it is painted), while a
   ShowWindow or SetWindowPos of an existing window activates it inside
   the position change, once it is visible. */
void wm::show_new_window(HWND hwnd)
{
    bool child;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w || (w->style & WS_VISIBLE))
            return;
        child = is_child(w->style);
    }
    send_message(hwnd, WM_SHOWWINDOW, TRUE, 0, false);
    if (!child && wm::alive(hwnd))
        activate(hwnd);
    if (wm::alive(hwnd))
        set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0,
                       SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL WINAPI ShowWindow(HWND hwnd, int cmd) { return wm::show_window(hwnd, cmd); }
