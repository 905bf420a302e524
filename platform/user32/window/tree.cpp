/* The window tree: each window in its parent's z-ordered list of children,
   linked through the windows themselves, and numbered in that order so
   that two siblings compare in constant time.  New children go to the
   bottom (the first created stays on top); new top-level windows to the
   top of their band. */
#include "window/window.h"

namespace {

/* A list's numbers start in the middle of their range, a gap apart: a
   window put on top or at the bottom finds room for a very long time, and
   one put between two that leave no room renumbers the list. */
constexpr uint64_t gap = uint64_t(1) << 32, middle = uint64_t(1) << 62;

void renumber(wm::ChildList &list)
{
    uint64_t order = middle;
    for (wm::Window *w = list.first; w; w = w->below, order += gap)
        w->order = order;
}

/* Puts a window into the parent's list just above another, or at the
   bottom when that is null. */
void insert(wm::Window *w, wm::Window *parent, wm::Window *before)
{
    wm::ChildList &list = parent->children;
    wm::Window *above = before ? before->above : list.last;
    w->parent = parent->handle;
    w->above = above;
    w->below = before;
    (above ? above->below : list.first) = w;
    (before ? before->above : list.last) = w;
    uint64_t low = above ? above->order : 0, high = before ? before->order : UINT64_MAX;
    if (!above && !before)
        w->order = middle;
    else if (!above && high > gap)
        w->order = high - gap;
    else if (!before && UINT64_MAX - low > gap)
        w->order = low + gap;
    else if (high - low > 1)
        w->order = low + (high - low) / 2;
    else
        renumber(list);
}

/* Takes a window out of its parent's list; it keeps its parent. */
void remove(wm::Window *w, wm::Window *parent)
{
    wm::ChildList &list = parent->children;
    (w->above ? w->above->below : list.first) = w->below;
    (w->below ? w->below->above : list.last) = w->above;
    w->above = w->below = nullptr;
}

/* The highest place of the window's band in its parent's list, as the
   window that is there (null: the bottom): the very top for a topmost
   window or a child, below the topmost windows otherwise. */
wm::Window *band_top(const wm::Window *parent, const wm::Window *w, bool top_level)
{
    wm::Window *at = parent->children.first;
    if (top_level && !(w->ex_style & WS_EX_TOPMOST))
        while (at && (at->ex_style & WS_EX_TOPMOST))
            at = at->below;
    return at;
}

/* The window that ends the bottom of the list for a window that moves
   there: the shell window when it is the last of the top-level windows,
   else none. */
wm::Window *bottom_end(const wm::Window *parent, bool top_level)
{
    HWND shell = top_level ? wm::shell_window() : nullptr;
    wm::Window *last = parent->children.last;
    return shell && last && last->handle == shell ? last : nullptr;
}

/* The window a value names when it is a sibling of w, else null. */
wm::Window *sibling_of(const wm::Window *w, HWND value)
{
    wm::Window *s = wm::find_window(value);
    return s && s != w && s->parent == w->parent ? s : nullptr;
}

} // namespace

std::vector<HWND> wm::ChildList::handles() const
{
    std::vector<HWND> list;
    for (HWND h : *this)
        list.push_back(h);
    return list;
}

void wm::link_window(Window *w, Window *parent, bool bottom)
{
    Window *before = nullptr;
    if (!bottom) {
        before = parent->children.first;
        if (!(w->ex_style & WS_EX_TOPMOST))
            while (before && (before->ex_style & WS_EX_TOPMOST))
                before = before->below;
    }
    insert(w, parent, before);
}

void wm::unlink_window(Window *w)
{
    if (Window *parent = find_window(w->parent))
        remove(w, parent);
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

bool wm::in_zorder_place(const Window *w, HWND after)
{
    Window *parent = find_window(w->parent);
    if (!parent || after == w->handle)
        return true;
    bool top_level = parent == desktop();
    if (top_level && w->handle == shell_window())
        return true; /* pinned at the bottom */
    bool is_topmost = w->ex_style & WS_EX_TOPMOST;
    if (after == HWND_TOPMOST && top_level)
        return is_topmost && !w->above;
    if (after == HWND_NOTOPMOST && top_level)
        return !is_topmost;
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        return band_top(parent, w, top_level) == w;
    if (after == HWND_BOTTOM) {
        Window *end = bottom_end(parent, top_level);
        return (end ? w->below == end : !w->below) && !(top_level && is_topmost);
    }
    Window *sibling = sibling_of(w, after);
    if (!sibling)
        return true;
    if (after == shell_window())
        return w->below && !w->below->below; /* just above the shell window */
    return w->above == sibling;
}

void wm::move_in_zorder(Window *w, HWND after)
{
    if (in_zorder_place(w, after))
        return;
    Window *parent = find_window(w->parent);
    bool top_level = parent == desktop();
    remove(w, parent);
    if (top_level) {
        if (after == HWND_TOPMOST)
            w->ex_style |= WS_EX_TOPMOST;
        else if (after == HWND_NOTOPMOST || after == HWND_BOTTOM)
            w->ex_style &= ~WS_EX_TOPMOST;
    }
    Window *before;
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        before = band_top(parent, w, top_level);
    else if (after == HWND_BOTTOM || (top_level && shell_window() && after == shell_window()))
        before = bottom_end(parent, top_level);
    else
        before = sibling_of(w, after)->below;
    insert(w, parent, before);
}

bool wm::is_inside(HWND hwnd, HWND ancestor)
{
    for (Window *w = find_window(hwnd); w; w = find_window(w->parent))
        if (w->handle == ancestor)
            return true;
    return false;
}
