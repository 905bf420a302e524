/* The tests of comctl32_tests. */
#include "harness.h"

void entry_dpa(void);

const harness_test_entry test_table[] = {
    {"dpa", entry_dpa},
    {nullptr, nullptr},
};
