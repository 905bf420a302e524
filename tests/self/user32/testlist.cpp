/* The tests of self_user32, in byte order of name. */
#include "harness.h"

// Each test's entry function is declared here and paired with its name in test_table, which ends
// in a pair of null pointers. A new test needs both a declaration and a row.
void entry_activation(void);
void entry_broadcast(void);
void entry_create(void);
void entry_crossthread(void);
void entry_find(void);
void entry_handles(void);
void entry_hooks(void);
void entry_icons(void);
void entry_keys(void);
void entry_menus(void);
void entry_parent(void);
void entry_peek(void);
void entry_registry(void);
void entry_reread(void);
void entry_reuse(void);
void entry_settings(void);
void entry_state(void);
void entry_stored(void);
void entry_strings(void);
void entry_style(void);
void entry_threadend(void);
void entry_threads(void);
void entry_translate(void);
void entry_wsprintf(void);
void entry_zorder(void);

// Rows are sorted by byte, so "threadend" precedes "threads": they first differ at the seventh
// letter, e before s. The order says nothing about dependence: "reread" stands before "stored",
// though it checks what "stored" saved in an earlier process. The null row marks the end and must
// stay last, since a row after it would lie beyond the end mark.
const harness_test_entry test_table[] = {
    {"activation", entry_activation},
    {"broadcast", entry_broadcast},
    {"create", entry_create},
    {"crossthread", entry_crossthread},
    {"find", entry_find},
    {"handles", entry_handles},
    {"hooks", entry_hooks},
    {"icons", entry_icons},
    {"keys", entry_keys},
    {"menus", entry_menus},
    {"parent", entry_parent},
    {"peek", entry_peek},
    {"registry", entry_registry},
    {"reread", entry_reread},
    {"reuse", entry_reuse},
    {"settings", entry_settings},
    {"state", entry_state},
    {"stored", entry_stored},
    {"strings", entry_strings},
    {"style", entry_style},
    {"threadend", entry_threadend},
    {"threads", entry_threads},
    {"translate", entry_translate},
    {"wsprintf", entry_wsprintf},
    {"zorder", entry_zorder},
    {nullptr, nullptr},
};
