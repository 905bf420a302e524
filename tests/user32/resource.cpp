/* LoadStringA against the program's one string table: string 0 is
   "String resource"; short buffers get what fits, always terminated. */
#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_LoadStringA(void)
{
    HINSTANCE hInst = GetModuleHandleA(NULL);
    static const char str[] = "String resource";
    static const struct {
        int bufsiz;
        int expected;
    } tests[] = {{128, 15}, {16, 15}, {15, 14}};
    char buf[128];
    unsigned i;

    for (i = 0; i < sizeof tests / sizeof tests[0]; i++) {
        int bufsiz = tests[i].bufsiz;
        int ret;

        /* Start from bytes that are not 0, so a terminator the call does
           not write is missed; the last byte stays 0 so that printing the
           buffer never reads past it. */
        memset(buf, 'x', sizeof buf - 1);
        buf[sizeof buf - 1] = 0;
        ret = LoadStringA(hInst, 0, buf, bufsiz);
        ok(ret == tests[i].expected, "bufsiz=%d: got %d, expected %d\n", bufsiz, ret, tests[i].expected);
        ok(ret >= 0 && ret <= (int)sizeof str && !memcmp(buf, str, ret), "bufsiz=%d: got '%s', expected '%.*s'\n",
           bufsiz, buf, ret, str);
        ok(ret >= 0 && ret < (int)sizeof buf && buf[ret] == 0, "bufsiz=%d: NUL termination missing\n", bufsiz);
    }
}

void entry_resource(void)
{
    test_LoadStringA();
}
