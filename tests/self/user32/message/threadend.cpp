/* A thread ends while another is blocked sending to its window: the
   sender is released with a failure, whether the message was still
   waiting in the queue or being handled, and the thread's windows are
   gone.  A send or post to them afterwards fails at once. */
#include <windows.h>

#include "harness.h"

static const UINT msg_wait = WM_APP + 1; /* left waiting: the thread never looks */
static const UINT msg_end = WM_APP + 2;  /* the thread ends inside its procedure */

static HWND target, child;
static HANDLE ready, sending;
static int handled;

static LRESULT CALLBACK ending_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == msg_wait)
        handled++;
    if (msg == msg_end)
        ExitThread(5);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void make_windows(void)
{
    target = CreateWindowExA(0, "EndingClass", "ending", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    child = CreateWindowExA(0, "Static", "child", WS_CHILD, 0, 0, 5, 5, target, NULL, NULL, NULL);
    SetEvent(ready);
}

/* Ends without ever looking at its queue, once the sender is on its way. */
static DWORD WINAPI end_unread(LPVOID)
{
    make_windows();
    WaitForSingleObject(sending, INFINITE);
    Sleep(50);
    return 0;
}

/* Handles what is sent to it, and ends inside the procedure. */
static DWORD WINAPI end_in_procedure(LPVOID)
{
    make_windows();
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0)
        DispatchMessageA(&m);
    return 0;
}

static void run(LPTHREAD_START_ROUTINE body, UINT msg, const char *how)
{
    ready = CreateEventA(NULL, TRUE, FALSE, NULL);
    sending = CreateEventA(NULL, TRUE, FALSE, NULL);
    handled = 0;
    DWORD id;
    HANDLE thread = CreateThread(NULL, 0, body, NULL, 0, &id);
    WaitForSingleObject(ready, INFINITE);
    SetEvent(sending);
    SetLastError(0);
    LRESULT r = SendMessageA(target, msg, 0, 0);
    ok(r == 0 && GetLastError() == ERROR_INVALID_WINDOW_HANDLE, "%s: the send gave %ld, error %lu\n", how, (long)r,
       GetLastError());
    ok(handled == 0, "%s: the message was handled\n", how);
    ok(WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0, "%s: the thread did not end\n", how);
    ok(!IsWindow(target) && !IsWindow(child), "%s: the thread's windows are still there\n", how);

    SetLastError(0);
    ok(!SendMessageA(target, msg_wait, 0, 0) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "%s: a send afterwards: error %lu\n", how, GetLastError());
    SetLastError(0);
    ok(!PostMessageA(target, msg_wait, 0, 0) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
       "%s: a post afterwards: error %lu\n", how, GetLastError());
    CloseHandle(thread);
    CloseHandle(ready);
    CloseHandle(sending);
}

void entry_threadend(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ending_proc;
    wc.lpszClassName = "EndingClass";
    ok(RegisterClassA(&wc) != 0, "RegisterClassA\n");
    run(end_unread, msg_wait, "waiting in the queue");
    run(end_in_procedure, msg_end, "being handled");
}
