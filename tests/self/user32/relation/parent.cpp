/* Parents and owners: a window cannot go under itself or a descendant of
   its own, nor own itself through others; the desktop stays where it is;
   a visible window moved under a new parent stays visible, on top of its
   new siblings; a destroyed owner takes the windows it owns now with it,
   in z-order, and none it owned before, nor any while it or they are
   children. */
#include <windows.h>

#include "harness.h"

static HWND make(DWORD style, HWND parent)
{
    return CreateWindowExA(0, "Static", "x", style, 0, 0, 10, 10, parent, NULL, NULL, NULL);
}

static void test_cycles(void)
{
    HWND top = make(WS_POPUP, NULL);
    HWND child = make(WS_CHILD, top);
    HWND grandchild = make(WS_CHILD, child);
    const HWND below[] = {top, child, grandchild};
    for (HWND target : below) {
        SetLastError(0);
        ok(!SetParent(top, target) && GetLastError() == ERROR_INVALID_PARAMETER,
           "SetParent of a window under %p: error %lu\n", target, GetLastError());
    }
    SetLastError(0);
    ok(!SetParent(child, grandchild) && GetLastError() == ERROR_INVALID_PARAMETER, "child under its child: %lu\n",
       GetLastError());
    /* GWL_HWNDPARENT of a child moves it as SetParent does. */
    SetLastError(0);
    ok(!SetWindowLongA(child, GWL_HWNDPARENT, (LONG)(LONG_PTR)grandchild) && GetLastError() == ERROR_INVALID_PARAMETER,
       "GWL_HWNDPARENT to its child: %lu\n", GetLastError());
    ok(GetParent(child) == top && GetParent(grandchild) == child && GetAncestor(top, GA_PARENT) == GetDesktopWindow(),
       "the tree changed\n");

    /* Owners in a ring. */
    HWND a = make(WS_POPUP, NULL), b = make(WS_POPUP, a);
    SetLastError(0);
    ok(!SetWindowLongA(a, GWL_HWNDPARENT, (LONG)(LONG_PTR)b) && GetLastError() == ERROR_INVALID_PARAMETER,
       "an owner ring: %lu\n", GetLastError());
    SetLastError(0);
    ok(!SetWindowLongA(a, GWL_HWNDPARENT, (LONG)(LONG_PTR)a) && GetLastError() == ERROR_INVALID_PARAMETER,
       "its own owner: %lu\n", GetLastError());
    ok(GetWindow(a, GW_OWNER) == NULL && GetAncestor(b, GA_ROOTOWNER) == a, "owners changed\n");

    /* A ring made through a parent ends the walk up too. */
    ok(SetParent(a, b) == GetDesktopWindow(), "SetParent(a, b)\n");
    SetWindowLongA(a, GWL_STYLE, WS_CHILD);
    ok(GetAncestor(b, GA_ROOTOWNER) != NULL, "GA_ROOTOWNER of a ring\n");

    SetLastError(0);
    ok(!SetParent(GetDesktopWindow(), top) && GetLastError() == ERROR_ACCESS_DENIED, "the desktop moved: %lu\n",
       GetLastError());
    DestroyWindow(b);
    DestroyWindow(top);
}

static void test_visible_move(void)
{
    HWND from = make(WS_POPUP, NULL), to = make(WS_POPUP, NULL);
    HWND first = make(WS_CHILD, to);
    HWND moved = make(WS_CHILD | WS_VISIBLE, from);
    ok(SetParent(moved, to) == from, "SetParent\n");
    ok(GetWindowLongA(moved, GWL_STYLE) & WS_VISIBLE, "the window was left hidden\n");
    ok(GetWindow(to, GW_CHILD) == moved && GetWindow(moved, GW_HWNDNEXT) == first && !GetWindow(from, GW_CHILD),
       "z-order after the move\n");
    DestroyWindow(from);
    DestroyWindow(to);
    ok(!IsWindow(moved) && !IsWindow(first), "children left\n");
}

static HWND destroyed[48];
static int destroyed_count;

static LRESULT CALLBACK recording_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_DESTROY && destroyed_count < 48)
        destroyed[destroyed_count++] = hwnd;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static HWND make_owned(HWND owner)
{
    return CreateWindowExA(0, "SelfOwned", "owned", WS_POPUP, 0, 0, 10, 10, owner, NULL, NULL, NULL);
}

static void below(HWND hwnd, HWND after)
{
    SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

static void test_owned_destroyed(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = recording_proc;
    wc.lpszClassName = "SelfOwned";
    RegisterClassA(&wc);

    /* In z-order, not in the order they were made or came to be owned,
       also after many windows went into one place. */
    HWND owner = make(WS_POPUP, NULL);
    HWND a = make_owned(owner), b = make_owned(owner), c = make_owned(owner);
    below(a, HWND_TOP);
    HWND expected[44] = {a};
    for (int i = 0; i < 40; i++) {
        HWND x = make_owned(owner);
        below(x, a);
        expected[40 - i] = x;
    }
    expected[41] = c;
    expected[42] = b;
    destroyed_count = 0;
    DestroyWindow(owner);
    int same = 0;
    while (same < 43 && destroyed[same] == expected[same])
        same++;
    ok(destroyed_count == 43 && same == 43, "%d owned windows destroyed, the first %d in z-order\n", destroyed_count,
       same);

    /* Whose destruction takes a window with it, after each change of its
       owner or its parent: a, b top-level, k a child of b, none for NULL. */
    enum { A, B, K, NONE };
    const struct {
        const char *changes; /* o: GWL_HWNDPARENT, p: SetParent, d: DestroyWindow; each with a window */
        int owner;           /* GW_OWNER afterwards */
        int destroyed;
        bool survives;
    } cases[] = {
        {"", A, A, false},
        {"oB", B, A, true},
        {"oB", B, B, false},
        {"oBoA", A, B, true},
        {"oBoA", A, A, false},
        {"oN", NONE, A, true},
        {"oK", K, K, true},   /* a child does not take what it owns */
        {"oKdK", K, B, true}, /* a stale owner */
        {"oKdKoB", B, B, false},
        {"pB", A, A, true},   /* a child now */
        {"pBpN", A, A, false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        HWND w[4] = {make(WS_POPUP, NULL), make(WS_POPUP, NULL), NULL, NULL};
        w[K] = make(WS_CHILD, w[B]);
        HWND moved = make_owned(w[A]);
        for (const char *c = cases[i].changes; *c; c += 2) {
            HWND to = w[c[1] == 'A' ? A : c[1] == 'B' ? B : c[1] == 'K' ? K : NONE];
            if (c[0] == 'o')
                SetWindowLongA(moved, GWL_HWNDPARENT, (LONG)(LONG_PTR)to);
            else if (c[0] == 'p')
                SetParent(moved, to);
            else
                DestroyWindow(to);
        }
        HWND owner = GetWindow(moved, GW_OWNER);
        DestroyWindow(w[cases[i].destroyed]);
        ok(owner == w[cases[i].owner] && !IsWindow(moved) == !cases[i].survives,
           "%s, then %d destroyed: owner %p, not %p; the window %s\n", cases[i].changes, cases[i].destroyed, owner,
           w[cases[i].owner], IsWindow(moved) ? "stays" : "is gone");
        DestroyWindow(moved);
        DestroyWindow(w[A]);
        DestroyWindow(w[B]);
    }
    UnregisterClassA("SelfOwned", NULL);
}

void entry_parent(void)
{
    test_cycles();
    test_visible_move();
    test_owned_destroyed();
}
