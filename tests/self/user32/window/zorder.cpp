/* The top-level z-order: the topmost band, which only SetWindowPos enters
   or leaves, and the shell window pinned below every other window, which
   others may go down to but never under, and which is forgotten once it
   is no longer a top-level window. */
#include <windows.h>

#include "harness.h"

static HWND make(DWORD ex_style, DWORD style, HWND parent)
{
    return CreateWindowExA(ex_style, "Static", "x", style, 0, 0, 10, 10, parent, NULL, NULL, NULL);
}

static BOOL move(HWND hwnd, HWND after)
{
    return SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

static bool topmost(HWND hwnd) { return GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST; }

static void test_topmost_band(void)
{
    HWND plain = make(0, WS_POPUP, NULL), high = make(0, WS_POPUP, NULL);
    SetWindowLongA(plain, GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    ok(!topmost(plain) && (GetWindowLongA(plain, GWL_EXSTYLE) & WS_EX_TOOLWINDOW),
       "SetWindowLong: ex style %08lx\n", GetWindowLongA(plain, GWL_EXSTYLE));
    ok(move(high, HWND_TOPMOST) && topmost(high), "SetWindowPos(HWND_TOPMOST)\n");
    SetWindowLongA(high, GWL_EXSTYLE, 0);
    ok(topmost(high) && GetWindow(plain, GW_HWNDFIRST) == high, "the topmost window left its band\n");
    ok(move(high, HWND_NOTOPMOST) && !topmost(high), "SetWindowPos(HWND_NOTOPMOST)\n");
    DestroyWindow(plain);
    DestroyWindow(high);
}

static void test_shell_window(void)
{
    HWND shell = make(0, WS_POPUP, NULL), other = make(0, WS_POPUP, NULL), child = make(0, WS_CHILD, other);
    ok(!GetShellWindow(), "a shell window at the start\n");

    const HWND refused[] = {NULL, (HWND)20, child, GetDesktopWindow()};
    for (HWND hwnd : refused)
        ok(!SetShellWindow(hwnd) && !GetShellWindow(), "SetShellWindow(%p) accepted\n", hwnd);

    ok(SetShellWindow(shell) && GetShellWindow() == shell, "SetShellWindow\n");
    ok(GetWindow(other, GW_HWNDLAST) == shell, "the shell window is not at the bottom\n");

    /* Others go down to it, never under it; it does not move. */
    ok(move(other, HWND_BOTTOM) && GetWindow(other, GW_HWNDNEXT) == shell, "HWND_BOTTOM went under the shell\n");
    move(other, HWND_TOP);
    ok(move(other, shell) && GetWindow(other, GW_HWNDNEXT) == shell, "after the shell went under it\n");
    ok(move(shell, HWND_TOP) && move(shell, HWND_TOPMOST) && GetWindow(other, GW_HWNDLAST) == shell && !topmost(shell),
       "the shell window moved\n");

    /* Moved under another window, it is no shell window any more. */
    ok(SetParent(shell, other) != NULL && !GetShellWindow(), "a child is still the shell window\n");
    ok(SetShellWindow(other) && GetShellWindow() == other, "a new shell window\n");
    DestroyWindow(other);
    ok(!GetShellWindow() && !IsWindow(shell), "a destroyed shell window is still known\n");
}

static void test_thread_process(void)
{
    HWND hwnd = make(0, WS_POPUP, NULL);
    DWORD pid = 0;
    ok(GetWindowThreadProcessId(hwnd, &pid) == GetCurrentThreadId() && pid == GetCurrentProcessId(),
       "GetWindowThreadProcessId: pid %lu\n", pid);
    ok(GetWindowThreadProcessId(hwnd, NULL) == GetCurrentThreadId(), "without a pid\n");
    DestroyWindow(hwnd);
    pid = 7;
    SetLastError(0);
    ok(!GetWindowThreadProcessId(hwnd, &pid) && pid == 7 && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "a destroyed window: pid %lu, error %lu\n", pid, GetLastError());
}

void entry_zorder(void)
{
    test_topmost_band();
    test_shell_window();
    test_thread_process();
}
