/* Dialog navigation without a dialog template: GetNextDlgTabItem and
   GetNextDlgGroupItem over a fixed tree of windows with chosen styles,
   and IsDialogMessageA with TAB and ENTER on a window with three buttons. */
#include <assert.h>
#include <stdio.h>
#include <windows.h>

#include "harness.h"

// Set first by entry_dialog; the class registrations and the windows made in this test use it.
static HINSTANCE g_hinst;

/* Windows by control id; entry 0 stands for no window. */
static HWND control_windows[1024];
// One more than the highest id used so far. It starts at 1 so that find_control also looks at
// entry 0.
static int numwnds = 1;

// One window to create. parent is the id of an earlier row, or 0 for the top-level window, and a
// row with id 0 ends the table.
struct tree_row {
    int id;
    int parent;
    DWORD style;
    DWORD exstyle;
};

// A parent must come before its children, since its handle is read from control_windows when they
// are created. The order of siblings matters too: navigation follows it, so moving a row can
// change the expected results below.
static const tree_row control_tree[] = {
    {1, 0, 0x04CF0000, 0x00000100},  {20, 1, 0x50020000, 0},          {2, 1, 0x50000000, 0x00010000},
    {60, 2, 0x50010000, 0},          {8, 2, 0x58010000, 0x00010000},  {85, 8, 0x50030000, 0},
    {9, 8, 0x40000000, 0x00010000},  {86, 9, 0x50000000, 0},          {87, 9, 0x50000000, 0},
    {31, 8, 0x50020000, 0},          {10, 2, 0x50000000, 0x00010000}, {88, 10, 0x50020000, 0},
    {11, 10, 0x40000000, 0x00010000}, {89, 11, 0x50000000, 0},        {32, 11, 0x50020000, 0},
    {90, 11, 0x50000000, 0},         {33, 10, 0x50020000, 0},         {21, 2, 0x50020000, 0},
    {61, 2, 0x50010000, 0},          {3, 1, 0x50000400, 0},           {22, 3, 0x50020000, 0},
    {62, 3, 0x50010000, 0},          {7, 3, 0x50000000, 0x00010000},  {4, 7, 0x50000400, 0},
    {83, 4, 0x50000000, 0},          {5, 4, 0x50000400, 0},           {29, 5, 0x50020000, 0},
    {81, 5, 0x50000000, 0},          {6, 5, 0x50000000, 0x00010000},  {63, 6, 0x58010000, 0},
    {64, 6, 0x40010000, 0},          {65, 6, 0x48010000, 0},          {66, 6, 0x50000000, 0},
    {23, 6, 0x50020000, 0},          {67, 6, 0x50010000, 0},          {24, 6, 0x48020000, 0},
    {68, 6, 0x58010000, 0},          {69, 6, 0x40010000, 0},          {25, 6, 0x50020000, 0},
    {70, 6, 0x50000000, 0},          {71, 6, 0x58010000, 0},          {72, 6, 0x50010000, 0},
    {73, 6, 0x58010000, 0},          {26, 6, 0x50020000, 0},          {74, 6, 0x50010000, 0},
    {75, 6, 0x50010000, 0},          {27, 6, 0x58020000, 0},          {76, 6, 0x50010000, 0},
    {77, 6, 0x50010000, 0},          {28, 6, 0x40020000, 0},          {78, 6, 0x50010000, 0},
    {79, 6, 0x50000000, 0},          {80, 6, 0x58010000, 0},          {82, 5, 0x50000000, 0},
    {30, 5, 0x50020000, 0},          {84, 4, 0x50010000, 0},          {0, 0, 0, 0},
};

// One call and its result, with windows given as ids of control_tree. tab chooses between the tab
// and the group function, prev the direction. ctl 0 starts from no control, res 0 expects no
// window, and dlg 0 ends the table.
struct navigation_case {
    int isok;
    int test;
    int dlg, ctl, tab, prev, res;
};

// Test 9, {1, 9, 4, 83, 1, 0, 84}, asks for the next tab item after window 83 within window 4 and
// expects window 84.
static const navigation_case navigation_cases[] = {
    {1, 1, 6, 0, 0, 1, 0},    {1, 2, 6, 0, 1, 1, 0},    {1, 3, 6, 6, 0, 1, 0},    {1, 4, 6, 6, 1, 1, 0},
    {1, 5, 6, 0, 0, 0, 66},   {1, 6, 6, 0, 1, 0, 67},   {1, 7, 6, 6, 0, 0, 66},   {1, 8, 6, 6, 1, 0, 67},
    {1, 9, 4, 83, 1, 0, 84},  {1, 10, 4, 83, 0, 0, 5}, {1, 11, 5, 81, 1, 0, 67}, {1, 12, 5, 81, 0, 0, 66},
    {1, 13, 5, 82, 1, 1, 78}, {1, 14, 5, 82, 0, 1, 79}, {1, 15, 6, 70, 0, 0, 72}, {1, 16, 6, 72, 0, 0, 25},
    {1, 17, 6, 75, 0, 0, 26}, {1, 18, 6, 77, 0, 0, 76}, {1, 19, 6, 79, 0, 0, 66}, {1, 20, 6, 71, 0, 0, 72},
    {1, 21, 6, 64, 0, 0, 66}, {1, 22, 6, 25, 0, 0, 70}, {1, 23, 6, 68, 0, 0, 68}, {1, 24, 6, 25, 0, 1, 72},
    {1, 25, 1, 70, 0, 0, 72}, {0, 26, 1, 70, 0, 1, 3},  {1, 27, 1, 70, 1, 0, 72}, {0, 28, 1, 70, 1, 1, 61},
    {1, 29, 6, 67, 1, 0, 72}, {1, 30, 6, 72, 1, 1, 67}, {1, 35, 2, 0, 0, 0, 60},  {1, 36, 2, 0, 1, 0, 60},
    {0, 0, 0, 0, 0, 0, 0},
};

