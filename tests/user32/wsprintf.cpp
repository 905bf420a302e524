/* wsprintf: a zero-padded negative number puts its sign before the zeros. */
#include <windows.h>

#include "harness.h"

// Formats -1 through the ANSI and then the wide call, checking both the returned length and the
// text. The width of 10 includes the sign, so nine digits follow it.
static void test_wsprintfA(void)
{
    char buf[32];
    int rc;

    rc = wsprintfA(buf, "%010ld", -1L);
    ok(rc == 10, "wsPrintfA length failure: rc=%d error=%ld\n", rc, GetLastError());
    ok(lstrcmpA(buf, "-000000001") == 0, "wsprintfA zero padded negative value failure: buf=[%s]\n", buf);
}

static void test_wsprintfW(void)
{
    static const WCHAR fmt[] = u"%010ld";
    static const WCHAR target[] = u"-000000001";
    WCHAR buf[32];
    int rc;

    rc = wsprintfW(buf, fmt, -1L);
    // A system may have the wide call only as a stub; that ends the test without counting a
    // failure.
    if (rc == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(rc == 10, "wsPrintfW length failure: rc=%d error=%ld\n", rc, GetLastError());
    ok(lstrcmpW(buf, target) == 0, "wsprintfW zero padded negative value failure\n");
}

void entry_wsprintf(void)
{
    test_wsprintfA();
    test_wsprintfW();
}
