/* SetParent and GWL_HWNDPARENT.  A window may not go under itself or one
   of its descendants, and the desktop stays where it is. */
#include "relation/relation.h"

#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

#include <winuser.h>

namespace {

/* What makes a move of hwnd under parent impossible (lock held), 0 if none. */
DWORD check_move(wm::Window *w, wm::Window *parent)
{
    if (!w || !parent)
        return ERROR_INVALID_WINDOW_HANDLE;
    if (w == wm::desktop() || w->thread != GetCurrentThreadId())
        return ERROR_ACCESS_DENIED;
    if (wm::is_inside(parent->handle, w->handle))
        return ERROR_INVALID_PARAMETER;
    return 0;
}

wm::Window *parent_window(HWND parent)
{
    return parent ? wm::find_window(parent) : wm::desktop();
}

} // namespace

/* A visible window is hidden while it moves and shown again at the top of
   its new siblings; its position stays the same numbers, now in the new
   parent's client coordinates. */
HWND wm::set_parent(HWND hwnd, HWND parent)
{
    bool visible;
    {
        Lock lock;
        Window *w = find_window(hwnd), *p = parent_window(parent);
        if (DWORD error = check_move(w, p)) {
            SetLastError(error);
            return nullptr;
        }
        visible = w->style & WS_VISIBLE;
    }
    if (visible)
        set_window_pos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND old;
    {
        /* The hide may have destroyed either window, or changed the tree. */
        Lock lock;
        Window *w = find_window(hwnd), *p = parent_window(parent);
        if (DWORD error = check_move(w, p)) {
            SetLastError(error);
            return nullptr;
        }
        old = w->parent;
        if (old != p->handle) {
            unlink_window(w);
            link_window(w, p, false);
        }
    }
    set_window_pos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (visible ? SWP_SHOWWINDOW : 0));
    return old;
}

/* An owner is set as given; one that would make the window its own owner,
   directly or through others, is refused. */
HWND wm::set_parent_long(HWND hwnd, HWND value)
{
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (w->parent == desktop()->handle) {
            Window *owner = value ? find_window(value) : nullptr;
            if (value && !owner) {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return nullptr;
            }
            if (owner == desktop())
                owner = nullptr;
            Window *o = owner;
            for (size_t steps = 0; o && o != w && steps < 0x10000; steps++)
                o = find_window(parent_or_owner(o));
            if (o) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return nullptr;
            }
            HWND old = w->owner;
            set_owner(w, owner ? owner->handle : nullptr);
            return old;
        }
    }
    return set_parent(hwnd, value);
}

HWND WINAPI SetParent(HWND hwnd, HWND parent) { return wm::set_parent(hwnd, parent); }
