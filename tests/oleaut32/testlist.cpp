/* The tests of oleaut32_tests, in byte order of name. */
#include "harness.h"

void entry_vartype(void);

const harness_test_entry test_table[] = {
    {"vartype", entry_vartype},
    {nullptr, nullptr},
};
