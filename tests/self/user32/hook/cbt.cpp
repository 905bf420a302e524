/* CBT hooks: the chain goes on past a hook that unhooks itself while it
   is called; a hook's non-zero answer forbids the creation, destruction,
   activation or focus change; an ANSI hook sees ANSI texts of a wide
   creation and a wide hook wide ones of an ANSI creation. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Installs CBT hooks on the current thread and then creates, shows, focuses and destroys small
// windows to have them called. The hooks and the tests talk through file-level variables: call
// counts, the code to forbid, the names seen. The first three tests remove their hooks before they
// return, so no later test is answered by an earlier one's hook. The entry registers the
// SelfCounted class first, because test_forbidden creates a window of it.
static HHOOK first, last; /* last is installed last, so it is called first */
static int first_calls, last_calls;
static bool last_unhooks;

static LRESULT CALLBACK first_hook(int code, WPARAM wp, LPARAM lp)
{
    // Every hook code counts, not only creation, which is why destroying the window adds a call as
    // well.
    first_calls++;
    return CallNextHookEx(first, code, wp, lp);
}

static LRESULT CALLBACK last_hook(int code, WPARAM wp, LPARAM lp)
{
    last_calls++;
    if (last_unhooks) {
        ok(UnhookWindowsHookEx(last), "UnhookWindowsHookEx of the hook being called\n");
        last_unhooks = false;
    }
    // By now this hook may already be removed; the call must still find the next one in the chain.
    return CallNextHookEx(last, code, wp, lp);
}

static HWND popup(DWORD style)
{
    return CreateWindowExA(0, "Static", "hooked", WS_POPUP | style, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

static void test_unhook_inside(void)
{
    DWORD thread = GetCurrentThreadId();
    first = SetWindowsHookExA(WH_CBT, first_hook, NULL, thread);
    last = SetWindowsHookExA(WH_CBT, last_hook, NULL, thread);
    ok(first && last, "SetWindowsHookExA\n");

    last_unhooks = true;
    first_calls = last_calls = 0;
    // Creating the hidden popup calls each hook once, giving 1 and 1. Destroying it reaches only
    // the hook still installed, giving 1 and 2.
    HWND w = popup(0);
    ok(w && last_calls == 1 && first_calls == 1, "unhooked inside: %d and %d calls\n", last_calls, first_calls);
    DestroyWindow(w);
    ok(last_calls == 1 && first_calls == 2, "after the unhook: %d and %d calls\n", last_calls, first_calls);
    SetLastError(0);
    ok(!UnhookWindowsHookEx(last) && GetLastError() == ERROR_INVALID_HOOK_HANDLE, "unhooked twice: %lu\n",
       GetLastError());
    ok(UnhookWindowsHookEx(first), "UnhookWindowsHookEx\n");
    /* Outside a hook there is nothing to go on to. */
    ok(CallNextHookEx(first, HCBT_CREATEWND, 0, 0) == 0, "CallNextHookEx outside a hook\n");
}

// CBT codes start at 0, so -1 matches none and the hook lets everything pass.
static int forbidden_code = -1;
static HWND forbidden_window;

static LRESULT CALLBACK forbidding_hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == forbidden_code) {
        // For the codes used here wParam is the window concerned, on creation the one being made.
        forbidden_window = (HWND)wp;
        return 1;
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

static int messages_seen;

static LRESULT CALLBACK counting_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    messages_seen++;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void test_forbidden(void)
{
    HHOOK h = SetWindowsHookExA(WH_CBT, forbidding_hook, NULL, GetCurrentThreadId());
    ok(h != NULL, "SetWindowsHookExA\n");

    /* No window results, and none was ever told of itself. */
    forbidden_code = HCBT_CREATEWND;
    // Not even the first creation message may arrive. The hook did receive a handle, but it must
    // no longer name a window once the call has failed.
    messages_seen = 0;
    HWND w = CreateWindowExA(0, "SelfCounted", "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ok(!w && forbidden_window && !IsWindow(forbidden_window) && messages_seen == 0,
       "creation forbidden: %p, %d messages\n", w, messages_seen);

    forbidden_code = HCBT_DESTROYWND;
    w = popup(0);
    // The window survives and serves again as the target of the refused SetFocus below.
    ok(!DestroyWindow(w) && IsWindow(w), "destruction forbidden\n");

    /* Shown, but not made active: it neither takes the focus. */
    forbidden_code = HCBT_ACTIVATE;
    HWND shown = popup(0);
    ShowWindow(shown, SW_SHOW);
    ok(IsWindowVisible(shown) && GetActiveWindow() != shown && GetFocus() != shown, "activation forbidden\n");

    forbidden_code = HCBT_SETFOCUS;
    HWND before = GetFocus();
    ok(SetFocus(w) == NULL && GetFocus() == before, "focus forbidden\n");

    // Nothing may be refused any more, so that both windows can really be destroyed.
    forbidden_code = -1;
    DestroyWindow(w);
    DestroyWindow(shown);
    UnhookWindowsHookEx(h);
}

static char ansi_name[32];
static WCHAR wide_name[32];

static LRESULT CALLBACK ansi_hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_CREATEWND) {
        CBT_CREATEWNDA *c = (CBT_CREATEWNDA *)lp;
        lstrcpynA(ansi_name, c->lpcs->lpszName, 32);
        // The hook gets the creation data by pointer and the system reads it back afterwards: the
        // window asks for a width of 10 and ends up with 33.
        c->lpcs->cx = 33; /* the hook may resize the window */
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

static LRESULT CALLBACK wide_hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_CREATEWND)
        lstrcpynW(wide_name, ((CBT_CREATEWNDW *)lp)->lpcs->lpszName, 32);
    return CallNextHookEx(NULL, code, wp, lp);
}

