/* Own tests of the conversion functions: the OEM code page 437 both ways
   and what it cannot hold; UTF-8 of surrogates without their partner. */
#include <string.h>
#include <windows.h>

#include "harness.h"

/* Known rows of 437, through its number and through CP_OEMCP; the control
   range stays the C0 controls; CP_ACP stays 1252. */
void entry_oem_codepage(void)
{
    static const struct {
        UINT cp;
        unsigned char byte;
        WCHAR wide;
    } rows[] = {
        {437, 0x80, 0x00c7},      {CP_OEMCP, 0x80, 0x00c7}, {437, 0xb0, 0x2591},
        {CP_OEMCP, 0xe1, 0x00df}, {437, 0xff, 0x00a0},      {437, 0x01, 0x0001},
        {437, 0x7f, 0x007f},      {CP_ACP, 0x80, 0x20ac},
    };
    for (unsigned i = 0; i < sizeof rows / sizeof *rows; i++) {
        WCHAR w = 0;
        char b = 0;
        BOOL used = TRUE;
        int n = MultiByteToWideChar(rows[i].cp, 0, (const char *)&rows[i].byte, 1, &w, 1);
        ok(n == 1 && w == rows[i].wide, "row %u: byte %02x gives U+%04x (%d)\n", i, rows[i].byte, w, n);
        n = WideCharToMultiByte(rows[i].cp, 0, &rows[i].wide, 1, &b, 1, NULL, &used);
        ok(n == 1 && (unsigned char)b == rows[i].byte && !used, "row %u: U+%04x gives byte %02x (%d, used %d)\n", i,
           rows[i].wide, (unsigned char)b, n, used);
    }

    /* Every byte has a character of its own, which goes back to it. */
    char bytes[256], back[256];
    WCHAR wide[256];
    for (int i = 0; i < 256; i++)
        bytes[i] = (char)i;
    int n = MultiByteToWideChar(CP_OEMCP, 0, bytes, 256, wide, 256);
    int m = WideCharToMultiByte(CP_OEMCP, 0, wide, 256, back, 256, NULL, NULL);
    ok(n == 256 && m == 256 && !memcmp(bytes, back, 256), "bytes do not come back: %d %d\n", n, m);

    /* What 437 lacks, 1252's euro and A grave among it, is the default
       character, the caller's or '?'. */
    char out[8] = {0};
    BOOL used = FALSE;
    n = WideCharToMultiByte(437, 0, u"a\u00c7\u20ac\u00c0", 4, out, sizeof out, "*", &used);
    ok(n == 4 && !memcmp(out, "a\x80**", 4) && used, "with a default: %d \"%.4s\", used %d\n", n, out, used);
    used = FALSE;
    n = WideCharToMultiByte(CP_OEMCP, 0, u"\u4e00", 1, out, sizeof out, NULL, &used);
    ok(n == 1 && out[0] == '?' && used, "without a default: %d %02x, used %d\n", n, (unsigned char)out[0], used);
}

/* Without WC_ERR_INVALID_CHARS a lone surrogate is U+FFFD, so that what is
   written is UTF-8 that the strict decoder takes; with it the call fails.
   The size-only call agrees with the writing one. */
void entry_utf8_surrogates(void)
{
    static const struct {
        const WCHAR *wide;
        int len;          /* -1: with the terminator */
        const char *utf8; /* the replacing form */
        int bytes;
        bool valid;
    } rows[] = {
        {u"a\xd800" u"b", 3, "a\xef\xbf\xbd" "b", 5, false},       /* a lone high */
        {u"\xdc00", 1, "\xef\xbf\xbd", 3, false},                   /* a lone low */
        {u"\xd83d\xde00", 2, "\xf0\x9f\x98\x80", 4, true},          /* a pair */
        {u"\xde00\xd83d", 2, "\xef\xbf\xbd\xef\xbf\xbd", 6, false}, /* a pair reversed */
        {u"x\xd800", -1, "x\xef\xbf\xbd", 5, false},                /* at the end, then the terminator */
        {u"\xd83d\xde00", 1, "\xef\xbf\xbd", 3, false},             /* its partner beyond the length */
    };
    static const DWORD flag_sets[] = {0, WC_ERR_INVALID_CHARS};
    for (unsigned i = 0; i < sizeof rows / sizeof *rows; i++) {
        for (DWORD flags : flag_sets) {
            bool fails = flags && !rows[i].valid;
            int want = fails ? 0 : rows[i].bytes;
            char out[16];
            SetLastError(0xdeadbeef);
            int size = WideCharToMultiByte(CP_UTF8, flags, rows[i].wide, rows[i].len, NULL, 0, NULL, NULL);
            DWORD size_error = GetLastError();
            SetLastError(0xdeadbeef);
            int n = WideCharToMultiByte(CP_UTF8, flags, rows[i].wide, rows[i].len, out, sizeof out, NULL, NULL);
            DWORD error = fails ? ERROR_NO_UNICODE_TRANSLATION : 0xdeadbeef;
            ok(size == want && size_error == error, "row %u, flags %lx: size %d, error %lu\n", i, flags, size,
               size_error);
            ok(n == want && GetLastError() == error && (fails || !memcmp(out, rows[i].utf8, n)),
               "row %u, flags %lx: %d, error %lu\n", i, flags, n, GetLastError());
        }
        char out[16];
        WCHAR back[16];
        int n = WideCharToMultiByte(CP_UTF8, 0, rows[i].wide, rows[i].len, out, sizeof out, NULL, NULL);
        ok(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, out, n, back, 16) > 0,
           "row %u: the strict decoder refuses what was written (%lu)\n", i, GetLastError());
    }
}
