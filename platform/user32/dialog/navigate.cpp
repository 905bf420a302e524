/* GetNextDlgTabItem and GetNextDlgGroupItem.

   A dialog's controls, in the order the keyboard visits them, are its
   children in z-order, each child that is a control parent
   (WS_EX_CONTROLPARENT), visible and enabled, and has children of its own
   standing for its own controls in their order, and so on down.  A
   control is eligible when its WS_VISIBLE style is set (whatever its
   parents') and WS_DISABLED is not, and for the tab search also
   WS_TABSTOP.  A group runs from a WS_GROUP control to the next, the end
   of the list joining its start.

   From no control (or the dialog itself) the next item is the first
   eligible control and there is no previous one.  From a control the tab
   search goes round the whole list, the group search round the control's
   group, to the next (or the previous) eligible control; with none, the
   control itself.  A control the dialog's list does not hold, because it
   lies inside a container that is not entered, looks for its next item
   in the list of that container, and for its previous item takes the
   last eligible control of the dialog's list. */
#include "dialog/dialog.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

#include <vector>

namespace {

struct Entry {
    HWND hwnd;
    DWORD style;
};

bool eligible(DWORD style, bool tab)
{
    return (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE && (!tab || (style & WS_TABSTOP));
}

/* Whether a container's list takes the controls of this child in its
   place. */
bool entered(const wm::Window *w)
{
    return (w->ex_style & WS_EX_CONTROLPARENT) && eligible(w->style, false) && !w->children.empty();
}

void flatten(const wm::Window *parent, std::vector<Entry> &out, int depth)
{
    for (HWND h : parent->children) {
        const wm::Window *c = wm::find_window(h);
        if (!c)
            continue;
        if (entered(c) && depth < 64)
            flatten(c, out, depth + 1);
        else
            out.push_back({h, c->style});
    }
}

std::vector<Entry> list_of(const wm::Window *container)
{
    std::vector<Entry> list;
    flatten(container, list, 0);
    return list;
}

/* The container whose list holds the control: its nearest ancestor that
   is the dialog or is not entered by its own parent. */
wm::Window *scope_of(const wm::Window *control, const wm::Window *dialog)
{
    wm::Window *p = wm::find_window(control->parent);
    while (p && p != dialog && entered(p))
        p = wm::find_window(p->parent);
    return p;
}

int index_of(const std::vector<Entry> &list, HWND hwnd)
{
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].hwnd == hwnd)
            return (int)i;
    return -1;
}

/* The members of the group of list[at], from its WS_GROUP control on. */
std::vector<int> group_of(const std::vector<Entry> &list, int at)
{
    int n = (int)list.size(), start = -1;
    for (int k = 0; k < n && start < 0; k++)
        if (list[(at - k + n) % n].style & WS_GROUP)
            start = (at - k + n) % n;
    if (start < 0)
        start = (at + 1) % n;
    std::vector<int> group = {start};
    for (int k = 1; k < n && !(list[(start + k) % n].style & WS_GROUP); k++)
        group.push_back((start + k) % n);
    return group;
}

/* Round the members from list[at], forward or back, to the first eligible
   one; list[at] itself when there is none. */
HWND step(const std::vector<Entry> &list, const std::vector<int> &members, int at, bool back, bool tab)
{
    int n = (int)members.size(), pos = 0;
    while (pos < n && members[pos] != at)
        pos++;
    for (int k = 1; k < n; k++) {
        const Entry &e = list[members[(pos + (back ? n - k : k)) % n]];
        if (eligible(e.style, tab))
            return e.hwnd;
    }
    return list[at].hwnd;
}

HWND first_or_last(const std::vector<Entry> &list, bool last, bool tab)
{
    int n = (int)list.size();
    for (int k = 0; k < n; k++) {
        const Entry &e = list[last ? n - 1 - k : k];
        if (eligible(e.style, tab))
            return e.hwnd;
    }
    return nullptr;
}

HWND next_in(const std::vector<Entry> &list, int at, bool back, bool tab)
{
    if (at < 0)
        return nullptr;
    if (tab) {
        std::vector<int> all(list.size());
        for (size_t i = 0; i < all.size(); i++)
            all[i] = (int)i;
        return step(list, all, at, back, true);
    }
    return step(list, group_of(list, at), at, back, false);
}

} // namespace

HWND wm::next_dialog_item(HWND dialog, HWND control, bool back, bool tab)
{
    Lock lock;
    Window *d = find_window(dialog);
    Window *c = control ? find_window(control) : nullptr;
    if (!d || (control && !c)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!c || c == d || !is_inside(control, dialog))
        return back ? nullptr : first_or_last(list_of(d), false, tab);
    Window *scope = scope_of(c, d);
    if (scope != d) {
        if (back || !scope)
            return back ? first_or_last(list_of(d), true, tab) : nullptr;
        std::vector<Entry> local = list_of(scope);
        return next_in(local, index_of(local, control), false, tab);
    }
    std::vector<Entry> list = list_of(d);
    return next_in(list, index_of(list, control), back, tab);
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    return wm::next_dialog_item(dialog, control, previous != 0, true);
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    return wm::next_dialog_item(dialog, control, previous != 0, false);
}
