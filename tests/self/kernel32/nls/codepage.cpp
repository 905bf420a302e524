/* Own tests of the conversion functions: the OEM code page 437 both ways
   and what it cannot hold. */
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
