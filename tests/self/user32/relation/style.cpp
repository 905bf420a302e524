/* SetWindowLong of the styles: the window hears of the change before and
   after, may alter it in WM_STYLECHANGING, and what it leaves is what the
   window gets; a window destroyed while told stops the change cleanly. */
#include <windows.h>

#include "harness.h"

static DWORD forced_bits;  /* what WM_STYLECHANGING adds to the new style */
static bool destroy_in_changing;
static STYLESTRUCT seen_changed;
static WPARAM seen_index;
static int changing, changed;

static LRESULT CALLBACK style_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_STYLECHANGING) {
        changing++;
        ((STYLESTRUCT *)lp)->styleNew |= forced_bits;
        if (destroy_in_changing)
            DestroyWindow(hwnd);
    }
    if (msg == WM_STYLECHANGED) {
        changed++;
        seen_index = wp;
        seen_changed = *(STYLESTRUCT *)lp;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void test_changes(HWND w)
{
    const struct {
        int index;
        DWORD set, forced, expected;
    } cases[] = {
        {GWL_STYLE, WS_POPUP | WS_BORDER, 0, WS_POPUP | WS_BORDER},
        {GWL_STYLE, WS_POPUP, WS_DISABLED, WS_POPUP | WS_DISABLED},
        {GWL_EXSTYLE, WS_EX_TOOLWINDOW, WS_EX_CLIENTEDGE, WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE},
    };
    for (const auto &c : cases) {
        DWORD before = GetWindowLongA(w, c.index);
        forced_bits = c.forced;
        changing = changed = 0;
        LONG r = SetWindowLongA(w, c.index, c.set);
        ok((DWORD)r == before, "index %d: returned %08lx, not the old %08lx\n", c.index, r, before);
        ok(changing == 1 && changed == 1, "index %d: %d CHANGING, %d CHANGED\n", c.index, changing, changed);
        ok((DWORD)GetWindowLongA(w, c.index) == c.expected, "index %d: style %08lx\n", c.index,
           GetWindowLongA(w, c.index));
        ok(seen_index == (WPARAM)c.index && seen_changed.styleOld == before && seen_changed.styleNew == c.expected,
           "index %d: CHANGED told %08lx -> %08lx\n", c.index, seen_changed.styleOld, seen_changed.styleNew);
    }
    forced_bits = 0;
}

void entry_style(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = style_proc;
    wc.lpszClassName = "SelfStyle";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "SelfStyle", "style", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ok(w != NULL, "CreateWindowExA\n");
    test_changes(w);

    /* Destroyed while told: no WM_STYLECHANGED, no crash, the handle dead. */
    destroy_in_changing = true;
    changing = changed = 0;
    SetWindowLongA(w, GWL_STYLE, WS_POPUP | WS_CAPTION);
    destroy_in_changing = false;
    ok(changing == 1 && changed == 0 && !IsWindow(w), "destroyed in CHANGING: %d CHANGED, alive %d\n", changed,
       IsWindow(w));

    /* The desktop's style stays and nothing is sent to it. */
    HWND desk = GetDesktopWindow();
    LONG style = GetWindowLongA(desk, GWL_STYLE);
    SetLastError(0xdeadbeef);
    ok(SetWindowLongA(desk, GWL_STYLE, 0) == 0 && GetLastError() == ERROR_ACCESS_DENIED,
       "desktop style set: error %lu\n", GetLastError());
    ok(GetWindowLongA(desk, GWL_STYLE) == style, "desktop style changed\n");
}
