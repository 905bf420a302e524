/* Waits on several objects: wait-all takes nothing until it can take all,
   wait-any takes only the first, bad handles fail the wait. */
#include <windows.h>

#include "harness.h"

// Checks waits on two auto-reset events, where a successful wait also resets the event. Waits with
// a zero timeout then show which events are still set, but they take what they find, so each step
// builds on the state the last one left. A second thread sets one event late, to wake a wait that
// is already blocked.
static DWORD WINAPI set_later(LPVOID event)
{
    Sleep(50);
    SetEvent((HANDLE)event);
    return 0;
}

void entry_wait(void)
{
    HANDLE e[2], thread;
    DWORD r, id;

    e[0] = CreateEventA(NULL, FALSE, TRUE, NULL);
    e[1] = CreateEventA(NULL, FALSE, FALSE, NULL);
    ok(WaitForMultipleObjects(2, e, TRUE, 50) == WAIT_TIMEOUT, "wait-all with one event set\n");
    ok(WaitForSingleObject(e[0], 0) == WAIT_OBJECT_0, "wait-all took the set event\n");

    SetEvent(e[0]);
    SetEvent(e[1]);
    // Both events are set, so the lowest index wins, and e[1] must still be set for the next
    // check.
    ok(WaitForMultipleObjects(2, e, FALSE, 0) == WAIT_OBJECT_0, "wait-any takes the first\n");
    ok(WaitForSingleObject(e[1], 0) == WAIT_OBJECT_0, "wait-any left the second\n");
    ok(WaitForSingleObject(e[0], 0) == WAIT_TIMEOUT, "auto-reset event reset\n");

    /* Set from another thread while all are waited for. */
    SetEvent(e[0]);
    thread = CreateThread(NULL, 0, set_later, e[1], 0, &id);
    ok(WaitForMultipleObjects(2, e, TRUE, 5000) == WAIT_OBJECT_0, "wait-all woken\n");
    ok(WaitForSingleObject(e[0], 0) == WAIT_TIMEOUT && WaitForSingleObject(e[1], 0) == WAIT_TIMEOUT,
       "wait-all took both\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "thread ended\n");

    HANDLE bad[2] = {e[0], (HANDLE)0x7ff0};
    SetLastError(0);
    // One bad handle fails the whole call, although e[0] is valid.
    r = WaitForMultipleObjects(2, bad, FALSE, 0);
    ok(r == WAIT_FAILED && GetLastError() == ERROR_INVALID_HANDLE, "bad handle: %lu %lu\n", r, GetLastError());
    SetLastError(0);
    r = WaitForSingleObject(NULL, 0);
    ok(r == WAIT_FAILED && GetLastError() == ERROR_INVALID_HANDLE, "null handle: %lu %lu\n", r, GetLastError());
}
