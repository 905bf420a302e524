/* DestroyWindow.  The steps before WM_DESTROY (the CBT hook, the parent's
   notice, the hide, the hand-over of focus and activation) belong to the
   destroy protocol, which grows here. */
#include "lifecycle/lifecycle.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

#include <vector>

namespace {

/* The top-level windows of this thread that a top-level window owns. */
std::vector<HWND> owned_windows(HWND hwnd)
{
    std::vector<HWND> owned;
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd), *top = wm::desktop();
    if (!w || w->parent != top->handle)
        return owned;
    DWORD thread = GetCurrentThreadId();
    for (HWND h : top->children) {
        wm::Window *o = wm::find_window(h);
        if (o && o->owner == hwnd && o->thread == thread && !o->destroying)
            owned.push_back(h);
    }
    return owned;
}

std::vector<HWND> children_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->children : std::vector<HWND>();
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
    while (!w->children.empty()) {
        wm::Window *child = wm::find_window(w->children.front());
        if (!child) {
            w->children.erase(w->children.begin());
            continue;
        }
        discard(child);
    }
    wm::delete_window(w);
}

/* The child at the top of a window's list, dropping entries that name no
   live window; NULL when none is left or the window itself is gone. */
HWND first_child(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w)
        return nullptr;
    while (!w->children.empty() && !wm::find_window(w->children.front()))
        w->children.erase(w->children.begin());
    return w->children.empty() ? nullptr : w->children.front();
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
    wm::destroy_window(hwnd, true);
    return TRUE;
}
