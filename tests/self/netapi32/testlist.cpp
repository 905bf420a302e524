/* The tests of self_netapi32, in byte order of name. */
#include "harness.h"

void entry_accounts(void);
void entry_buffer(void);
void entry_names(void);
void entry_server(void);
void entry_wksta(void);

const harness_test_entry test_table[] = {
    {"accounts", entry_accounts},
    {"buffer", entry_buffer},
    {"names", entry_names},
    {"server", entry_server},
    {"wksta", entry_wksta},
    {nullptr, nullptr},
};
