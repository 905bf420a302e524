/* The tests of self_base, in byte order of name. */
#include "harness.h"

void entry_calendar(void);
void entry_case(void);
void entry_copy(void);
void entry_replace(void);
void entry_text(void);

const harness_test_entry test_table[] = {
    {"calendar", entry_calendar},
    {"case", entry_case},
    {"copy", entry_copy},
    {"replace", entry_replace},
    {"text", entry_text},
    {nullptr, nullptr},
};
