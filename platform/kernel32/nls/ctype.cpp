/* GetStringTypeW: character classes from the Unicode general category. */
#include "nls/nls.h"
#include "base/text.h"

#include <windows.h>

// Gives one word of C1_ bits for each UTF-16 unit, based on the two-letter Unicode category that
// k32::char_category packs into a short, major letter in the high byte and minor in the low. The
// tests are independent and their bits add up: 'A', category Lu, gets C1_ALPHA, C1_UPPER,
// C1_XDIGIT and C1_DEFINED.
static WORD ctype1(WCHAR c)
{
    unsigned short cat = k32::char_category(c);
    char major = (char)(cat >> 8), minor = (char)cat;
    WORD t = 0;
    if (major == 'L') {
        t |= C1_ALPHA;
        if (minor == 'u' || minor == 't')
            t |= C1_UPPER;
        else if (minor == 'l')
            t |= C1_LOWER;
    }
    if (k32::char_digit(c) >= 0)
        t |= C1_DIGIT;
    if (major == 'Z' || (c >= 0x09 && c <= 0x0d) || c == 0x85)
        t |= C1_SPACE;
    if (cat == (('Z' << 8) | 's') || c == '\t')
        t |= C1_BLANK;
    if (major == 'P' || major == 'S')
        t |= C1_PUNCT;
    if (cat == (('C' << 8) | 'c'))
        t |= C1_CNTRL;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || (c >= 0xff10 && c <= 0xff19) ||
        (c >= 0xff21 && c <= 0xff26) || (c >= 0xff41 && c <= 0xff46))
        t |= C1_XDIGIT;
    if (cat != (('C' << 8) | 'n'))
        t |= C1_DEFINED;
    return t;
}

/* Only the first class set exists on this machine. */
BOOL WINAPI GetStringTypeW(DWORD type, LPCWSTR src, int count, LPWORD types)
{
    if (!src || !types || count == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (type != CT_CTYPE1) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    // The terminator gets no word when count is negative: "ab" fills two entries. No size is
    // passed for types, so the caller must provide at least n words.
    size_t n = count < 0 ? base::wlen(src) : (size_t)count;
    for (size_t i = 0; i < n; i++)
        types[i] = ctype1(src[i]);
    return TRUE;
}
