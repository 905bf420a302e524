/* The layer's own tests of memory and files. */
#include "harness.h"

void entry_files(void);
void entry_memory(void);

const harness_test_entry test_table[] = {
    {"files", entry_files},
    {"memory", entry_memory},
    {nullptr, nullptr},
};
