/* The relation queries: GetParent, GetAncestor and GetWindow.  A window has
   a real parent (the desktop for a top-level window) and an owner, which
   is kept as it was set and may name a window that is gone. */
#include "window/window.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

HWND wm::parent_or_owner(const Window *w)
{
    if (w->style & WS_POPUP)
        return w->owner;
    if (w->style & WS_CHILD)
        return w->parent;
    return nullptr;
}

namespace {

HWND ancestor(wm::Window *w, UINT kind)
{
    wm::Window *top = wm::desktop();
    if (w == top)
        return nullptr;
    switch (kind) {
    case GA_PARENT:
        return w->parent;
    case GA_ROOT:
        return wm::root_of(w->handle);
    case GA_ROOTOWNER: {
        /* GetParent from the window itself while it gives a live window;
           the walk is bounded, since owners may have been set in a ring. */
        HWND at = w->handle;
        for (size_t steps = 0; steps < 0x10000; steps++) {
            wm::Window *cur = wm::find_window(at);
            HWND next = cur ? wm::parent_or_owner(cur) : nullptr;
            if (!next)
                break;
            at = next;
        }
        return at;
    }
    }
    return nullptr;
}

/* GW_HWNDFIRST/LAST/NEXT/PREV walk the window's own list of siblings,
   GW_CHILD the window's children. */
HWND sibling(wm::Window *w, UINT cmd)
{
    wm::Window *parent = wm::find_window(w->parent);
    if (!parent)
        return nullptr;
    switch (cmd) {
    case GW_HWNDFIRST: return parent->children.front();
    case GW_HWNDLAST: return parent->children.back();
    case GW_HWNDNEXT: return w->below ? w->below->handle : nullptr;
    case GW_HWNDPREV: return w->above ? w->above->handle : nullptr;
    }
    return nullptr;
}

} // namespace

HWND WINAPI GetParent(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return wm::parent_or_owner(w);
}

HWND WINAPI GetAncestor(HWND hwnd, UINT kind)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return ancestor(w, kind);
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    switch (cmd) {
    case GW_OWNER:
        return w->owner;
    case GW_CHILD:
        return w->children.front();
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
        return sibling(w, cmd);
    }
    SetLastError(ERROR_INVALID_GW_COMMAND);
    return nullptr;
}