// The button handles are filled in by create_buttons while the main window is still being created.
static HWND g_hwndMain, g_hwndButton1, g_hwndButton2, g_hwndButtonCancel;
static int g_terminated;

// Creates the rows in table order and stops with 0 at the first bad id or failed window. A style
// that differs from the table is only traced, as a hint for navigation results that then go wrong.
static int create_control_tree(HINSTANCE hinst)
{
    for (const tree_row *p = control_tree; p->id; p++) {
        char ctrlname[16];
        if (p->id >= numwnds) {
            // The id is checked against the array before anything is stored under it, and numwnds
            // grows only for an id that fits.
            if (p->id >= (int)(sizeof control_windows / sizeof control_windows[0])) {
                trace("Control %d is out of range\n", p->id);
                return 0;
            }
            numwnds = p->id + 1;
        }
        if (p->id <= 0) {
            trace("Control %d is out of range\n", p->id);
            return 0;
        }
        // Entries start out null, so a handle already here means that the id appeared in an
        // earlier row.
        if (control_windows[p->id]) {
            trace("Control %d is used more than once\n", p->id);
            return 0;
        }
        // Id 20 gives "ctrl0020"; ids stop at 1023, so four digits are enough and the name fits in
        // 16 bytes.
        sprintf(ctrlname, "ctrl%4.4d", p->id);
        // Row 1 has parent 0, whose entry is null, and becomes a top-level window without a menu.
        // For the others the menu argument is the control id, the row's id plus 2000, so 20
        // becomes 2020.
        control_windows[p->id] =
            CreateWindowExA(p->exstyle, p->parent ? "static" : "GetNextDlgItemWindowClass", ctrlname, p->style, 10,
                            10, 10, 10, control_windows[p->parent], p->parent ? (HMENU)(LONG_PTR)(p->id + 2000) : 0,
                            hinst, 0);
        if (!control_windows[p->id]) {
            trace("Failed to create control %d\n", p->id);
            return 0;
        }
        // The top-level window is left out of the comparison, since the system may adjust the
        // styles of such a window.
        if (p->parent) {
            DWORD style = GetWindowLongA(control_windows[p->id], GWL_STYLE);
            DWORD exstyle = GetWindowLongA(control_windows[p->id], GWL_EXSTYLE);
            if (style != p->style || exstyle != p->exstyle)
                trace("Style mismatch at %d: %8.8lx %8.8lx cf %8.8lx %8.8lx\n", p->id, style, exstyle, p->style,
                      p->exstyle);
        }
    }
    return 1;
}

/* The control id of a window, 0 for none, -1 for a window not made here. */
static int find_control(HWND hwnd)
{
    // The search starts at 0, so a null handle gives 0 even though unused ids hold null as well.
    for (int i = 0; i < numwnds; i++)
        if (control_windows[i] == hwnd)
            return i;
    return -1;
}

// Packs the lParam of a key message: repeat count in the low 16 bits, scan code in the next 8, the
// extended key flag in bit 24 and the previous key state in bit 30. A repeat of 1 with scan code
// 15 gives 0x000F0001.
static LPARAM make_key_lparam(int repeat, int scancode, int extended, int previous)
{
    LPARAM lp = repeat & 0xffff;
    lp |= (scancode & 0xff) << 16;
    if (extended)
        lp |= 1 << 24;
    if (previous)
        lp |= 1 << 30;
    return lp;
}

// The message goes straight to IsDialogMessageA and not through a queue, so only the window,
// message and key fields are set.
static void make_tab_message(MSG *msg, HWND hwnd)
{
    msg->hwnd = hwnd;
    msg->message = WM_KEYDOWN;
    msg->wParam = VK_TAB;
    msg->lParam = make_key_lparam(1, 15, 0, 0);
}

static void make_return_message(MSG *msg, HWND hwnd)
{
    msg->hwnd = hwnd;
    msg->message = WM_KEYDOWN;
    msg->wParam = VK_RETURN;
    msg->lParam = make_key_lparam(1, 28, 0, 0);
}

