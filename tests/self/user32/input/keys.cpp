/* The keyboard beyond the suite's key-message model: TranslateMessage is
   the only source of characters and gives them by the thread's key state
   (read next, before the key messages after it), in either width;
   GetAsyncKeyState follows SendInput at once while GetKeyState follows
   the messages taken; a left or right key is told as the generic one;
   keys sent from another thread reach the thread that has the keyboard;
   with no focus window the active window gets system keys; SendInput's
   refusals.  And a table of key events, each with the message it makes
   and a key state it leaves: a key held down repeats with the previous
   state's bit, CAPS LOCK toggles on each press, the scan code tells the
   shift keys apart, and F10, the key of the menu bar, is a system key
   without ALT. */
#include <windows.h>

#include "harness.h"

static HWND window;

static void key(BYTE vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ok(SendInput(1, &in, sizeof in) == 1, "SendInput %x\n", vk);
}

/* Takes every message; returns how many, and the first character
   message made by TranslateMessage. */
static int drain(MSG *chr)
{
    MSG m;
    int n = 0;
    chr->message = 0;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
        n++;
        if ((m.message == WM_CHAR || m.message == WM_SYSCHAR) && !chr->message)
            *chr = m;
        TranslateMessage(&m);
    }
    return n;
}

static void test_characters(void)
{
    static const struct {
        BYTE held1, held2, key;
        UINT message;
        WPARAM chr;
    } rows[] = {
        {0, 0, 'X', WM_CHAR, 'x'},
        {VK_SHIFT, 0, 'X', WM_CHAR, 'X'},
        {VK_CONTROL, 0, 'X', WM_CHAR, 0x18},
        {VK_MENU, 0, 'X', WM_SYSCHAR, 'x'},
        {VK_CONTROL, VK_MENU, 'X', 0, 0},
        {VK_SHIFT, 0, '1', WM_CHAR, '!'},
        {0, 0, VK_RETURN, WM_CHAR, '\r'},
        {VK_SHIFT, 0, VK_OEM_2, WM_CHAR, '?'},
        {0, 0, VK_LEFT, 0, 0},
    };
    for (const auto &r : rows) {
        if (r.held1)
            key(r.held1, false);
        if (r.held2)
            key(r.held2, false);
        key(r.key, false);
        key(r.key, true);
        if (r.held2)
            key(r.held2, true);
        if (r.held1)
            key(r.held1, true);
        MSG chr;
        int n = drain(&chr);
        int keys = 2 + (r.held1 ? 2 : 0) + (r.held2 ? 2 : 0);
        ok(n == keys + (r.message ? 1 : 0), "key %x held %x %x: %d messages\n", r.key, r.held1, r.held2, n);
        ok(chr.message == r.message && (!r.message || (chr.wParam == r.chr && chr.hwnd == window)),
           "key %x held %x %x: %x %x\n", r.key, r.held1, r.held2, chr.message, (unsigned)chr.wParam);
    }
}

/* The character is read before the key messages that follow its key; no
   character comes without TranslateMessage. */
static void test_character_order(void)
{
    MSG m;
    key('A', false);
    key('A', true);
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_KEYDOWN, "first %x\n", m.message);
    TranslateMessage(&m);
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_CHAR && m.wParam == 'a', "second %x %x\n", m.message,
       (unsigned)m.wParam);
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_KEYUP, "third %x\n", m.message);
    key('A', false);
    key('A', true);
    int chars = 0;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
        chars += m.message == WM_CHAR;
    ok(chars == 0, "%d characters without TranslateMessage\n", chars);
}

static WPARAM received_char;

static LRESULT CALLBACK wide_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CHAR)
        received_char = wp;
    return DefWindowProcW(hwnd, msg, wp, lp);
}

/* A character in either width: the euro sign is 0x80 in the ANSI code
   page. */
