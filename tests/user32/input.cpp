/* Keyboard input: key strokes injected with SendInput into the test's own
   focused window, checked against a model of the keyboard kept here:
   which key message each event makes and its exact lParam, for every
   order of pressing and of releasing four sets of keys among ALT, X,
   SHIFT and CTRL. */
#include <assert.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

#define MAXKEYEVENTS 6

/* The key events, numbered 1 to 8 (0 is no event). */
static const char *const event_names[9] = {"", "+alt", "-alt", "+X", "-X", "+shift", "-shift", "+ctrl", "-ctrl"};
static const BYTE event_keys[9] = {0, VK_MENU, VK_MENU, 'X', 'X', VK_SHIFT, VK_SHIFT, VK_CONTROL, VK_CONTROL};
static const BYTE event_scans[9] = {0, 0x38, 0x38, 0x2d, 0x2d, 0x2a, 0x2a, 0x1d, 0x1d};
static const DWORD event_flags[9] = {0, 0, KEYEVENTF_KEYUP, 0, KEYEVENTF_KEYUP, 0, KEYEVENTF_KEYUP, 0, KEYEVENTF_KEYUP};

struct key_set {
    int nrkev;
    int press[6];
    int release[6];
};

static const key_set key_sets[] = {
    {2, {1, 3}, {2, 4}},       /* ALT and X */
    {3, {1, 3, 5}, {2, 4, 6}}, /* ALT, X and SHIFT */
    {3, {1, 3, 7}, {2, 4, 8}}, /* ALT, X and CTRL */
    {3, {5, 3, 7}, {6, 4, 8}}, /* SHIFT, X and CTRL */
    {0, {0}, {0}},
};

static const char *const message_names[] = {"WM_KEYDOWN", "WM_KEYUP",    "WM_CHAR",        "WM_DEADCHAR", "WM_SYSKEYDOWN",
                                            "WM_SYSKEYUP", "WM_SYSCHAR", "WM_SYSDEADCHAR", "WM_KEYLAST"};

struct expected_message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

static BYTE key_state[256];
static BYTE last_syskey;
static DWORD event_time = 0x10000000;
static int sequence_number;

static HWND hWndTest;

static const char *message_name(UINT message)
{
    return message >= WM_KEYDOWN && message <= WM_KEYLAST ? message_names[message - WM_KEYDOWN] : "";
}

/* The model: one event applied to the keyboard, and the message it must
   make.  A release while ALT is down that takes the system-key branch
   forgets the last system key, whatever the message it makes. */
static UINT key_model_event(int event, WPARAM *vkey, LPARAM *lparam)
{
    BYTE key = event_keys[event];
    LPARAM lp = (LPARAM)event_scans[event] << 16 | 1;
    UINT message;

    if (!(event_flags[event] & KEYEVENTF_KEYUP)) {
        if (key_state[key] & 0x80)
            lp |= 1 << 30;
        key_state[key] |= 0x80;
        if ((key_state[VK_MENU] & 0x80) && !(key_state[VK_CONTROL] & 0x80)) {
            message = WM_SYSKEYDOWN;
            last_syskey = key;
        } else {
            message = WM_KEYDOWN;
        }
    } else {
        message = WM_KEYUP;
        if ((key_state[VK_MENU] & 0x80) &&
            (key == VK_CONTROL || key == VK_MENU || !(key_state[VK_CONTROL] & 0x80))) {
            message = (key == VK_MENU && last_syskey != VK_MENU) ? WM_KEYUP : WM_SYSKEYUP;
            last_syskey = 0;
        }
        key_state[key] &= ~0x80;
        lp |= 3u << 30;
    }
    if (key_state[VK_MENU] & 0x80)
        lp |= 1 << 29;
    *vkey = key;
    *lparam = lp;
    return message;
}

