/* Child processes of this program: argument splitting, a held start, waits
   that time out, exit codes, termination, debug events, environment blocks, inherited
   handles and refused requests.  A child is this program run as
   "<self> spawn <action> ...": it reports on its standard output and ends
   through ExitProcess, so no summary line mixes in. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static char self[MAX_PATH];
static const char touched[] = "C:\\spawn-touched.txt";

static BOOL exists(const char *path)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    CloseHandle(h);
    return TRUE;
}

static void put(const char *text, DWORD len)
{
    DWORD n;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, len, &n, NULL);
}

/* ---- child side ---- */

static void child(int argc, char **argv)
{
    const char *action = argv[2];
    if (!strcmp(action, "args")) {
        /* Every argument after the action, each with its terminator. */
        for (int i = 3; i < argc; i++)
            put(argv[i], strlen(argv[i]) + 1);
        put(GetCommandLineA(), strlen(GetCommandLineA()) + 1);
        ExitProcess(argc - 3);
    }
    if (!strcmp(action, "touch")) {
        HANDLE h = CreateFileA(touched, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
        ExitProcess(h == INVALID_HANDLE_VALUE ? 1 : 0);
    }
    if (!strcmp(action, "wait")) {
        /* Ends when its input reaches its end. */
        char c;
        DWORD n;
        while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &n, NULL) && n)
            ;
        ExitProcess(7);
    }
    if (!strcmp(action, "abort"))
        abort();
    if (!strcmp(action, "env")) {
        char line[256];
        const char *foo = getenv("FOO");
        int n = snprintf(line, sizeof(line), "FOO=%s root=%s", foo ? foo : "(none)",
                         getenv("VORQ_MACHINE_ROOT") ? "set" : "unset");
        put(line, n + 1);
        char *block = GetEnvironmentStringsA();
        for (char *p = block; *p; p += strlen(p) + 1)
            put(p, strlen(p) + 1);
        HANDLE h = CreateFileA(touched, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
        ExitProcess(h == INVALID_HANDLE_VALUE ? 1 : 0);
    }
    if (!strcmp(action, "handles")) {
        /* Writes to each handle value given; reports which worked. */
        char line[64];
        for (int i = 3; i < argc; i++) {
            DWORD n;
            HANDLE h = (HANDLE)(ULONG_PTR)strtoul(argv[i], NULL, 10);
            BOOL r = WriteFile(h, "x", 1, &n, NULL);
            int len = snprintf(line, sizeof(line), "%s:%d:%lu", argv[i], r, r ? 0 : GetLastError());
            put(line, len + 1);
        }
        ExitProcess(0);
    }
    ExitProcess(99);
}

/* ---- parent side ---- */

/* Starts "<self> spawn <args>" with its output into a pipe, and returns the
   read end. */
static HANDLE start(const char *args, DWORD flags, void *env, PROCESS_INFORMATION *pi, HANDLE input)
{
    char cmdline[1024];
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    STARTUPINFOA si;
    HANDLE r, w;
    CreatePipe(&r, &w, &sa, 0);
    SetHandleInformation(r, HANDLE_FLAG_INHERIT, 0);
    memset(&si, 0, sizeof(si));
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = input;
    si.hStdOutput = si.hStdError = w;
    snprintf(cmdline, sizeof(cmdline), "\"%s\" spawn %s", self, args);
    memset(pi, 0, sizeof(*pi));
    ok(CreateProcessA(NULL, cmdline, NULL, NULL, TRUE, flags, env, NULL, &si, pi), "start %s: %lu\n", args,
       GetLastError());
    CloseHandle(w);
    return r;
}

/* Everything the child wrote, up to its end. */
static DWORD drain(HANDLE r, char *buf, DWORD size)
{
    DWORD total = 0, n;
    while (total < size - 1 && ReadFile(r, buf + total, size - 1 - total, &n, NULL) && n)
        total += n;
    buf[total] = 0;
    CloseHandle(r);
    return total;
}

static DWORD finish(PROCESS_INFORMATION *pi)
{
    DWORD code = 0;
    ok(WaitForSingleObject(pi->hProcess, 10000) == WAIT_OBJECT_0, "child ended\n");
    GetExitCodeProcess(pi->hProcess, &code);
    CloseHandle(pi->hProcess);
    CloseHandle(pi->hThread);
    return code;
}

