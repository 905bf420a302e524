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

/* What a check needs of its thread, beside the slot: the record the slot
   holds, reached without the slot's calls and the last-error saving they
   need; the base name of the last source path named (tests pass __FILE__,
   so it is computed once per path); and the counter a silent pass feeds,
   so that a pass takes no global address (a call in position-independent
   code).  The harness is only linked into programs, hence local-exec. */
struct thread_cache {
    harness_thread_state *state;
    const char *path;
    const char *base;
    LONG *silent_passes; /* successes, or null when passes print */
};
static thread_local thread_cache cache __attribute__((tls_model("local-exec")));

/* A thread's first harness call: finds the record in the slot, or makes it. */
[[gnu::noinline]] static harness_thread_state *first_state(void)
{
    DWORD error = GetLastError();
    auto *state = (harness_thread_state *)TlsGetValue(tls_index);
    if (!state) {
        state = (harness_thread_state *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof *state);
        TlsSetValue(tls_index, state);
    }
    SetLastError(error);
    cache.silent_passes = report_success ? nullptr : &successes; /* set before the test starts */
    cache.state = state;
    return state;
}

static inline harness_thread_state *thread_state(void)
{
    harness_thread_state *state = cache.state;
    return __builtin_expect(state != nullptr, 1) ? state : first_state();
}

harness_thread_state *harness_thread_state_get(void) { return thread_state(); }

/* The part after the last '/', else after the last '\', else the path. */
static const char *base_name(const char *path)
{
    const char *base = strrchr(path, '/');
    if (!base)
        base = strrchr(path, '\\');
    return base ? base + 1 : path;
}

/* A location on a thread's first call, or with a path other than the last. */
[[gnu::noinline]] static void set_new_location(const char *file, int line)
{
    harness_thread_state *state = thread_state();
    if (file != cache.path) {
        cache.base = base_name(file);
        cache.path = file;
    }
    state->current_file = cache.base;
    state->current_line = line;
}

void harness_set_location(const char *file, int line)
{
    harness_thread_state *state = cache.state;
    if (__builtin_expect(!state || file != cache.path, 0))
        return set_new_location(file, line);
    state->current_file = cache.base;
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

/* A check's four outcomes: what each prints and counts.  harness_check takes
   the commonest, a silent pass outside todo blocks, before coming here. */
[[gnu::noinline]] static int check_outcome(int condition, const char *format, va_list args)
{
    harness_thread_state *state = thread_state();
    if (state->todo_level) {
        if (condition) {
            fprintf(stdout, "%s:%d: Test succeeded inside todo block", state->current_file, state->current_line);
            print_message(format, args);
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
    print_message(format, args);
    InterlockedIncrement(&failures);
    return 0;
}

int harness_check(int condition, const char *format, ...)
{
    harness_thread_state *state = cache.state;
    if (__builtin_expect(state && condition && !state->todo_level && cache.silent_passes, 1)) {
        InterlockedIncrement(cache.silent_passes);
        return 1;
    }
    va_list args;
    va_start(args, format);
    int result = check_outcome(condition, format, args);
    va_end(args);
    return result;
}

void harness_trace(const char *format, ...)
{
    harness_thread_state *state = thread_state();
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
    harness_thread_state *state = thread_state();
    if (strcmp(platform, platform_name) == 0)
        state->todo_level++;
    state->todo_loop = 1;
}

int harness_todo_pass(void)
{
    harness_thread_state *state = thread_state();
    int loop = state->todo_loop;
    state->todo_loop = 0;
    return loop;
}

void harness_end_todo(const char *platform)
{
    if (strcmp(platform, platform_name) == 0)
        thread_state()->todo_level--;
}
