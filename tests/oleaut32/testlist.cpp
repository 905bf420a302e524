/* The tests of oleaut32_tests, in byte order of name. */
#include "harness.h"

const harness_test_entry test_table[] = {
    {nullptr, nullptr},
};
