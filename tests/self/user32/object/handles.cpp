/* Handles: every function that takes a window refuses a value that is no
   live window (made up, destroyed, or another kind of handle) with
   ERROR_INVALID_WINDOW_HANDLE and never crashes; a handle value is never
   used twice. */
#include <windows.h>

#include <set>

#include "harness.h"

static HWND make_window(void)
{
    return CreateWindowExA(0, "Static", "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

/* Each call on the bad value; all must fail with the window error. */
static void check_refused(HWND bad, const char *what)
{
    char text[16] = "x";
    WCHAR wtext[16] = u"x";
    RECT rect;
    MSG msg = {bad, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    DWORD results[] = {
        (DWORD)GetWindowLongA(bad, GWL_STYLE),
        (DWORD)GetWindowLongW(bad, GWL_STYLE),
        (DWORD)SetWindowLongA(bad, GWL_USERDATA, 1),
        (DWORD)SetWindowLongW(bad, GWL_USERDATA, 1),
        GetClassLongA(bad, GCL_STYLE),
        GetClassLongW(bad, GCL_STYLE),
        SetClassLongA(bad, GCL_STYLE, 0),
        SetClassLongW(bad, GCL_STYLE, 0),
        (DWORD)GetClassNameA(bad, text, sizeof text),
        (DWORD)GetClassNameW(bad, wtext, 16),
        (DWORD)DestroyWindow(bad),
        (DWORD)IsWindow(bad),
        (DWORD)IsWindowUnicode(bad),
        (DWORD)(ULONG_PTR)GetParent(bad),
        (DWORD)(ULONG_PTR)GetAncestor(bad, GA_ROOTOWNER),
        (DWORD)(ULONG_PTR)GetWindow(bad, GW_OWNER),
        (DWORD)(ULONG_PTR)SetParent(bad, NULL),
        (DWORD)SetWindowPos(bad, NULL, 1, 2, 3, 4, SWP_SHOWWINDOW),
        (DWORD)MoveWindow(bad, 1, 2, 3, 4, TRUE),
        (DWORD)ShowWindow(bad, SW_SHOW),
        (DWORD)IsWindowVisible(bad),
        (DWORD)GetWindowRect(bad, &rect),
        (DWORD)GetClientRect(bad, &rect),
        (DWORD)(ULONG_PTR)GetMenu(bad),
        (DWORD)SetMenu(bad, NULL),
        (DWORD)SendMessageA(bad, WM_GETTEXT, sizeof text, (LPARAM)text),
        (DWORD)SendMessageW(bad, WM_SETREDRAW, TRUE, 0),
        (DWORD)(ULONG_PTR)SetFocus(bad),
        (DWORD)DefDlgProcA(bad, DM_GETDEFID, 0, 0),
        GetWindowThreadProcessId(bad, NULL),
        (DWORD)SetShellWindow(bad),
        (DWORD)DefFrameProcA(bad, bad, WM_SIZE, 0, MAKELPARAM(5, 5)),
        (DWORD)DefMDIChildProcA(bad, WM_CLOSE, 0, 0),
        (DWORD)(ULONG_PTR)CreateMDIWindowA("Static", "x", 0, 0, 0, 1, 1, bad, NULL, 0),
        (DWORD)UpdateWindow(bad),
        (DWORD)DispatchMessageA(&msg),
        (DWORD)(ULONG_PTR)GetNextDlgTabItem(bad, NULL, FALSE),
        (DWORD)(ULONG_PTR)GetNextDlgGroupItem(bad, NULL, TRUE),
        (DWORD)IsDialogMessageA(bad, &msg),
    };
    int i = 0;
    for (DWORD r : results) {
        i++;
        ok(r == 0, "%s: call %d gave %lu\n", what, i, r);
    }
    SetLastError(0);
    GetWindowLongA(bad, GWL_STYLE);
    ok(GetLastError() == ERROR_INVALID_WINDOW_HANDLE, "%s: GetWindowLongA error %lu\n", what, GetLastError());
    SetLastError(0);
    ok(!GetClassNameA(bad, text, sizeof text) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "%s: GetClassNameA error %lu\n", what, GetLastError());
    SetLastError(0);
    ok(!DestroyWindow(bad) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE, "%s: DestroyWindow error %lu\n", what,
       GetLastError());
    /* NULL names the thread's own queue, and -1 its messages of no window
       to PeekMessage; any other bad value names no window. */
    if (bad) {
        SetLastError(0);
        ok(!PostMessageA(bad, WM_USER, 0, 0) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
           "%s: PostMessageA error %lu\n", what, GetLastError());
    }
    if (bad && bad != (HWND)-1) {
        SetLastError(0);
        ok(!PeekMessageA(&msg, bad, 0, 0, PM_REMOVE) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
           "%s: PeekMessageA error %lu\n", what, GetLastError());
    }
    /* A child needs a parent: none at all is an error of its own. */
    DWORD parent_error = bad ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD;
    SetLastError(0);
    ok(!CreateWindowExA(0, "Static", "x", WS_CHILD, 0, 0, 1, 1, bad, NULL, NULL, NULL) &&
           GetLastError() == parent_error,
       "%s: CreateWindowExA under it, error %lu\n", what, GetLastError());
    /* Nor can it be a parent or an owner. */
    if (bad) {
        HWND w = make_window();
        SetLastError(0);
        ok(!SetParent(w, bad) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE, "%s: SetParent to it, error %lu\n",
           what, GetLastError());
        SetLastError(0);
        ok(!SetWindowLongA(w, GWL_HWNDPARENT, (LONG)(LONG_PTR)bad) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE &&
               !GetWindow(w, GW_OWNER),
           "%s: made an owner, error %lu\n", what, GetLastError());
        DestroyWindow(w);
    }
    /* The default procedure has nothing to answer for it, and no error. */
    ok(DefWindowProcA(bad, WM_GETTEXT, sizeof text, (LPARAM)text) == 0 && text[0] == 0,
       "%s: DefWindowProcA(WM_GETTEXT) gave '%s'\n", what, text);
    ok(DefWindowProcW(bad, WM_GETTEXTLENGTH, 0, 0) == 0, "%s: DefWindowProcW(WM_GETTEXTLENGTH)\n", what);
}

static void test_bad_windows(void)
{
    HWND destroyed = make_window();
    ok(destroyed && DestroyWindow(destroyed), "fixture window\n");
    HICON icon = LoadIconA(NULL, IDI_APPLICATION);
    HCURSOR cursor = LoadCursorA(NULL, IDC_ARROW);
    HGDIOBJ brush = GetStockObject(WHITE_BRUSH);
    ok(icon && cursor && brush, "fixture handles\n");

    const struct {
        HWND value;
        const char *what;
    } bad[] = {
        {NULL, "NULL"},
        {(HWND)20, "20"},
        {(HWND)0x12345678, "0x12345678"},
        {(HWND)0xdeadbeef, "0xdeadbeef"},
        {(HWND)(LONG_PTR)-1, "-1"},
        {(HWND)((ULONG_PTR)destroyed + 0x10000), "the next generation of a destroyed window's slot"},
        {destroyed, "a destroyed window"},
        {(HWND)icon, "an icon"},
        {(HWND)cursor, "a cursor"},
        {(HWND)brush, "a brush"},
    };
    for (const auto &b : bad)
        check_refused(b.value, b.what);
}

/* The desktop is a window, but no program's to destroy or restyle. */
static void test_desktop(void)
{
    HWND desktop = GetDesktopWindow();
    char name[16];

    ok(IsWindow(desktop), "desktop is no window\n");
    ok(GetClassNameA(desktop, name, sizeof name) == 6 && !lstrcmpA(name, "#32769"), "desktop class %s\n", name);
    LONG style = GetWindowLongA(desktop, GWL_STYLE);
    SetWindowLongA(desktop, GWL_STYLE, 0);
    ok(GetWindowLongA(desktop, GWL_STYLE) == style, "desktop style changed\n");
    SetLastError(0);
    ok(!DestroyWindow(desktop) && GetLastError() == ERROR_ACCESS_DENIED, "DestroyWindow(desktop): %lu\n",
       GetLastError());
}

/* A top-level window's menu must be a menu: a window handle is not one,
   nor a made-up value nor a destroyed menu; the menu functions refuse them
   too, as UnhookWindowsHookEx refuses what is no hook. */
static void test_bad_menu(void)
{
    HWND w = make_window();
    HMENU gone = CreateMenu();
    ok(DestroyMenu(gone), "DestroyMenu\n");
    const HMENU bad[] = {(HMENU)w, (HMENU)20, (HMENU)0xdeadbeef, gone};
    for (HMENU m : bad) {
        SetLastError(0);
        ok(!CreateWindowExA(0, "Static", "x", WS_POPUP, 0, 0, 1, 1, NULL, m, NULL, NULL) &&
               GetLastError() == ERROR_INVALID_MENU_HANDLE,
           "%p as menu: %lu\n", m, GetLastError());
        SetLastError(0);
        ok(!SetMenu(w, m) && GetLastError() == ERROR_INVALID_MENU_HANDLE && !GetMenu(w), "SetMenu(%p): %lu\n", m,
           GetLastError());
        SetLastError(0);
        ok(!InsertMenuA(m, 0, MF_BYPOSITION, 1, "x") && GetLastError() == ERROR_INVALID_MENU_HANDLE,
           "InsertMenuA(%p): %lu\n", m, GetLastError());
        SetLastError(0);
        ok(!DestroyMenu(m) && GetLastError() == ERROR_INVALID_MENU_HANDLE, "DestroyMenu(%p): %lu\n", m,
           GetLastError());
        SetLastError(0);
        ok(!UnhookWindowsHookEx((HHOOK)m) && GetLastError() == ERROR_INVALID_HOOK_HANDLE,
           "UnhookWindowsHookEx(%p): %lu\n", m, GetLastError());
    }
    DestroyWindow(w);
}

/* More windows than the handle table has slots, made and destroyed one by
   one: no value comes back, whatever slot it reuses. */
static void test_no_reuse(void)
{
    std::set<ULONG_PTR> seen;
    int repeats = 0, odd = 0;
    for (int i = 0; i < 40000; i++) {
        HWND w = make_window();
        if (!w)
            break;
        if (!seen.insert((ULONG_PTR)w).second)
            repeats++;
        if ((ULONG_PTR)w % 4 != 2)
            odd++;
        DestroyWindow(w);
    }
    ok(seen.size() == 40000, "made %u windows\n", (unsigned)seen.size());
    ok(repeats == 0, "%d handle values came back\n", repeats);
    ok(odd == 0, "%d handle values of the wrong shape\n", odd);
}

/* The functions that take a module refuse one that is none, or one
   without the resource. */
static void test_bad_modules(void)
{
    const HINSTANCE bad[] = {(HINSTANCE)0x12345678, (HINSTANCE)0xdeadbeef, GetModuleHandleA("kernel32")};
    for (HINSTANCE m : bad) {
        char text[4] = "x";
        ok(!LoadIconA(m, IDI_APPLICATION) && !LoadIconW(m, (LPCWSTR)IDI_APPLICATION), "LoadIcon(%p)\n", m);
        ok(!LoadCursorA(m, IDC_ARROW) && !LoadCursorW(m, (LPCWSTR)IDC_ARROW), "LoadCursor(%p)\n", m);
        ok(!LoadStringA(m, 0, text, sizeof text) && !text[0], "LoadStringA(%p)\n", m);
    }
}

void entry_handles(void)
{
    test_bad_modules();
    test_bad_windows();
    test_desktop();
    test_bad_menu();
}

void entry_reuse(void)
{
    test_no_reuse();
}
