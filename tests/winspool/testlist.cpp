/* The tests of winspool_tests. */
#include "harness.h"

void entry_info(void);

const harness_test_entry test_table[] = {
    {"info", entry_info},
    {nullptr, nullptr},
};
