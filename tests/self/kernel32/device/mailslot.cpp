/* Mailslots: read time-outs, messages too large for the buffer or the
   slot, a read woken by a write, and clients of a mailslot that is gone. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static const char name[] = "\\\\.\\mailslot\\layer_threads";

static HANDLE open_client(void)
{
    return CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
}

static HANDLE late_client;

static DWORD WINAPI write_later(LPVOID arg)
{
    DWORD n;
    Sleep(100);
    return WriteFile(late_client, "late", 4, &n, NULL);
}

void entry_mailslot(void)
{
    HANDLE slot, client, old_client, thread;
    char buf[16];
    DWORD n, next, count, start, id;

    /* An empty queue waits for the time-out, then fails. */
    slot = CreateMailslotA(name, 4, 200, NULL);
    start = GetTickCount();
    SetLastError(0);
    ok(!ReadFile(slot, buf, sizeof(buf), &n, NULL) && GetLastError() == ERROR_SEM_TIMEOUT, "empty read: %lu\n",
       GetLastError());
    ok(GetTickCount() - start >= 150, "time-out not waited: %lu ms\n", GetTickCount() - start);

    /* Larger than the slot allows: refused.  Larger than the buffer: kept. */
    client = open_client();
    ok(!WriteFile(client, "12345", 5, &n, NULL), "message over the maximum size\n");
    ok(WriteFile(client, "1234", 4, &n, NULL) && n == 4, "message of the maximum size\n");
    SetLastError(0);
    ok(!ReadFile(slot, buf, 2, &n, NULL) && GetLastError() == ERROR_INSUFFICIENT_BUFFER, "short buffer: %lu\n",
       GetLastError());
    ok(GetMailslotInfo(slot, NULL, &next, &count, NULL) && next == 4 && count == 1, "message lost: %lu %lu\n", next,
       count);
    ok(ReadFile(slot, buf, sizeof(buf), &n, NULL) && n == 4 && !memcmp(buf, "1234", 4), "message read\n");

    /* A read that waits is woken by a write. */
    CloseHandle(client);
    CloseHandle(slot);
    slot = CreateMailslotA(name, 0, MAILSLOT_WAIT_FOREVER, NULL);
    late_client = open_client();
    thread = CreateThread(NULL, 0, write_later, NULL, 0, &id);
    ok(ReadFile(slot, buf, sizeof(buf), &n, NULL) && n == 4 && !memcmp(buf, "late", 4), "waiting read\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "writer\n");
    CloseHandle(thread);

    /* Clients of a closed mailslot do not reach one made again under its
       name. */
    old_client = late_client;
    CloseHandle(slot);
    slot = CreateMailslotA(name, 0, 0, NULL);
    ok(slot != INVALID_HANDLE_VALUE, "name not freed\n");
    ok(!WriteFile(old_client, "old", 3, &n, NULL), "write to a closed mailslot\n");
    ok(GetMailslotInfo(slot, NULL, NULL, &count, NULL) && count == 0, "old client's message arrived\n");
    CloseHandle(old_client);
    CloseHandle(slot);
}
