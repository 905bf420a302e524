/* Activation.  Making a window active, in this order:
     the CBT hook's HCBT_ACTIVATE (non-zero forbids it);
     the window to the top of the z-order (WM_WINDOWPOSCHANGING, and
     WM_WINDOWPOSCHANGED only if it was not there);
     WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE) to the window that
     was active;
     WM_ACTIVATEAPP to the thread's top-level windows when the thread goes
     from no active window to one, or from one to none;
     WM_NCACTIVATE(TRUE) and WM_ACTIVATE(WA_ACTIVE) to the new window;
     then, if the focus is not inside the new window (its WM_ACTIVATE may
     have set it, as DefWindowProc does), it moves there without a hook,
     and with no active window the focus goes to none. */
#include "pos/pos.h"

#include "focus/focus.h"
#include "hook/hook.h"
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>

#include <vector>

namespace {

WPARAM minimized(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w && (w->style & WS_MINIMIZE) ? 1 : 0;
}

std::vector<HWND> thread_top_levels()
{
    std::vector<HWND> list;
    wm::Lock lock;
    DWORD thread = GetCurrentThreadId();
    for (HWND h : wm::desktop()->children)
        if (wm::Window *w = wm::find_window(h); w && w->thread == thread)
            list.push_back(h);
    return list;
}

void tell_application(bool active)
{
    for (HWND h : thread_top_levels())
        wm::send_message(h, WM_ACTIVATEAPP, active, 0, false);
}

bool still_active(HWND hwnd)
{
    wm::Lock lock;
    return wm::input_state().active == hwnd;
}

/* After WM_ACTIVATE: the focus into the new active window, or to none. */
void follow_focus(HWND active)
{
    {
        wm::Lock lock;
        wm::InputState &state = wm::input_state();
        if (state.active != active)
            return;
        HWND focus = wm::live(state.focus);
        if (active ? wm::is_inside(focus, active) : !focus)
            return;
    }
    wm::change_focus(active);
}

} // namespace

bool wm::activate(HWND hwnd)
{
    HWND old;
    {
        Lock lock;
        old = live(input_state().active);
        if (old == hwnd)
            return true;
    }
    if (hwnd) {
        CBTACTIVATESTRUCT info = {FALSE, old};
        if (call_cbt(HCBT_ACTIVATE, (WPARAM)hwnd, (LPARAM)&info))
            return false;
        set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (!wm::alive(hwnd))
            return false;
    }
    {
        Lock lock;
        input_state().active = hwnd;
        note_activation(hwnd);
    }
    if (old && wm::alive(old)) {
        send_message(old, WM_NCACTIVATE, FALSE, 0, false);
        if (wm::alive(old))
            send_message(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, minimized(old)), (LPARAM)hwnd, false);
    }
    if (!old != !hwnd)
        tell_application(hwnd != nullptr);
    if (hwnd && still_active(hwnd) && wm::alive(hwnd)) {
        send_message(hwnd, WM_NCACTIVATE, TRUE, 0, false);
        if (still_active(hwnd) && wm::alive(hwnd))
            send_message(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, minimized(hwnd)), (LPARAM)old, false);
    }
    follow_focus(hwnd);
    return true;
}

namespace {

/* A window that can take the activation over (lock held); a minimized
   one could take no focus with it. */
bool can_take_over(const wm::Window *w, HWND going)
{
    return w && w->handle != going && w != wm::desktop() && !w->destroying && !wm::is_child(w->style) &&
           (w->style & WS_VISIBLE) && !(w->style & (WS_DISABLED | WS_MINIMIZE)) && w->thread == GetCurrentThreadId();
}

/* The owner of the window that goes, else the top visible window of the
   thread, else none. */
HWND successor(HWND going)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(going);
    if (w && can_take_over(wm::find_window(w->owner), going))
        return w->owner;
    for (HWND h : wm::desktop()->children)
        if (can_take_over(wm::find_window(h), going))
            return h;
    return nullptr;
}

} // namespace

void wm::hand_over(HWND hwnd)
{
    bool focus_inside, was_active, child;
    HWND parent;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return;
        InputState &state = input_state();
        focus_inside = is_inside(live(state.focus), hwnd);
        was_active = live(state.active) == hwnd;
        child = is_child(w->style);
        parent = w->parent;
    }
    if (focus_inside && child)
        SetFocus(parent);
    if (was_active && !activate(successor(hwnd)))
        activate(nullptr);
    bool still_inside;
    {
        Lock lock;
        still_inside = is_inside(live(input_state().focus), hwnd);
    }
    if (still_inside)
        change_focus(nullptr);
}
