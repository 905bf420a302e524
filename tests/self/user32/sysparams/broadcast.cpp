/* SPIF_SENDCHANGE: every top-level window has had one WM_SETTINGCHANGE
   with the action when the change returns, children none; reads, refused
   changes and changes without the flag tell nobody.  A window may read the
   settings while it is told, and may destroy a window not yet told.  A
   window of another thread is told on its own thread, and what it did is
   there when the change returns. */
#include <windows.h>

#include "harness.h"

static HWND first, second, child;
static int told_first, told_second, told_child;
static WPARAM last_action;
static int read_inside = -1;
static bool destroy_second;

static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SETTINGCHANGE) {
        last_action = wp;
        if (hwnd == first) {
            told_first++;
            SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &read_inside, 0);
            if (destroy_second)
                DestroyWindow(second);
        } else if (hwnd == second) {
            told_second++;
        } else if (hwnd == child) {
            told_child++;
        }
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

/* The window of another thread: it counts on its own thread, without a
   lock, and pumps until its window is closed. */
static HWND far_window;
static int told_far;
static DWORD far_thread, far_told_on;
static HANDLE far_ready;

static LRESULT CALLBACK far_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SETTINGCHANGE) {
        told_far++;
        far_told_on = GetCurrentThreadId();
        return 0;
    }
    if (msg == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static DWORD WINAPI far_side(LPVOID arg)
{
    (void)arg;
    far_thread = GetCurrentThreadId();
    far_window = CreateWindowExA(0, "SelfSettingsFar", "far", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    SetEvent(far_ready);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0))
        DispatchMessageA(&msg);
    return 0;
}

static void test_other_thread(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = far_proc;
    wc.lpszClassName = "SelfSettingsFar";
    RegisterClassA(&wc);
    far_ready = CreateEventA(NULL, FALSE, FALSE, NULL);
    HANDLE thread = CreateThread(NULL, 0, far_side, NULL, 0, NULL);
    WaitForSingleObject(far_ready, 10000);
    int bad = 0;
    for (int i = 1; i <= 200; i++) {
        SystemParametersInfoA(SPI_SETMENUSHOWDELAY, i, NULL, SPIF_SENDCHANGE);
        if (told_far != i)
            bad++;
    }
    ok(bad == 0 && far_told_on == far_thread, "%d changes not seen at their return, told on %lu, not %lu\n", bad,
       far_told_on, far_thread);
    PostMessageA(far_window, WM_CLOSE, 0, 0);
    ok(WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0, "the other thread did not end\n");
    CloseHandle(thread);
    CloseHandle(far_ready);
}

static void reset(void) { told_first = told_second = told_child = 0, last_action = 0; }

void entry_broadcast(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "SelfSettingsListener";
    RegisterClassA(&wc);
    /* first is made last, so that it is on top and told first. */
    second = CreateWindowExA(0, wc.lpszClassName, "second", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    first = CreateWindowExA(0, wc.lpszClassName, "first", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    child = CreateWindowExA(0, wc.lpszClassName, "child", WS_CHILD, 0, 0, 5, 5, first, NULL, NULL, NULL);

    ok(SystemParametersInfoA(SPI_SETKEYBOARDSPEED, 12, NULL, SPIF_SENDCHANGE), "change failed\n");
    ok(told_first == 1 && told_second == 1 && told_child == 0 && last_action == SPI_SETKEYBOARDSPEED,
       "told %d %d %d, action %#x\n", told_first, told_second, told_child, last_action);
    ok(read_inside == 12, "read inside the message: %d\n", read_inside);

    static const struct {
        UINT action, ui, flags;
    } silent[] = {
        {SPI_SETKEYBOARDSPEED, 13, SPIF_UPDATEINIFILE}, /* not asked to tell */
        {SPI_GETKEYBOARDSPEED, 0, SPIF_SENDCHANGE},     /* a read */
        {SPI_SETMOUSE, 0, SPIF_SENDCHANGE},             /* refused: no values */
        {0xffff, 0, SPIF_SENDCHANGE},                   /* refused: no such action */
    };
    int value;
    for (const auto &s : silent) {
        reset();
        SystemParametersInfoA(s.action, s.ui, s.action == SPI_GETKEYBOARDSPEED ? &value : NULL, s.flags);
        ok(told_first + told_second + told_child == 0, "%#x: told %d %d %d\n", s.action, told_first, told_second,
           told_child);
    }

    /* The same value again is still a change to tell. */
    reset();
    SystemParametersInfoA(SPI_SETBEEP, TRUE, NULL, SPIF_SENDCHANGE);
    SystemParametersInfoA(SPI_SETBEEP, TRUE, NULL, SPIF_SENDCHANGE);
    ok(told_first == 2 && told_second == 2 && last_action == SPI_SETBEEP, "twice: told %d %d\n", told_first,
       told_second);

    /* A window destroyed by the one told before it is skipped. */
    reset();
    destroy_second = true;
    ok(SystemParametersInfoA(SPI_SETBEEP, FALSE, NULL, SPIF_SENDCHANGE), "change failed\n");
    ok(told_first == 1 && told_second == 0 && !IsWindow(second), "told %d %d after the destruction\n", told_first,
       told_second);
    DestroyWindow(first);

    test_other_thread();
}
