/* The tests of kernel32_tests, in byte order of name. */
#include "harness.h"

void entry_alloc(void);
void entry_atom(void);
void entry_change(void);
void entry_codepage(void);
void entry_comm(void);
void entry_console(void);
void entry_directory(void);
void entry_drive(void);
void entry_environ(void);
void entry_file(void);
void entry_format_msg(void);
void entry_generated(void);
void entry_heap(void);
void entry_locale(void);
void entry_mailslot(void);
void entry_path(void);
void entry_pipe(void);
void entry_process(void);
void entry_profile(void);
void entry_thread(void);
void entry_time(void);
void entry_virtual(void);

const harness_test_entry test_table[] = {
    {"alloc", entry_alloc},
    {"atom", entry_atom},
    {"change", entry_change},
    {"codepage", entry_codepage},
    {"comm", entry_comm},
    {"console", entry_console},
    {"directory", entry_directory},
    {"drive", entry_drive},
    {"environ", entry_environ},
    {"file", entry_file},
    {"format_msg", entry_format_msg},
    {"generated", entry_generated},
    {"heap", entry_heap},
    {"locale", entry_locale},
    {"mailslot", entry_mailslot},
    {"path", entry_path},
    {"pipe", entry_pipe},
    {"process", entry_process},
    {"profile", entry_profile},
    {"thread", entry_thread},
    {"time", entry_time},
    {"virtual", entry_virtual},
    {nullptr, nullptr},
};