static void run_key_sequence(HWND hwnd, int number, const int events[MAXKEYEVENTS])
{
    INPUT inputs[MAXKEYEVENTS];
    expected_message expected[MAXKEYEVENTS];
    char description[64];
    UINT evtctr = 0;
    int expected_count = 0, n = 0;
    MSG msg;

    description[0] = 0;
    last_syskey = 0;
    for (int i = 0; i < MAXKEYEVENTS; i++) {
        int event = events[i];
        INPUT *input = &inputs[evtctr];
        input->type = INPUT_KEYBOARD;
        input->ki.wVk = event_keys[event];
        input->ki.wScan = event_scans[event];
        input->ki.dwFlags = event_flags[event];
        input->ki.time = event_time++;
        input->ki.dwExtraInfo = 0;
        if (event)
            evtctr++;
        strcat(description, event_names[event]);
        if (event)
            expected[i].message = key_model_event(event, &expected[i].wParam, &expected[i].lParam);
        else
            expected[i].message = 0;
    }
    while (expected_count < MAXKEYEVENTS && expected[expected_count].message)
        expected_count++;

    assert(evtctr <= MAXKEYEVENTS);
    assert(evtctr == SendInput(evtctr, &inputs[0], sizeof(INPUT)));

    trace("======== key stroke sequence #%d: %s =============\n", number + 1, description);
    while (PeekMessageA(&msg, hwnd, WM_KEYDOWN, WM_KEYLAST, PM_REMOVE)) {
        trace("message[%d] %-15s wParam %04x lParam %08lx time %lx\n", n, message_name(msg.message), msg.wParam,
              msg.lParam, msg.time);
        if (n < expected_count)
            ok(msg.message == expected[n].message && msg.wParam == expected[n].wParam &&
                   msg.lParam == expected[n].lParam,
               "wrong message! expected:\nmessage[%d] %-15s wParam %04x lParam %08lx\n", n,
               message_name(expected[n].message), expected[n].wParam, expected[n].lParam);
        n++;
    }
    trace("%d messages retrieved\n", n);
    ok(n == expected_count, "message count is wrong: got %d expected: %d\n", n, expected_count);
}

/* Every order of pressing, and inside it every order of releasing. */
static void run_key_set(HWND hwnd, int nrkev, const int press[], const int release[])
{
    static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int events[MAXKEYEVENTS] = {0};

    assert(nrkev == 2 || nrkev == 3);
    if (nrkev == 2) {
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++) {
                events[0] = press[i];
                events[1] = press[1 - i];
                events[2] = release[j];
                events[3] = release[1 - j];
                events[4] = events[5] = 0;
                run_key_sequence(hwnd, sequence_number++, events);
            }
        return;
    }
    for (const int *p : orders)
        for (const int *r : orders) {
            for (int k = 0; k < 3; k++) {
                events[k] = press[p[k]];
                events[3 + k] = release[r[k]];
            }
            run_key_sequence(hwnd, sequence_number++, events);
        }
}

static void run_all_key_sets(HWND hwnd)
{
    for (const key_set *set = key_sets; set->nrkev; set++)
        run_key_set(hwnd, set->nrkev, set->press, set->release);
}

/* The window takes the focus once: a lost focus must not keep the message
   loop waiting for ever, so a watch posts this if it has not come in
   time, and the test fails instead. */
static const UINT focus_timeout = WM_APP + 1;
static const DWORD focus_wait_ms = 10000;
static HANDLE focus_seen;

static LRESULT CALLBACK input_window_proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETFOCUS:
        if (hWnd == hWndTest) {
            SetEvent(focus_seen);
            run_all_key_sets(hWnd);
        }
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    if (msg == focus_timeout) {
        ok(FALSE, "the window did not get the focus within %lu ms\n", focus_wait_ms);
        DestroyWindow(hWnd);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

static DWORD WINAPI watch_focus(LPVOID)
{
    if (WaitForSingleObject(focus_seen, focus_wait_ms) == WAIT_TIMEOUT)
        PostMessageA(hWndTest, focus_timeout, 0, 0);
    return 0;
}

void entry_input(void)
{
    MSG msg;
    WNDCLASSA wclass;
    HANDLE watch;
    DWORD id;
    HINSTANCE hInstance = GetModuleHandleA(NULL);

    wclass.lpszClassName = "InputSysKeyTestClass";
    wclass.style = CS_HREDRAW | CS_VREDRAW;
    wclass.lpfnWndProc = input_window_proc;
    wclass.hInstance = hInstance;
    wclass.hIcon = LoadIconA(0, IDI_APPLICATION);
    wclass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wclass.lpszMenuName = 0;
    wclass.cbClsExtra = 0;
    wclass.cbWndExtra = 0;
    assert(RegisterClassA( &wclass ));
    assert(hWndTest = CreateWindowA( wclass.lpszClassName, "InputSysKeyTest", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 100, 100, NULL, NULL, hInstance, NULL));

    focus_seen = CreateEventA(NULL, TRUE, FALSE, NULL);
    ShowWindow(hWndTest, SW_SHOW);
    UpdateWindow(hWndTest);
    watch = CreateThread(NULL, 0, watch_focus, NULL, 0, &id);

    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    SetEvent(focus_seen);
    WaitForSingleObject(watch, INFINITE);
    CloseHandle(watch);
    CloseHandle(focus_seen);
}
