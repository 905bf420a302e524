/* Menu bars: the client area loses the bar's height while a menu is set;
   a child has no menu bar; a window's menu goes with the window, a menu
   it no longer shows does not; submenus go with their menu, even in a
   ring. */
#include <windows.h>

#include "harness.h"

static LONG client_height(HWND hwnd)
{
    RECT r = {};
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}

static void test_client_area(void)
{
    HMENU menu = CreateMenu();
    ok(InsertMenuA(menu, -1, MF_BYPOSITION, 1, "item"), "InsertMenuA\n");
    HWND w = CreateWindowExA(0, "Static", "x", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, NULL, menu, NULL, NULL);
    LONG with = client_height(w);
    ok(SetMenu(w, NULL) && GetMenu(w) == NULL, "SetMenu(NULL)\n");
    LONG without = client_height(w);
    ok(without > with, "the menu bar took nothing: %ld, %ld\n", with, without);
    ok(SetMenu(w, menu) && GetMenu(w) == menu && client_height(w) == with, "the bar is back: %ld\n",
       client_height(w));

    /* A replaced menu stays; the window's own goes with it. */
    HMENU other = CreateMenu();
    ok(SetMenu(w, other), "SetMenu(other)\n");
    DestroyWindow(w);
    SetLastError(0);
    ok(!DestroyMenu(other) && GetLastError() == ERROR_INVALID_MENU_HANDLE, "the window's menu was left\n");
    ok(DestroyMenu(menu), "the replaced menu went with the window\n");
}

static void test_child(void)
{
    HWND top = CreateWindowExA(0, "Static", "x", WS_POPUP, 0, 0, 20, 20, NULL, NULL, NULL, NULL);
    HWND child = CreateWindowExA(0, "Static", "x", WS_CHILD, 0, 0, 10, 10, top, (HMENU)7, NULL, NULL);
    HMENU menu = CreateMenu();
    const HMENU menus[] = {menu, NULL};
    for (HMENU m : menus) {
        SetLastError(0);
        ok(!SetMenu(child, m) && GetLastError() == ERROR_CHILD_WINDOW_MENU && GetMenu(child) == (HMENU)7,
           "SetMenu(child, %p): %lu\n", m, GetLastError());
    }
    DestroyWindow(top);
    ok(DestroyMenu(menu), "a child's destruction took a menu\n");
}

static void test_submenus(void)
{
    HMENU a = CreateMenu(), b = CreateMenu();
    ok(InsertMenuA(a, 0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)b, "b"), "b into a\n");
    ok(InsertMenuA(b, 0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)a, "a"), "a into b\n");
    SetLastError(0);
    ok(!InsertMenuA(a, 0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)a, "a") && GetLastError() == ERROR_INVALID_MENU_HANDLE,
       "a menu inside itself: %lu\n", GetLastError());
    SetLastError(0);
    ok(!InsertMenuA(a, 99, MF_BYCOMMAND, 1, "x") && GetLastError() == ERROR_MENU_ITEM_NOT_FOUND,
       "no such command: %lu\n", GetLastError());
    ok(DestroyMenu(a), "DestroyMenu\n");
    ok(!DestroyMenu(b), "the submenu was left\n");
}

void entry_menus(void)
{
    test_client_area();
    test_child();
    test_submenus();
}
