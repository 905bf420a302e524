/* The tests of self_oleaut32, in byte order of name. */
#include "harness.h"

// These have external linkage and the one signature the table takes; a new test needs a
// declaration here and a row below.
void entry_arith(void);
void entry_arrays(void);
void entry_currency(void);
void entry_dates(void);
void entry_decimal(void);
void entry_format(void);
void entry_limits(void);
void entry_numbers(void);
void entry_strings(void);
void entry_texts(void);
void entry_two_digit_years(void);
void entry_variants(void);

// The null row stays last. Byte order puts "two_digit_years" after "texts", because 'w' is greater
// than 'e'.
const harness_test_entry test_table[] = {
    {"arith", entry_arith},
    {"arrays", entry_arrays},
    {"currency", entry_currency},
    {"dates", entry_dates},
    {"decimal", entry_decimal},
    {"format", entry_format},
    {"limits", entry_limits},
    {"numbers", entry_numbers},
    {"strings", entry_strings},
    {"texts", entry_texts},
    {"two_digit_years", entry_two_digit_years},
    {"variants", entry_variants},
    {nullptr, nullptr},
};
