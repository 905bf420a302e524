/* Own tests of number parsing, for what the suite does not reach: rounding
   and exactness of parsed numbers and the narrowest type they fit. */
#include <windows.h>
#include <ole2.h>

#include "harness.h"

/* Halves to even, exact decimal to double, wide decimals, and the
   narrowest type; mask 0 allows nothing. */
void entry_numbers(void)
{
    static const struct {
        // The same text can give different results, since the mask decides: "2.5" becomes 2 when
        // only VT_I4 is allowed, but stays 2.5 when VT_R8 is allowed too, because the integer
        // would lose the fraction.
        const WCHAR *text;
        ULONG mask;
        HRESULT result;
        VARTYPE vt;
        // For VT_CY this is the scaled integer, ten thousand to the unit: 1.23456 is 12345.6 of
        // them and rounds to 12346.
        double value;
    } cases[] = {
        {u"2.5", VTBIT_I4, S_OK, VT_I4, 2},
        {u"3.5", VTBIT_I4, S_OK, VT_I4, 4},
        {u"-2.5", VTBIT_I2, S_OK, VT_I2, -2},
        {u"2.5000001", VTBIT_I4, S_OK, VT_I4, 3},
        {u"1.1", VTBIT_R8, S_OK, VT_R8, 1.1},
        {u"0.1", VTBIT_R8, S_OK, VT_R8, 0.1},
        {u"123456789012345678901234567890", VTBIT_R8, S_OK, VT_R8, 123456789012345678901234567890.0},
        {u"1.5e-300", VTBIT_R8, S_OK, VT_R8, 1.5e-300},
        {u"2.5", VTBIT_I4 | VTBIT_R8, S_OK, VT_R8, 2.5},
        {u"40000", VTBIT_I2 | VTBIT_I4, S_OK, VT_I4, 40000},
        {u"99999999999", VTBIT_I4, DISP_E_OVERFLOW, 0, 0},
        {u"1.23456", VTBIT_CY, S_OK, VT_CY, 12346},
        {u"&HFF", VTBIT_I2, S_OK, VT_I2, 255},
        {u"abc", VTBIT_I4, DISP_E_TYPEMISMATCH, 0, 0},
    };
    for (const auto &c : cases) {
        NUMPARSE np;
        BYTE digits[128];
        VARIANT v;
        // The parser reads cDig as the room in digits and writes back how many digits it stored,
        // so it has to be set again for each case.
        np.cDig = sizeof digits;
        np.dwInFlags = NUMPRS_STD;
        HRESULT hr = VarParseNumFromStr(c.text, 0x409, 0, &np, digits);
        // A text that fails to parse keeps the parser's own error, as "abc" does; only a parsed
        // one can go on to overflow.
        if (SUCCEEDED(hr))
            hr = VarNumFromParseNum(&np, digits, c.mask, &v);
        bool good = hr == c.result;
        if (good && hr == S_OK) {
            good = v.vt == c.vt;
            switch (c.vt) {
            case VT_I2:
                good = good && v.iVal == c.value;
                break;
            case VT_I4:
                good = good && v.lVal == c.value;
                break;
            case VT_R8:
                // Exact equality is meant: the parsed double has to match the one the compiler
                // makes of the same literal.
                good = good && v.dblVal == c.value;
                break;
            case VT_CY:
                good = good && v.cyVal.int64 == (LONG64)c.value;
                break;
            }
        }
        ok(good, "case %d: hr %lx vt %d\n", (int)(&c - cases), hr, v.vt);
    }

    /* 29 significant digits keep all of them in a DECIMAL. */
    NUMPARSE np;
    BYTE digits[128];
    VARIANT v;
    np.cDig = sizeof digits;
    np.dwInFlags = NUMPRS_STD;
    VarParseNumFromStr(u"-1234567890.123456789012345678", 0x409, 0, &np, digits);
    HRESULT hr = VarNumFromParseNum(&np, digits, VTBIT_DECIMAL, &v);
    // Hi32 and Lo64 together hold the digits as one 96-bit integer, 1234567890123456789012345678;
    // scale 18 puts the point back, and the sign is kept apart from the magnitude.
    ok(hr == S_OK && v.vt == VT_DECIMAL && v.decVal.scale == 18 && v.decVal.sign == DECIMAL_NEG &&
           v.decVal.Hi32 == 0x3fd35eb && v.decVal.Lo64 == 0x6d797a91be38f34eull,
       "decimal: hr %lx scale %d\n", hr, v.decVal.scale);
}
