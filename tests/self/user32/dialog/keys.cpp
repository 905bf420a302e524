/* IsDialogMessage beyond the suite's two TABs and an ENTER: SHIFT+TAB goes
   back round the tab stops, the arrow keys round the group, a control
   that wants TAB or the arrows gets them instead, ENTER clicks the
   focused push button or else the default button the dialog names (IDOK
   without one), ESCAPE sends IDCANCEL, other messages of the dialog are
   dispatched, and a message of another window or a bad dialog is left
   alone. */
#include <windows.h>

#include "harness.h"

// Hands made-up key messages to IsDialogMessage and checks where the focus goes and which commands
// reach the dialog. The dialog is an ordinary window of a class registered here, whose procedure
// answers DM_GETDEFID and records WM_COMMAND. The shared variables carry what the procedures saw
// back to the tests, which reset them before the call they check. The static tables hold the
// addresses of the window handles, not their values, and read them only when a row runs.
static HWND dialog, first, second, wants, outsider;
static WPARAM command_wp;
static LPARAM command_lp;
static int commands;
static LRESULT default_id;
static UINT wants_got, outsider_got;

static LRESULT CALLBACK dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_COMMAND) {
        commands++;
        command_wp = wp;
        command_lp = lp;
        return 0;
    }
    // Each row of test_commands picks the answer. Zero says there is no default button; otherwise
    // the low word is its id and the high word DC_HASDEFID.
    if (msg == DM_GETDEFID)
        return default_id;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

/* A control that takes TAB and the arrow keys itself. */
static LRESULT CALLBACK wants_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_GETDLGCODE)
        return DLGC_WANTTAB | DLGC_WANTARROWS;
    // Whatever reaches the outsider is noted, because the test expects nothing to. For the other
    // window only the two messages of interest count, as focus changes send it more that would
    // overwrite them.
    if (hwnd == outsider)
        outsider_got = msg;
    else if (msg == WM_KEYDOWN || msg == WM_USER + 5)
        wants_got = msg;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static MSG key_message(HWND hwnd, WPARAM key)
{
    // The lParam of 1 is a repeat count of one.
    MSG m = {hwnd, WM_KEYDOWN, key, 1, 0, {0, 0}};
    return m;
}

/* The thread's SHIFT state, as a key message taken from the queue
   leaves it. */
static void hold_shift(bool down)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = VK_SHIFT;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
    MSG m;
    // GetKeyState changes only as the thread takes key messages from its queue, so SendInput alone
    // would not be enough. The messages are dropped without being dispatched.
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
        ;
}

static void test_focus_keys(void)
{
    // The tab order is the order of creation: first, second, wants. SHIFT+TAB from first therefore
    // wraps to wants. The arrows stay within first and second, so RIGHT from second wraps to
    // first.
    static const struct {
        HWND *from;
        WPARAM key;
        bool shift;
        HWND *to;
        const char *what;
    } rows[] = {
        {&first, VK_TAB, false, &second, "TAB"},
        {&second, VK_TAB, false, &wants, "TAB to the next group"},
        {&first, VK_TAB, true, &wants, "SHIFT+TAB round the end"},
        {&first, VK_DOWN, false, &second, "DOWN in the group"},
        {&second, VK_RIGHT, false, &first, "RIGHT round the group"},
        {&first, VK_UP, false, &second, "UP round the group"},
        {&wants, VK_TAB, false, &wants, "TAB to a control that wants it"},
        {&wants, VK_DOWN, false, &wants, "DOWN to a control that wants it"},
    };
    for (const auto &r : rows) {
        SetFocus(*r.from);
        // SHIFT goes down after SetFocus, so that the input reaches this thread's focus window,
        // and is released at the end of the row; left held, it would turn the next row's TAB
        // backwards.
        if (r.shift)
            hold_shift(true);
        wants_got = 0;
        MSG m = key_message(*r.from, r.key);
        ok(IsDialogMessageA(dialog, &m), "%s: not handled\n", r.what);
        ok(GetFocus() == *r.to, "%s: the focus is on %p, not %p\n", r.what, GetFocus(), *r.to);
        // An unmoved focus alone would not show that the control received the key it asked for.
        if (*r.from == wants)
            ok(wants_got == WM_KEYDOWN, "%s: the control did not get the key\n", r.what);
        if (r.shift)
            hold_shift(false);
    }
}

