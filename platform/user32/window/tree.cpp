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

namespace {

bool topmost(HWND h)
{
    wm::Window *w = wm::find_window(h);
    return w && (w->ex_style & WS_EX_TOPMOST);
}

/* The first place of the window's band in its parent's list: the very top
   for a topmost window or a child, below the topmost windows otherwise. */
size_t band_top(const std::vector<HWND> &list, const wm::Window *w, bool top_level)
{
    size_t at = 0;
    if (top_level && !(w->ex_style & WS_EX_TOPMOST))
        while (at < list.size() && topmost(list[at]))
            ++at;
    return at;
}

/* Where the bottom of the list ends for a window that moves there: above
   the shell window among the top-level windows. */
size_t bottom_end(const std::vector<HWND> &list, bool top_level)
{
    HWND shell = top_level ? wm::shell_window() : nullptr;
    return shell && !list.empty() && list.back() == shell ? list.size() - 1 : list.size();
}

} // namespace

bool wm::in_zorder_place(const Window *w, HWND after)
{
    Window *parent = find_window(w->parent);
    if (!parent || after == w->handle)
        return true;
    bool top_level = parent == desktop();
    if (top_level && w->handle == shell_window())
        return true; /* pinned at the bottom */
    const auto &list = parent->children;
    size_t at = std::find(list.begin(), list.end(), w->handle) - list.begin();
    if (at == list.size())
        return true;
    bool is_topmost = w->ex_style & WS_EX_TOPMOST;
    if (after == HWND_TOPMOST && top_level)
        return is_topmost && at == 0;
    if (after == HWND_NOTOPMOST && top_level)
        return !is_topmost;
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        return at == band_top(list, w, top_level);
    if (after == HWND_BOTTOM)
        return at + 1 == bottom_end(list, top_level) && !(top_level && is_topmost);
    auto sibling = std::find(list.begin(), list.end(), after);
    if (sibling == list.end())
        return true;
    if (after == shell_window())
        return at + 2 == list.size(); /* just above the shell window */
    return at > 0 && list[at - 1] == after;
}

void wm::move_in_zorder(Window *w, HWND after)
{
    if (in_zorder_place(w, after))
        return;
    Window *parent = find_window(w->parent);
    auto &list = parent->children;
    bool top_level = parent == desktop();
    list.erase(std::find(list.begin(), list.end(), w->handle));
    if (top_level) {
        if (after == HWND_TOPMOST)
            w->ex_style |= WS_EX_TOPMOST;
        else if (after == HWND_NOTOPMOST || after == HWND_BOTTOM)
            w->ex_style &= ~WS_EX_TOPMOST;
    }
    size_t at;
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        at = band_top(list, w, top_level);
    else if (after == HWND_BOTTOM || (top_level && shell_window() && after == shell_window()))
        at = bottom_end(list, top_level);
    else
        at = std::find(list.begin(), list.end(), after) - list.begin() + 1;
    list.insert(list.begin() + at, w->handle);
}

bool wm::is_inside(HWND hwnd, HWND ancestor)
{
    for (Window *w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->handle == ancestor)
            return true;
    return false;
}