static void test_widths(void)
{
    DWORD thread = GetCurrentThreadId();
    HHOOK a = SetWindowsHookExA(WH_CBT, ansi_hook, NULL, thread);
    HHOOK w = SetWindowsHookExW(WH_CBT, wide_hook, NULL, thread); /* called first, then the ANSI one */
    // Emptied before each creation, so the second case cannot pass on names left by the first.
    ansi_name[0] = 0;
    wide_name[0] = 0;
    HWND hwnd = CreateWindowExW(0, u"Static", u"caf\u00e9", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    RECT r = {};
    GetWindowRect(hwnd, &r);
    ok(!strcmp(ansi_name, "caf\xe9") && !lstrcmpW(wide_name, u"caf\u00e9"), "wide creation: hooks saw '%s'\n",
       ansi_name);
    ok(r.right - r.left == 33, "the hook's size was not kept: %ld\n", r.right - r.left);
    DestroyWindow(hwnd);

    ansi_name[0] = 0;
    wide_name[0] = 0;
    hwnd = CreateWindowExA(0, "Static", "na\xefve", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ok(!strcmp(ansi_name, "na\xefve") && !lstrcmpW(wide_name, u"na\u00efve"), "ANSI creation: hooks saw '%s'\n",
       ansi_name);
    DestroyWindow(hwnd);
    UnhookWindowsHookEx(w);
    UnhookWindowsHookEx(a);
}

/* What SetWindowsHookEx refuses. */
static void test_refused(void)
{
    // Each row spoils one argument: an id just above or below the valid range, a null procedure,
    // or thread 0, which means all threads and so needs a module.
    const struct {
        int id;
        HOOKPROC proc;
        HINSTANCE module;
        DWORD thread;
        DWORD error;
    } cases[] = {
        {WH_MAX + 1, first_hook, NULL, GetCurrentThreadId(), ERROR_INVALID_HOOK_FILTER},
        {WH_MIN - 1, first_hook, NULL, GetCurrentThreadId(), ERROR_INVALID_HOOK_FILTER},
        {WH_CBT, NULL, NULL, GetCurrentThreadId(), ERROR_INVALID_FILTER_PROC},
        {WH_CBT, first_hook, NULL, 0, ERROR_HOOK_NEEDS_HMOD},
    };
    for (const auto &c : cases) {
        SetLastError(0);
        ok(!SetWindowsHookExA(c.id, c.proc, c.module, c.thread) && GetLastError() == c.error,
           "hook %d: error %lu\n", c.id, GetLastError());
    }
}

void entry_hooks(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = counting_proc;
    wc.lpszClassName = "SelfCounted";
    RegisterClassA(&wc);

    test_unhook_inside();
    test_forbidden();
    test_widths();
    test_refused();
}
