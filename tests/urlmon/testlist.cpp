/* The tests of urlmon_tests. */
#include "harness.h"

void entry_generated(void);

const harness_test_entry test_table[] = {
    {"generated", entry_generated},
    {nullptr, nullptr},
};
