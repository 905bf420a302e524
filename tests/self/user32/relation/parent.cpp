/* Parents and owners: a window cannot go under itself or a descendant of
   its own, nor own itself through others; the desktop stays where it is;
   a visible window moved under a new parent stays visible, on top of its
   new siblings. */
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

void entry_parent(void)
{
    test_cycles();
    test_visible_move();
}
