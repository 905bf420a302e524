/* The tests of advapi32_tests, in byte order of name. */
#include "harness.h"

void entry_registry(void);

const harness_test_entry test_table[] = {
    {"registry", entry_registry},
    {nullptr, nullptr},
};
