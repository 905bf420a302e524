/* The tests of kernel32_tests, in byte order of name. */
#include "harness.h"

void entry_alloc(void);
void entry_atom(void);
void entry_file(void);
void entry_generated(void);
void entry_heap(void);
void entry_virtual(void);

const harness_test_entry test_table[] = {
    {"alloc", entry_alloc},
    {"atom", entry_atom},
    {"file", entry_file},
    {"generated", entry_generated},
    {"heap", entry_heap},
    {"virtual", entry_virtual},
    {nullptr, nullptr},
};
