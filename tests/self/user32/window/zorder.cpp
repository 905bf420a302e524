/* The z-order: siblings moved to the top, to the bottom, below a given
   sibling, destroyed or taken to another parent, each seen the same walking
   down (GW_HWNDNEXT) and up (GW_HWNDPREV); the topmost band, which only
   SetWindowPos enters or leaves and which new windows go below; and the
   shell window pinned below every other window, which others may go down
   to but never under, and which is forgotten once it is no longer a
   top-level window. */
#include <string.h>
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

/* The children's order as their indexes in windows[] ('?' for another
   window), walked down from GW_CHILD; "!" when the walk up from
   GW_HWNDLAST, or GW_HWNDFIRST, does not agree with it. */
static void order_of(HWND parent, const HWND *windows, int count, char *out)
{
    HWND seen[15];
    int n = 0;
    for (HWND h = GetWindow(parent, GW_CHILD); h && n < 15; h = GetWindow(h, GW_HWNDNEXT))
        seen[n++] = h;
    int up = n;
    HWND h = n ? GetWindow(seen[0], GW_HWNDLAST) : NULL;
    for (; h && up > 0 && h == seen[up - 1]; up--)
        h = GetWindow(h, GW_HWNDPREV);
    for (int i = 0; i < n; i++) {
        out[i] = '?';
        for (int j = 0; j < count; j++)
            if (windows[j] == seen[i])
                out[i] = (char)('0' + j);
    }
    out[n] = 0;
    if (h || up || (n && GetWindow(seen[n - 1], GW_HWNDFIRST) != seen[0]))
        strcpy(out, "!");
}

static void test_sibling_moves(void)
{
    HWND parent = make(0, WS_POPUP, NULL), other = make(0, WS_POPUP, NULL);
    HWND c[5];
    for (HWND &h : c)
        h = make(0, WS_CHILD, parent);
    HWND stranger = make(0, WS_CHILD, other);
    const struct {
        int window;
        int sibling; /* the index of the window to go below, or -1 for after */
        HWND after;
        const char *expected;
    } moves[] = {
        {2, -1, HWND_TOP, "20134"},
        {0, 4, NULL, "21340"},          /* below the last one */
        {3, -1, HWND_BOTTOM, "21403"},
        {4, 2, NULL, "24103"},          /* into the middle */
        {1, 1, NULL, "24103"},          /* below itself: no move */
        {3, -1, HWND_TOPMOST, "32410"}, /* a child's topmost is its top */
        {2, -1, stranger, "32410"},     /* below a window of another parent: no move */
        {3, 0, NULL, "24103"},          /* from the top into the bottom */
    };
    char order[16];
    order_of(parent, c, 5, order);
    ok(!strcmp(order, "01234"), "children made in the order %s\n", order);
    for (const auto &m : moves) {
        HWND after = m.sibling < 0 ? m.after : c[m.sibling];
        SetWindowPos(c[m.window], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        order_of(parent, c, 5, order);
        ok(!strcmp(order, m.expected), "child %d after %p: order %s, not %s\n", m.window, after, order, m.expected);
    }
    DestroyWindow(c[1]);
    order_of(parent, c, 5, order);
    ok(!strcmp(order, "2403"), "after a destroy: %s\n", order);
    SetParent(c[0], other);
    order_of(parent, c, 5, order);
    ok(!strcmp(order, "243") && GetWindow(c[0], GW_HWNDNEXT) == stranger && !GetWindow(c[0], GW_HWNDPREV),
       "after SetParent: %s\n", order);
    DestroyWindow(parent);
    DestroyWindow(other);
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
    HWND fresh = make(0, WS_POPUP, NULL);
    ok(GetWindow(fresh, GW_HWNDPREV) == high && GetWindow(fresh, GW_HWNDNEXT) == plain,
       "a new window not just below the topmost band\n");
    DestroyWindow(fresh);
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
    test_sibling_moves();
    test_topmost_band();
    test_shell_window();
    test_thread_process();
}
