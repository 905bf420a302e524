/* Messages between ANSI and wide: a procedure sees the CREATESTRUCT and
   the texts of WM_SETTEXT and WM_GETTEXT in its own width, whichever width
   the caller used; the default procedure does the same.  IsWindowUnicode
   tells the width. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static char ansi_name[32], ansi_class[32];
static WCHAR wide_name[32], wide_class[32];

static LRESULT CALLBACK ansi_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE) {
        const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lp;
        lstrcpynA(ansi_name, cs->lpszName, 32);
        if (!IS_INTRESOURCE(cs->lpszClass)) /* a class named by its atom stays one */
            lstrcpynA(ansi_class, cs->lpszClass, 32);
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static LRESULT CALLBACK wide_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CREATE) {
        const CREATESTRUCTW *cs = (const CREATESTRUCTW *)lp;
        lstrcpynW(wide_name, cs->lpszName, 32);
        lstrcpynW(wide_class, cs->lpszClass, 32);
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

static void test_create_struct(void)
{
    HWND a = CreateWindowExW(0, u"SelfAnsi", u"caf\u00e9", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    ok(a && !strcmp(ansi_name, "caf\xe9") && !strcmp(ansi_class, "SelfAnsi"), "ANSI procedure saw '%s' '%s'\n",
       ansi_name, ansi_class);
    HWND w = CreateWindowExA(0, "SelfWide", "caf\xe9", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    ok(w && !lstrcmpW(wide_name, u"caf\u00e9") && !lstrcmpW(wide_class, u"SelfWide"),
       "wide procedure saw other texts\n");

    /* The title each kept, read back in the other width. */
    char text[8];
    WCHAR wtext[8];
    ok(DefWindowProcA(w, WM_GETTEXT, sizeof text, (LPARAM)text) == 4 && !strcmp(text, "caf\xe9"),
       "wide window's title in ANSI: '%s'\n", text);
    ok(DefWindowProcW(a, WM_GETTEXT, 8, (LPARAM)wtext) == 4 && !lstrcmpW(wtext, u"caf\u00e9"),
       "ANSI window's title in wide\n");
    /* A short buffer gets what fits, terminated. */
    ok(DefWindowProcA(w, WM_GETTEXT, 3, (LPARAM)text) == 2 && !strcmp(text, "ca"), "cut title '%s'\n", text);
    ok(DefWindowProcA(a, WM_SETTEXT, 0, (LPARAM)"new") && DefWindowProcW(a, WM_GETTEXTLENGTH, 0, 0) == 3,
       "WM_SETTEXT in ANSI\n");

    /* A class named by its atom. */
    WNDCLASSA info;
    ATOM atom = (ATOM)GetClassInfoA(GetModuleHandleA(NULL), "SelfAnsi", &info);
    HWND by_atom = CreateWindowExA(0, (LPCSTR)MAKEINTATOM(atom), "x", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    char name[16];
    ok(by_atom && GetClassNameA(by_atom, name, sizeof name) == 8 && !strcmp(name, "SelfAnsi"),
       "window of class atom %x: %p\n", atom, by_atom);
    DestroyWindow(by_atom);

    /* A window has its procedure's width, and a new procedure brings its own. */
    ok(!IsWindowUnicode(a) && IsWindowUnicode(w), "IsWindowUnicode: %d for the ANSI window, %d for the wide one\n",
       IsWindowUnicode(a), IsWindowUnicode(w));
    SetWindowLongW(a, GWL_WNDPROC, (LONG)(LONG_PTR)wide_proc);
    SetWindowLongA(w, GWL_WNDPROC, (LONG)(LONG_PTR)ansi_proc);
    ok(IsWindowUnicode(a) && !IsWindowUnicode(w), "IsWindowUnicode after a new procedure: %d, %d\n",
       IsWindowUnicode(a), IsWindowUnicode(w));
    DestroyWindow(a);
    DestroyWindow(w);
}

/* A procedure that answers WM_GETTEXT with a count far beyond the
   buffer it was given. */
static LRESULT CALLBACK overstating_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_GETTEXT && wp >= 3) {
        lstrcpyW((LPWSTR)lp, u"ab");
        return 0x10000000;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

/* An ANSI caller of that wide procedure gets what the procedure wrote,
   cut to its own buffer; nothing past the procedure's buffer is read. */
static void test_overstated_count(void)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = overstating_proc;
    wc.lpszClassName = u"SelfOverstating";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, u"SelfOverstating", NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    char text[8];
    memset(text, 'x', sizeof text);
    LRESULT n = SendMessageA(hwnd, WM_GETTEXT, sizeof text, (LPARAM)text);
    ok(n == 2 && !strcmp(text, "ab"), "overstated WM_GETTEXT: %ld '%.8s'\n", (long)n, text);
    DestroyWindow(hwnd);
}

void entry_translate(void)
{
    WNDCLASSA ca = {};
    ca.lpfnWndProc = ansi_proc;
    ca.lpszClassName = "SelfAnsi";
    WNDCLASSW cw = {};
    cw.lpfnWndProc = wide_proc;
    cw.lpszClassName = u"SelfWide";
    ok(RegisterClassA(&ca) && RegisterClassW(&cw), "classes\n");
    test_create_struct();
    test_overstated_count();
}
