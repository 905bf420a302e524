/* The tests of netapi32_tests. */
#include "harness.h"

// Lists the tests by name and entry function, ended by a null pair.
void entry_access(void);
void entry_apibuf(void);
void entry_wksta(void);

const harness_test_entry test_table[] = {
    {"access", entry_access},
    {"apibuf", entry_apibuf},
    {"wksta", entry_wksta},
    {nullptr, nullptr},
};
