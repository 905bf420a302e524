/* The tests of self_advapi32, in byte order of name.  "first_open_child",
   "listing_child", "scribe", "session_child" and "writer" are the children
   that the store's tests start. */
#include "harness.h"

void entry_concurrent(void);
void entry_first_open(void);
void entry_first_open_child(void);
void entry_handles(void);
void entry_killed(void);
void entry_layer(void);
void entry_leftover(void);
void entry_listing(void);
void entry_listing_child(void);
void entry_names(void);
void entry_scribe(void);
void entry_session(void);
void entry_session_child(void);
void entry_user_name(void);
void entry_writer(void);

const harness_test_entry test_table[] = {
    {"concurrent", entry_concurrent},
    {"first_open", entry_first_open},
    {"first_open_child", entry_first_open_child},
    {"handles", entry_handles},
    {"killed", entry_killed},
    {"layer", entry_layer},
    {"leftover", entry_leftover},
    {"listing", entry_listing},
    {"listing_child", entry_listing_child},
    {"names", entry_names},
    {"scribe", entry_scribe},
    {"session", entry_session},
    {"session_child", entry_session_child},
    {"user_name", entry_user_name},
    {"writer", entry_writer},
    {nullptr, nullptr},
};