static void test_character_widths(void)
{
    MSG m;
    PostMessageW(window, WM_CHAR, 0x20ac, 0);
    ok(PeekMessageA(&m, NULL, WM_CHAR, WM_CHAR, PM_NOREMOVE) && m.wParam == 0x80, "as ANSI: %x\n", (unsigned)m.wParam);
    ok(PeekMessageW(&m, NULL, WM_CHAR, WM_CHAR, PM_NOREMOVE) && m.wParam == 0x20ac, "as wide: %x\n", (unsigned)m.wParam);
    PeekMessageA(&m, NULL, WM_CHAR, WM_CHAR, PM_REMOVE);
    DispatchMessageA(&m);
    ok(received_char == 0x20ac, "a wide procedure got %x\n", (unsigned)received_char);
    PostMessageA(window, WM_CHAR, 0x80, 0);
    ok(PeekMessageW(&m, NULL, WM_CHAR, WM_CHAR, PM_REMOVE) && m.wParam == 0x20ac, "posted as ANSI: %x\n",
       (unsigned)m.wParam);
}

static void test_key_state(void)
{
    MSG m;
    key(VK_LSHIFT, false);
    ok(GetAsyncKeyState(VK_SHIFT) < 0 && GetAsyncKeyState(VK_LSHIFT) < 0 && GetAsyncKeyState(VK_RSHIFT) >= 0,
       "the system's state after a press of the left shift key\n");
    ok(GetKeyState(VK_SHIFT) >= 0, "the thread's state changed before it took the message\n");
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_KEYDOWN && m.wParam == VK_SHIFT,
       "the left shift key came as %x %x\n", m.message, (unsigned)m.wParam);
    ok(GetKeyState(VK_SHIFT) < 0, "the thread's state did not follow the message\n");
    key(VK_LSHIFT, true);
    ok(GetAsyncKeyState(VK_SHIFT) >= 0, "shift still down\n");
    drain(&m);
    ok(GetKeyState(VK_SHIFT) >= 0, "the thread's shift still down\n");
}

static DWORD WINAPI other_thread(LPVOID)
{
    key('Q', false);
    key('Q', true);
    return 0;
}

static void test_other_sender(void)
{
    DWORD id;
    HANDLE t = CreateThread(NULL, 0, other_thread, NULL, 0, &id);
    WaitForSingleObject(t, 10000);
    CloseHandle(t);
    MSG m;
    ok(PeekMessageA(&m, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) && m.wParam == 'Q',
       "keys from another thread did not reach the focus\n");
    drain(&m);
}

static void test_no_focus(void)
{
    MSG m;
    SetFocus(NULL);
    key('X', false);
    key('X', true);
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_SYSKEYDOWN && m.hwnd == window,
       "without a focus: %x to %p\n", m.message, m.hwnd);
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_SYSKEYUP, "without a focus: %x\n", m.message);
    SetFocus(window);
    drain(&m);
}

/* The rows follow one another: each starts from the key state that the
   one before left. */
