/* The global atom table: string and integer atoms in both widths, names
   read back into exact and short buffers, names that are too long. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Checks that one name gives one global atom through both the ANSI and the wide calls, whatever
// its case, and that atoms read back as text. The first test also probes whether the wide calls
// work and records it in a flag that the later tests read, so it has to run first; while the flag
// is 0 the wide checks are skipped. Last errors are checked by planting 0xdeadbeef before a call
// and expecting it to survive.
static int unicode_atoms_work;

static const char foobar[] = "foobar";
static const WCHAR foobarW[] = u"foobar";
static const WCHAR FOOBARW[] = u"FOOBAR";
static const WCHAR _foobarW[] = u"_foobar";

static void test_GlobalAddAtom(void)
{
    ATOM atom, w_atom;
    int i;

    SetLastError(0xdeadbeef);
    atom = GlobalAddAtomA(foobar);
    // String atoms lie in 0xC000 to 0xFFFF; lower values are integer atoms.
    ok((WORD)atom > 0xbfff, "bad atom id %x\n", atom);
    ok(GetLastError() == 0xdeadbeef, "GlobalAddAtomA set last error\n");

    ok(GlobalFindAtomA("foobar") == atom, "could not find atom foobar\n");
    // Atom lookup ignores case, so the upper-case spelling must find the same atom, while an extra
    // leading underscore makes a different name.
    ok(GlobalFindAtomA("FOOBAR") == atom, "could not find atom FOOBAR\n");
    ok(!GlobalFindAtomA("_foobar"), "found _foobar\n");

    SetLastError(0xdeadbeef);
    w_atom = GlobalAddAtomW(foobarW);
    // A stubbed wide call reports ERROR_CALL_NOT_IMPLEMENTED, so a non-zero atom alone does not
    // prove support.
    if (w_atom && GetLastError() != ERROR_CALL_NOT_IMPLEMENTED)
        unicode_atoms_work = 1;
    else
        trace("WARNING: Unicode atom APIs are not supported on this platform\n");

    if (unicode_atoms_work) {
        ok(w_atom == atom, "Unicode atom does not match ASCII\n");
        ok(GetLastError() == 0xdeadbeef, "GlobalAddAtomW set last error\n");
        ok(GlobalFindAtomW(foobarW) == atom, "could not find atom foobar\n");
        ok(GlobalFindAtomW(FOOBARW) == atom, "could not find atom FOOBAR\n");
        ok(!GlobalFindAtomW(_foobarW), "found _foobar\n");
    }

    SetLastError(0xdeadbeef);
    // A null pointer reads as integer atom 0, which is not valid: the result is 0, yet the last
    // error stays untouched.
    ok(!GlobalAddAtomA(0) && GetLastError() == 0xdeadbeef, "succeeded to add atom 0\n");
    if (unicode_atoms_work) {
        SetLastError(0xdeadbeef);
        ok(!GlobalAddAtomW(0) && GetLastError() == 0xdeadbeef, "succeeded to add atom 0\n");
    }

    SetLastError(0xdeadbeef);
    // A pointer whose upper bits are zero is taken as an integer atom, not as a string, so nothing
    // is dereferenced and the atom returned is the number itself.
    for (i = 1; i <= 0xbfff; i++) {
        SetLastError(0xdeadbeef);
        ok(GlobalAddAtomA((LPCSTR)(ULONG_PTR)i) == (WORD)i && GetLastError() == 0xdeadbeef,
           "failed to add atom %x\n", i);
        if (unicode_atoms_work) {
            SetLastError(0xdeadbeef);
            ok(GlobalAddAtomW((LPCWSTR)(ULONG_PTR)i) == (WORD)i && GetLastError() == 0xdeadbeef,
               "failed to add atom %x\n", i);
        }
    }

    // These values belong to string atoms, so they are refused as integer atoms.
    for (i = 0xc000; i <= 0xffff; i++) {
        ok(!GlobalAddAtomA((LPCSTR)(ULONG_PTR)i), "succeeded adding %x\n", i);
        if (unicode_atoms_work)
            ok(!GlobalAddAtomW((LPCWSTR)(ULONG_PTR)i), "succeeded adding %x\n", i);
    }
}

static void test_GlobalGetAtomName(void)
{
    char buf[10], shown[11];
    WCHAR bufW[10];
    char expected[10];
    char scratch[16];
    int i;
    UINT len;
    static const WCHAR resultW[] = u"foobar\0...";

    ATOM atom = GlobalAddAtomA("foobar");

    memset(buf, '.', 10);
    len = GlobalGetAtomNameA(atom, buf, 10);
    // The length leaves out the terminator. Six letters, one terminator and three untouched dots
    // make up the ten bytes compared next.
    ok(len == 6, "bad length %d\n", len);
    ok(!memcmp(buf, "foobar\0...", 10), "bad buffer contents\n");

    if (unicode_atoms_work) {
        for (i = 0; i < 10; i++)
            bufW[i] = '.';
        SetLastError(0xdeadbeef);
        len = GlobalGetAtomNameW(atom, bufW, 10);
        ok(len && GetLastError() == 0xdeadbeef, "GlobalGetAtomNameW failed\n");
        ok(len == (UINT)lstrlenW(foobarW), "bad length %d\n", len);
        ok(!memcmp(bufW, resultW, 10 * sizeof(WCHAR)), "bad buffer contents\n");
    }

    memset(buf, '.', 10);
    ok(!GlobalGetAtomNameA(atom, buf, 0), "succeeded\n");
    ok(!memcmp(buf, "..........", 10), "should not touch buffer\n");

    if (unicode_atoms_work) {
        static const WCHAR dots[] = u"..........";
        for (i = 0; i < 10; i++)
            bufW[i] = '.';
        ok(!GlobalGetAtomNameW(atom, bufW, 0), "succeeded\n");
        ok(!memcmp(bufW, dots, 10 * sizeof(WCHAR)), "should not touch buffer\n");
    }

    for (i = 0; i <= 0xbfff; i++) {
        memset(buf, 'a', 10);
        len = GlobalGetAtomNameA((ATOM)i, buf, 10);
        if (i) {
            // An integer atom's name is '#' and its decimal value: 12345 reads back as "#12345",
            // six characters plus a terminator, leaving three of the ten 'a' bytes as they were.
            int n = sprintf(scratch, "#%d", i);
            memset(expected, 'a', 10);
            memcpy(expected, scratch, n + 1);
            // The shortest name is "#1" and the longest "#49151", hence 2 to 6.
            ok(len >= 2 && len <= 6, "bad length %d\n", len);
            /* The buffer has no room for a terminator of its own. */
            memcpy(shown, buf, 10);
            shown[10] = 0;
            ok(!memcmp(buf, expected, 10), "bad buffer contents %s\n", shown);
        } else {
            ok(!len, "bad length %d\n", len);
        }
    }
}

static void test_atom_name_limits(void)
{
    char a_name[257];
    WCHAR w_name[257];
    int i;

    // 256 letters is one more than the 255 an atom name may have.
    memset(a_name, 'a', 256);
    a_name[256] = 0;
    ok(!GlobalAddAtomA(a_name), "add succeeded\n");
    ok(!GlobalFindAtomA(a_name), "find succeeded\n");

    if (unicode_atoms_work) {
        for (i = 0; i < 256; i++)
            w_name[i] = 'b';
        w_name[256] = 0;
        ok(!GlobalAddAtomW(w_name), "add succeeded\n");
        ok(!GlobalFindAtomW(w_name), "find succeeded\n");
    }
}

void entry_atom(void)
{
    test_GlobalAddAtom();
    test_GlobalGetAtomName();
    test_atom_name_limits();
}