// The order of creation is the TAB order. The second button has no WS_TABSTOP, so that a TAB from
// the first has something to pass over.
static int create_buttons(HWND parent)
{
    g_hwndButton1 = CreateWindowA("button", "Button &1", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 10,
                                  80, 80, parent, (HMENU)100, g_hinst, 0);
    g_hwndButton2 = CreateWindowA("button", "Button &2", WS_CHILD | WS_VISIBLE, 110, 10, 80, 80, parent, (HMENU)200,
                                  g_hinst, 0);
    // The id IDCANCEL is what dialog_message_proc waits for in WM_COMMAND.
    g_hwndButtonCancel = CreateWindowA("button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 210, 10, 80, 80, parent,
                                       (HMENU)IDCANCEL, g_hinst, 0);
    return g_hwndButton1 && g_hwndButton2 && g_hwndButtonCancel;
}

static LRESULT CALLBACK dialog_message_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        // A result of -1 makes CreateWindowA return null, so a missing button shows up in the
        // assert on g_hwndMain.
        return create_buttons(hwnd) ? 0 : -1;
    case WM_COMMAND:
        // A button click has notification code 0 in the high word, so the whole wParam equals the
        // id.
        if (wParam == IDCANCEL) {
            g_terminated = TRUE;
            return 0;
        }
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static BOOL register_dialog_classes(void)
{
    WNDCLASSA cls;

    cls.style = 0;
    cls.lpfnWndProc = DefWindowProcA;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = 0;
    cls.hInstance = g_hinst;
    cls.hIcon = NULL;
    cls.hCursor = LoadCursorA(NULL, IDC_ARROW);
    cls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    cls.lpszMenuName = NULL;
    cls.lpszClassName = "GetNextDlgItemWindowClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    // The second class takes over all other fields from the first; only the procedure and the name
    // differ.
    cls.lpfnWndProc = dialog_message_proc;
    cls.lpszClassName = "IsDialogMessageWindowClass";
    return RegisterClassA(&cls) != 0;
}

static void test_GetNextDlgItem(void)
{
    ok(create_control_tree(g_hinst), "Could not create test windows\n");

    for (const navigation_case *p = navigation_cases; p->dlg; p++) {
        // Both functions take the same arguments, so the choice is made on the function and the
        // call is written once. With ctl 0 the control passed is null.
        HWND a = (p->tab ? GetNextDlgTabItem : GetNextDlgGroupItem)(control_windows[p->dlg],
                                                                     control_windows[p->ctl], p->prev);
        if (p->isok) {
            ok(a == control_windows[p->res], "Test %d: %s %s item of %d in %d was %d instead of %d\n", p->test,
               p->prev ? "Prev" : "Next", p->tab ? "Tab" : "Group", p->ctl, p->dlg, find_control(a), p->res);
        } else {
            todo_vorq
            {
                ok(a == control_windows[p->res],
                   "Test %d: %s %s item of %d in %d was actually  %d matching expected %d\n", p->test,
                   p->prev ? "Prev" : "Next", p->tab ? "Tab" : "Group", p->ctl, p->dlg, find_control(a), p->res);
            }
        }
    }
}

static void test_IsDialogMessage(void)
{
    MSG msg;

    // WM_CREATE runs inside this call, so the button handles are already set when the asserts read
    // them.
    g_hwndMain = CreateWindowA("IsDialogMessageWindowClass", "IsDialogMessageWindowClass", WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, g_hinst, 0);
    assert(g_hwndMain);
    assert(g_hwndButton1);
    assert(g_hwndButtonCancel);

    /* The focus is nowhere: the first TAB goes to the first tab stop. */
    make_tab_message(&msg, g_hwndMain);
    ok(IsDialogMessageA(g_hwndMain, &msg), "Did not handle first TAB\n");
    ok(GetFocus() == g_hwndButton1, "Focus did not move to first button\n");

    /* The second passes over "Button &2", which has no tab stop. */
    make_tab_message(&msg, g_hwndButton1);
    ok(IsDialogMessageA(g_hwndMain, &msg), "Did not handle second TAB\n");
    ok(GetFocus() == g_hwndButtonCancel, "Focus did not move to cancel button\n");

    // The focus is on Cancel, so ENTER must arrive as WM_COMMAND with IDCANCEL and not with the id
    // of the first button, although that one was created as the default. Only IDCANCEL sets
    // g_terminated.
    make_return_message(&msg, g_hwndButtonCancel);
    ok(IsDialogMessageA(g_hwndMain, &msg), "Did not handle the ENTER\n");
    ok(g_terminated, "ENTER did not terminate\n");
}

// Both tests create windows of the classes registered here, so nothing can run if that fails.
void entry_dialog(void)
{
    g_hinst = GetModuleHandleA(NULL);

    if (!register_dialog_classes())
        assert(0);

    test_GetNextDlgItem();
    test_IsDialogMessage();
}
