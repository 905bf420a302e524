/* DestroyWindow, in this order:
     the CBT hook's HCBT_DESTROYWND, for the window given only (non-zero
     keeps the window);
     for a child, WM_PARENTNOTIFY(WM_DESTROY) to its parent, for the
     window given only;
     the hide of a visible window (a child through ShowWindow, with
     WM_SHOWWINDOW; a top-level window through SetWindowPos alone), which
     hands the focus and the activation over;
     the top-level windows it owns, destroyed;
     WM_DESTROY from the top down, WM_NCDESTROY from the bottom up, each
     window freed after its own, a top-level window's menu with it. */
#include "lifecycle/lifecycle.h"

#include "hook/hook.h"
#include "menu/menu.h"
#include "message/message.h"
#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

#include <algorithm>
#include <vector>

namespace {

/* The top-level windows of this thread that a top-level window owns, in
   z-order. */
std::vector<HWND> owned_windows(HWND hwnd)
{
    std::vector<wm::Window *> owned;
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd), *top = wm::desktop();
    if (!w || w->parent != top->handle)
        return {};
    DWORD thread = GetCurrentThreadId();
    for (wm::Window *o = w->first_owned; o; o = o->next_owned)
        if (o->parent == top->handle && o->thread == thread && !o->destroying)
            owned.push_back(o);
    std::sort(owned.begin(), owned.end(), wm::higher);
    std::vector<HWND> handles;
    for (wm::Window *o : owned)
        handles.push_back(o->handle);
    return handles;
}

std::vector<HWND> children_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->children.handles() : std::vector<HWND>();
}

void send_destroy_down(HWND hwnd)
{
    wm::send_message(hwnd, WM_DESTROY, 0, 0, false);
    for (HWND child : children_of(hwnd))
        send_destroy_down(child);
}

/* Frees, without a message, what was made under a window while it got its
   WM_NCDESTROY (lock held). */
void discard(wm::Window *w)
{
    while (wm::Window *child = w->children.first)
        discard(child);
    if (!wm::is_child(w->style))
        wm::destroy_menu((HMENU)w->id);
    wm::delete_window(w);
}

/* The child at the top of a window's list; NULL when it has none or the
   window itself is gone. */
HWND first_child(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->children.front() : nullptr;
}

void free_up(HWND hwnd)
{
    while (HWND child = first_child(hwnd))
        free_up(child);
    wm::send_message(hwnd, WM_NCDESTROY, 0, 0, false);
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd))
        discard(w);
}

} // namespace

void wm::destroy_window(HWND hwnd, bool send_destroy)
{
    for (HWND owned : owned_windows(hwnd))
        DestroyWindow(owned);
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return;
        w->destroying = true;
    }
    if (send_destroy)
        send_destroy_down(hwnd);
    free_up(hwnd);
}

void wm::discard_window(HWND hwnd)
{
    Lock lock;
    if (Window *w = find_window(hwnd))
        discard(w);
}

namespace {

/* The steps before the windows are told: false when the hook keeps the
   window. */
bool take_down(HWND hwnd)
{
    if (wm::call_cbt(HCBT_DESTROYWND, (WPARAM)hwnd, 0))
        return false;
    bool child, visible;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w || w->destroying)
            return true;
        w->destroying = true;
        child = wm::is_child(w->style);
        visible = w->style & WS_VISIBLE;
    }
    if (child)
        wm::notify_parents(hwnd, WM_DESTROY);
    if (visible && child)
        wm::show_window(hwnd, SW_HIDE);
    else if (visible)
        wm::set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    /* An invisible window may still be active or hold the focus. */
    wm::hand_over(hwnd);
    return true;
}

} // namespace

BOOL WINAPI DestroyWindow(HWND hwnd)
{
    DWORD error = 0;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else if (w == wm::desktop() || w->thread != GetCurrentThreadId())
            error = ERROR_ACCESS_DENIED;
        else if (w->destroying)
            return TRUE; /* already on its way */
    }
    if (error) {
        SetLastError(error);
        return FALSE;
    }
    if (!take_down(hwnd))
        return FALSE;
    wm::destroy_window(hwnd, true);
    return TRUE;
}
