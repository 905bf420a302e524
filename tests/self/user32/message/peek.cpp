/* PeekMessage and GetMessage over a mixed queue: messages of two windows
   and of none, looked for by window, by -1 (those of no window), by range
   and with or without removing, in the order they were posted; messages of
   a window that was destroyed are gone; the quit flag waits behind the
   posted messages that pass the filter, passes any range but no window
   filter; a message sent from another thread is handled whatever the
   filter; bad windows and pointers are refused. */
#include <windows.h>

#include "harness.h"

// Both windows belong to the thread that runs the tests, so messages posted to them share one
// queue with those posted to NULL.
static HWND one, two;

struct Query {
    int filter;     /* 0: NULL, 1: one, 2: two, 3: (HWND)-1 */
    UINT low, high;
    UINT flags;
    int found;      /* -1: nothing, else the window (as filter) */
    UINT message;
};

// As a target, 0 posts to the calling thread's own queue with no window. As a filter it lets
// messages of any window or none through, and 3 is needed to pick out those of none.
static HWND window_of(int i) { return i == 0 ? NULL : i == 1 ? one : i == 2 ? two : (HWND)-1; }

static void test_filters(void)
{
    // WM_USER + 1 is posted twice, to no window and to `two`. Each message carries its own number
    // in wParam and its window index in lParam, so the check can tell such twins apart.
    static const struct { int window; UINT message; } posted[] = {
        {1, WM_USER}, {0, WM_USER + 1}, {2, WM_USER + 2}, {1, WM_KEYDOWN}, {0, WM_APP}, {2, WM_USER + 1},
    };
    for (const auto &p : posted)
        ok(PostMessageA(window_of(p.window), p.message, p.message, p.window), "PostMessage %x\n", p.message);

    // The order matters, as each PM_REMOVE changes what later queries find. Queries 1 to 3 take
    // WM_USER + 1 of no window, WM_USER + 2 and WM_KEYDOWN, which leaves WM_USER, WM_APP and the
    // second WM_USER + 1. Query 5 then finds nothing, since WM_APP lies outside its range. Query 6
    // only looks, so query 7 gets the same WM_USER. A range of 0 to 0 means no range at all.
    static const Query queries[] = {
        {2, 0, 0, PM_NOREMOVE, 2, WM_USER + 2},
        {3, 0, 0, PM_REMOVE, 0, WM_USER + 1},
        {0, WM_USER + 1, WM_USER + 0x100, PM_REMOVE, 2, WM_USER + 2},
        {1, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE, 1, WM_KEYDOWN},
        {1, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE, -1, 0},
        {3, WM_USER, WM_USER + 5, PM_REMOVE, -1, 0},
        {0, 0, 0, PM_NOREMOVE, 1, WM_USER},
        {0, 0, 0, PM_REMOVE, 1, WM_USER},
        {2, WM_USER + 1, WM_USER + 1, PM_REMOVE, 2, WM_USER + 1},
        {0, 0, 0, PM_REMOVE, 0, WM_APP},
        {0, 0, 0, PM_REMOVE, -1, 0},
    };
    int n = 0;
    for (const Query &q : queries) {
        MSG m = {};
        BOOL got = PeekMessageA(&m, window_of(q.filter), q.low, q.high, q.flags);
        if (q.found < 0)
            ok(!got, "query %d: got %x of %p\n", n, m.message, m.hwnd);
        else
            ok(got && m.hwnd == window_of(q.found) && m.message == q.message && m.wParam == q.message &&
                   m.lParam == q.found,
               "query %d: got %d, %x of %p, expected %x of %p\n", n, got, m.message, m.hwnd, q.message,
               window_of(q.found));
        n++;
    }
}

