/* Two threads send to each other's windows at once, 10,000 messages each
   way: every message arrives once, in order, on the window's own thread,
   with what the sender wrote before the send, and its answer carries what
   the procedure wrote; every 1,000th message is answered only after a
   message sent back the other way (a send inside a send).  Neither thread
   waits for ever.  Then SetWindowPos and ShowWindow on a window of
   another thread run on that thread. */
#include <windows.h>

#include "harness.h"

static const int calls = 10000;
static const UINT msg_count = WM_APP + 1; /* wParam: the number; lParam: the payload */
static const UINT msg_back = WM_APP + 2;  /* sent back inside a msg_count */
static const UINT msg_done = WM_APP + 3;  /* posted: the peer sends no more */

struct Payload {
    int value; /* written by the sender before the send */
    int reply; /* written by the procedure */
};

struct Side {
    HWND window, peer;
    DWORD thread;
    int expected, wrong, back, bad_answers;
    bool peer_done;
    HANDLE ready;
};

static Side sides[2];
static HANDLE start;

static LRESULT CALLBACK storm_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    Side *s = (Side *)GetWindowLongA(hwnd, GWL_USERDATA);
    switch (msg) {
    case msg_count: {
        Payload *p = (Payload *)lp;
        if (GetCurrentThreadId() != s->thread || (int)wp != s->expected || p->value != (int)wp)
            s->wrong++;
        s->expected = (int)wp + 1;
        if (wp % 1000 == 0 && SendMessageA(s->peer, msg_back, wp, 0) != (LRESULT)wp + 7)
            s->wrong++;
        p->reply = (int)wp * 3;
        return wp * 2 + 1;
    }
    case msg_back:
        if (GetCurrentThreadId() != s->thread)
            s->wrong++;
        s->back++;
        return wp + 7;
    case msg_done:
        s->peer_done = true;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static DWORD WINAPI storm_side(LPVOID arg)
{
    Side *s = (Side *)arg;
    s->thread = GetCurrentThreadId();
    s->window = CreateWindowExA(0, "CrossThreadClass", "side", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    SetWindowLongA(s->window, GWL_USERDATA, (LONG)(LONG_PTR)s);
    SetEvent(s->ready);
    WaitForSingleObject(start, INFINITE);
    for (int i = 0; i < calls; i++) {
        Payload p = {i, -1};
        if (SendMessageA(s->peer, msg_count, i, (LPARAM)&p) != i * 2 + 1 || p.reply != i * 3)
            s->bad_answers++;
    }
    PostMessageA(s->peer, msg_done, 0, 0);
    /* What the peer still sends is handled while waiting for its end. */
    MSG m;
    while (!s->peer_done && GetMessageA(&m, NULL, 0, 0) > 0)
        DispatchMessageA(&m);
    return 0;
}

static void test_storm(void)
{
    start = CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE threads[2];
    for (int i = 0; i < 2; i++) {
        sides[i].ready = CreateEventA(NULL, TRUE, FALSE, NULL);
        DWORD id;
        threads[i] = CreateThread(NULL, 0, storm_side, &sides[i], 0, &id);
    }
    WaitForSingleObject(sides[0].ready, INFINITE);
    WaitForSingleObject(sides[1].ready, INFINITE);
    sides[0].peer = sides[1].window;
    sides[1].peer = sides[0].window;
    SetEvent(start);
    ok(WaitForMultipleObjects(2, threads, TRUE, 60000) == WAIT_OBJECT_0, "the two senders did not finish\n");
    for (Side &s : sides) {
        ok(s.expected == calls && s.wrong == 0, "%d messages arrived, %d out of order, doubled or on the wrong thread\n",
           s.expected, s.wrong);
        ok(s.bad_answers == 0, "%d answers wrong\n", s.bad_answers);
        ok(s.back == calls / 1000, "%d messages sent back inside a send, expected %d\n", s.back, calls / 1000);
        ok(!IsWindow(s.window), "the window of a thread that ended is still there\n");
    }
    for (int i = 0; i < 2; i++) {
        CloseHandle(threads[i]);
        CloseHandle(sides[i].ready);
    }
    CloseHandle(start);
}

/* A window on a thread that pumps messages, positioned and shown from
   here. */
static HWND remote_window;
static DWORD remote_thread, seen_on[2];

static LRESULT CALLBACK remote_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_WINDOWPOSCHANGING)
        seen_on[0] = GetCurrentThreadId();
    if (msg == WM_SHOWWINDOW)
        seen_on[1] = GetCurrentThreadId();
    if (msg == WM_DESTROY)
        PostQuitMessage(3);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static DWORD WINAPI remote_side(LPVOID ready)
{
    remote_thread = GetCurrentThreadId();
    remote_window = CreateWindowExA(0, "RemoteClass", "remote", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    SetEvent((HANDLE)ready);
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0)
        DispatchMessageA(&m);
    return (DWORD)m.wParam;
}

static void test_remote_engines(void)
{
    HANDLE ready = CreateEventA(NULL, TRUE, FALSE, NULL);
    DWORD id, code = 0;
    HANDLE thread = CreateThread(NULL, 0, remote_side, ready, 0, &id);
    WaitForSingleObject(ready, INFINITE);

    ok(SetWindowPos(remote_window, NULL, 30, 40, 50, 60, SWP_NOZORDER | SWP_NOACTIVATE), "SetWindowPos failed\n");
    RECT r = {};
    GetWindowRect(remote_window, &r);
    ok(r.left == 30 && r.top == 40 && r.right == 80 && r.bottom == 100, "placed at %ld,%ld-%ld,%ld\n", r.left, r.top,
       r.right, r.bottom);
    ok(seen_on[0] == remote_thread, "WM_WINDOWPOSCHANGING on thread %lx, not the window's %lx\n", seen_on[0],
       remote_thread);
    ok(!ShowWindow(remote_window, SW_SHOWNA) && IsWindowVisible(remote_window), "ShowWindow did not show it\n");
    ok(seen_on[1] == remote_thread, "WM_SHOWWINDOW on thread %lx, not the window's %lx\n", seen_on[1], remote_thread);
    SetLastError(0);
    ok(!DestroyWindow(remote_window) && GetLastError() == ERROR_ACCESS_DENIED,
       "destroyed another thread's window: %lu\n", GetLastError());

    ok(PostMessageA(remote_window, WM_CLOSE, 0, 0), "PostMessage failed\n");
    ok(WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0, "the window's thread did not end\n");
    GetExitCodeThread(thread, &code);
    ok(code == 3, "the thread's loop ended with %lu, not PostQuitMessage's 3\n", code);
    CloseHandle(thread);
    CloseHandle(ready);
}

static void register_class(const char *name, WNDPROC proc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    ok(RegisterClassA(&wc) != 0, "RegisterClassA(%s)\n", name);
}

void entry_crossthread(void)
{
    register_class("CrossThreadClass", storm_proc);
    register_class("RemoteClass", remote_proc);
    test_storm();
    test_remote_engines();
}
