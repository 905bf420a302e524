/* Minimized and maximized windows: made so, a window takes its state after
   WM_CREATE (a maximized child going to the top of its siblings, filling
   its parent's client area with the frame outside it); ShowWindow
   minimizes (leaving no client area), maximizes and restores to the
   place it was made at; the CBT
   hook may forbid a change; a window that destroys itself while it is
   maximized at its creation is not returned; a window made with a
   thick frame or overlapped is made within the tracking limits its
   WM_GETMINMAXINFO gives. */
#include <windows.h>

#include "harness.h"

static UINT destroy_at;
static WPARAM size_kind;
static LPARAM size_lp;
static int minmax_calls;
static bool forbid;
static POINT min_track, max_track; /* given in WM_GETMINMAXINFO when set */

static LRESULT CALLBACK state_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SIZE) {
        size_kind = wp;
        size_lp = lp;
    }
    if (msg == WM_GETMINMAXINFO) {
        MINMAXINFO *info = (MINMAXINFO *)lp;
        if (min_track.x)
            info->ptMinTrackSize = min_track;
        if (max_track.x)
            info->ptMaxTrackSize = max_track;
    }
    if (msg == destroy_at) {
        destroy_at = 0;
        DestroyWindow(hwnd);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static LRESULT CALLBACK minmax_hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_MINMAX) {
        minmax_calls++;
        if (forbid)
            return 1;
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

static HWND make(DWORD style, HWND parent)
{
    return CreateWindowExA(0, "SelfState", "state", style, 10, 20, 50, 40, parent, NULL, NULL, NULL);
}

static bool rect_is(HWND hwnd, LONG left, LONG top, LONG right, LONG bottom)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

static bool client_is(HWND hwnd, LONG width, LONG height)
{
    RECT r;
    GetClientRect(hwnd, &r);
    return r.left == 0 && r.top == 0 && r.right == width && r.bottom == height;
}

static void test_created(HWND parent)
{
    RECT area;
    GetClientRect(parent, &area);
    HWND first = make(WS_CHILD, parent);
    size_kind = 0;
    HWND max = make(WS_CHILD | WS_MAXIMIZE | WS_BORDER, parent);
    DWORD style = GetWindowLongA(max, GWL_STYLE);
    ok((style & (WS_MAXIMIZE | WS_MINIMIZE)) == WS_MAXIMIZE && size_kind == SIZE_MAXIMIZED,
       "made maximized: style %08lx, WM_SIZE %u\n", style, (unsigned)size_kind);
    ok(GetWindow(parent, GW_CHILD) == max && GetWindow(max, GW_HWNDNEXT) == first, "a maximized child not on top\n");
    /* The parent has no frame: its client area starts where it does. */
    RECT outer;
    GetWindowRect(parent, &outer);
    POINT origin = {outer.left, outer.top};
    ok(rect_is(max, origin.x - 1, origin.y - 1, origin.x + area.right + 1, origin.y + area.bottom + 1),
       "not the parent's client area with the border outside\n");

    ShowWindow(max, SW_RESTORE);
    style = GetWindowLongA(max, GWL_STYLE);
    ok(!(style & (WS_MAXIMIZE | WS_MINIMIZE)) && rect_is(max, origin.x + 10, origin.y + 20, origin.x + 60, origin.y + 60),
       "restored: style %08lx\n", style);
    ok(!IsWindowVisible(max), "SW_RESTORE of a child of a hidden window\n");

    /* Both asked for: minimized. */
    HWND both = make(WS_CHILD | WS_MINIMIZE | WS_MAXIMIZE, parent);
    style = GetWindowLongA(both, GWL_STYLE);
    ok((style & (WS_MAXIMIZE | WS_MINIMIZE)) == WS_MINIMIZE, "WS_MINIMIZE | WS_MAXIMIZE: style %08lx\n", style);
    RECT r;
    GetWindowRect(both, &r);
    ok(r.left == origin.x && r.bottom == origin.y + area.bottom, "a minimized child not at the bottom left\n");
    DestroyWindow(first);
    DestroyWindow(max);
    DestroyWindow(both);
}

static void test_show_commands(void)
{
    HWND w = make(WS_POPUP, NULL);
    ShowWindow(w, SW_MAXIMIZE);
    ok(IsWindowVisible(w) && (GetWindowLongA(w, GWL_STYLE) & WS_MAXIMIZE) && GetActiveWindow() == w,
       "SW_MAXIMIZE: style %08lx\n", GetWindowLongA(w, GWL_STYLE));
    ShowWindow(w, SW_SHOWMINNOACTIVE);
    ok((GetWindowLongA(w, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE)) == WS_MINIMIZE, "SW_SHOWMINNOACTIVE\n");
    ok(client_is(w, 0, 0) && size_kind == SIZE_MINIMIZED && size_lp == 0, "minimized: a client area, WM_SIZE %08lx\n",
       size_lp);
    ShowWindow(w, SW_SHOWNORMAL);
    ok(!(GetWindowLongA(w, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE)) && rect_is(w, 10, 20, 60, 60) && client_is(w, 50, 40),
       "SW_SHOWNORMAL after a minimize after a maximize\n");

    /* The hook forbids: nothing changes; a show that asks for no new
       state does not ask it. */
    HHOOK hook = SetWindowsHookExA(WH_CBT, minmax_hook, NULL, GetCurrentThreadId());
    forbid = true;
    minmax_calls = 0;
    ShowWindow(w, SW_MAXIMIZE);
    ok(minmax_calls == 1 && !(GetWindowLongA(w, GWL_STYLE) & WS_MAXIMIZE) && rect_is(w, 10, 20, 60, 60),
       "a forbidden maximize: %d calls\n", minmax_calls);
    forbid = false;
    ShowWindow(w, SW_SHOW);
    ShowWindow(w, SW_RESTORE);
    ok(minmax_calls == 1, "shows of a normal window asked the hook %d times\n", minmax_calls);
    UnhookWindowsHookEx(hook);
    DestroyWindow(w);
}

static void test_destroyed_inside(HWND parent)
{
    const UINT messages[] = {WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED};
    for (UINT at : messages) {
        destroy_at = at;
        HWND w = make(WS_CHILD | WS_MAXIMIZE, parent);
        ok(!w && !GetWindow(parent, GW_CHILD), "destroyed at %04x while maximized: %p\n", at, w);
    }
    destroy_at = 0;
}

static void test_track_limits(void)
{
    static const struct {
        DWORD style;
        int cx, cy;
        POINT min, max; /* given, when set */
        LONG width, height;
    } rows[] = {
        {WS_OVERLAPPEDWINDOW, 10, 10, {150, 120}, {}, 150, 120},
        {WS_POPUP | WS_THICKFRAME, 10, 300, {150, 120}, {}, 150, 300},
        {WS_OVERLAPPED, 10, 10, {}, {}, 112, 27},
        {WS_OVERLAPPEDWINDOW, 300, 300, {}, {200, 250}, 200, 250},
        {WS_POPUP, 10, 10, {150, 120}, {}, 10, 10}, /* not asked */
    };
    for (const auto &r : rows) {
        min_track = r.min;
        max_track = r.max;
        HWND w = CreateWindowExA(0, "SelfState", "limits", r.style, 0, 0, r.cx, r.cy, NULL, NULL, NULL, NULL);
        RECT got;
        GetWindowRect(w, &got);
        ok(got.right - got.left == r.width && got.bottom - got.top == r.height, "style %08lx, %dx%d: made %ldx%ld\n",
           r.style, r.cx, r.cy, got.right - got.left, got.bottom - got.top);
        DestroyWindow(w);
    }
    min_track = max_track = {};
}

void entry_state(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = state_proc;
    wc.lpszClassName = "SelfState";
    RegisterClassA(&wc);
    HWND parent = CreateWindowExA(0, "SelfState", "parent", WS_POPUP, 100, 100, 300, 200, NULL, NULL, NULL, NULL);
    test_created(parent);
    test_show_commands();
    test_destroyed_inside(parent);
    test_track_limits();
    DestroyWindow(parent);
}
