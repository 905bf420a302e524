/* The tests of self_rpcrt4. */
#include "harness.h"

void entry_uuid(void);

const harness_test_entry test_table[] = {
    {"uuid", entry_uuid},
    {nullptr, nullptr},
};
