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

static void entry_location(void)
{
    harness_set_location("dir\\sub\\atom.cpp", 11);
    harness_check(0, "one\n");
    harness_set_location("a/b\\atom.cpp", 12);
    harness_check(0, "two\n");
    harness_set_location("atom.cpp", 13);
    harness_check(0, "three\n");
}

static void entry_lasterror(void)
{
    SetLastError(1234);
    ok(1, "pass\n");
    ok(GetLastError() == 1234, "last error %lu\n", GetLastError());
    SetLastError(99);
    trace("trace\n");
    ok(GetLastError() == 99, "last error after trace %lu\n", GetLastError());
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
