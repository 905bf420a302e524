/* The tests of kernel32_tests, in byte order of name. */
#include "harness.h"

void entry_atom(void);
void entry_console(void);
void entry_generated(void);
void entry_process(void);

const harness_test_entry test_table[] = {
    {"atom", entry_atom},
    {"console", entry_console},
    {"generated", entry_generated},
    {"process", entry_process},
    {nullptr, nullptr},
};
