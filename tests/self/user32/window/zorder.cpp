/* The z-order: siblings moved to the top, to the bottom, below a given
   sibling, destroyed or taken to another parent, each seen the same walking
   down (GW_HWNDNEXT) and up (GW_HWNDPREV); the topmost band, which only
   SetWindowPos enters or leaves and which new windows go below, HWND_TOP
   and HWND_BOTTOM keeping to it or leaving it, and HWND_TOPMOST lifting a
   topmost window to the top; a hidden child shown keeping its place among
   its siblings; and the shell window pinned below every other window, which
   others may go down to but never under, and which is forgotten once it is
   no longer a top-level window. */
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

/* Two plain windows P1 under P2, and two topmost ones T1 under T2 above
   them; one moved.  The order is given top first. */
static void test_band_moves(void)
{
    enum { P1, P2, T1, T2 };
    static const struct {
        int mover;
        HWND after;
        const char *name;
        int order[4];
        bool topmost; /* the mover's, after */
    } rows[] = {
        {T1, HWND_BOTTOM, "HWND_BOTTOM", {T2, P2, P1, T1}, false},
        {P1, HWND_TOP, "HWND_TOP", {T2, T1, P1, P2}, false},
        {T1, HWND_TOPMOST, "HWND_TOPMOST", {T1, T2, P2, P1}, true},
        {P1, HWND_TOPMOST, "HWND_TOPMOST", {P1, T2, T1, P2}, true},
        {T2, HWND_NOTOPMOST, "HWND_NOTOPMOST", {T1, T2, P2, P1}, false},
        {T1, HWND_TOP, "HWND_TOP", {T1, T2, P2, P1}, true},
    };
    static const char names[][3] = {"P1", "P2", "T1", "T2"};
    for (const auto &r : rows) {
        HWND w[4];
        for (HWND &h : w)
            h = make(0, WS_POPUP, NULL);
        move(w[T1], HWND_TOPMOST);
        move(w[T2], HWND_TOPMOST);
        ok(move(w[r.mover], r.after), "%s to %s\n", names[r.mover], r.name);
        HWND h = GetWindow(w[0], GW_HWNDFIRST);
        bool in_order = true;
        for (int i = 0; i < 4; i++, h = GetWindow(h, GW_HWNDNEXT))
            in_order &= h == w[r.order[i]];
        ok(in_order && topmost(w[r.mover]) == r.topmost, "%s to %s: out of order, or topmost %d\n", names[r.mover],
           r.name, topmost(w[r.mover]));
        for (HWND hwnd : w)
            DestroyWindow(hwnd);
    }
}

/* Each command that shows a hidden child in its normal state. */
static void test_child_shown(void)
{
    static const int commands[] = {SW_SHOW, SW_SHOWNORMAL, SW_SHOWNA, SW_SHOWNOACTIVATE, SW_RESTORE};
    HWND parent = make(0, WS_POPUP, NULL);
    HWND first = make(0, WS_CHILD | WS_VISIBLE, parent), middle = make(0, WS_CHILD, parent);
    HWND last = make(0, WS_CHILD | WS_VISIBLE, parent);
    for (int cmd : commands) {
        ShowWindow(middle, cmd);
        ok((GetWindowLongA(middle, GWL_STYLE) & WS_VISIBLE) && GetWindow(parent, GW_CHILD) == first &&
               GetWindow(first, GW_HWNDNEXT) == middle && GetWindow(middle, GW_HWNDNEXT) == last,
           "ShowWindow(%d) moved the child\n", cmd);
        ShowWindow(middle, SW_HIDE);
    }
    DestroyWindow(parent);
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
    test_band_moves();
    test_child_shown();
    test_shell_window();
    test_thread_process();
}