static void test_arguments(void)
{
    /* After the action: the text given, and the arguments it splits into,
       each ended by '|'. */
    static const struct {
        const char *text, *args;
    } cases[] = {
        {"a b", "a|b|"},
        {"\"a b\" c", "a b|c|"},
        {"a\\\\b c\\", "a\\\\b|c\\|"}, /* backslashes not before a quote stay */
        {"\"a\\\\\" b", "a\\|b|"},         /* 2n backslashes and a quote: n, and the quote */
        {"a\\\"b", "a\"b|"},                 /* 2n+1: n and a literal quote */
        {"\"a\"\"b\"", "a\"b|"},             /* a doubled quote inside quotes */
        {"\"\" x", "|x|"},                     /* an empty argument */
        {" \t a \t b  ", "a|b|"},
    };
    char buf[1024], args[1024], sent[1024], line[2 * 1024 + MAX_PATH];
    PROCESS_INFORMATION pi;

    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        snprintf(sent, sizeof(sent), "args %s", cases[i].text);
        DWORD n = drain(start(sent, 0, NULL, &pi, NULL), buf, sizeof(buf));
        DWORD count = finish(&pi);
        /* The arguments, then the command line, each with a terminator. */
        const char *p = buf;
        args[0] = 0;
        for (DWORD k = 0; k < count && p < buf + n; k++, p += strlen(p) + 1)
            strcat(strcat(args, p), "|");
        ok(!strcmp(args, cases[i].args), "case %u: arguments '%s'\n", (unsigned)i, args);
        snprintf(line, sizeof(line), "\"%s\" spawn %s", self, sent);
        ok(p < buf + n && !strcmp(p, line), "case %u: command line '%s'\n", (unsigned)i, p < buf + n ? p : "");
    }
}

/* A held start runs nothing until the last resume; a wait times out on a
   child that runs on. */
static void test_suspended(void)
{
    PROCESS_INFORMATION pi;
    DWORD code;

    DeleteFileA(touched);
    CloseHandle(start("touch", CREATE_SUSPENDED, NULL, &pi, NULL));
    ok(SuspendThread(pi.hThread) == 1, "second suspension\n");
    ok(ResumeThread(pi.hThread) == 2, "first resume\n");
    ok(WaitForSingleObject(pi.hProcess, 300) == WAIT_TIMEOUT, "held child does not end\n");
    ok(GetExitCodeThread(pi.hThread, &code) && code == STILL_ACTIVE, "thread still active: %lu\n", code);
    ok(!exists(touched), "held child ran\n");
    ok(ResumeThread(pi.hThread) == 1, "last resume\n");
    ok(ResumeThread(pi.hThread) == 0, "resume of a running child\n");
    ok(finish(&pi) == 0 && exists(touched), "released child ran\n");
    ok(DeleteFileA(touched), "delete\n");
}

static void test_exit_codes(void)
{
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    PROCESS_INFORMATION pi;
    HANDLE r, w;
    DWORD code;

    CreatePipe(&r, &w, &sa, 0);
    /* The child must not hold the end that ends its input. */
    SetHandleInformation(w, HANDLE_FLAG_INHERIT, 0);
    CloseHandle(start("wait", 0, NULL, &pi, r));
    CloseHandle(r);
    ok(WaitForSingleObject(pi.hProcess, 200) == WAIT_TIMEOUT, "wait times out\n");
    ok(GetExitCodeProcess(pi.hProcess, &code) && code == STILL_ACTIVE, "running: %lu\n", code);
    CloseHandle(w); /* the child's input ends */
    ok(WaitForSingleObject(pi.hThread, 10000) == WAIT_OBJECT_0, "thread handle signals the end\n");
    ok(GetExitCodeThread(pi.hThread, &code) && code == 7, "thread exit code %lu\n", code);
    code = finish(&pi);
    ok(code == 7, "exit code %lu\n", code);

    CloseHandle(start("abort", 0, NULL, &pi, NULL));
    code = finish(&pi);
    ok(code == 3, "abort gives %lu\n", code);
    ok(GetExitCodeProcess(GetCurrentProcess(), &code) && code == STILL_ACTIVE, "self: %lu\n", code);
}

/* A child ended from outside reports the code it was given, once; the
   running process can be opened by its id, no other. */
