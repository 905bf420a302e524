/* Own tests of the national-language layer, for what the locale test does
   not reach: user settings that persist, the languages other libraries
   read, collation of accents, ligatures and symbols, and composition. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "../children.h"
#include "harness.h"

static BOOL same(const WCHAR *a, const WCHAR *b)
{
    return lstrlenW(a) == lstrlenW(b) && !memcmp(a, b, lstrlenW(a) * sizeof(WCHAR));
}

/* Runs this program again with another test, as a new process. */
static int run_again(const char *test) { return wait_child(start_self(test, NULL)); }

/* A setting is the user's until asked for without override; it outlasts
   the process, and a rejected call changes nothing. */
void entry_settings(void)
{
    WCHAR buf[32];
    int ret;

    ok(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, u",") == TRUE, "set failed: %ld\n", GetLastError());
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 32);
    ok(same(buf, u","), "user value not seen\n");
    GetLocaleInfoW(1033, LOCALE_NOUSEROVERRIDE | LOCALE_SDECIMAL, buf, 32);
    ok(same(buf, u"."), "override not skipped\n");
    GetLocaleInfoW(1036, LOCALE_SDECIMAL, buf, 32);
    ok(same(buf, u","), "another locale changed\n");
    ret = GetNumberFormatW(1033, 0, u"1.5", NULL, buf, 32);
    ok(ret == 5 && same(buf, u"1,50"), "format ignores the user value: %d\n", ret);
    ret = GetNumberFormatW(1033, LOCALE_NOUSEROVERRIDE, u"1.5", NULL, buf, 32);
    ok(ret == 5 && same(buf, u"1.50"), "format ignores LOCALE_NOUSEROVERRIDE: %d\n", ret);
    /* What another process sets meanwhile outlasts this one's next setting. */
    ok(run_again("settings_other") == 0, "another process cannot set a value\n");
    ok(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, u"|") == TRUE, "set failed: %ld\n", GetLastError());
    /* A lone surrogate is kept as it was set. */
    ok(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, u"\xd800$") == TRUE, "set failed: %ld\n", GetLastError());

    static const struct {
        LCID lcid;
        LCTYPE type;
        const WCHAR *value;
        DWORD error;
    } rejected[] = {
        {1033, LOCALE_SDECIMAL, u"abcd", ERROR_INVALID_PARAMETER},   /* longer than a separator may be */
        {1033, LOCALE_IDIGITS, u"x", ERROR_INVALID_PARAMETER},       /* not a number */
        {1033, LOCALE_IDIGITS, u"12", ERROR_INVALID_PARAMETER},      /* out of range */
        {1033, LOCALE_INEGNUMBER, u"", ERROR_INVALID_PARAMETER},
        {1033, LOCALE_SNATIVEDIGITS, u"012", ERROR_INVALID_PARAMETER},
        {1033, LOCALE_SSHORTDATE, u"d\nSDECIMAL=x", ERROR_INVALID_PARAMETER}, /* no line breaks in the file */
        {1033, LOCALE_SDAYNAME1, u"Lundi", ERROR_INVALID_FLAGS},     /* names are the locale's */
        {0x0407, LOCALE_SDECIMAL, u".", ERROR_INVALID_PARAMETER},    /* a locale the machine lacks */
    };
    for (unsigned i = 0; i < sizeof rejected / sizeof *rejected; i++) {
        SetLastError(0);
        ret = SetLocaleInfoW(rejected[i].lcid, rejected[i].type, rejected[i].value);
        ok(!ret && GetLastError() == rejected[i].error, "case %u: %d, error %ld\n", i, ret, GetLastError());
    }
    GetLocaleInfoW(1033, LOCALE_SDECIMAL, buf, 32);
    ok(same(buf, u","), "a rejected call changed the value\n");

    ok(run_again("settings_seen") == 0, "a new process does not see the setting\n");
}

void entry_settings_other(void)
{
    ok(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, u"'") == TRUE, "set failed: %ld\n", GetLastError());
}

void entry_settings_seen(void)
{
    static const struct {
        LCTYPE type;
        const WCHAR *value;
    } kept[] = {
        {LOCALE_SDECIMAL, u","}, {LOCALE_STHOUSAND, u"'"}, {LOCALE_SLIST, u"|"}, {LOCALE_SCURRENCY, u"\xd800$"},
    };
    WCHAR buf[32];
    for (const auto &k : kept) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, k.type, buf, 32);
        ok(same(buf, k.value), "setting %lx lost\n", k.type);
    }
}

