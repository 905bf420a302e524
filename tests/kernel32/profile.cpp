/* GetPrivateProfileIntA on a private profile file: missing and null
   names, signs, digits that stop early and values that wrap at 32 bits. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// The test walks a table of cases against one shared profile file, writing a row's value when it
// has one and then comparing what GetPrivateProfileIntA returns. Row order matters: rows 0 to 8
// write nothing and count on the key being absent, while from row 9 on each row's value replaces
// the one before. The file is deleted before and after the run.
#define KEY "ProfileInt"
#define SECTION "Test"
// The leading ".\" keeps the file in the current directory; the profile functions look for a bare
// name in the Windows directory.
#define TESTFILE ".\\testvorq.ini"

struct profile_case {
    LPCSTR section;
    LPCSTR key;
    // NULL means that nothing is written before the read.
    LPCSTR value;
    LPCSTR file;
    DWORD default_value;
    DWORD result;
};

// The default comes back only where no value is found; text without leading digits, as in
// "B4294967297", gives 0 instead. "4294967297" is 2^32 + 1 and wraps to 1, and "42A94967297" stops
// at the A and gives 42.
static const struct profile_case profile_cases[] = {
    {NULL, NULL, NULL, NULL, 70, 0}, /* 0 */
    {NULL, NULL, NULL, TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF},
    {NULL, NULL, NULL, TESTFILE, 1, 1},
    {SECTION, NULL, NULL, TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF},
    {SECTION, NULL, NULL, TESTFILE, 1, 1},
    {NULL, KEY, NULL, TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF}, /* 5 */
    {NULL, KEY, NULL, TESTFILE, 1, 1},
    {SECTION, KEY, NULL, TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF},
    {SECTION, KEY, NULL, TESTFILE, 1, 1},
    {SECTION, KEY, "-1", TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF},
    {SECTION, KEY, "-1", TESTFILE, 1, 0xFFFFFFFF}, /* 10 */
    {SECTION, KEY, "1", TESTFILE, 0xFFFFFFFF, 1},
    {SECTION, KEY, "1", TESTFILE, 1, 1},
    {SECTION, KEY, "+1", TESTFILE, 0xFFFFFFFF, 1},
    {SECTION, KEY, "+1", TESTFILE, 1, 1},
    {SECTION, KEY, "4294967296", TESTFILE, 0xFFFFFFFF, 0}, /* 15 */
    {SECTION, KEY, "4294967296", TESTFILE, 1, 0},
    {SECTION, KEY, "4294967297", TESTFILE, 0xFFFFFFFF, 1},
    {SECTION, KEY, "4294967297", TESTFILE, 1, 1},
    {SECTION, KEY, "-4294967297", TESTFILE, 0xFFFFFFFF, 0xFFFFFFFF},
    {SECTION, KEY, "-4294967297", TESTFILE, 1, 0xFFFFFFFF}, /* 20 */
    {SECTION, KEY, "42A94967297", TESTFILE, 0xFFFFFFFF, 42},
    {SECTION, KEY, "42A94967297", TESTFILE, 1, 42},
    {SECTION, KEY, "B4294967297", TESTFILE, 0xFFFFFFFF, 0},
    {SECTION, KEY, "B4294967297", TESTFILE, 1, 0},
};

static void test_GetPrivateProfileInt(void)
{
    unsigned int i;
    UINT res;

    // A file left behind by an earlier run would give rows 7 and 8 a stored value in place of
    // their default.
    DeleteFileA(TESTFILE);

    for (i = 0; i < sizeof(profile_cases) / sizeof(profile_cases[0]); i++) {
        const struct profile_case *c = &profile_cases[i];
        /* The value always goes to the same section and key, whatever
           the row then asks for. */
        if (c->value)
            WritePrivateProfileStringA(SECTION, KEY, c->value, c->file);

        res = GetPrivateProfileIntA(c->section, c->key, c->default_value, c->file);
        ok(res == c->result, "test<%02d>: ret<%010u> exp<%010u>\n", i, res, (UINT)c->result);
    }

    DeleteFileA(TESTFILE);
}

void entry_profile(void)
{
    test_GetPrivateProfileInt();
}
