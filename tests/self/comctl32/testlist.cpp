/* The tests of self_comctl32. */
#include "harness.h"

void entry_dpa(void);
void entry_imagelist(void);
void entry_init(void);
void entry_ordinal(void);
void entry_tab(void);

const harness_test_entry test_table[] = {
    {"dpa", entry_dpa},
    {"imagelist", entry_imagelist},
    {"init", entry_init},
    {"ordinal", entry_ordinal},
    {"tab", entry_tab},
    {nullptr, nullptr},
};
