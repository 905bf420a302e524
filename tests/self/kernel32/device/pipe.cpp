/* Named pipes: what each end gets in each state of an instance, data that
   must not be lost (large writes, flush before disconnect, the server's
   last bytes), directions, a server thread terminated while it waits
   for a client, and what a disconnect throws away. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static const char name[] = "\\\\.\\pipe\\layer_threads";

static HANDLE make_pipe(DWORD open_mode, DWORD pipe_mode, DWORD instances, DWORD size)
{
    return CreateNamedPipeA(name, open_mode, pipe_mode, instances, size, size, 0, NULL);
}

static HANDLE open_client(DWORD access)
{
    return CreateFileA(name, access, 0, NULL, OPEN_EXISTING, 0, NULL);
}

enum pipe_state { LISTENING, CONNECTED, CLIENT_CLOSED, DISCONNECTED, SERVER_CLOSED };
enum pipe_op { SERVER_READ, SERVER_WRITE, SERVER_FLUSH, CLIENT_READ, CLIENT_WRITE, CONNECT, DISCONNECT };

static const struct {
    pipe_state state;
    pipe_op op;
    DWORD error;
} cases[] = {
    {LISTENING, SERVER_FLUSH, ERROR_PIPE_LISTENING},
    {LISTENING, DISCONNECT, ERROR_PIPE_LISTENING},
    {CONNECTED, CONNECT, ERROR_PIPE_CONNECTED},
    {CLIENT_CLOSED, SERVER_READ, ERROR_BROKEN_PIPE},
    {CLIENT_CLOSED, SERVER_WRITE, ERROR_NO_DATA},
    {CLIENT_CLOSED, CONNECT, ERROR_NO_DATA},
    {DISCONNECTED, SERVER_WRITE, ERROR_PIPE_NOT_CONNECTED},
    {DISCONNECTED, CLIENT_READ, ERROR_PIPE_NOT_CONNECTED},
    {DISCONNECTED, DISCONNECT, ERROR_PIPE_NOT_CONNECTED},
    {SERVER_CLOSED, CLIENT_READ, ERROR_BROKEN_PIPE},
    {SERVER_CLOSED, CLIENT_WRITE, ERROR_NO_DATA},
};

static BOOL run_op(pipe_op op, HANDLE server, HANDLE client)
{
    char buf[8] = "abc";
    DWORD n;
    switch (op) {
    case SERVER_READ: return ReadFile(server, buf, sizeof(buf), &n, NULL);
    case SERVER_WRITE: return WriteFile(server, buf, 3, &n, NULL);
    case SERVER_FLUSH: return FlushFileBuffers(server);
    case CLIENT_READ: return ReadFile(client, buf, sizeof(buf), &n, NULL);
    case CLIENT_WRITE: return WriteFile(client, buf, 3, &n, NULL);
    case CONNECT: return ConnectNamedPipe(server, NULL);
    case DISCONNECT: return DisconnectNamedPipe(server);
    }
    return TRUE;
}

static void test_states(void)
{
    for (unsigned i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        HANDLE server = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 1024), client = INVALID_HANDLE_VALUE;
        if (cases[i].state != LISTENING)
            client = open_client(GENERIC_READ | GENERIC_WRITE);
        if (cases[i].state == CLIENT_CLOSED)
            CloseHandle(client);
        if (cases[i].state == DISCONNECTED)
            DisconnectNamedPipe(server);
        if (cases[i].state == SERVER_CLOSED)
            CloseHandle(server);
        SetLastError(0);
        BOOL r = run_op(cases[i].op, server, client);
        ok(!r && GetLastError() == cases[i].error, "case %u: %d, error %lu\n", i, r, GetLastError());
        if (cases[i].state != SERVER_CLOSED)
            CloseHandle(server);
        if (cases[i].state != CLIENT_CLOSED && cases[i].state != LISTENING)
            CloseHandle(client);
    }
}

static HANDLE writer_pipe;
static char big[10000];

static DWORD WINAPI write_big(LPVOID arg)
{
    DWORD n = 0;
    BOOL r = WriteFile(writer_pipe, big, sizeof(big), &n, NULL) && n == sizeof(big);
    return r && FlushFileBuffers(writer_pipe) ? 1 : 0;
}

/* A write larger than the buffer completes as the reader reads, in order,
   and the flush after it waits for the reader. */
static void test_large_write(void)
{
    static char got[sizeof(big)];
    HANDLE thread, client;
    DWORD id, n, total = 0, code = 0;

    for (unsigned i = 0; i < sizeof(big); i++)
        big[i] = (char)(i * 7 + i / 251);
    writer_pipe = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 64);
    client = open_client(GENERIC_READ | GENERIC_WRITE);
    thread = CreateThread(NULL, 0, write_big, NULL, 0, &id);
    Sleep(100);
    ok(WaitForSingleObject(thread, 0) == WAIT_TIMEOUT, "writer did not wait for the reader\n");
    while (total < sizeof(big) && ReadFile(client, got + total, sizeof(big) - total, &n, NULL) && n)
        total += n;
    ok(total == sizeof(big) && !memcmp(got, big, sizeof(big)), "read %lu bytes\n", total);
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "writer did not finish\n");
    GetExitCodeThread(thread, &code);
    ok(code == 1, "write or flush failed\n");
    CloseHandle(thread);
    CloseHandle(client);
    CloseHandle(writer_pipe);
}

