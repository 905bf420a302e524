/* Showing and hiding: ShowWindow and the show that ends CreateWindowEx.
   Either sends WM_SHOWWINDOW when the visibility changes, then lets
   SetWindowPos's engine change it; the commands that minimize, maximize
   or restore go through the state engine (state.cpp) instead, and a
   window minimized by SW_MINIMIZE then hands the activation and the
   focus over as a hidden one does.  A show of a visible window in the
   state asked for, or a hide of a hidden one, sends nothing at all. */
#include "pos/pos.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

/* Minimizing hands no activation to the window. */
bool no_activation(int cmd)
{
    return cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_SHOWMINNOACTIVE || cmd == SW_MINIMIZE ||
           cmd == SW_FORCEMINIMIZE;
}

/* The commands that minimize a window and activate the next one. */
bool gives_activation_away(int cmd) { return cmd == SW_MINIMIZE || cmd == SW_FORCEMINIMIZE; }

/* Whether the command asks for a state other than the window's: the
   minimize and maximize commands, and those that restore. */
bool changes_state(int cmd, DWORD style)
{
    DWORD now = style & (WS_MINIMIZE | WS_MAXIMIZE);
    switch (cmd) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return now != WS_MINIMIZE;
    case SW_MAXIMIZE:
        return now != WS_MAXIMIZE;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return now != 0;
    }
    return false;
}

} // namespace

bool wm::show_window(HWND hwnd, int cmd)
{
    bool visible, child, change;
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
        change = changes_state(cmd, w->style);
    }
    bool show = cmd != SW_HIDE;
    if (show == visible && !change)
        return visible;
    if (show != visible) {
        send_message(hwnd, WM_SHOWWINDOW, show, 0, false);
        if (!wm::alive(hwnd))
            return visible;
    }
    UINT flags = show ? (visible ? 0 : SWP_SHOWWINDOW) : SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE;
    /* A child is never activated; a plain show keeps its place among its
       siblings. */
    if (child || no_activation(cmd))
        flags |= SWP_NOACTIVATE;
    if (change) {
        if (change_state(hwnd, cmd, flags) && gives_activation_away(cmd))
            hand_over(hwnd);
    } else
        set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | (child ? SWP_NOZORDER : 0));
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

/* A window of another thread is shown by its own thread, as a message
   sent to it, while the caller waits. */
BOOL WINAPI ShowWindow(HWND hwnd, int cmd)
{
    return wm::run_on_window_thread(hwnd, [=] { return (LRESULT)wm::show_window(hwnd, cmd); }) != 0;
}