static void test_events(void)
{
    static const struct {
        const char *name;
        BYTE vk;
        WORD scan;
        bool up;
        UINT message; /* with its lParam */
        LPARAM lp;
        bool async;   /* GetAsyncKeyState, else GetKeyState */
        BYTE key;     /* and its state, masked */
        SHORT mask, state;
        BYTE up_key;  /* a key the system has up, or 0 */
    } rows[] = {
        {"X", 'X', 0x2d, false, WM_KEYDOWN, 0x002d0001, false, 'X', (SHORT)0x8000, (SHORT)0x8000, 0},
        {"X held down", 'X', 0x2d, false, WM_KEYDOWN, 0x402d0001, false, 'X', (SHORT)0x8000, (SHORT)0x8000, 0},
        {"X released", 'X', 0x2d, true, WM_KEYUP, (LPARAM)0xc02d0001, false, 'X', (SHORT)0x8000, 0, 0},
        {"CAPS LOCK", VK_CAPITAL, 0x3a, false, WM_KEYDOWN, 0x003a0001, false, VK_CAPITAL, (SHORT)0x8001,
         (SHORT)0x8001, 0},
        {"CAPS LOCK released", VK_CAPITAL, 0x3a, true, WM_KEYUP, (LPARAM)0xc03a0001, false, VK_CAPITAL,
         (SHORT)0x8001, 1, 0},
        {"CAPS LOCK again", VK_CAPITAL, 0x3a, false, WM_KEYDOWN, 0x003a0001, false, VK_CAPITAL, (SHORT)0x8001,
         (SHORT)0x8000, 0},
        {"CAPS LOCK released again", VK_CAPITAL, 0x3a, true, WM_KEYUP, (LPARAM)0xc03a0001, false, VK_CAPITAL,
         (SHORT)0x8001, 0, 0},
        {"shift, scan code 2a", VK_SHIFT, 0x2a, false, WM_KEYDOWN, 0x002a0001, true, VK_LSHIFT, (SHORT)0x8000,
         (SHORT)0x8000, VK_RSHIFT},
        {"shift released, 2a", VK_SHIFT, 0x2a, true, WM_KEYUP, (LPARAM)0xc02a0001, true, VK_SHIFT, (SHORT)0x8000, 0,
         VK_LSHIFT},
        {"shift, scan code 36", VK_SHIFT, 0x36, false, WM_KEYDOWN, 0x00360001, true, VK_RSHIFT, (SHORT)0x8000,
         (SHORT)0x8000, VK_LSHIFT},
        {"shift released, 36", VK_SHIFT, 0x36, true, WM_KEYUP, (LPARAM)0xc0360001, true, VK_SHIFT, (SHORT)0x8000, 0,
         VK_RSHIFT},
        {"F10", VK_F10, 0x44, false, WM_SYSKEYDOWN, 0x00440001, false, VK_F10, (SHORT)0x8000, (SHORT)0x8000, 0},
        {"F10 released", VK_F10, 0x44, true, WM_SYSKEYUP, (LPARAM)0xc0440001, false, VK_F10, (SHORT)0x8000, 0, 0},
    };
    for (const auto &r : rows) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = r.vk;
        in.ki.wScan = r.scan;
        in.ki.dwFlags = r.up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &in, sizeof in);
        MSG m = {}, got = {};
        int n = 0;
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
            got = m, n++;
        ok(n == 1 && got.hwnd == window && got.message == r.message && got.wParam == r.vk && got.lParam == r.lp,
           "%s: %d messages, the last %x %x %08lx\n", r.name, n, got.message, (unsigned)got.wParam, got.lParam);
        SHORT state = r.async ? GetAsyncKeyState(r.key) : GetKeyState(r.key);
        ok((state & r.mask) == r.state && (!r.up_key || GetAsyncKeyState(r.up_key) >= 0),
           "%s: key %x state %04x\n", r.name, r.key, (unsigned short)state);
    }
}

static void test_refusals(void)
{
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = 'Z';
    in[1].type = INPUT_MOUSE;
    SetLastError(0);
    ok(SendInput(1, in, sizeof(INPUT) - 1) == 0 && GetLastError() == ERROR_INVALID_PARAMETER, "a short size: %lu\n",
       GetLastError());
    SetLastError(0);
    ok(SendInput(1, NULL, sizeof(INPUT)) == 0 && GetLastError() == ERROR_NOACCESS, "no records: %lu\n",
       GetLastError());
    ok(SendInput(2, in, sizeof(INPUT)) == 1, "the mouse event was taken\n");
    in[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, in, sizeof(INPUT));
    MSG m;
    drain(&m);
}

void entry_keys(void)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = wide_proc;
    wc.lpszClassName = u"KeysClass";
    ok(RegisterClassW(&wc) != 0, "RegisterClassW\n");
    window = CreateWindowExW(0, u"KeysClass", u"keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL,
                             NULL, NULL);
    ok(GetFocus() == window, "the window has not the focus\n");
    MSG m;
    drain(&m);
    test_characters();
    test_character_order();
    test_character_widths();
    test_key_state();
    test_other_sender();
    test_no_focus();
    test_events();
    test_refusals();
    DestroyWindow(window);
}
