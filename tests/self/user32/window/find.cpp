/* FindWindow: the first top-level window in z-order of a class and a
   title, either one NULL for any; titles without case; children and
   destroyed windows are never found; a class nobody registered is an
   error. */
#include <windows.h>

#include "harness.h"

void entry_find(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "SelfFindClass";
    ATOM atom = RegisterClassA(&wc);
    HWND lower = CreateWindowExA(0, "SelfFindClass", "Caf\xe9 Window", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    HWND upper = CreateWindowExA(0, "Static", "caf\xc9 window", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    HWND child = CreateWindowExA(0, "SelfFindClass", "inside", WS_CHILD, 0, 0, 1, 1, upper, NULL, NULL, NULL);
    HWND untitled = CreateWindowExA(0, "Static", NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);

    static const struct {
        const char *cls, *title;
        int expected; /* 0 none, 1 lower, 2 upper, 3 untitled */
    } cases[] = {
        {NULL, "CAF\xc9 WINDOW", 2},         /* the top one of two, in any case */
        {"selffindclass", "caf\xe9 window", 1},
        {"SelfFindClass", NULL, 1},          /* the child of that class is not top-level */
        {NULL, "inside", 0},
        {"Static", "", 3},
        {"Static", "Caf\xe9", 0},
        {"Button", NULL, 0},
    };
    HWND windows[] = {NULL, lower, upper, untitled};
    for (const auto &c : cases) {
        HWND found = FindWindowA(c.cls, c.title);
        ok(found == windows[c.expected], "FindWindowA(%s, %s): %p, not %p\n", c.cls ? c.cls : "NULL",
           c.title ? c.title : "NULL", found, windows[c.expected]);
    }
    ok(FindWindowW(u"SelfFindClass", u"caf\u00c9 WINDOW") == lower, "wide names\n");
    ok(FindWindowA((LPCSTR)MAKEINTATOM(atom), NULL) == lower, "class by atom\n");
    ok(FindWindowA(NULL, NULL) == untitled, "any window: the top one\n");

    SetLastError(0xdeadbeef);
    HWND none = FindWindowA("SelfNoSuchClass", NULL);
    DWORD error = GetLastError();
    ok(!none && error == ERROR_CANNOT_FIND_WND_CLASS, "unknown class: error %lu\n", error);

    DestroyWindow(lower);
    ok(!FindWindowA("SelfFindClass", NULL), "a destroyed window was found\n");
    (void)child;
    DestroyWindow(upper);
    DestroyWindow(untitled);
}
