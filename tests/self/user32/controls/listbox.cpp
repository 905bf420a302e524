/* The list box beyond the suite's selection states: LBS_SORT's order,
   item texts across A and W, insertion and deletion moving the
   selection, the errors of bad indices, the space bar and LB_SETSEL of a
   multiple selection, LBN_SELCHANGE to the parent for the user's changes
   only and only under LBS_NOTIFY, an owner-drawn list box that keeps
   values instead of texts; and a table of user actions with the state
   they leave: no current item in an empty box of many selections, a
   SHIFT click on either side of the anchor, the top row following the
   caret out of view. */
#include <string.h>
#include <windows.h>

#include <initializer_list>

#include "harness.h"

// Feeds list boxes with messages, keys and clicks and compares their answers, selection and scroll
// position with fixed expectations. Each test fills its own child of one shared parent and
// destroys it when done. The parent must exist before the first make, and its procedure counts
// selection notices for test_notices, which is the one test that reads the counter and resets it
// itself. The clicks count on rows 16 pixels high.
static HWND parent;
static int changes;

static LRESULT CALLBACK parent_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // The notification code is the high word. The id in the low word is not compared, as each test
    // has just one list box alive at a time.
    if (msg == WM_COMMAND && HIWORD(wp) == LBN_SELCHANGE)
        changes++;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static HWND make(DWORD style)
{
    return CreateWindowExA(0, "ListBox", "list", WS_CHILD | style, 0, 0, 100, 100, parent, (HMENU)3, NULL, NULL);
}

static void test_sorted(void)
{
    HWND lb = make(LBS_SORT);
    static const char *const added[] = {"pear", "Apple", "fig"};
    // The index each text gets at the moment it is added: "pear" enters an empty list at 0,
    // "Apple" goes before it at 0, and "fig" lands between the two at 1.
    static const LRESULT at[] = {0, 0, 1};
    for (int i = 0; i < 3; i++)
        ok(SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)added[i]) == at[i], "%s went elsewhere\n", added[i]);
    static const char *const order[] = {"Apple", "fig", "pear"};
    for (int i = 0; i < 3; i++) {
        char text[16] = "";
        ok(SendMessageA(lb, LB_GETTEXT, i, (LPARAM)text) == (LRESULT)strlen(order[i]) && !strcmp(text, order[i]),
           "item %d is %s\n", i, text);
    }
    DestroyWindow(lb);
}

/* The euro sign is 0x80 in the ANSI code page. */
static void test_widths(void)
{
    // Both items live in one box and are read back in the width they were not added in. Item 0
    // comes back as four bytes, one for the euro sign and three for "uro".
    HWND lb = make(0);
    SendMessageW(lb, LB_ADDSTRING, 0, (LPARAM)u"\u20acuro");
    SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "\x80");
    char ansi[8] = "";
    WCHAR wide[8] = {};
    ok(SendMessageA(lb, LB_GETTEXT, 0, (LPARAM)ansi) == 4 && !strcmp(ansi, "\x80uro"), "as ANSI: %s\n", ansi);
    ok(SendMessageW(lb, LB_GETTEXT, 1, (LPARAM)wide) == 1 && wide[0] == 0x20ac && !wide[1], "as wide: %x\n", wide[0]);
    ok(SendMessageA(lb, LB_GETTEXTLEN, 0, 0) == 4, "LB_GETTEXTLEN\n");
    DestroyWindow(lb);
}

