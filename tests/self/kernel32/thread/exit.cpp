/* A process ends when its main function returns, whatever its other
   threads are blocked in. */
#include <windows.h>

#include "harness.h"

static DWORD WINAPI sleep_forever(LPVOID arg)
{
    Sleep(INFINITE);
    return 0;
}

static DWORD WINAPI wait_forever(LPVOID event)
{
    WaitForSingleObject((HANDLE)event, INFINITE);
    return 0;
}

void entry_exit(void)
{
    HANDLE event = CreateEventA(NULL, TRUE, FALSE, NULL);
    DWORD id;
    ok(CreateThread(NULL, 0, sleep_forever, NULL, 0, &id) != NULL, "sleeping thread\n");
    ok(CreateThread(NULL, 0, wait_forever, event, 0, &id) != NULL, "waiting thread\n");
    ok(CreateThread(NULL, 0, sleep_forever, NULL, CREATE_SUSPENDED, &id) != NULL, "suspended thread\n");
    Sleep(100); /* let them block */
}
