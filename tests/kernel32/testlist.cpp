/* The tests of kernel32_tests, in byte order of name. */
#include "harness.h"

void entry_atom(void);
void entry_change(void);
void entry_generated(void);
void entry_mailslot(void);
void entry_pipe(void);
void entry_thread(void);

const harness_test_entry test_table[] = {
    {"atom", entry_atom},
    {"change", entry_change},
    {"generated", entry_generated},
    {"mailslot", entry_mailslot},
    {"pipe", entry_pipe},
    {"thread", entry_thread},
    {nullptr, nullptr},
};