// Relies on the queue that test_filters left empty. The message to `one` is posted second, so it
// can come out first only if the earlier one went with its window.
static void test_destroyed_window(void)
{
    HWND gone = CreateWindowExA(0, "Static", "gone", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    PostMessageA(gone, WM_USER, 0, 0);
    PostMessageA(one, WM_USER + 9, 0, 0);
    DestroyWindow(gone);
    MSG m;
    ok(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.hwnd == one && m.message == WM_USER + 9,
       "the message of a destroyed window is still there: %x of %p\n", m.message, m.hwnd);
    ok(!PeekMessageA(&m, NULL, 0, 0, PM_REMOVE), "the queue is not empty\n");
}

static void test_quit(void)
{
    MSG m;
    PostMessageA(one, WM_USER, 0, 0);
    PostQuitMessage(7);
    ok(!PeekMessageA(&m, one, 0, 0, PM_NOREMOVE) || m.message != WM_QUIT, "a window filter let WM_QUIT pass\n");
    // Taking WM_USER out here matters for the next checks: with no posted message left, only the
    // quit flag could answer them.
    ok(PeekMessageA(&m, NULL, WM_USER, WM_USER, PM_REMOVE) && m.message == WM_USER,
       "WM_QUIT came before a posted message: %x\n", m.message);
    ok(!PeekMessageA(&m, one, 0, 0, PM_REMOVE), "a window filter let WM_QUIT pass\n");
    // PM_NOREMOVE leaves the flag set, so that GetMessageA below still has it to report.
    // GetMessageA returns 0 for WM_QUIT, even with -1 as filter, and clears the flag.
    ok(PeekMessageA(&m, NULL, WM_USER, WM_USER, PM_NOREMOVE) && m.message == WM_QUIT && m.wParam == 7 && !m.hwnd,
       "WM_QUIT did not pass a range: %x %u\n", m.message, (unsigned)m.wParam);
    ok(GetMessageA(&m, (HWND)-1, 0, 0) == 0 && m.message == WM_QUIT && m.wParam == 7,
       "GetMessage did not end with the quit flag\n");
    ok(!PeekMessageA(&m, NULL, 0, 0, PM_REMOVE), "the quit flag stayed\n");
}

/* Another thread sends to `one` while this thread peeks with a filter
   that passes nothing. */
static int sent_handled;

// SendMessageA blocks until the window's own thread has handled the message. Its result becomes
// the exit code, which carries the 42 of peek_proc back to the test.
static DWORD WINAPI sender(LPVOID)
{
    return (DWORD)SendMessageA(one, WM_APP + 5, 0, 0);
}

// Runs on the thread that owns the windows, inside its PeekMessageA call, so sent_handled is
// written and read by one thread. Other messages, those of window creation among them, must reach
// DefWindowProcA.
static LRESULT CALLBACK peek_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_APP + 5) {
        sent_handled++;
        return 42;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void test_sent_under_filter(void)
{
    DWORD id, code = 0;
    HANDLE thread = CreateThread(NULL, 0, sender, NULL, 0, &id);
    MSG m;
    // Nothing is posted to `two` in this range, so the peek has nothing to return and serves only
    // to let the sent message in. The count of 10000 ends the loop if it never arrives.
    for (int i = 0; i < 10000 && !sent_handled; i++) {
        PeekMessageA(&m, two, 0x7000, 0x7000, PM_NOREMOVE);
        Sleep(1);
    }
    ok(sent_handled == 1, "the sent message was handled %d times\n", sent_handled);
    // The wait must come first, because the exit code of a running thread is STILL_ACTIVE and not
    // the result of the send.
    WaitForSingleObject(thread, 10000);
    GetExitCodeThread(thread, &code);
    ok(code == 42, "the sender got %lu\n", code);
    CloseHandle(thread);
}

static void test_refusals(void)
{
    MSG m;
    SetLastError(0);
    ok(!PostMessageA((HWND)0x12345678, WM_USER, 0, 0) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "PostMessage to no window: %lu\n", GetLastError());
    SetLastError(0);
    ok(!PeekMessageA(&m, (HWND)0x12345678, 0, 0, PM_REMOVE) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "PeekMessage filtered by no window: %lu\n", GetLastError());
    // GetMessageA has three outcomes: -1 is an error, 0 is WM_QUIT and any other value is a
    // message.
    ok(GetMessageA(&m, (HWND)0x12345678, 0, 0) == -1, "GetMessage filtered by no window did not fail\n");
    ok(GetMessageA(NULL, NULL, 0, 0) == -1, "GetMessage without a structure did not fail\n");
    ok(!PeekMessageA(NULL, NULL, 0, 0, PM_REMOVE), "PeekMessage without a structure did not fail\n");
    ok(DispatchMessageA(NULL) == 0, "DispatchMessage without a structure\n");
}

void entry_peek(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = peek_proc;
    wc.lpszClassName = "PeekClass";
    ok(RegisterClassA(&wc) != 0, "RegisterClassA\n");
    one = CreateWindowExA(0, "PeekClass", "one", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    two = CreateWindowExA(0, "PeekClass", "two", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    test_filters();
    test_destroyed_window();
    test_quit();
    test_sent_under_filter();
    test_refusals();
    DestroyWindow(one);
    DestroyWindow(two);
}
