/* Named pipes in byte mode: creation errors, the instance limit, access
   mode mismatches, I/O before and after a client connects and after a
   disconnect, and an echo exchange with two server threads under a
   watchdog. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

#define NB_SERVER_LOOPS 8
#define PIPE_BUFFER 1024

static char pipe_name[MAX_PATH];
static HANDLE server_pipe = INVALID_HANDLE_VALUE;
static const char message[] = "Bit Bucket";

/* "\\.\PiPe\tests_" and the base name of this source file. */
static void make_pipe_name(void)
{
    const char *base = __FILE__, *p;
    for (p = __FILE__; *p; p++)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    lstrcpyA(pipe_name, "\\\\.\\PiPe\\tests_");
    lstrcatA(pipe_name, base);
}

static HANDLE create_pipe(const char *name, DWORD open_mode, DWORD instances)
{
    return CreateNamedPipeA(name, open_mode, PIPE_TYPE_BYTE | PIPE_WAIT, instances, PIPE_BUFFER, PIPE_BUFFER, 0,
                            NULL);
}

static HANDLE open_client(const char *name)
{
    return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
}

static void test_DisconnectNamedPipe(void)
{
    HANDLE pipe, client;
    char ibuf[32];
    DWORD written, got;

    pipe = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 1);
    ok(pipe != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    ok(WriteFile(pipe, message, sizeof(message), &written, NULL) == 0 && GetLastError() == ERROR_PIPE_LISTENING,
       "WriteFile to not-yet-connected pipe\n");
    ok(ReadFile(pipe, ibuf, sizeof(ibuf), &got, NULL) == 0 && GetLastError() == ERROR_PIPE_LISTENING,
       "ReadFile from not-yet-connected pipe\n");

    client = open_client(pipe_name);
    ok(client != INVALID_HANDLE_VALUE, "CreateFile failed\n");
    if (client != INVALID_HANDLE_VALUE) {
        ok(WriteFile(client, message, sizeof(message), &written, NULL), "WriteFile\n");
        ok(written == sizeof(message), "write file len\n");
        ok(DisconnectNamedPipe(pipe), "DisconnectNamedPipe while messages waiting\n");
        ok(WriteFile(client, message, sizeof(message), &written, NULL) == 0 &&
               GetLastError() == ERROR_PIPE_NOT_CONNECTED,
           "WriteFile to disconnected pipe\n");
        ok(ReadFile(pipe, ibuf, sizeof(ibuf), &got, NULL) == 0 && GetLastError() == ERROR_PIPE_NOT_CONNECTED,
           "ReadFile from disconnected pipe with bytes waiting\n");
        ok(CloseHandle(client), "CloseHandle\n");
    }
    ok(CloseHandle(pipe), "CloseHandle\n");
}

static void test_CreateNamedPipe_instances(void)
{
    HANDLE first, second;

    first = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 2);
    ok(first != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    second = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 2);
    ok(second != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    ok(CloseHandle(first), "CloseHandle\n");
    ok(CloseHandle(second), "CloseHandle\n");

    first = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 1);
    ok(first != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    second = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 1);
    ok(second == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PIPE_BUSY, "nMaxInstances not obeyed\n");
    ok(CloseHandle(first), "CloseHandle\n");

    first = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 2);
    ok(first != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    second = create_pipe(pipe_name, PIPE_ACCESS_INBOUND, 1);
    ok(second == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED, "PIPE_ACCESS_* mismatch allowed\n");
    ok(CloseHandle(first), "CloseHandle\n");
}

/* Ends the process when the exchange hangs.  The failure line is flushed
   first: ending the process at once would lose it with the output
   redirected. */
static DWORD WINAPI alarmThreadMain(LPVOID arg)
{
    DWORD timeout = (DWORD)(ULONG_PTR)arg;
    trace("alarmThreadMain\n");
    Sleep(timeout);
    ok(FALSE, "alarm\n");
    fflush(stdout);
    ExitProcess(1);
}

/* One echo: connect, read what comes, write it back. */
static void serve_one(BOOL check_short_read)
{
    char buf[512];
    DWORD got, written;
    BOOL success;

    trace("Server calling ConnectNamedPipe...\n");
    ok(ConnectNamedPipe(server_pipe, NULL) || GetLastError() == ERROR_PIPE_CONNECTED, "ConnectNamedPipe\n");
    trace("ConnectNamedPipe returned.\n");

    memset(buf, 0, sizeof(buf));
    trace("Server reading...\n");
    success = ReadFile(server_pipe, buf, sizeof(buf), &got, NULL);
    trace("Server done reading.\n");
    ok(success, "ReadFile\n");
    if (check_short_read)
        ok(got > 0, "short read\n");

    trace("Server writing...\n");
    ok(WriteFile(server_pipe, buf, got, &written, NULL), "WriteFile\n");
    trace("Server done writing.\n");
    ok(written == got, "write file len\n");
}