static void test_indices(void)
{
    HWND lb = make(0);
    for (const char *s : {"a", "b", "c"})
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
    // The selection starts on "b" at index 1. With "z" put in front the list is z, a, b, c, and
    // the selection has followed "b" to 2.
    ok(SendMessageA(lb, LB_SETCURSEL, 1, 0) == 1, "LB_SETCURSEL\n");
    ok(SendMessageA(lb, LB_INSERTSTRING, 0, (LPARAM) "z") == 0 && SendMessageA(lb, LB_GETCURSEL, 0, 0) == 2,
       "an item inserted before the selection did not move it\n");
    // Index -1 appends, so "y" becomes item 4 of five. Deleting item 2 then removes "b" itself:
    // the answer is the four items left, and no selection passes on to a neighbour.
    ok(SendMessageA(lb, LB_INSERTSTRING, -1, (LPARAM) "y") == 4, "LB_INSERTSTRING at the end\n");
    ok(SendMessageA(lb, LB_DELETESTRING, 2, 0) == 4 && SendMessageA(lb, LB_GETCURSEL, 0, 0) == LB_ERR,
       "deleting the selected item left a selection\n");
    RECT r;
    char text[8];
    // Four items remain, so 0 to 3 are valid and 4 is the first index past the end. The last two
    // rows fail for another reason: LB_SETSEL and LB_GETSELCOUNT are for boxes of multiple
    // selection, and this one is single.
    static const struct {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    } bad[] = {
        {LB_DELETESTRING, 9, 0}, {LB_GETTEXT, 9, (LPARAM)text}, {LB_GETTEXTLEN, (WPARAM)-1, 0},
        {LB_GETITEMRECT, 4, (LPARAM)&r}, {LB_INSERTSTRING, 9, (LPARAM) "x"}, {LB_SETCARETINDEX, 9, 0},
        {LB_SETSEL, TRUE, 0}, {LB_GETSELCOUNT, 0, 0},
    };
    for (const auto &b : bad)
        ok(SendMessageA(lb, b.msg, b.wp, b.lp) == LB_ERR, "message %x with %u was not refused\n", b.msg,
           (unsigned)b.wp);
    // The refused deletion and insertion must have left the list as it was.
    ok(SendMessageA(lb, LB_GETCOUNT, 0, 0) == 4, "count %ld\n", (long)SendMessageA(lb, LB_GETCOUNT, 0, 0));
    DestroyWindow(lb);
}

static void test_multiple(void)
{
    HWND lb = make(LBS_MULTIPLESEL);
    for (const char *s : {"a", "b", "c"})
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
    // The caret starts on item 0, and DOWN moves it to 1 without selecting anything. The space bar
    // then toggles the item under the caret, so a second press takes the selection away again.
    SendMessageA(lb, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(lb, WM_KEYDOWN, VK_SPACE, 0);
    ok(SendMessageA(lb, LB_GETSEL, 1, 0) > 0 && SendMessageA(lb, LB_GETSELCOUNT, 0, 0) == 1,
       "the space bar did not select the caret's item\n");
    SendMessageA(lb, WM_KEYDOWN, VK_SPACE, 0);
    ok(SendMessageA(lb, LB_GETSELCOUNT, 0, 0) == 0, "the space bar did not turn it back\n");
    // An index of -1 applies the change to all the items.
    ok(SendMessageA(lb, LB_SETSEL, TRUE, -1) == 0 && SendMessageA(lb, LB_GETSELCOUNT, 0, 0) == 3,
       "LB_SETSEL of every item\n");
    DestroyWindow(lb);
}

static void test_notices(void)
{
    // The same steps run with and without the style, and the selection must end on item 2 both
    // times; only the number of notices differs.
    for (DWORD notify : {(DWORD)LBS_NOTIFY, (DWORD)0}) {
        HWND lb = make(notify);
        for (const char *s : {"a", "b", "c"})
            SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
        changes = 0;
        // A selection set by the program sends no notice, so this adds nothing to the count.
        SendMessageA(lb, LB_SETCURSEL, 0, 0);
        // With rows of 16 pixels, y = 20 falls in row 1. The click moves the selection from 0 to 1
        // and the first DOWN moves it to 2, which makes the two notices expected.
        SendMessageA(lb, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 20));
        SendMessageA(lb, WM_LBUTTONUP, 0, MAKELPARAM(2, 20));
        SendMessageA(lb, WM_KEYDOWN, VK_DOWN, 0);
        SendMessageA(lb, WM_KEYDOWN, VK_DOWN, 0); /* at the end: no change */
        int expected = notify ? 2 : 0;
        ok(changes == expected && SendMessageA(lb, LB_GETCURSEL, 0, 0) == 2, "style %lx: %d changes told, not %d\n",
           notify, changes, expected);
        DestroyWindow(lb);
    }
}

static void test_values(void)
{
    HWND lb = make(LBS_OWNERDRAWFIXED);
    // An owner-drawn box without LBS_HASSTRINGS stores lParam itself, so the number is never
    // followed as a pointer to a text.
    ok(SendMessageA(lb, LB_ADDSTRING, 0, 0x12345678) == 0, "LB_ADDSTRING of a value\n");
    // LB_GETTEXT copies out the stored value and answers its size, so the receiver must be as wide
    // as a pointer.
    ULONG_PTR value = 0;
    ok(SendMessageA(lb, LB_GETTEXT, 0, (LPARAM)&value) == sizeof value && value == 0x12345678, "the value: %lx\n",
       (unsigned long)value);
    DestroyWindow(lb);
}

