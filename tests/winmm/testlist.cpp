/* The tests of winmm_tests. */
#include "harness.h"

void entry_wave(void);

const harness_test_entry test_table[] = {
    {"wave", entry_wave},
    {nullptr, nullptr},
};
