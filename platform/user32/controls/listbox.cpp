/* The list box control: items in rows of one fixed height, each a text
   (or, owner-drawn without LBS_HASSTRINGS, a value), in the order added
   or sorted with LBS_SORT; and its selection.

   A list box of one selection keeps the selected item, the caret (the
   item with the focus) and the anchor together: a click or an arrow key
   moves all three, and LB_GETSELCOUNT answers LB_ERR.  With
   LBS_MULTIPLESEL a click turns its item's selection over and moves the
   caret and the anchor there, an arrow key moves only the caret, the
   space bar turns the caret's item over, and LB_GETCURSEL answers the
   caret.  With LBS_EXTENDEDSEL a click or key selects the one item (with
   CTRL a click turns it over, with SHIFT it selects from the anchor).
   LBS_NOSEL makes a list box of one selection whatever its other styles:
   the selection is kept as for one, it is only not shown.  A change of
   the selection by the mouse or the keyboard is told with LBN_SELCHANGE
   under LBS_NOTIFY. */
#include "controls/state.h"

#include "class/class.h"
#include "object/object.h"

#include "base/case.h"
#include "base/text.h"

#include <string.h>

#include <vector>

namespace {

constexpr int item_height = 16;

struct Item {
    base::wstring text;
    ULONG_PTR data;
    bool selected;
};

struct ListBox : wm::ControlState {
    std::vector<Item> items;
    int selected = -1; /* one selection only */
    int caret = 0, anchor = -1, top = 0;
};

enum class Selection { one, multiple, extended };

Selection selection_of(DWORD style)
{
    if (style & LBS_NOSEL)
        return Selection::one;
    if (style & LBS_MULTIPLESEL)
        return Selection::multiple;
    return style & LBS_EXTENDEDSEL ? Selection::extended : Selection::one;
}

/* The list box under the lock, with its window. */
struct Access {
    wm::Lock lock;
    wm::Window *w;
    ListBox *lb;
    explicit Access(HWND hwnd) : w(wm::find_window(hwnd)), lb(wm::control_state<ListBox>(hwnd)) {}
    int count() const { return (int)lb->items.size(); }
    bool valid(WPARAM i) const { return (int)i >= 0 && (int)i < count(); }
    Selection selection() const { return selection_of(w->style); }
    int page() const
    {
        int rows = wm::size_of(w->client_rect).cy / item_height;
        return rows > 0 ? rows : 1;
    }
};

void shift_up(int &index, int from)
{
    if (index >= from)
        index++;
}

void shift_down(int &index, int removed)
{
    if (index == removed)
        index = -1;
    else if (index > removed)
        index--;
}

LRESULT insert(Access &a, int at, LPARAM lp)
{
    bool strings = wm::list_box_has_strings(a.w->style);
    Item item = {strings && lp ? base::wstring((LPCWSTR)lp) : base::wstring(), strings ? 0 : (ULONG_PTR)lp, false};
    if (at < 0 && strings && (a.w->style & LBS_SORT)) {
        at = 0;
        while (at < a.count() && base::compare_nocase(a.lb->items[at].text, item.text) <= 0)
            at++;
    }
    if (at < 0)
        at = a.count();
    if (at > a.count())
        return LB_ERR;
    bool was_empty = a.lb->items.empty();
    a.lb->items.insert(a.lb->items.begin() + at, item);
    shift_up(a.lb->selected, at);
    shift_up(a.lb->anchor, at);
    if (!was_empty)
        shift_up(a.lb->caret, at);
    return at;
}

LRESULT remove(Access &a, WPARAM i)
{
    if (!a.valid(i))
        return LB_ERR;
    a.lb->items.erase(a.lb->items.begin() + i);
    shift_down(a.lb->selected, (int)i);
    shift_down(a.lb->anchor, (int)i);
    if (a.lb->caret > (int)i || a.lb->caret >= a.count())
        a.lb->caret = a.lb->caret > 0 ? a.lb->caret - 1 : 0;
    return a.count();
}

LRESULT get_text(Access &a, WPARAM i, LPARAM buf)
{
    if (!a.valid(i) || !buf)
        return LB_ERR;
    const Item &item = a.lb->items[i];
    if (!wm::list_box_has_strings(a.w->style)) {
        memcpy((void *)buf, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    memcpy((void *)buf, item.text.c_str(), (item.text.size() + 1) * sizeof(WCHAR));
    return item.text.size();
}

LRESULT item_rect(Access &a, WPARAM i, RECT *r)
{
    if (!a.valid(i) || !r)
        return LB_ERR;
    int y = ((int)i - a.lb->top) * item_height;
    *r = {0, y, wm::size_of(a.w->client_rect).cx, y + item_height};
    return 1;
}

LRESULT selection_count(Access &a)
{
    if (a.selection() == Selection::one)
        return LB_ERR;
    int n = 0;
    for (const Item &item : a.lb->items)
        n += item.selected;
    return n;
}

LRESULT set_cursel(Access &a, WPARAM i)
{
    if (a.selection() != Selection::one)
        return LB_ERR;
    if (!a.valid(i)) {
        a.lb->selected = -1;
        return LB_ERR;
    }
    a.lb->selected = a.lb->caret = a.lb->anchor = (int)i;
    return i;
}

LRESULT set_sel(Access &a, WPARAM on, LPARAM i)
{
    if (a.selection() == Selection::one || (i != -1 && !a.valid(i)))
        return LB_ERR;
    for (int k = 0; k < a.count(); k++)
        if (i == -1 || k == i)
            a.lb->items[k].selected = on != 0;
    return 0;
}

LRESULT set_index(Access &a, int &index, WPARAM i)
{
    if (!a.valid(i))
        return LB_ERR;
    index = (int)i;
    return 0;
}

LRESULT list_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    Access a(hwnd);
    if (!a.lb)
        return LB_ERR;
    ListBox &lb = *a.lb;
    switch (msg) {
    case LB_ADDSTRING: return insert(a, -1, lp);
    case LB_INSERTSTRING: return insert(a, (int)wp == -1 ? a.count() : (int)wp, lp);
    case LB_DELETESTRING: return remove(a, wp);
    case LB_RESETCONTENT:
        lb = ListBox();
        return 0;
    case LB_GETCOUNT: return a.count();
    case LB_GETTEXT: return get_text(a, wp, lp);
    case LB_GETTEXTLEN:
        if (!a.valid(wp))
            return LB_ERR;
        return wm::list_box_has_strings(a.w->style) ? lb.items[wp].text.size() : sizeof(ULONG_PTR);
    case LB_GETCURSEL:
        if (a.selection() == Selection::one)
            return lb.selected;
        return a.count() ? lb.caret : LB_ERR;
    case LB_SETCURSEL: return set_cursel(a, wp);
    case LB_GETSEL:
        if (!a.valid(wp))
            return LB_ERR;
        return a.selection() == Selection::one ? lb.selected == (int)wp : lb.items[wp].selected;
    case LB_SETSEL: return set_sel(a, wp, lp);
    case LB_GETSELCOUNT: return selection_count(a);
    case LB_GETITEMRECT: return item_rect(a, wp, (RECT *)lp);
    case LB_GETANCHORINDEX: return lb.anchor;
    case LB_SETANCHORINDEX: return set_index(a, lb.anchor, wp);
    case LB_GETCARETINDEX: return lb.caret;
    case LB_SETCARETINDEX: return set_index(a, lb.caret, wp);
    case LB_GETITEMHEIGHT: return item_height;
    case LB_GETTOPINDEX: return lb.top;
    }
    return LB_ERR;
}

/* The caret's item becomes the only one selected (one selection, or an
   extended one without CTRL or SHIFT). */
bool select_only(Access &a, int i)
{
    ListBox &lb = *a.lb;
    bool changed = lb.selected != i;
    lb.selected = lb.caret = lb.anchor = i;
    if (a.selection() == Selection::extended)
        for (int k = 0; k < a.count(); k++) {
            changed |= lb.items[k].selected != (k == i);
            lb.items[k].selected = k == i;
        }
    return changed;
}

bool click_item(Access &a, int i, WPARAM keys)
{
    ListBox &lb = *a.lb;
    Selection kind = a.selection();
    if (kind == Selection::one || (kind == Selection::extended && !(keys & (MK_CONTROL | MK_SHIFT))))
        return select_only(a, i);
    if (kind == Selection::extended && (keys & MK_SHIFT) && lb.anchor >= 0) {
        for (int k = 0; k < a.count(); k++)
            lb.items[k].selected = (k >= lb.anchor && k <= i) || (k <= lb.anchor && k >= i);
        lb.caret = i;
        return true;
    }
    lb.items[i].selected = !lb.items[i].selected;
    lb.caret = lb.anchor = i;
    return true;
}

/* The caret moved by a key; the rows scroll to keep it in view. */
bool move_caret(Access &a, int to)
{
    ListBox &lb = *a.lb;
    if (to >= a.count())
        to = a.count() - 1;
    if (to < 0)
        to = 0;
    if (to < lb.top)
        lb.top = to;
    if (to >= lb.top + a.page())
        lb.top = to - a.page() + 1;
    if (a.selection() == Selection::multiple) {
        lb.caret = to;
        return false;
    }
    return select_only(a, to);
}

bool key_down(Access &a, WPARAM key)
{
    if (!a.count())
        return false;
    int caret = a.lb->caret;
    switch (key) {
    case VK_DOWN: return move_caret(a, caret + 1);
    case VK_UP: return move_caret(a, caret - 1);
    case VK_NEXT: return move_caret(a, caret + a.page());
    case VK_PRIOR: return move_caret(a, caret - a.page());
    case VK_HOME: return move_caret(a, 0);
    case VK_END: return move_caret(a, a.count() - 1);
    case VK_SPACE:
        if (a.selection() == Selection::multiple)
            return click_item(a, caret, 0);
        return false;
    }
    return false;
}

/* A change of the selection by the user; returns whether to tell. */
template <class F>
void user_change(HWND hwnd, F change)
{
    bool tell;
    {
        Access a(hwnd);
        if (!a.lb)
            return;
        tell = change(a) && (a.w->style & LBS_NOTIFY);
    }
    if (tell)
        wm::notify_parent(hwnd, LBN_SELCHANGE);
}

void focus_changed(HWND hwnd, bool focused)
{
    bool tell;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        tell = w && (w->style & LBS_NOTIFY);
    }
    if (tell)
        wm::notify_parent(hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

} // namespace

LRESULT CALLBACK wm::listbox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        user_change(hwnd, [&](Access &a) {
            int i = a.lb->top + (short)HIWORD(lp) / item_height;
            return (short)HIWORD(lp) >= 0 && a.valid(i) && click_item(a, i, wp);
        });
        return 0;
    case WM_LBUTTONUP:
        return 0;
    case WM_KEYDOWN:
        user_change(hwnd, [&](Access &a) { return key_down(a, wp); });
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        focus_changed(hwnd, msg == WM_SETFOCUS);
        return 0;
    }
    if (msg >= LB_ADDSTRING && msg <= LB_GETITEMHEIGHT)
        return list_message(hwnd, msg, wp, lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}
