/* The layer's own tests of processes, consoles and profiles. */
#include "harness.h"

void entry_profile(void);

const harness_test_entry test_table[] = {
    {"profile", entry_profile},
    {nullptr, nullptr},
};
