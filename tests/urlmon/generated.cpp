/* Layouts of the platform's public types.  Written by tools/gen_layout.py
   from urlmon.list; every layout check stands on a line of its own. */
#include <windows.h>
#include <urlmon.h>

#include "harness.h"
#include "layout.h"

static void layout_check_BINDINFO(void)
{
    // Each checked field has a line of three tests: the size of its type, its alignment in the
    // struct and its offset. The numbers hold for a build with 4-byte pointers: cbSize fills bytes
    // 0 to 3, so szExtraInfo starts at 4.
    ok(sizeof(ULONG) == 4, "sizeof(ULONG) == %d (expected 4)\n", (int)sizeof(ULONG)); ok(FIELD_ALIGNMENT(BINDINFO, cbSize) == 4, "FIELD_ALIGNMENT(BINDINFO, cbSize) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BINDINFO, cbSize)); ok(FIELD_OFFSET(BINDINFO, cbSize) == 0, "FIELD_OFFSET(BINDINFO, cbSize) == %ld (expected 0)\n", (long)FIELD_OFFSET(BINDINFO, cbSize));
    ok(sizeof(LPWSTR) == 4, "sizeof(LPWSTR) == %d (expected 4)\n", (int)sizeof(LPWSTR)); ok(FIELD_ALIGNMENT(BINDINFO, szExtraInfo) == 4, "FIELD_ALIGNMENT(BINDINFO, szExtraInfo) == %d (expected 4)\n", (int)FIELD_ALIGNMENT(BINDINFO, szExtraInfo)); ok(FIELD_OFFSET(BINDINFO, szExtraInfo) == 4, "FIELD_OFFSET(BINDINFO, szExtraInfo) == %ld (expected 4)\n", (long)FIELD_OFFSET(BINDINFO, szExtraInfo));
}

// No field is checked here, so the call in layout_check_all adds no result.
static void layout_check_CODEBASEHOLD(void)
{
}

static void layout_check_PROTOCOLDATA(void)
{
}

static void layout_check_RemBINDINFO(void)
{
}

static void layout_check_RemFORMATETC(void)
{
}

static void layout_check_SOFTDISTINFO(void)
{
}

// Calls the checks in turn; they share no state, so none depends on an earlier one.
static void layout_check_all(void)
{
    layout_check_BINDINFO();
    layout_check_CODEBASEHOLD();
    layout_check_PROTOCOLDATA();
    layout_check_RemBINDINFO();
    layout_check_RemFORMATETC();
    layout_check_SOFTDISTINFO();
}

void entry_generated(void)
{
    layout_check_all();
}
