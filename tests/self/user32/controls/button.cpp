/* The button and static controls: their dialog codes by type, BM_SETSTYLE
   changing a push button into the default one, and BN_CLICKED to the
   parent exactly once for each click (BM_CLICK, the mouse released over
   the button, the space bar), none for a press released elsewhere. */
#include <windows.h>

#include "harness.h"

// Drives the system's button and static controls with messages sent straight to them, with no
// message loop. The entry makes one parent window, and each test creates its controls under it and
// destroys them again. The parent's procedure notes clicks in two shared variables, so test_clicks
// zeroes the count before each action and reads it as soon as the sends return.
static HWND parent;
static int clicks;
static LPARAM clicked;

static LRESULT CALLBACK parent_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // WM_COMMAND packs the control id in the low word and the notification code in the high one,
    // so this one comparison checks both.
    if (msg == WM_COMMAND && wp == MAKEWPARAM(7, BN_CLICKED)) {
        clicks++;
        clicked = lp;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static HWND make(const char *cls, DWORD style)
{
    // For a child window the menu argument is its id; 7 has to match the id parent_proc looks for.
    return CreateWindowExA(0, cls, "b", WS_CHILD | WS_VISIBLE | style, 0, 0, 40, 20, parent, (HMENU)7, NULL, NULL);
}

static void test_codes(void)
{
    static const struct {
        const char *cls;
        DWORD style;
        LRESULT code;
    } rows[] = {
        {"Button", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"Button", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"Button", BS_CHECKBOX, DLGC_BUTTON},
        {"Button", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"Button", BS_GROUPBOX, DLGC_STATIC},
        {"Static", SS_LEFT, DLGC_STATIC},
    };
    for (const auto &r : rows) {
        HWND b = make(r.cls, r.style);
        LRESULT code = SendMessageA(b, WM_GETDLGCODE, 0, 0);
        ok(code == r.code, "%s %lx: code %lx, expected %lx\n", r.cls, r.style, (long)code, (long)r.code);
        DestroyWindow(b);
    }
    // WS_TABSTOP lies outside the button type bits, so finding it again below shows that
    // BM_SETSTYLE replaced the type alone.
    HWND b = make("Button", BS_PUSHBUTTON | WS_TABSTOP);
    SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ok(SendMessageA(b, WM_GETDLGCODE, 0, 0) == (DLGC_BUTTON | DLGC_DEFPUSHBUTTON), "BM_SETSTYLE made no default button\n");
    ok((GetWindowLongA(b, GWL_STYLE) & (WS_TABSTOP | BS_TYPEMASK)) == (WS_TABSTOP | BS_DEFPUSHBUTTON),
       "BM_SETSTYLE left the style %lx\n", GetWindowLongA(b, GWL_STYLE));
    DestroyWindow(b);
}

static void test_clicks(void)
{
    HWND b = make("Button", BS_PUSHBUTTON);
    static const struct {
        UINT down, up;
        WPARAM key;
        // The release point in client coordinates; x = -5 lies left of the button. The key rows
        // pass 0.
        LPARAM where;
        int clicks;
        const char *what;
    } rows[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(3, 3), 1, "the mouse released over it"},
        {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(-5, 3), 0, "the mouse released beside it"},
        {WM_KEYDOWN, WM_KEYUP, VK_SPACE, 0, 1, "the space bar"},
        {WM_KEYDOWN, WM_KEYUP, VK_RETURN, 0, 0, "another key"},
    };
    for (const auto &r : rows) {
        clicks = 0;
        SendMessageA(b, r.down, r.key, r.down == WM_LBUTTONDOWN ? MAKELPARAM(3, 3) : 0);
        if (r.clicks)
            ok(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED, "%s: not pushed\n", r.what);
        SendMessageA(b, r.up, r.key, r.where);
        // The sender is compared only after a click, since clicked otherwise still holds what an
        // earlier row left.
        ok(clicks == r.clicks && (!clicks || clicked == (LPARAM)b), "%s: %d clicks\n", r.what, clicks);
        ok(!(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED), "%s: still pushed\n", r.what);
    }
    // Nothing here calls SetFocus: the focus has to come from the mouse presses in the table.
    ok(GetFocus() == b && (SendMessageA(b, BM_GETSTATE, 0, 0) & BST_FOCUS), "the click gave the button no focus\n");
    clicks = 0;
    SendMessageA(b, BM_CLICK, 0, 0);
    ok(clicks == 1, "BM_CLICK: %d clicks\n", clicks);
    DestroyWindow(b);
}

void entry_buttons(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = parent_proc;
    wc.lpszClassName = "ButtonParent";
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "ButtonParent", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL, NULL, NULL);
    test_codes();
    test_clicks();
    DestroyWindow(parent);
}
