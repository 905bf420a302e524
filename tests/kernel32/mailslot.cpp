/* Mailslots: creation, GetMailslotInfo, reading through the server handle
   and writing through clients, the sharing rules between clients, and the
   queue of waiting messages. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Server and clients share this one name, so the test depends on its order of closing and
// reopening. A handle left open from one step changes what the next step sees.
static const char slot_name[] = "\\\\.\\mailslot\\vorq_mailslot_test";

// OPEN_EXISTING means a client never creates the slot: the open fails unless a server handle for
// the name exists at that moment.
static HANDLE open_client(DWORD access, DWORD share)
{
    return CreateFileA(slot_name, access, share, NULL, OPEN_EXISTING, 0, NULL);
}

/* Next size and count only, cleared first. */
static void query_queue(HANDLE slot, DWORD *next, DWORD *count)
{
    *next = 0;
    *count = 0;
    // The maximum size and the timeout are passed as NULL because each out pointer is optional.
    // Clearing first means a failed call leaves zeros, not the values of the previous query.
    ok(GetMailslotInfo(slot, NULL, next, count, NULL), "getmailslotinfo failed\n");
}

static void test_mailslot(void)
{
    HANDLE slot, client, client2;
    char buffer[16];
    DWORD max, next, count, timeout, n;

    max = next = count = timeout = 0;
    ok(!GetMailslotInfo(INVALID_HANDLE_VALUE, &max, &next, &count, &timeout), "getmailslotinfo succeeded\n");

    // No server has created the slot yet, so even a share mode that is accepted further down must
    // fail here.
    client = open_client(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    ok(client == INVALID_HANDLE_VALUE, "non-existing mailslot\n");

    // A mailslot name must start with \\.\mailslot\, so a bare word is refused, and so is the NULL
    // name after it.
    slot = CreateMailslotA("blah", 0, 0, NULL);
    ok(slot == INVALID_HANDLE_VALUE, "Created mailslot with invalid name\n");
    todo_vorq { ok(GetLastError() == ERROR_INVALID_NAME, "error should be ERROR_INVALID_NAME\n"); }

    slot = CreateMailslotA(NULL, 0, 0, NULL);
    ok(slot == INVALID_HANDLE_VALUE, "Created mailslot with invalid name\n");
    todo_vorq { ok(GetLastError() == ERROR_PATH_NOT_FOUND, "error should be ERROR_PATH_NOT_FOUND\n"); }

    todo_vorq {
        slot = CreateMailslotA(slot_name, MAILSLOT_WAIT_FOREVER, MAILSLOT_WAIT_FOREVER, NULL);
        ok(slot != INVALID_HANDLE_VALUE, "mailslot with valid name failed\n");
        max = next = count = timeout = 0;
        ok(GetMailslotInfo(slot, &max, &next, &count, &timeout), "getmailslotinfo failed\n");
        ok(max == MAILSLOT_WAIT_FOREVER, "dwMax incorrect\n");
        ok(next == MAILSLOT_NO_MESSAGE, "dwNext incorrect\n");
    }
    ok(count == 0, "dwMsgCount incorrect\n");
    // A query with every out pointer NULL is still valid. Closing the only server handle removes
    // the slot, which frees the name for the second creation below.
    todo_vorq {
        ok(timeout == MAILSLOT_WAIT_FOREVER, "dwTimeout incorrect\n");
        ok(GetMailslotInfo(slot, NULL, NULL, NULL, NULL), "getmailslotinfo failed\n");
        ok(CloseHandle(slot), "failed to close mailslot\n");
    }

    // A maximum size of 0 allows messages of any size, and a read timeout of 0 makes ReadFile
    // return at once when nothing is queued. The reads expected to fail below would block with the
    // earlier MAILSLOT_WAIT_FOREVER.
    todo_vorq {
        slot = CreateMailslotA(slot_name, 0, 0, NULL);
        ok(slot != INVALID_HANDLE_VALUE, "valid mailslot failed\n");
    }

    /* The server end reads only, and an empty queue does not wait. */
    memset(buffer, 0, sizeof(buffer));
    n = 0;
    ok(!ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "slot read\n");
    ok(!WriteFile(slot, buffer, sizeof(buffer), &n, NULL), "slot write\n");

    // The server end holds read access, so a client that does not share reading conflicts with it.
    // Adding FILE_SHARE_READ, as in the next open, removes the conflict.
    client = open_client(GENERIC_READ | GENERIC_WRITE, 0);
    ok(client == INVALID_HANDLE_VALUE, "bad sharing mode\n");
    todo_vorq {
        ok(GetLastError() == ERROR_SHARING_VIOLATION, "error should be ERROR_SHARING_VIOLATION\n");
        client = open_client(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
        ok(client != INVALID_HANDLE_VALUE, "existing mailslot\n");
    }

    /* Clients write only. */
    ok(!ReadFile(slot, buffer, sizeof(buffer) / 2, &n, NULL), "slot read\n");
    ok(!WriteFile(slot, buffer, sizeof(buffer) / 2, &n, NULL), "slot write\n");
    // The client asked for GENERIC_READ and the open succeeded, but reading through it must still
    // fail. The read is tried both before and after a message is queued, to show that the queue
    // makes no difference.
    ok(!ReadFile(client, buffer, sizeof(buffer) / 2, &n, NULL), "can read client\n");
    todo_vorq { ok(WriteFile(client, buffer, sizeof(buffer) / 2, &n, NULL), "can't write client\n"); }
    ok(!ReadFile(client, buffer, sizeof(buffer) / 2, &n, NULL), "can read client\n");
    // One read takes one message: 16 bytes are asked for and 8 were written, so n must be 8. The
    // message is then gone, and the next read finds an empty queue.
    todo_vorq {
        ok(ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "slot read\n");
        ok(n == sizeof(buffer) / 2, "short read\n");
    }
    ok(!ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "slot read\n");

    /* The first client shares reading only. */
    client2 = open_client(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    // All three opens are refused for the same reason: the first client holds write access, and
    // the new handle shares reading only. Asking for less access, as the read-only attempt does,
    // does not help.
    ok(client2 == INVALID_HANDLE_VALUE, "two writers\n");
    client2 = open_client(GENERIC_READ, FILE_SHARE_READ);
    ok(client2 == INVALID_HANDLE_VALUE, "writer + reader\n");
    client2 = open_client(GENERIC_WRITE, FILE_SHARE_READ);
    ok(client2 == INVALID_HANDLE_VALUE, "writer\n");

    // A name can have one server at a time, so a second creation fails while slot is open.
    ok(CreateMailslotA(slot_name, 0, 0, NULL) == INVALID_HANDLE_VALUE, "opened two mailslots\n");
    // The first client has to be closed and reopened with FILE_SHARE_WRITE, because a handle's
    // share mode is fixed when it is opened. Two writers can coexist only if both share writing.
    todo_vorq {
        ok(CloseHandle(client), "closing the client\n");
        client = open_client(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ok(client != INVALID_HANDLE_VALUE, "sharing writer\n");
    }

    // Sharing is checked in both directions: client now allows other writers, but this handle does
    // not allow the writer already there.
    client2 = open_client(GENERIC_WRITE, FILE_SHARE_READ);
    ok(client2 == INVALID_HANDLE_VALUE, "greedy writer succeeded\n");

    todo_vorq {
        client2 = open_client(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ok(client2 != INVALID_HANDLE_VALUE, "2nd sharing writer\n");
        max = next = count = timeout = 0;
        ok(GetMailslotInfo(slot, &max, &next, &count, &timeout), "getmailslotinfo failed\n");
        ok(next == MAILSLOT_NO_MESSAGE, "dwNext incorrect\n");
    }
    // These three values were zeroed before the query and are also the expected results, so they
    // hold even if the query failed.
    ok(max == 0, "dwMax incorrect\n");
    ok(count == 0, "dwMsgCount incorrect\n");
    ok(timeout == 0, "dwTimeout incorrect\n");
    ok(!ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "slot read\n");

    /* The queue: whole messages in order, an empty one included. */
    todo_vorq {
        ok(WriteFile(client, "a", 1, &n, NULL), "1st write failed\n");
        query_queue(slot, &next, &count);
        ok(next == 1, "dwNext incorrect\n");
        ok(count == 1, "dwMsgCount incorrect\n");

        ok(WriteFile(client2, "bc", 2, &n, NULL), "2nd write failed\n");
        query_queue(slot, &next, &count);
        ok(next == 1, "dwNext incorrect\n");
        ok(count == 2, "dwMsgCount incorrect\n");

        ok(WriteFile(client2, "", 0, &n, NULL), "3rd write failed\n");
        query_queue(slot, &next, &count);
        ok(next == 1, "dwNext incorrect\n");
        ok(count == 3, "dwMsgCount incorrect\n");

        buffer[0] = buffer[1] = 0;
        ok(ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "1st slot read failed\n");
        ok(n == 1, "failed to get 1st message\n");
        ok(buffer[0] == 'a', "1st message wrong\n");
        query_queue(slot, &next, &count);
        ok(next == 2, "dwNext incorrect\n");
        ok(count == 2, "dwMsgCount incorrect\n");

        ok(ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "2nd slot read failed\n");
        ok(n == 2, "failed to get 2nd message\n");
        ok(buffer[0] == 'b' && buffer[1] == 'c', "2nd message wrong\n");
        query_queue(slot, &next, &count);
    }
    // The empty message is now first in the queue, so its size is 0, which differs from
    // MAILSLOT_NO_MESSAGE. Sizes 1, 2 and 0 were written, and two reads leave a count of 1.
    ok(next == 0, "dwNext incorrect\n");
    todo_vorq {
        ok(count == 1, "dwMsgCount incorrect\n");
        ok(ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "3rd slot read failed\n");
    }
    // Reading the empty message succeeds with n equal to 0, whereas reading an empty queue fails,
    // as the last read below shows.
    ok(n == 0, "failed to get 3rd message\n");
    todo_vorq {
        query_queue(slot, &next, &count);
        ok(next == MAILSLOT_NO_MESSAGE, "dwNext incorrect\n");
    }
    ok(count == 0, "dwMsgCount incorrect\n");
    ok(!ReadFile(slot, buffer, sizeof(buffer), &n, NULL), "3rd slot read succeeded\n");

    todo_vorq {
        ok(CloseHandle(client2), "closing 2nd client\n");
        ok(CloseHandle(client), "closing the client\n");
        ok(CloseHandle(slot), "closing the mailslot\n");
    }
}

void entry_mailslot(void) { test_mailslot(); }
