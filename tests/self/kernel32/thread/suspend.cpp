/* Suspension of a running thread takes effect at its next blocking call
   and holds until it is resumed; termination reaches a suspended thread. */
#include <windows.h>

#include "harness.h"

static volatile LONG ticks;
static volatile LONG woken;

static DWORD WINAPI ticker(LPVOID arg)
{
    for (;;) {
        InterlockedIncrement((LONG *)&ticks);
        Sleep(1);
    }
}

static DWORD WINAPI waiter(LPVOID event)
{
    WaitForSingleObject((HANDLE)event, INFINITE);
    InterlockedExchange((LONG *)&woken, 1);
    return 7;
}

/* Polls until the counter moves past a value, for at most 5 s. */
static BOOL ticks_pass(LONG value)
{
    for (int i = 0; i < 500; i++) {
        if (ticks > value)
            return TRUE;
        Sleep(10);
    }
    return FALSE;
}

/* The counter once it has stood still for 50 ms (at most 5 s): the
   thread has reached its next blocking call. */
static LONG settled(void)
{
    LONG last = ticks;
    for (int i = 0; i < 100; i++) {
        Sleep(50);
        if (ticks == last)
            break;
        last = ticks;
    }
    return last;
}

void entry_suspend(void)
{
    HANDLE thread, event;
    DWORD id, code;
    LONG before;

    thread = CreateThread(NULL, 0, ticker, NULL, 0, &id);
    ok(ticks_pass(0), "ticker runs\n");
    ok(SuspendThread(thread) == 0, "first suspend\n");
    ok(SuspendThread(thread) == 1, "second suspend\n");
    before = settled();
    Sleep(200);
    ok(ticks == before, "suspended thread ran on: %ld then %ld\n", before, ticks);
    ok(ResumeThread(thread) == 2, "first resume\n");
    Sleep(50);
    ok(ticks == before, "thread ran with a count left\n");
    ok(ResumeThread(thread) == 1, "second resume\n");
    ok(ticks_pass(before), "resumed thread does not run\n");

    ok(SuspendThread(thread) == 0, "suspend before terminate\n");
    ok(TerminateThread(thread, 5), "terminate suspended\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "suspended thread not ended\n");
    ok(GetExitCodeThread(thread, &code) && code == 5, "exit code %lu\n", code);
    CloseHandle(thread);

    /* A wait that could finish does not while the thread is suspended. */
    event = CreateEventA(NULL, TRUE, FALSE, NULL);
    thread = CreateThread(NULL, 0, waiter, event, 0, &id);
    Sleep(50);
    ok(SuspendThread(thread) == 0, "suspend waiter\n");
    SetEvent(event);
    Sleep(200);
    ok(!woken, "suspended waiter went on\n");
    ok(ResumeThread(thread) == 1, "resume waiter\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0 && woken, "resumed waiter did not go on\n");
    ok(GetExitCodeThread(thread, &code) && code == 7, "waiter exit code %lu\n", code);
    CloseHandle(thread);
}
