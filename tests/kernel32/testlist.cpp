/* The tests of kernel32_tests, in byte order of name. */
#include "harness.h"

void entry_atom(void);
void entry_generated(void);
void entry_locale(void);

const harness_test_entry test_table[] = {
    {"atom", entry_atom},
    {"generated", entry_generated},
    {"locale", entry_locale},
    {nullptr, nullptr},
};
