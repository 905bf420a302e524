/* List boxes: the selection state of single- and multiple-selection list
   boxes, with and without LBS_NOSEL, after creation, after a click on the
   second item and after a VK_DOWN key stroke. */
#include <assert.h>
#include <windows.h>

#include "harness.h"

// The answers listbox_query collects. A value of -1 is LB_ERR, which LB_GETSELCOUNT gives for a
// single-selection box, so selcount stays -1 in those cases.
struct listbox_state {
    int selected, anchor, caret, selcount;
};

// The flags follow the field order of values: selected, anchor, caret, selcount. listbox_ok pairs
// them by position.
struct listbox_stat {
    listbox_state values;
    int todo[4];
};

// The three steps run on one window and build on each other: step is the state after the key
// stroke that follows the click.
struct listbox_case {
    DWORD style;
    listbox_stat init, click, step;
};

// In the first row nothing is selected at creation (-1) and the caret is on item 0; the click
// makes it 1 and the key makes it 2. In the third row LB_GETCURSEL follows the caret to 2, while
// anchor and selcount stay at 1, because the key moves the caret without selecting.
static const listbox_case cases[] = {
    {0, {{-1, -1, 0, -1}, {0, 0, 0, 0}}, {{1, 1, 1, -1}, {0, 1, 0, 0}}, {{2, 2, 2, -1}, {0, 1, 0, 0}}},
    {LBS_NOSEL, {{-1, -1, 0, -1}, {0, 0, 0, 0}}, {{1, 1, 1, -1}, {1, 1, 0, 0}}, {{2, 2, 2, -1}, {1, 1, 1, 0}}},
    {LBS_MULTIPLESEL, {{0, -1, 0, 0}, {0, 0, 0, 0}}, {{1, 1, 1, 1}, {0, 1, 0, 0}}, {{2, 1, 2, 1}, {0, 1, 0, 1}}},
    {LBS_MULTIPLESEL | LBS_NOSEL,
     {{-1, -1, 0, -1}, {1, 0, 0, 1}},
     {{1, 1, 1, -1}, {0, 1, 0, 1}},
     {{2, 2, 2, -1}, {0, 1, 0, 1}}},
};

// Three items are the fewest that work: the click takes index 1 and VK_DOWN then needs an index 2
// to go to.
static const char *const strings[] = {"First added", "Second added", "Third added"};

static HWND create_listbox(DWORD style)
{
    HWND handle = CreateWindowExA(0, "LISTBOX", "TestList", style | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, 0, 100, 100,
                                  NULL, NULL, NULL, NULL);
    assert(handle);
    for (const char *s : strings)
        SendMessageA(handle, LB_ADDSTRING, 0, (LPARAM)s);
    return handle;
}

static void listbox_query(HWND handle, listbox_state *results)
{
    results->selected = SendMessageA(handle, LB_GETCURSEL, 0, 0);
    results->anchor = SendMessageA(handle, LB_GETANCHORINDEX, 0, 0);
    results->caret = SendMessageA(handle, LB_GETCARETINDEX, 0, 0);
    results->selcount = SendMessageA(handle, LB_GETSELCOUNT, 0, 0);
}

static void listbox_click(HWND handle, WORD x, WORD y)
{
    LPARAM lp = MAKELPARAM(x, y);
    // Both messages are sent, not posted, so the list box has handled the whole click when this
    // function returns, without a message loop.
    SendMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, lp);
    SendMessageA(handle, WM_LBUTTONUP, 0, lp);
}

static void listbox_keypress(HWND handle, WORD key, WORD scancode, char extended)
{
    // Repeat count 1, the scan code in bits 16 to 23 and the extended flag in bit 24: scan code
    // 0x50 with extended set gives 0x1500001. The release adds bits 30 and 31, giving 0xc1500001.
    LPARAM lp = 1 + ((scancode & 0xff) << 16) + (extended ? 0x1000000 : 0);
    SendMessageA(handle, WM_KEYDOWN, key, lp);
    SendMessageA(handle, WM_KEYUP, key, lp | 0xc0000000);
}

/* The four fields of one step, each inside a todo block when its flag is
   set. */
static void check_field(DWORD style, const char *step, const char *field, int expected, int got, int todo)
{
    if (todo) {
        todo_vorq
        {
            ok(expected == got, "style %#x, step %s, field %s: expected %d, got %d\n", (unsigned)style, step, field,
               expected, got);
        }
    } else {
        ok(expected == got, "style %#x, step %s, field %s: expected %d, got %d\n", (unsigned)style, step, field,
           expected, got);
    }
}

static void listbox_ok(DWORD style, const char *step, const listbox_stat &expected, const listbox_state &got)
{
    check_field(style, step, "selected", expected.values.selected, got.selected, expected.todo[0]);
    check_field(style, step, "anchor", expected.values.anchor, got.anchor, expected.todo[1]);
    check_field(style, step, "caret", expected.values.caret, got.caret, expected.todo[2]);
    check_field(style, step, "selcount", expected.values.selcount, got.selcount, expected.todo[3]);
}

static void run_listbox_case(listbox_case test)
{
    listbox_state answer;
    RECT second_item = {0, 0, 0, 0};
    HWND hLB = create_listbox(test.style);

    listbox_query(hLB, &answer);
    listbox_ok(test.style, "init", test.init, answer);

    // The rectangle is in client coordinates, which the mouse messages need too, and its top left
    // corner belongs to the item itself.
    SendMessageA(hLB, LB_GETITEMRECT, 1, (LPARAM)&second_item);
    listbox_click(hLB, (WORD)second_item.left, (WORD)second_item.top);
    listbox_query(hLB, &answer);
    listbox_ok(test.style, "click", test.click, answer);

    listbox_keypress(hLB, VK_DOWN, 0x50, 1);
    listbox_query(hLB, &answer);
    listbox_ok(test.style, "step", test.step, answer);

    DestroyWindow(hLB);
}

void entry_listbox(void)
{
    trace(" Testing single selection...\n");
    run_listbox_case(cases[0]);
    trace(" ... with NOSEL\n");
    run_listbox_case(cases[1]);
    trace(" Testing multiple selection...\n");
    run_listbox_case(cases[2]);
    trace(" ... with NOSEL\n");
    run_listbox_case(cases[3]);
}