static void test_terminate(void)
{
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    PROCESS_INFORMATION pi;
    HANDLE r, w, self_handle;
    DWORD code;

    CreatePipe(&r, &w, &sa, 0);
    SetHandleInformation(w, HANDLE_FLAG_INHERIT, 0);
    CloseHandle(start("wait", 0, NULL, &pi, r));
    CloseHandle(r);
    ok(TerminateProcess(pi.hProcess, 42), "TerminateProcess: %lu\n", GetLastError());
    ok(WaitForSingleObject(pi.hProcess, 10000) == WAIT_OBJECT_0, "terminated child ended\n");
    SetLastError(0);
    ok(!TerminateProcess(pi.hProcess, 43) && GetLastError() == ERROR_ACCESS_DENIED, "ended twice: %lu\n",
       GetLastError());
    code = finish(&pi);
    ok(code == 42, "exit code %lu\n", code);
    CloseHandle(w);

    SetLastError(0);
    ok(!TerminateProcess(w, 1) && GetLastError() == ERROR_INVALID_HANDLE, "a closed handle: %lu\n", GetLastError());
    self_handle = OpenProcess(PROCESS_ALL_ACCESS, FALSE, GetCurrentProcessId());
    ok(self_handle && WaitForSingleObject(self_handle, 0) == WAIT_TIMEOUT, "OpenProcess of itself: %lu\n",
       GetLastError());
    CloseHandle(self_handle);
    self_handle = OpenProcess(SYNCHRONIZE, FALSE, GetCurrentProcessId());
    SetLastError(0);
    ok(!TerminateProcess(self_handle, 1) && GetLastError() == ERROR_ACCESS_DENIED, "no PROCESS_TERMINATE: %lu\n",
       GetLastError());
    CloseHandle(self_handle);
    SetLastError(0);
    ok(!OpenProcess(PROCESS_ALL_ACCESS, FALSE, 0) && GetLastError() == ERROR_INVALID_PARAMETER, "process 0: %lu\n",
       GetLastError());
}

/* Events of the child's life, in order; the child is stopped until its
   start is continued. */
static void test_debug(void)
{
    PROCESS_INFORMATION pi;
    DEBUG_EVENT ev;

    DeleteFileA(touched);
    CloseHandle(start("touch", DEBUG_PROCESS, NULL, &pi, NULL));
    ok(WaitForDebugEvent(&ev, 10000) && ev.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT &&
           ev.dwProcessId == pi.dwProcessId && ev.dwThreadId == pi.dwThreadId,
       "start event %lu\n", ev.dwDebugEventCode);
    ok(WaitForSingleObject(ev.u.CreateProcessInfo.hProcess, 0) == WAIT_TIMEOUT, "its process handle works\n");
    Sleep(300);
    ok(!exists(touched), "child ran before its start was continued\n");
    ok(ContinueDebugEvent(ev.dwProcessId, ev.dwThreadId, DBG_CONTINUE), "continue start\n");
    ok(WaitForDebugEvent(&ev, 10000) && ev.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT &&
           ev.u.ExitProcess.dwExitCode == 0,
       "exit event %lu\n", ev.dwDebugEventCode);
    ok(ContinueDebugEvent(ev.dwProcessId, ev.dwThreadId, DBG_CONTINUE), "continue exit\n");
    ok(finish(&pi) == 0 && exists(touched), "child ran\n");
    DeleteFileA(touched);

    SetLastError(0xdeadbeef);
    ok(!WaitForDebugEvent(&ev, 50) && GetLastError() == ERROR_SEM_TIMEOUT, "no events: %lu\n", GetLastError());
    ok(!ContinueDebugEvent(pi.dwProcessId, pi.dwThreadId, DBG_CONTINUE) && GetLastError() == ERROR_INVALID_PARAMETER,
       "nothing to continue: %lu\n", GetLastError());
}

/* An explicit block is the child's whole environment, the C run-time's
   too but for the machine's own settings: the child still lives in its
   parent's machine. */
