/* The tests of user32_tests, in byte order of name. */
#include "harness.h"

void entry_class(void);
void entry_generated(void);
void entry_input(void);
void entry_msg(void);
void entry_resource(void);
void entry_sysparams(void);
void entry_win(void);
void entry_wsprintf(void);

const harness_test_entry test_table[] = {
    {"class", entry_class},
    {"generated", entry_generated},
    {"input", entry_input},
    {"msg", entry_msg},
    {"resource", entry_resource},
    {"sysparams", entry_sysparams},
    {"win", entry_win},
    {"wsprintf", entry_wsprintf},
    {nullptr, nullptr},
};