/* What the server wrote before it closed stays readable. */
static void test_server_close(void)
{
    HANDLE server = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 1024), client;
    char buf[8] = {0};
    DWORD n;

    client = open_client(GENERIC_READ | GENERIC_WRITE);
    ok(WriteFile(server, "last", 4, &n, NULL), "server write\n");
    CloseHandle(server);
    ok(ReadFile(client, buf, sizeof(buf), &n, NULL) && n == 4 && !memcmp(buf, "last", 4), "last bytes lost\n");
    SetLastError(0);
    ok(!ReadFile(client, buf, sizeof(buf), &n, NULL) && GetLastError() == ERROR_BROKEN_PIPE, "after the end: %lu\n",
       GetLastError());
    CloseHandle(client);
}

static void test_creation(void)
{
    static const struct {
        DWORD open_mode, pipe_mode, instances, error;
    } bad[] = {
        {PIPE_ACCESS_DUPLEX, 0, 0, ERROR_INVALID_PARAMETER},
        {PIPE_ACCESS_DUPLEX, 0, 256, ERROR_INVALID_PARAMETER},
        {0, 0, 1, ERROR_INVALID_PARAMETER},
        {PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE, 1, ERROR_NOT_SUPPORTED},
        {PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, 0, 1, ERROR_NOT_SUPPORTED},
    };
    HANDLE first, h;

    for (unsigned i = 0; i < sizeof(bad) / sizeof(bad[0]); i++) {
        SetLastError(0);
        h = make_pipe(bad[i].open_mode, bad[i].pipe_mode, bad[i].instances, 1024);
        ok(h == INVALID_HANDLE_VALUE && GetLastError() == bad[i].error, "creation %u: error %lu\n", i, GetLastError());
    }
    first = make_pipe(PIPE_ACCESS_DUPLEX, 0, 2, 1024);
    h = make_pipe(PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE, 0, 2, 1024);
    ok(h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED, "not the first instance\n");
    CloseHandle(first);

    /* The client may only go the pipe's way. */
    first = make_pipe(PIPE_ACCESS_INBOUND, 0, 2, 1024);
    h = open_client(GENERIC_READ | GENERIC_WRITE);
    ok(h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED, "client reads an inbound pipe\n");
    h = open_client(GENERIC_WRITE);
    ok(h != INVALID_HANDLE_VALUE, "writing client refused\n");
    CloseHandle(h);
    CloseHandle(first);
}

static HANDLE listening;

static DWORD WINAPI serve(LPVOID arg)
{
    ConnectNamedPipe(listening, NULL);
    return 1;
}

/* Ending a server in ConnectNamedPipe leaves the pipe and the layer fit for
   use. */
static void test_terminate_server(void)
{
    HANDLE thread, client;
    DWORD id, code = 0;

    listening = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 1024);
    thread = CreateThread(NULL, 0, serve, NULL, 0, &id);
    Sleep(50);
    ok(TerminateThread(thread, 42), "TerminateThread\n");
    ok(WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0, "server not ended\n");
    ok(GetExitCodeThread(thread, &code) && code == 42, "exit code %lu\n", code);
    client = open_client(GENERIC_READ | GENERIC_WRITE);
    ok(client != INVALID_HANDLE_VALUE, "instance no longer listening\n");
    CloseHandle(client);
    ok(CloseHandle(listening), "close\n");
    listening = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 1024);
    ok(listening != INVALID_HANDLE_VALUE, "name not freed\n");
    CloseHandle(listening);
    CloseHandle(thread);
}

static DWORD WINAPI connect_later(LPVOID arg)
{
    Sleep(50);
    return (DWORD)(ULONG_PTR)open_client(GENERIC_READ | GENERIC_WRITE);
}

/* A disconnect throws away what neither end has read: the next client
   of the instance gets nothing of the last one's, nor the server of it. */
static void test_disconnect_drops(void)
{
    HANDLE server = make_pipe(PIPE_ACCESS_DUPLEX, 0, 1, 1024), client = open_client(GENERIC_READ | GENERIC_WRITE);
    DWORD n, id;
    char buf[16];
    ok(WriteFile(client, "to server", 9, &n, NULL) && WriteFile(server, "to client", 9, &n, NULL), "writes\n");
    ok(DisconnectNamedPipe(server), "disconnect\n");
    CloseHandle(client);

    HANDLE thread = CreateThread(NULL, 0, connect_later, NULL, 0, &id);
    ok(ConnectNamedPipe(server, NULL), "no second client: %lu\n", GetLastError());
    WaitForSingleObject(thread, 5000);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    client = (HANDLE)(ULONG_PTR)code;
    ok(WriteFile(client, "new", 3, &n, NULL) && ReadFile(server, buf, sizeof buf, &n, NULL) && n == 3 &&
           !memcmp(buf, "new", 3),
       "the server read what the last client left: %.*s\n", (int)n, buf);
    ok(WriteFile(server, "2", 1, &n, NULL) && ReadFile(client, buf, sizeof buf, &n, NULL) && n == 1 && buf[0] == '2',
       "the client read what the server left for the last one: %.*s\n", (int)n, buf);
    CloseHandle(client);
    CloseHandle(server);
}

void entry_pipe(void)
{
    test_disconnect_drops();
    test_states();
    test_large_write();
    test_server_close();
    test_creation();
    test_terminate_server();
}
