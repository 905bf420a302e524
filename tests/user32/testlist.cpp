/* The tests of user32_tests, in byte order of name. */
#include "harness.h"

// Lists the test entry points by name for the harness. The table ends in a null pair rather than
// carrying a count, so a new test needs a declaration, a row in name order and that last row kept.
void entry_class(void);
void entry_dialog(void);
void entry_generated(void);
void entry_input(void);
void entry_listbox(void);
void entry_msg(void);
void entry_resource(void);
void entry_sysparams(void);
void entry_win(void);
void entry_wsprintf(void);

const harness_test_entry test_table[] = {
    {"class", entry_class},
    {"dialog", entry_dialog},
    {"generated", entry_generated},
    {"input", entry_input},
    {"listbox", entry_listbox},
    {"msg", entry_msg},
    {"resource", entry_resource},
    {"sysparams", entry_sysparams},
    {"win", entry_win},
    {"wsprintf", entry_wsprintf},
    {nullptr, nullptr},
};
