/* SPIF_SENDCHANGE: every top-level window has had one WM_SETTINGCHANGE
   with the action when the change returns, children none; reads, refused
   changes and changes without the flag tell nobody.  A window may read the
   settings while it is told, and may destroy a window not yet told. */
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
}
