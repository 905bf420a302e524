/* The tests of layer_threads, in byte order of name. */
#include "harness.h"

void entry_exit(void);
void entry_mailslot(void);
void entry_notify(void);
void entry_pipe(void);
void entry_suspend(void);
void entry_wait(void);

const harness_test_entry test_table[] = {
    {"exit", entry_exit},
    {"mailslot", entry_mailslot},
    {"notify", entry_notify},
    {"pipe", entry_pipe},
    {"suspend", entry_suspend},
    {"wait", entry_wait},
    {nullptr, nullptr},
};