/* A user's action on a list box: a key, or a click on a row's top. */
struct Action {
    // Zero marks an unused slot of a row's actions, which test_actions skips.
    UINT msg;
    WPARAM wp;
    // Counted from the first row shown, not from the first item; read for clicks only.
    int row;
};

// SHIFT travels in the message's own key flags, so the keyboard state need not be touched.
static Action click(int row, WPARAM keys) { return {WM_LBUTTONDOWN, MK_LBUTTON | keys, row}; }

/* A list box 100 high shows six rows. */
static void test_actions(void)
{
    const Action down = {WM_KEYDOWN, VK_DOWN, 0}, up = {WM_KEYDOWN, VK_UP, 0}, end = {WM_KEYDOWN, VK_END, 0};
    // Rows 0 to 5 show at first. Five DOWNs put the caret on item 5 and nothing scrolls; a sixth
    // puts it on 6 and the top becomes 1. END among ten items shows 4 to 9, and six UPs from 9
    // reach 3, which becomes the top. In the three-click row the anchor stays at 2: the first
    // SHIFT click selects 2 to 4, the second replaces that with 0 to 2.
    const struct {
        const char *name;
        DWORD style;
        int items;
        Action actions[8];
        UINT query;
        LRESULT answer;
        const char *selected; /* each item's, when not null */
    } rows[] = {
        {"empty, many selections", LBS_MULTIPLESEL, 0, {}, LB_GETCURSEL, LB_ERR, NULL},
        {"empty, extended", LBS_EXTENDEDSEL, 0, {}, LB_GETCURSEL, LB_ERR, NULL},
        {"SHIFT click above the anchor", LBS_EXTENDEDSEL, 5, {click(3, 0), click(1, MK_SHIFT)},
         LB_GETANCHORINDEX, 3, "01110"},
        {"SHIFT click below the anchor", LBS_EXTENDEDSEL, 5, {click(1, 0), click(3, MK_SHIFT)},
         LB_GETCARETINDEX, 3, "01110"},
        {"SHIFT click back across the anchor", LBS_EXTENDEDSEL, 5,
         {click(2, 0), click(4, MK_SHIFT), click(0, MK_SHIFT)}, LB_GETCARETINDEX, 0, "11100"},
        {"caret on the last row shown", 0, 10, {down, down, down, down, down}, LB_GETTOPINDEX, 0, NULL},
        {"caret past the last row shown", 0, 10, {down, down, down, down, down, down}, LB_GETTOPINDEX, 1, NULL},
        {"caret to the end", LBS_MULTIPLESEL, 10, {end}, LB_GETTOPINDEX, 4, NULL},
        {"caret back above the top row", 0, 10, {end, up, up, up, up, up, up}, LB_GETTOPINDEX, 3, NULL},
    };
    for (const auto &r : rows) {
        HWND lb = make(r.style);
        for (int i = 0; i < r.items; i++)
            SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "item");
        for (const Action &a : r.actions)
            if (a.msg)
                SendMessageA(lb, a.msg, a.wp, a.msg == WM_LBUTTONDOWN ? MAKELPARAM(2, a.row * 16) : 0);
        LRESULT answer = SendMessageA(lb, r.query, 0, 0);
        // Zero-filled, so the marks written below are always terminated; that holds for up to 15
        // items.
        char selected[16] = "";
        // With no expected marks the loop does not run, and LB_GETSEL is not sent.
        for (int i = 0; r.selected && i < r.items; i++)
            selected[i] = SendMessageA(lb, LB_GETSEL, i, 0) > 0 ? '1' : '0';
        ok(answer == r.answer && (!r.selected || !strcmp(selected, r.selected)), "%s: %ld, selected %s\n", r.name,
           (long)answer, selected);
        DestroyWindow(lb);
    }
}

void entry_listboxes(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = parent_proc;
    wc.lpszClassName = "ListParent";
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "ListParent", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
    test_sorted();
    test_widths();
    test_indices();
    test_multiple();
    test_notices();
    test_values();
    test_actions();
    DestroyWindow(parent);
}