/* What other libraries read of the installed languages. */
void entry_info(void)
{
    static const struct {
        LCID lcid;
        LCTYPE type;
        const WCHAR *value;
    } cases[] = {
        {0x0409, LOCALE_SDECIMAL, u"."},        {0x0409, LOCALE_STHOUSAND, u","},
        {0x040c, LOCALE_SDECIMAL, u","},        {0x040c, LOCALE_STHOUSAND, u"\u00a0"},
        {0x0415, LOCALE_SDECIMAL, u","},        {0x0415, LOCALE_STHOUSAND, u"\u00a0"},
        {0x0415, LOCALE_SCURRENCY, u"z\u0142"}, {0x0415, LOCALE_SDAYNAME1, u"poniedzia\u0142ek"},
        {0x000c, LOCALE_SMONTHNAME2, u"f\u00e9vrier"}, /* a primary language means its default */
    };
    WCHAR buf[64];
    DWORD number = 0;
    int ret;

    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        ret = GetLocaleInfoW(cases[i].lcid, LOCALE_NOUSEROVERRIDE | cases[i].type, buf, 64);
        ok(ret == lstrlenW(cases[i].value) + 1 && same(buf, cases[i].value), "case %u: %d\n", i, ret);
    }

    ret = GetLocaleInfoW(0x0409, LOCALE_RETURN_NUMBER | LOCALE_IDIGITS, (LPWSTR)&number, 2);
    ok(ret == 2 && number == 2, "number: %d, %lu\n", ret, number);
    SetLastError(0);
    ret = GetLocaleInfoW(0x0409, LOCALE_RETURN_NUMBER | LOCALE_SDECIMAL, buf, 64);
    ok(!ret && GetLastError() == ERROR_INVALID_FLAGS, "a text as a number: %d, %ld\n", ret, GetLastError());
    SetLastError(0);
    ret = GetLocaleInfoW(0x0407, LOCALE_SDECIMAL, buf, 64);
    ok(!ret && GetLastError() == ERROR_INVALID_PARAMETER, "missing locale: %d, %ld\n", ret, GetLastError());
}

/* Each text sorts before the next one. */
static const WCHAR *const ascending[] = {
    u"!",    u"1",       u"a",       u"A",      u"\u00e1", u"\u00c1", u"ab",  u"ae", u"\u00e6",
    u"af",   u"coop",    u"co-op",   u"cop",    u"cote",   u"cot\u00e9", u"c\u00f4te", u"ss", u"\u00df",
    u"st",   u"\u03b1", /* Greek after Latin */
};

void entry_collation(void)
{
    unsigned i, n = sizeof ascending / sizeof *ascending;
    int ret;

    for (i = 0; i + 1 < n; i++) {
        ret = CompareStringW(1033, 0, ascending[i], -1, ascending[i + 1], -1);
        ok(ret == CSTR_LESS_THAN, "%u before %u: %d\n", i, i + 1, ret);
        ret = CompareStringW(1033, 0, ascending[i + 1], -1, ascending[i], -1);
        ok(ret == CSTR_GREATER_THAN, "%u after %u: %d\n", i + 1, i, ret);
    }

    static const struct {
        DWORD flags;
        const WCHAR *a, *b;
    } equal[] = {
        {NORM_IGNORECASE, u"\u00c9t\u00e9", u"\u00e9T\u00c9"},
        {NORM_IGNORENONSPACE, u"resume", u"r\u00e9sum\u00e9"},
        {NORM_IGNORENONSPACE, u"e\u0301", u"e"},
        {NORM_IGNORESYMBOLS, u"a-b c!", u"abc"},
        {NORM_IGNOREWIDTH, u"\uff21\uff42", u"Ab"},
        {NORM_IGNOREKANATYPE, u"\u30a2", u"\u3042"},
        {0, u"e\u0301", u"\u00e9"}, /* a composed and a decomposed accent */
    };
    for (i = 0; i < sizeof equal / sizeof *equal; i++) {
        ret = CompareStringW(1033, equal[i].flags, equal[i].a, -1, equal[i].b, -1);
        ok(ret == CSTR_EQUAL, "equal case %u: %d\n", i, ret);
    }

    /* A sort key orders as the comparison does, and never holds a zero byte
       before its end. */
    char ka[64], kb[64];
    int la = LCMapStringW(1033, LCMAP_SORTKEY, u"c\u00f4te", -1, (LPWSTR)ka, sizeof ka);
    int lb = LCMapStringW(1033, LCMAP_SORTKEY, u"cot\u00e9", -1, (LPWSTR)kb, sizeof kb);
    ok(la > 0 && (int)strlen(ka) + 1 == la && lb > 0 && (int)strlen(kb) + 1 == lb, "key lengths %d %d\n", la, lb);
    ok(strcmp(ka, kb) > 0, "keys in the wrong order\n");
}

/* Composition undoes decomposition for every letter of Latin-1. */
void entry_composition(void)
{
    WCHAR one[2], parts[8], back[8];
    int n, m;

    for (WCHAR c = 0xc0; c <= 0xff; c++) {
        one[0] = c;
        one[1] = 0;
        n = FoldStringW(MAP_COMPOSITE, one, -1, parts, 8);
        m = FoldStringW(MAP_PRECOMPOSED, parts, n, back, 8);
        ok(m == 2 && back[0] == c, "U+%04x: %d %d %04x\n", c, n, m, back[0]);
    }
    n = FoldStringW(MAP_PRECOMPOSED, u"A\u030ae\u0301x", -1, back, 8);
    ok(n == 4 && same(back, u"\u00c5\u00e9x"), "sequence: %d\n", n);
    SetLastError(0);
    n = FoldStringW(MAP_COMPOSITE, u"\u00e9\u00e9", -1, back, 3);
    ok(!n && GetLastError() == ERROR_INSUFFICIENT_BUFFER, "short buffer: %d, %ld\n", n, GetLastError());
}
