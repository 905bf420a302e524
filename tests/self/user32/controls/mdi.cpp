/* MDI: a wide child made by an ANSI caller finds its creation record in
   its own width (and an ANSI hook sees it in the ANSI one); children get
   the client's next ids and a cascade; only an MDI client of the system
   takes an MDI child; the frame's default keeps its client in its client
   area and passes it the focus, and does without a client that is gone;
   a child closed asks its client to destroy it. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static const char param[] = "param";
static int records_seen, hook_records_seen;

/* A wide procedure: the record must be wide, with the creation's data. */
static LRESULT CALLBACK wide_child_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE) {
        const CREATESTRUCTW *cs = (const CREATESTRUCTW *)lp;
        const MDICREATESTRUCTW *mdi = (const MDICREATESTRUCTW *)cs->lpCreateParams;
        if (mdi && mdi != (const void *)param && !lstrcmpW(mdi->szClass, u"SelfMdiWide") &&
            !lstrcmpW(mdi->szTitle, u"t\u00e9") && mdi->lParam == (LPARAM)param &&
            (mdi->x == CW_USEDEFAULT || mdi->x == 7))
            records_seen++;
    }
    return DefMDIChildProcW(hwnd, msg, wp, lp);
}

static LRESULT CALLBACK ansi_hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA *cs = ((CBT_CREATEWNDA *)lp)->lpcs;
        const MDICREATESTRUCTA *mdi = (const MDICREATESTRUCTA *)cs->lpCreateParams;
        if ((cs->dwExStyle & WS_EX_MDICHILD) && mdi && !strcmp(mdi->szClass, "SelfMdiWide") &&
            !strcmp(mdi->szTitle, "t\xe9"))
            hook_records_seen++;
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

static HWND make_client(HWND frame, UINT first_id)
{
    CLIENTCREATESTRUCT ccs = {NULL, first_id};
    return CreateWindowExA(0, "MDIClient", NULL, WS_CHILD, 0, 0, 400, 300, frame, NULL, NULL, &ccs);
}

static HWND make_child(HWND client, int x, int y)
{
    return CreateMDIWindowA("SelfMdiWide", "t\xe9", 0, x, y, CW_USEDEFAULT, CW_USEDEFAULT, client, NULL,
                            (LPARAM)param);
}

static void test_children(HWND frame)
{
    HWND client = make_client(frame, 50);
    HHOOK hook = SetWindowsHookExA(WH_CBT, ansi_hook, NULL, GetCurrentThreadId());
    HWND first = make_child(client, CW_USEDEFAULT, CW_USEDEFAULT);
    HWND second = make_child(client, CW_USEDEFAULT, CW_USEDEFAULT);
    HWND placed = make_child(client, 7, 9);
    UnhookWindowsHookEx(hook);
    ok(records_seen == 3 && hook_records_seen == 3, "records: %d in the procedure, %d in the hook\n", records_seen,
       hook_records_seen);
    ok(GetWindowLongA(first, GWL_ID) == 50 && GetWindowLongA(second, GWL_ID) == 51 &&
           GetWindowLongA(placed, GWL_ID) == 52,
       "ids %ld %ld %ld\n", GetWindowLongA(first, GWL_ID), GetWindowLongA(second, GWL_ID),
       GetWindowLongA(placed, GWL_ID));
    RECT a, b, c;
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    GetWindowRect(placed, &c);
    ok(b.left > a.left && b.top > a.top && a.right - a.left == 300 && a.bottom - a.top == 225,
       "cascade: (%ld,%ld)-(%ld,%ld), then (%ld,%ld)\n", a.left, a.top, a.right, a.bottom, b.left, b.top);
    /* The first child stands at the corner of the client area. */
    ok(c.left - a.left == 7 && c.top - a.top == 9, "a place given is not kept: (%ld,%ld)\n", c.left - a.left,
       c.top - a.top);
    ok((DWORD)GetWindowLongA(first, GWL_STYLE) == (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_OVERLAPPEDWINDOW),
       "style %08lx\n", GetWindowLongA(first, GWL_STYLE));

    /* Closed, a child goes through its client; a window that is no MDI
       child of the client is not destroyed by it. */
    SendMessageA(first, WM_CLOSE, 0, 0);
    ok(!IsWindow(first), "a closed child is still there\n");
    HWND other = CreateWindowExA(0, "Static", "x", WS_CHILD, 0, 0, 5, 5, client, NULL, NULL, NULL);
    SendMessageA(client, WM_MDIDESTROY, (WPARAM)other, 0);
    SendMessageA(client, WM_MDIDESTROY, (WPARAM)frame, 0);
    ok(IsWindow(other) && IsWindow(frame), "WM_MDIDESTROY destroyed what is no MDI child\n");
    ok(!SendMessageA(client, WM_MDICREATE, 0, 0), "WM_MDICREATE without a record\n");
    DestroyWindow(client);
    ok(!IsWindow(second) && !IsWindow(other), "the client's children are left\n");
}

static void test_refused(HWND frame)
{
    /* A class of the program's own named as the system's is no client. */
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "MDIClient";
    RegisterClassA(&wc);
    HWND own = CreateWindowExA(0, "MDIClient", NULL, WS_CHILD, 0, 0, 100, 100, frame, NULL, NULL, NULL);
    HWND client = make_client(frame, 1);
    SetWindowLongA(client, GWL_STYLE, WS_CHILD | MDIS_ALLCHILDSTYLES);
    const struct {
        HWND parent;
        DWORD style;
    } cases[] = {{NULL, 0}, {frame, 0}, {own, 0}, {client, WS_POPUP}};
    for (const auto &c : cases) {
        SetLastError(0);
        HWND h = CreateWindowExA(WS_EX_MDICHILD, "SelfMdiWide", "t", c.style, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, c.parent, NULL, NULL, (LPVOID)param);
        ok(!h && GetLastError() == ERROR_INVALID_PARAMETER, "under %p, style %08lx: %p, error %lu\n", c.parent,
           c.style, h, GetLastError());
    }
    DestroyWindow(own);
    DestroyWindow(client);
    UnregisterClassA("MDIClient", GetModuleHandleA(NULL));
}

static void test_frame(HWND frame)
{
    HWND client = make_client(frame, 1);
    DefFrameProcA(frame, client, WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80));
    RECT r;
    GetClientRect(client, &r);
    ok(r.right == 120 && r.bottom == 80, "client after WM_SIZE: %ldx%ld\n", r.right, r.bottom);
    DefFrameProcW(frame, client, WM_SETFOCUS, 0, 0);
    ok(GetFocus() == client, "the focus went to %p\n", GetFocus());
    DestroyWindow(client);

    /* Without a client the frame's default is DefWindowProc's. */
    const HWND gone[] = {NULL, client};
    for (HWND c : gone) {
        ok(DefFrameProcA(frame, c, WM_SIZE, 0, MAKELPARAM(10, 10)) == 0, "WM_SIZE without a client\n");
        ok(DefFrameProcA(frame, c, WM_SETTEXT, 0, (LPARAM)"frame") == TRUE, "WM_SETTEXT without a client\n");
    }
    char text[16] = "";
    SendMessageA(frame, WM_GETTEXT, sizeof text, (LPARAM)text);
    ok(!strcmp(text, "frame"), "title %s\n", text);
}

void entry_mdi(void)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = wide_child_proc;
    wc.lpszClassName = u"SelfMdiWide";
    RegisterClassW(&wc);
    HWND frame = CreateWindowExA(0, "Static", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, NULL, NULL, NULL, NULL);
    test_children(frame);
    test_refused(frame);
    test_frame(frame);
    DestroyWindow(frame);
}
