/* A program of scenarios for the harness's own tests; driver.cpp runs it
   and compares its output and exit status. */
#include <thread>

#include "harness.h"

static void entry_atom(void) { ok(1, "passes\n"); }

/* 3 passes and 1 failure outside todo blocks, 2 failures inside one. */
static void entry_mixed(void)
{
    ok(1, "pass\n");
    ok(1, "pass\n");
    ok(0, "x is %d\n", 5);
    ok(1, "pass\n");
    todo_vorq
    {
        ok(0, "todo one\n");
        ok(0, "todo two\n");
    }
}

static void entry_many(void)
{
    for (int i = 0; i < 300; i++)
        ok(0, "");
    harness_set_location("x", 0);
    harness_trace("\n");
}

static void entry_todopass(void)
{
    todo_vorq
    {
        ok(1, "passed inside todo\n");
    }
}

static void entry_messages(void)
{
    ok(0, "");
    trace("after empty\n");
    ok(1, "not shown\n");
}

/* Base names, each path once, then two files in turn: a base name kept from
   the path before must not stand for the next. */
static void entry_location(void)
{
    static const char *const paths[] = {"dir\\sub\\atom.cpp", "a/b\\atom.cpp", "atom.cpp", "tests/x/slash.cpp",
                                        "p/one.cpp", "q\\two.cpp", "p/one.cpp", "q\\two.cpp"};
    int line = 11;
    for (const char *path : paths) {
        harness_set_location(path, line++);
        harness_check(0, "%s\n", path);
    }
}

static DWORD WINAPI keeps_error_on_first_check(LPVOID)
{
    SetLastError(55);
    ok(1, "first check of the thread\n");
    ok(GetLastError() == 55, "last error on a new thread %lu\n", GetLastError());
    return 0;
}

/* The last error survives a passing check, a failing check, a trace and a
   thread's first check, which finds its record. */
static void entry_lasterror(void)
{
    SetLastError(1234);
    ok(1, "pass\n");
    ok(GetLastError() == 1234, "last error %lu\n", GetLastError());
    SetLastError(4321);
    ok(0, "fails\n");
    ok(GetLastError() == 4321, "last error after a failure %lu\n", GetLastError());
    SetLastError(99);
    trace("trace\n");
    ok(GetLastError() == 99, "last error after trace %lu\n", GetLastError());
    HANDLE thread = CreateThread(nullptr, 0, keeps_error_on_first_check, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

enum { counting_threads = 8, checks_per_thread = 1000000 };
static HANDLE start_counting;

/* Checks of every kind at once from all threads: one failure and one todo
   check each, the rest passes; odd threads end through ExitThread.  The
   failure has an empty message, so that its line is one output call and
   the lines of two threads cannot interleave. */
static DWORD WINAPI count_checks(LPVOID param)
{
    int n = (int)(INT_PTR)param;
    WaitForSingleObject(start_counting, INFINITE);
    for (int i = 2; i < checks_per_thread; i++)
        ok(i > 0, "pass\n");
    ok(0, "");
    todo_vorq
    {
        ok(0, "todo on thread %d\n", n);
    }
    if (n % 2)
        ExitThread(0);
    return 0;
}

static void entry_counts(void)
{
    start_counting = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE threads[counting_threads];
    for (int n = 0; n < counting_threads; n++)
        threads[n] = CreateThread(nullptr, 0, count_checks, (LPVOID)(INT_PTR)n, 0, nullptr);
    SetEvent(start_counting);
    WaitForMultipleObjects(counting_threads, threads, TRUE, INFINITE);
    for (HANDLE thread : threads)
        CloseHandle(thread);
    CloseHandle(start_counting);
}

/* A check on another thread while this one is inside an active todo block
   is an ordinary check. */
static void entry_threads(void)
{
    todo_vorq
    {
        std::thread t([] { ok(0, "on thread\n"); });
        t.join();
        ok(0, "in todo\n");
    }
}

static void entry_nested(void)
{
    todo_vorq
    {
        todo_vorq
        {
            ok(0, "inner\n");
        }
        ok(0, "outer\n");
    }
    ok(1, "after\n");
}

static void entry_args(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    for (int i = 0; i < argc; i++)
        trace("arg %d %s\n", i, argv[i]);
}

const harness_test_entry test_table[] = {
    {"args", entry_args},
    {"atom", entry_atom},
    {"counts", entry_counts},
    {"lasterror", entry_lasterror},
    {"location", entry_location},
    {"many", entry_many},
    {"messages", entry_messages},
    {"mixed", entry_mixed},
    {"nested", entry_nested},
    {"threads", entry_threads},
    {"todopass", entry_todopass},
    {nullptr, nullptr},
};
