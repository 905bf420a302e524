/* The window tree: each window in its parent's z-ordered list of children.
   New children go to the bottom (the first created stays on top); new
   top-level windows to the top of their band. */
#include "window/window.h"

#include <algorithm>

void wm::link_window(Window *w, Window *parent, bool bottom)
{
    w->parent = parent->handle;
    auto &list = parent->children;
    if (bottom) {
        list.push_back(w->handle);
        return;
    }
    auto at = list.begin();
    if (!(w->ex_style & WS_EX_TOPMOST))
        while (at != list.end() && find_window(*at) && (find_window(*at)->ex_style & WS_EX_TOPMOST))
            ++at;
    list.insert(at, w->handle);
}

void wm::unlink_window(Window *w)
{
    Window *parent = find_window(w->parent);
    if (parent) {
        auto &list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
    }
    w->parent = nullptr;
}

HWND wm::root_of(HWND handle)
{
    Window *top = desktop();
    Window *w = find_window(handle);
    while (w && w->parent && w->parent != top->handle)
        w = find_window(w->parent);
    return w ? w->handle : nullptr;
}
