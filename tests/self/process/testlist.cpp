/* The layer's own tests of processes, consoles and profiles. */
#include "harness.h"

void entry_profile(void);
void entry_screen(void);
void entry_spawn(void);

const harness_test_entry test_table[] = {
    {"profile", entry_profile},
    {"screen", entry_screen},
    {"spawn", entry_spawn},
    {nullptr, nullptr},
};