static void test_environment(void)
{
    static const char block[] = "=C:=C:\\x\0FOO=bar\0ZED=1\0";
    static const WCHAR wblock[] = u"FOO=wide\0";
    char buf[1024];
    PROCESS_INFORMATION pi;

    DeleteFileA(touched);
    DWORD n = drain(start("env", 0, (void *)block, &pi, NULL), buf, sizeof(buf));
    ok(finish(&pi) == 0 && exists(touched), "child reached this machine\n");
    ok(n == 17 + sizeof(block) - 1 && !strcmp(buf, "FOO=bar root=set") && !memcmp(buf + 17, block, sizeof(block) - 1),
       "explicit block: %lu '%s'\n", n, buf);
    DeleteFileA(touched);

    n = drain(start("env", CREATE_UNICODE_ENVIRONMENT, (void *)wblock, &pi, NULL), buf, sizeof(buf));
    ok(finish(&pi) == 0, "wide block child\n");
    ok(!strcmp(buf, "FOO=wide root=set") && !strcmp(buf + 18, "FOO=wide"), "wide block: '%s'\n", buf);
    DeleteFileA(touched);
}

/* Inheritable handles keep their values; others do not reach the child,
   not even as descriptors. */
static void test_handles(void)
{
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    HANDLE r1, w1, r2, w2;
    char buf[256], args[64], want[128];
    PROCESS_INFORMATION pi;
    DWORD n;

    CreatePipe(&r1, &w1, &sa, 0);
    CreatePipe(&r2, &w2, NULL, 0);
    snprintf(args, sizeof(args), "handles %lu %lu", (DWORD)(ULONG_PTR)w1, (DWORD)(ULONG_PTR)w2);
    HANDLE out = start(args, 0, NULL, &pi, NULL);
    CloseHandle(w1);
    CloseHandle(w2);
    drain(out, buf, sizeof(buf));
    finish(&pi);
    snprintf(want, sizeof(want), "%lu:1:0", (DWORD)(ULONG_PTR)w1);
    ok(!strcmp(buf, want), "inherited handle: '%s'\n", buf);
    snprintf(want, sizeof(want), "%lu:0:%lu", (DWORD)(ULONG_PTR)w2, (DWORD)ERROR_INVALID_HANDLE);
    ok(!strcmp(buf + strlen(buf) + 1, want), "private handle: '%s'\n", buf + strlen(buf) + 1);
    ok(ReadFile(r1, buf, sizeof(buf), &n, NULL) && n == 1 && buf[0] == 'x', "child wrote the inherited pipe\n");
    ok(!ReadFile(r1, buf, sizeof(buf), &n, NULL) && GetLastError() == ERROR_BROKEN_PIPE, "inherited pipe ends\n");
    ok(!ReadFile(r2, buf, sizeof(buf), &n, NULL) && GetLastError() == ERROR_BROKEN_PIPE,
       "private pipe has no writer left: %lu\n", GetLastError());
    CloseHandle(r1);
    CloseHandle(r2);
}

static void test_refused(void)
{
    static const struct {
        const char *cmdline, *dir;
        DWORD flags, error;
    } cases[] = {
        {"/bin/sh -c true", NULL, 0, ERROR_FILE_NOT_FOUND},   /* not one of ours */
        {"no-such-program x", NULL, 0, ERROR_FILE_NOT_FOUND},
        {NULL, "C:\\no\\such\\dir", 0, ERROR_DIRECTORY},
        {NULL, NULL, DETACHED_PROCESS | CREATE_NEW_CONSOLE, ERROR_INVALID_PARAMETER},
    };
    char cmdline[1024];
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;

    memset(&si, 0, sizeof(si));
    si.cb = sizeof(si);
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        if (cases[i].cmdline)
            snprintf(cmdline, sizeof(cmdline), "%s", cases[i].cmdline);
        else
            snprintf(cmdline, sizeof(cmdline), "\"%s\"", self);
        SetLastError(0xdeadbeef);
        BOOL r = CreateProcessA(NULL, cmdline, NULL, NULL, FALSE, cases[i].flags, NULL, cases[i].dir, &si, &pi);
        ok(!r && GetLastError() == cases[i].error, "case %u: %d %lu\n", (unsigned)i, r, GetLastError());
    }
    SetLastError(0xdeadbeef);
    ok(!CreateProcessA(NULL, cmdline, NULL, NULL, FALSE, 0, NULL, NULL, NULL, &pi) &&
           GetLastError() == ERROR_INVALID_PARAMETER,
       "no start-up information: %lu\n", GetLastError());
}

void entry_spawn(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    if (argc > 2)
        child(argc, argv);
    snprintf(self, sizeof(self), "%s", argv[0]);
    test_arguments();
    test_suspended();
    test_exit_codes();
    test_terminate();
    test_debug();
    test_environment();
    test_handles();
    test_refused();
}
