/* The tests of oleaut32_tests, in byte order of name. */
#include "harness.h"

void entry_olefont(void);
void entry_safearray(void);
void entry_vartest(void);
void entry_vartype(void);

const harness_test_entry test_table[] = {
    {"olefont", entry_olefont},
    {"safearray", entry_safearray},
    {"vartest", entry_vartest},
    {"vartype", entry_vartype},
    {nullptr, nullptr},
};
