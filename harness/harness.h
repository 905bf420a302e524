/* The test runner and checks compiled into every test program. */
#pragma once

#include <windows.h>

struct harness_test_entry {
    const char *name;
    void (*entry)(void);
};

/* Each program's table: rows in byte order of name, ended by a null row. */
extern const harness_test_entry test_table[];

struct harness_thread_state {
    const char *current_file;
    int current_line;
    int todo_level;
    int todo_loop;
};

extern int interactive_mode;

int harness_main(int argc, char **argv);
int harness_run_test(const char *name);
const harness_test_entry *harness_find_test(const char *name);
[[noreturn]] void harness_usage(const char *program);
[[noreturn]] void harness_exit(int code);
int harness_get_args(char ***argv);

harness_thread_state *harness_thread_state_get(void);
void harness_set_location(const char *file, int line);
int harness_check(int condition, const char *format, ...) __attribute__((format(printf, 2, 3)));
void harness_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
void harness_begin_todo(const char *platform);
int harness_todo_pass(void);
void harness_end_todo(const char *platform);

/* A check: records the location, then evaluates the condition. */
#define ok(condition, ...) (harness_set_location(__FILE__, __LINE__), harness_check((condition), __VA_ARGS__))
/* A trace line, shown when traces are on. */
#define trace(...) (harness_set_location(__FILE__, __LINE__), harness_trace(__VA_ARGS__))
/* A block whose checks are todo on the named platform; its body runs once. */
#define todo(platform) for (harness_begin_todo(platform); harness_todo_pass(); harness_end_todo(platform))
#define todo_vorq todo("vorq")
