/* Showing, activation and focus: a window that destroys itself at any
   message of its show (or of its creation as a visible window) leaves no
   active window and no focus behind; the activation passes to the owner
   when an active window goes, and to none when no window is left; the
   focus leaves a hidden or minimized child for its parent; SetFocus
   activates the window's top-level window first and refuses a minimized
   or disabled window.  A window destroyed, hidden or minimized hands the
   activation over alike: of several windows that could take it, the
   owner comes first, then the top one; a disabled, hidden or minimized
   window is passed over, and the focus that the new window's WM_ACTIVATE
   gives a child stays there. */
#include <windows.h>

#include "harness.h"

static UINT destroy_at;
static int ncdestroys;
static HWND focus_giver, focus_given; /* the one's WM_ACTIVATE focuses the other */

static LRESULT CALLBACK self_destroying_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCDESTROY)
        ncdestroys++;
    if (msg == WM_ACTIVATE && LOWORD(wp) != WA_INACTIVE && hwnd == focus_giver) {
        SetFocus(focus_given);
        return 0;
    }
    if (msg == destroy_at) {
        destroy_at = 0;
        DestroyWindow(hwnd);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static HWND make(DWORD style, HWND owner)
{
    return CreateWindowExA(0, "SelfShown", "shown", style, 10, 10, 100, 100, owner, NULL, NULL, NULL);
}

static void test_destroyed_inside(void)
{
    const UINT messages[] = {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_NCACTIVATE, WM_ACTIVATE,  WM_SETFOCUS,
                             WM_NCPAINT,    WM_ERASEBKGND,        WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE};
    for (UINT at : messages) {
        /* Shown by ShowWindow. */
        HWND w = make(WS_OVERLAPPEDWINDOW, NULL);
        destroy_at = at;
        ncdestroys = 0;
        ShowWindow(w, SW_SHOW);
        ok(!IsWindow(w) && ncdestroys == 1, "ShowWindow, destroyed at %04x: alive %d, %d WM_NCDESTROY\n", at,
           IsWindow(w), ncdestroys);
        ok(!GetActiveWindow() && !GetFocus(), "ShowWindow, destroyed at %04x: active %p, focus %p\n", at,
           GetActiveWindow(), GetFocus());
        if (IsWindow(w))
            DestroyWindow(w);

        /* Created visible. */
        destroy_at = at;
        ncdestroys = 0;
        w = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
        ok(!w && ncdestroys == 1, "created visible, destroyed at %04x: %p, %d WM_NCDESTROY\n", at, w, ncdestroys);
        ok(!GetActiveWindow() && !GetFocus(), "created visible, destroyed at %04x: active %p, focus %p\n", at,
           GetActiveWindow(), GetFocus());
    }
    destroy_at = 0;
}

static void test_hand_over(void)
{
    HWND owner = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
    ok(GetActiveWindow() == owner && GetFocus() == owner, "owner: active %p, focus %p\n", GetActiveWindow(),
       GetFocus());
    HWND owned = make(WS_POPUP | WS_VISIBLE, owner);
    ok(GetActiveWindow() == owned && GetFocus() == owned, "owned: active %p, focus %p\n", GetActiveWindow(),
       GetFocus());

    /* The owned window goes: its owner takes over. */
    DestroyWindow(owned);
    ok(GetActiveWindow() == owner && GetFocus() == owner, "after the owned window: active %p, focus %p\n",
       GetActiveWindow(), GetFocus());

    /* A focused child hidden: the focus goes to its parent. */
    HWND child = CreateWindowExA(0, "SelfShown", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, NULL, NULL, NULL);
    ok(SetFocus(child) == owner && GetFocus() == child, "SetFocus(child): focus %p\n", GetFocus());
    ShowWindow(child, SW_HIDE);
    ok(GetFocus() == owner && GetActiveWindow() == owner, "child hidden: focus %p\n", GetFocus());
    ShowWindow(child, SW_SHOW);
    SetFocus(child);
    ShowWindow(child, SW_MINIMIZE);
    ok(GetFocus() == owner && GetActiveWindow() == owner, "child minimized: focus %p\n", GetFocus());

    /* The focus given to a child of another window activates that one. */
    HWND other = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
    HWND owner_child =
        CreateWindowExA(0, "SelfShown", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, NULL, NULL, NULL);
    ok(GetActiveWindow() == other, "other: active %p\n", GetActiveWindow());
    SetFocus(owner_child);
    ok(GetActiveWindow() == owner && GetFocus() == owner_child, "SetFocus(child of inactive): active %p, focus %p\n",
       GetActiveWindow(), GetFocus());

    /* The active window hidden: the other visible one takes over. */
    ShowWindow(owner, SW_HIDE);
    ok(GetActiveWindow() == other && GetFocus() == other, "owner hidden: active %p, focus %p\n", GetActiveWindow(),
       GetFocus());

    /* The last one goes: nothing is active, nothing has the focus. */
    DestroyWindow(owner);
    DestroyWindow(other);
    ok(!GetActiveWindow() && !GetFocus(), "all gone: active %p, focus %p\n", GetActiveWindow(), GetFocus());
}

/* The window that goes is the top one, active, and owned by A or by none;
   below it B, with a child C, and A at the bottom. */
static void test_successor(void)
{
    enum { none, A, B, C };
    static const struct {
        const char *name;
        bool owned;
        int disabled, hidden, minimized; /* made so beforehand */
        bool b_gives_focus;   /* to C, in its WM_ACTIVATE */
        int active, focus;
    } rows[] = {
        {"the owner first", true, none, none, none, false, A, A},
        {"a disabled owner", true, A, none, none, false, B, B},
        {"a hidden owner", true, none, A, none, false, B, B},
        {"a minimized owner", true, none, none, A, false, B, B},
        {"a disabled window", false, B, none, none, false, A, A},
        {"a minimized window", false, none, none, B, false, A, A},
        {"the focus WM_ACTIVATE gave", false, none, none, none, true, B, C},
        {"no window left", false, A, B, none, false, none, none},
    };
    static const char *const actions[] = {"destroyed", "hidden", "minimized"};
    for (const auto &r : rows)
        for (const char *action : actions) {
            HWND w[4] = {};
            w[A] = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
            w[B] = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
            w[C] = CreateWindowExA(0, "SelfShown", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w[B], NULL, NULL, NULL);
            HWND going = make(WS_POPUP | WS_VISIBLE, r.owned ? w[A] : NULL);
            if (r.disabled)
                SetWindowLongA(w[r.disabled], GWL_STYLE, GetWindowLongA(w[r.disabled], GWL_STYLE) | WS_DISABLED);
            if (r.hidden)
                ShowWindow(w[r.hidden], SW_HIDE);
            if (r.minimized)
                ShowWindow(w[r.minimized], SW_SHOWMINNOACTIVE);
            focus_giver = r.b_gives_focus ? w[B] : NULL;
            focus_given = w[C];
            if (action == actions[0])
                DestroyWindow(going);
            else
                ShowWindow(going, action == actions[1] ? SW_HIDE : SW_MINIMIZE);
            ok(GetActiveWindow() == w[r.active] && GetFocus() == w[r.focus],
               "%s, %s: active %p, focus %p (A %p, B %p, C %p)\n", r.name, action, GetActiveWindow(), GetFocus(), w[A],
               w[B], w[C]);
            focus_giver = NULL;
            DestroyWindow(going);
            DestroyWindow(w[A]);
            DestroyWindow(w[B]);
        }
}

static void test_focus_refused(void)
{
    HWND minimized = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
    HWND disabled = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED, NULL);
    const HWND refused[] = {
        minimized,
        CreateWindowExA(0, "SelfShown", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, minimized, NULL, NULL, NULL),
        disabled,
        CreateWindowExA(0, "SelfShown", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, disabled, NULL, NULL, NULL),
    };
    ShowWindow(minimized, SW_SHOWMINNOACTIVE);
    HWND focused = make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, NULL);
    for (HWND hwnd : refused) {
        SetLastError(0xdeadbeef);
        HWND got = SetFocus(hwnd);
        ok(!got && GetFocus() == focused && GetActiveWindow() == focused && GetLastError() == 0xdeadbeef,
           "SetFocus(%p): %p, focus %p, active %p, error %lu\n", hwnd, got, GetFocus(), GetActiveWindow(),
           GetLastError());
    }
    DestroyWindow(minimized);
    DestroyWindow(disabled);
    DestroyWindow(focused);
}

void entry_activation(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = self_destroying_proc;
    wc.lpszClassName = "SelfShown";
    RegisterClassA(&wc);

    test_destroyed_inside();
    test_hand_over();
    test_successor();
    test_focus_refused();
}
