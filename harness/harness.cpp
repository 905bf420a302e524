/* The test runner and its checks, traces and todo blocks. */
#include "harness.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The extension of the test sources, which test names may carry. */
static const char source_extension[] = ".cpp";

static const char *platform_name = "windows";
static int debug_level = 1;
int interactive_mode = 0;
static int report_success = 0;

static int test_argc;
static char **test_argv;
static LONG successes, failures, todo_count, todo_failures;
static DWORD tls_index;

int harness_get_args(char ***argv)
{
    *argv = test_argv;
    return test_argc;
}

[[noreturn]] void harness_exit(int code)
{
    fflush(stdout);
    ExitProcess(code);
}

[[noreturn]] void harness_usage(const char *program)
{
    fprintf(stdout, "Usage: %s test_name\n", program);
    fprintf(stdout, "\nValid test names:\n");
    for (const harness_test_entry *t = test_table; t->name; t++)
        fprintf(stdout, "    %s\n", t->name);
    harness_exit(1);
}

const harness_test_entry *harness_find_test(const char *name)
{
    const char *p = strrchr(name, '/');
    if (p)
        name = p + 1;
    p = strrchr(name, '\\');
    if (p)
        name = p + 1;
    size_t len = strlen(name);
    size_t ext = sizeof source_extension - 1;
    if (len > ext && strcmp(name + len - ext, source_extension) == 0)
        len -= ext;
    for (const harness_test_entry *t = test_table; t->name; t++)
        if (strncmp(t->name, name, len) == 0 && t->name[len] == 0)
            return t;
    return nullptr;
}

int harness_run_test(const char *name)
{
    const harness_test_entry *test = harness_find_test(name);
    if (!test) {
        fprintf(stdout, "Fatal: test '%s' does not exist.\n", name);
        harness_exit(1);
    }
    todo_failures = todo_count = failures = successes = 0;
    tls_index = TlsAlloc();
    test->entry();
    LONG failed = failures + todo_failures;
    if (debug_level != 0)
        fprintf(stdout, "%s: %ld tests executed, %ld marked as todo, %ld %s.\n", name,
                successes + failures + todo_count + todo_failures, todo_count, failed,
                failed == 1 ? "failure" : "failures");
    return failed > 255 ? 255 : (int)failed;
}

int harness_main(int argc, char **argv)
{
    test_argc = argc;
    test_argv = argv;
    const char *p;
    if ((p = getenv("VORQTEST_PLATFORM")))
        platform_name = p;
    if ((p = getenv("VORQTEST_DEBUG")))
        debug_level = atoi(p);
    if ((p = getenv("VORQTEST_INTERACTIVE")))
        interactive_mode = atoi(p);
    if ((p = getenv("VORQTEST_REPORT_SUCCESS")))
        report_success = atoi(p);
    if (argv[1])
        return harness_run_test(argv[1]);
    harness_usage(argv[0]);
}

harness_thread_state *harness_thread_state_get(void)
{
    DWORD error = GetLastError();
    auto *state = (harness_thread_state *)TlsGetValue(tls_index);
    if (!state) {
        state = (harness_thread_state *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof *state);
        TlsSetValue(tls_index, state);
    }
    SetLastError(error);
    return state;
}

void harness_set_location(const char *file, int line)
{
    harness_thread_state *state = harness_thread_state_get();
    const char *base = strrchr(file, '/');
    if (!base)
        base = strrchr(file, '\\');
    state->current_file = base ? base + 1 : file;
    state->current_line = line;
}

/* Prints ": " and the message after a location, unless the message is
   empty. */
static void print_message(const char *format, va_list args)
{
    if (format[0]) {
        fprintf(stdout, ": ");
        vfprintf(stdout, format, args);
    }
}

int harness_check(int condition, const char *format, ...)
{
    harness_thread_state *state = harness_thread_state_get();
    if (state->todo_level) {
        if (condition) {
            fprintf(stdout, "%s:%d: Test succeeded inside todo block", state->current_file, state->current_line);
            va_list args;
            va_start(args, format);
            print_message(format, args);
            va_end(args);
            InterlockedIncrement(&todo_failures);
            return 0;
        }
        InterlockedIncrement(&todo_count);
        return 1;
    }
    if (condition) {
        if (report_success)
            fprintf(stdout, "%s:%d: Test succeeded\n", state->current_file, state->current_line);
        InterlockedIncrement(&successes);
        return 1;
    }
    fprintf(stdout, "%s:%d: Test failed", state->current_file, state->current_line);
    va_list args;
    va_start(args, format);
    print_message(format, args);
    va_end(args);
    InterlockedIncrement(&failures);
    return 0;
}

void harness_trace(const char *format, ...)
{
    harness_thread_state *state = harness_thread_state_get();
    if (debug_level > 0) {
        fprintf(stdout, "%s:%d:", state->current_file, state->current_line);
        va_list args;
        va_start(args, format);
        vfprintf(stdout, format, args);
        va_end(args);
    }
}

void harness_begin_todo(const char *platform)
{
    harness_thread_state *state = harness_thread_state_get();
    if (strcmp(platform, platform_name) == 0)
        state->todo_level++;
    state->todo_loop = 1;
}

int harness_todo_pass(void)
{
    harness_thread_state *state = harness_thread_state_get();
    int loop = state->todo_loop;
    state->todo_loop = 0;
    return loop;
}

void harness_end_todo(const char *platform)
{
    if (strcmp(platform, platform_name) == 0)
        harness_thread_state_get()->todo_level--;
}
