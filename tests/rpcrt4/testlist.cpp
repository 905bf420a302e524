/* The tests of rpcrt4_tests. */
#include "harness.h"

void entry_rpc(void);

const harness_test_entry test_table[] = {
    {"rpc", entry_rpc},
    {nullptr, nullptr},
};
