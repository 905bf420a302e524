/* The tests of comctl32_tests. */
#include "harness.h"

void entry_dpa(void);
void entry_tab(void);

const harness_test_entry test_table[] = {
    {"dpa", entry_dpa},
    {"tab", entry_tab},
    {nullptr, nullptr},
};
