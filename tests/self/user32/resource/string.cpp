/* LoadString and the resource functions beneath it: the wide form's
   read-only pointer, a string id that no block holds, short buffers and
   modules without resources; every buffer comes back terminated. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_load_string(void)
{
    HINSTANCE self = GetModuleHandleA(NULL);
    const WCHAR *direct = NULL;
    char buf[8];
    WCHAR wbuf[8];

    // A buffer size of 0 makes LoadStringW store a pointer to the resource itself in direct.
    // Resource strings are counted, not terminated, so only the 8 bytes of the four characters are
    // compared.
    ok(LoadStringW(self, 0, (LPWSTR)&direct, 0) == 4 && direct && !memcmp(direct, u"text", 8),
       "read-only form of string 0\n");
    // Room for 3 leaves two characters and the terminator, and the return value counts only the
    // two.
    ok(LoadStringW(self, 0, wbuf, 3) == 2 && !lstrcmpW(wbuf, u"te"), "wide, cut\n");
    // A block holds 16 strings: 17 / 16 + 1 gives block 2, entry 1.
    ok(LoadStringW(self, 17, wbuf, 8) == 5 && !lstrcmpW(wbuf, u"block"), "string 17 of block 2\n");

    const struct {
        HINSTANCE module;
        UINT id;
        // Id 40 falls in block 3 (40 / 16 + 1), the one FindResourceA fails to find below.
        const char *what;
    } missing[] = {
        {self, 1, "an empty entry"},
        {self, 40, "a missing block"},
        {GetModuleHandleA("kernel32"), 0, "a module without resources"},
        {(HINSTANCE)0x12345678, 0, "no module"},
    };
    for (const auto &m : missing) {
        // The fill shows that a failed load itself writes the terminator.
        memset(buf, 'x', sizeof buf);
        ok(LoadStringA(m.module, m.id, buf, sizeof buf) == 0 && buf[0] == 0, "%s: buffer '%.8s'\n", m.what, buf);
    }
    SetLastError(0);
    ok(!FindResourceA(self, MAKEINTRESOURCEA(3), MAKEINTRESOURCEA(6)) &&
           GetLastError() == ERROR_RESOURCE_NAME_NOT_FOUND,
       "missing block: %lu\n", GetLastError());
    SetLastError(0);
    ok(!FindResourceA(self, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14)) &&
           GetLastError() == ERROR_RESOURCE_TYPE_NOT_FOUND,
       "missing type: %lu\n", GetLastError());
    HRSRC block = FindResourceA(self, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(6));
    // Sixteen length words plus the four characters of "text", two bytes each: 40 bytes.
    ok(block && SizeofResource(self, block) == 2 * (16 + 4), "block 1 size %lu\n", SizeofResource(self, block));
    ok(!SizeofResource(self, (HRSRC)buf) && !LoadResource(self, (HRSRC)buf), "a made-up HRSRC was accepted\n");
}

void entry_strings(void)
{
    test_load_string();
}