static void test_commands(void)
{
    static const struct {
        HWND *focus;
        WPARAM key;
        LRESULT def_id;
        // BN_CLICKED is 0, so a button's own click and a bare id have the same form here: 11 is
        // expected both from ENTER on the second button and from ENTER elsewhere with that button
        // as default.
        WPARAM wp;
        HWND *control;
        const char *what;
    } rows[] = {
        {&first, VK_RETURN, 0, MAKEWPARAM(10, BN_CLICKED), &first, "ENTER on a push button"},
        {&second, VK_RETURN, 0, MAKEWPARAM(11, BN_CLICKED), &second, "ENTER on the default push button"},
        {&wants, VK_RETURN, 0, IDOK, NULL, "ENTER elsewhere, no default button"},
        {&wants, VK_RETURN, MAKELONG(11, DC_HASDEFID), 11, &second, "ENTER elsewhere, a default button"},
        {&first, VK_ESCAPE, 0, IDCANCEL, NULL, "ESCAPE"},
    };
    for (const auto &r : rows) {
        SetFocus(*r.focus);
        default_id = r.def_id;
        commands = 0;
        MSG m = key_message(*r.focus, r.key);
        ok(IsDialogMessageA(dialog, &m), "%s: not handled\n", r.what);
        // The IDOK and IDCANCEL rows expect a null handle, as no control of this dialog has either
        // id.
        HWND control = r.control ? *r.control : NULL;
        ok(commands == 1 && command_wp == r.wp && command_lp == (LPARAM)control, "%s: %d commands, %x %p\n", r.what,
           commands, (unsigned)command_wp, (HWND)command_lp);
    }
}

static void test_other_messages(void)
{
    MSG m = {wants, WM_USER + 5, 0, 0, 0, {0, 0}};
    wants_got = 0;
    ok(IsDialogMessageA(dialog, &m) && wants_got == WM_USER + 5, "a message of a control was not dispatched\n");
    // The same message, a TAB for the outsider, is used again for the bad dialog handle below.
    m = key_message(outsider, VK_TAB);
    outsider_got = 0;
    ok(!IsDialogMessageA(dialog, &m) && !outsider_got, "a message of another window was taken\n");
    ok(!IsDialogMessageA((HWND)0x12345678, &m), "a bad dialog took a message\n");
    ok(!IsDialogMessageA(dialog, NULL), "no message was taken\n");
    // Cleared first, so that an error left by an earlier call cannot satisfy the check.
    SetLastError(0);
    ok(!GetNextDlgTabItem((HWND)0x12345678, NULL, FALSE) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "GetNextDlgTabItem of a bad dialog: %lu\n", GetLastError());
    SetLastError(0);
    ok(!GetNextDlgGroupItem(dialog, (HWND)0x12345678, FALSE) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "GetNextDlgGroupItem from a bad control: %lu\n", GetLastError());
}

static void register_class(const char *name, WNDPROC proc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

void entry_dialogkeys(void)
{
    register_class("KeysDialog", dialog_proc);
    register_class("WantsKeys", wants_proc);
    dialog = CreateWindowExA(0, "KeysDialog", "dialog", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, NULL, NULL);
    DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // WS_GROUP opens a group that runs until the next control with that style. The second button
    // has none and joins this group; the wants control starts the next one.
    first = CreateWindowExA(0, "Button", "first", child | WS_GROUP | BS_PUSHBUTTON, 0, 0, 50, 20, dialog, (HMENU)10,
                            NULL, NULL);
    second = CreateWindowExA(0, "Button", "second", child | BS_DEFPUSHBUTTON, 0, 20, 50, 20, dialog, (HMENU)11, NULL,
                             NULL);
    wants = CreateWindowExA(0, "WantsKeys", "wants", child | WS_GROUP, 0, 40, 50, 20, dialog, (HMENU)12, NULL, NULL);
    // A top-level window with no owner, so it is not part of the dialog and has to be destroyed on
    // its own.
    outsider = CreateWindowExA(0, "WantsKeys", "outsider", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ok(dialog && first && second && wants && outsider, "the windows were not made\n");
    test_focus_keys();
    test_commands();
    test_other_messages();
    DestroyWindow(outsider);
    DestroyWindow(dialog);
}