static DWORD WINAPI serverThreadMain1(LPVOID arg)
{
    char name[MAX_PATH];

    trace("serverThreadMain1 start\n");
    lstrcpyA(name, pipe_name);
    lstrcatA(name, "serverThreadMain1");
    server_pipe = create_pipe(name, PIPE_ACCESS_DUPLEX, 1);
    ok(server_pipe != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    for (;;) {
        serve_one(TRUE);
        ok(FlushFileBuffers(server_pipe), "FlushFileBuffers\n");
        trace("Server done flushing.\n");
        ok(DisconnectNamedPipe(server_pipe), "DisconnectNamedPipe\n");
        trace("Server done disconnecting.\n");
    }
}

static DWORD WINAPI serverThreadMain2(LPVOID arg)
{
    char name[MAX_PATH];
    HANDLE fresh;

    trace("serverThreadMain2\n");
    lstrcpyA(name, pipe_name);
    lstrcatA(name, "serverThreadMain2");
    server_pipe = create_pipe(name, PIPE_ACCESS_DUPLEX, 2);
    ok(server_pipe != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    for (;;) {
        serve_one(FALSE);
        ok(FlushFileBuffers(server_pipe), "FlushFileBuffers\n");
        ok(DisconnectNamedPipe(server_pipe), "DisconnectNamedPipe\n");
        /* A fresh instance for the next client, made before the old one goes. */
        fresh = create_pipe(name, PIPE_ACCESS_DUPLEX, 2);
        ok(fresh != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
        ok(CloseHandle(server_pipe), "CloseHandle\n");
        server_pipe = fresh;
    }
}

static void exercizeServer(const char *name, HANDLE server_thread)
{
    int i, attempt;

    trace("exercizeServer starting\n");
    for (i = 0; i < NB_SERVER_LOOPS; i++) {
        HANDLE client = INVALID_HANDLE_VALUE;
        char obuf[sizeof(message)];
        char ibuf[32];
        DWORD written, got, err;

        lstrcpyA(obuf, message);
        for (attempt = 0; attempt < 3; attempt++) {
            trace("Client connecting...\n");
            client = open_client(name);
            if (client != INVALID_HANDLE_VALUE)
                break;
            err = GetLastError();
            /* The server may not have made its pipe yet on the first try. */
            if (attempt == 0)
                ok(err == ERROR_PIPE_BUSY || err == ERROR_FILE_NOT_FOUND, "connecting to pipe\n");
            else
                ok(err == ERROR_PIPE_BUSY, "connecting to pipe\n");
            trace("connect failed, retrying\n");
            Sleep(200);
        }
        ok(client != INVALID_HANDLE_VALUE, "client opening named pipe\n");

        memset(ibuf, 0, sizeof(ibuf));
        trace("Client writing...\n");
        ok(WriteFile(client, obuf, sizeof(obuf), &written, NULL), "WriteFile to client end of pipe\n");
        ok(written == sizeof(obuf), "write file len\n");

        trace("Client reading...\n");
        ok(ReadFile(client, ibuf, sizeof(obuf), &got, NULL), "ReadFile from client end of pipe\n");
        ok(got == sizeof(obuf), "read file len\n");
        ok(memcmp(ibuf, obuf, written) == 0, "content check\n");

        trace("Client closing...\n");
        ok(CloseHandle(client), "CloseHandle\n");
    }
    ok(TerminateThread(server_thread, 0), "TerminateThread\n");
    CloseHandle(server_pipe);
    trace("exercizeServer returning\n");
}

static void test_NamedPipe_2(void)
{
    HANDLE alarm, server;
    DWORD id;
    char name[MAX_PATH];

    trace("test_NamedPipe_2 starting\n");
    alarm = CreateThread(NULL, 0, alarmThreadMain, (LPVOID)10000, 0, &id);

    server = CreateThread(NULL, 0, serverThreadMain1, NULL, 0, &id);
    ok(server != NULL, "CreateThread\n");
    lstrcpyA(name, pipe_name);
    lstrcatA(name, "serverThreadMain1");
    exercizeServer(name, server);

    server = CreateThread(NULL, 0, serverThreadMain2, NULL, 0, &id);
    ok(server != NULL, "CreateThread\n");
    lstrcpyA(name, pipe_name);
    lstrcatA(name, "serverThreadMain2");
    exercizeServer(name, server);

    ok(TerminateThread(alarm, 0), "TerminateThread\n");
    trace("test_NamedPipe_2 returning\n");
}

static void test_CreateNamedPipe(void)
{
    HANDLE pipe, client, other;
    char ibuf[32];
    DWORD written, got;

    trace("test_CreateNamedPipe starting\n");
    pipe = create_pipe("not a named pipe", PIPE_ACCESS_DUPLEX, 1);
    if (pipe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        ok(1, "CreateNamedPipe not supported on this platform, skipping tests.\n");
        return;
    }
    ok(pipe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_NAME,
       "CreateNamedPipe should fail if name doesn't start with \\\\.\\pipe\n");

    pipe = create_pipe(NULL, PIPE_ACCESS_DUPLEX, 1);
    ok(pipe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND,
       "CreateNamedPipe should fail if name is NULL\n");

    client = open_client(pipe_name);
    ok(client == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND,
       "connecting to nonexistent named pipe should fail with ERROR_FILE_NOT_FOUND\n");

    pipe = create_pipe(pipe_name, PIPE_ACCESS_DUPLEX, 1);
    ok(pipe != INVALID_HANDLE_VALUE, "CreateNamedPipe failed\n");
    client = open_client(pipe_name);
    ok(client != INVALID_HANDLE_VALUE, "CreateFile failed\n");
    if (client != INVALID_HANDLE_VALUE) {
        /* Server to client. */
        memset(ibuf, 0, sizeof(ibuf));
        ok(WriteFile(pipe, message, sizeof(message), &written, NULL), "WriteFile\n");
        ok(written == sizeof(message), "write file len\n");
        ok(ReadFile(client, ibuf, sizeof(message), &got, NULL), "ReadFile\n");
        ok(got == sizeof(message), "read file len\n");
        ok(memcmp(ibuf, message, written) == 0, "content check\n");

        /* Client to server. */
        memset(ibuf, 0, sizeof(ibuf));
        ok(WriteFile(client, message, sizeof(message), &written, NULL), "WriteFile\n");
        ok(written == sizeof(message), "write file len\n");
        ok(ReadFile(pipe, ibuf, sizeof(message), &got, NULL), "ReadFile\n");
        ok(got == sizeof(message), "read file len\n");
        ok(memcmp(ibuf, message, written) == 0, "content check\n");

        other = open_client(pipe_name);
        ok(other == INVALID_HANDLE_VALUE,
           "connecting to named pipe after other client closes but before DisconnectNamedPipe should fail\n");
        ok(GetLastError() == ERROR_PIPE_BUSY,
           "connecting to named pipe before other client closes should fail with ERROR_PIPE_BUSY\n");

        ok(CloseHandle(client), "CloseHandle\n");
        other = open_client(pipe_name);
        ok(other == INVALID_HANDLE_VALUE,
           "connecting to named pipe after other client closes but before DisconnectNamedPipe should fail\n");
        ok(GetLastError() == ERROR_PIPE_BUSY,
           "connecting to named pipe after other client closes but before DisconnectNamedPipe should fail with "
           "ERROR_PIPE_BUSY\n");

        ok(DisconnectNamedPipe(pipe), "DisconnectNamedPipe\n");
        other = open_client(pipe_name);
        ok(other == INVALID_HANDLE_VALUE,
           "connecting to named pipe after other client closes but before DisconnectNamedPipe should fail\n");
        ok(GetLastError() == ERROR_PIPE_BUSY,
           "connecting to named pipe after other client closes but before ConnectNamedPipe should fail with "
           "ERROR_PIPE_BUSY\n");
    }
    ok(CloseHandle(pipe), "CloseHandle\n");
    trace("test_CreateNamedPipe returning\n");
}

void entry_pipe(void)
{
    make_pipe_name();
    trace("test 1 of 4:\n");
    test_DisconnectNamedPipe();
    trace("test 2 of 4:\n");
    test_CreateNamedPipe_instances();
    trace("test 3 of 4:\n");
    test_NamedPipe_2();
    trace("test 4 of 4:\n");
    test_CreateNamedPipe();
    trace("all tests done\n");
}
