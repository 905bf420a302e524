/* The tests of self_winspool, in byte order of name. */
#include "harness.h"

void entry_driver_directory(void);
void entry_printer(void);

const harness_test_entry test_table[] = {
    {"driver_directory", entry_driver_directory},
    {"printer", entry_printer},
    {nullptr, nullptr},
};
