/* Own tests of the conversions: the overflow codes the vartype test
   accepts either way, rounding of exact decimals, texts of reals, currency
   and decimals in two locales, and in-place conversions. */
#include <windows.h>
#include <oleauto.h>

#include "harness.h"
#include "values.h"

/* Conversions that leave their type are refused, never wrapped. */
void entry_limits(void)
{
    LONG64 i8;
    ULONG64 u8;
    LONG i4;
    CY c;
    DECIMAL d;
    FLOAT f;
    double x;
    HRESULT hr;

    ok(VarI8FromUI8(0x8000000000000000ull, &i8) == DISP_E_OVERFLOW, "I8 from 2^63\n");
    ok(VarUI8FromI1(-1, &u8) == DISP_E_OVERFLOW, "UI8 from -1\n");
    ok(VarI8FromR8(9223372036854775808.0, &i8) == DISP_E_OVERFLOW, "I8 from 2^63 as a double\n");
    ok(VarUI8FromR8(18446744073709551616.0, &u8) == DISP_E_OVERFLOW, "UI8 from 2^64\n");
    ok(VarCyFromI8(922337203685478LL, &c) == DISP_E_OVERFLOW, "CY beyond its range\n");
    ok(VarCyFromR8(4611686018427387904.0 * 4, &c) == DISP_E_OVERFLOW, "CY from 2^64\n");
    ok(VarR4FromR8(1e39, &f) == DISP_E_OVERFLOW, "R4 from 1e39\n");

    /* DECIMAL to integer: halves to even, and 96 bits that do not fit. */
    static const struct {
        BYTE scale, sign;
        ULONG64 lo;
        LONG expect;
    } halves[] = {
        {1, 0, 25, 2}, {1, 0, 35, 4}, {1, 0x80, 25, -2}, {2, 0, 250, 2}, {2, 0, 251, 3}, {28, 0, 5, 0},
    };
    for (unsigned n = 0; n < sizeof halves / sizeof halves[0]; n++) {
        d = dec(halves[n].scale, halves[n].sign, 0, halves[n].lo);
        hr = VarI4FromDec(&d, &i4);
        ok(hr == S_OK && i4 == halves[n].expect, "%u: %lx, %ld\n", n, hr, i4);
    }
    d = dec(0, 0, 1, 0);
    ok(VarUI8FromDec(&d, &u8) == DISP_E_OVERFLOW, "2^64 as UI8\n");

    /* The largest DECIMAL and one beyond; a text with more places than
       28 rounds to them. */
    hr = VarDecFromStr(u"79228162514264337593543950335", 0x409, 0, &d);
    ok(hr == S_OK && d.Hi32 == 0xffffffff && d.Lo64 == ~0ull && !d.scale, "largest: %lx\n", hr);
    ok(VarDecFromStr(u"79228162514264337593543950336", 0x409, 0, &d) == DISP_E_OVERFLOW, "beyond the largest\n");
    hr = VarDecFromStr(u"0.00000000000000000000000000015", 0x409, 0, &d);
    ok(hr == S_OK && d.scale == 28 && d.Lo64 == 2, "29 places: %lx, %d, %lu\n", hr, d.scale, (ULONG)d.Lo64);

    ok(VarR8FromStr(u"1e400", 0x409, 0, &x) == DISP_E_OVERFLOW, "R8 from 1e400\n");
    hr = VarI4FromStr(u"&H10", 0x409, 0, &i4);
    ok(hr == S_OK && i4 == 16, "hexadecimal text: %lx, %ld\n", hr, i4);
}

/* The text VariantChangeTypeEx makes of a value. */
static BOOL text_is(VARIANT *src, LCID lcid, USHORT flags, const WCHAR *expect)
{
    VARIANT dst;
    VariantInit(&dst);
    HRESULT hr = VariantChangeTypeEx(&dst, src, lcid, flags, VT_BSTR);
    BOOL match = hr == S_OK && V_VT(&dst) == VT_BSTR && same(V_BSTR(&dst), expect);
    VariantClear(&dst);
    return match;
}

void entry_texts(void)
{
    static const struct {
        double value;
        const WCHAR *en, *fr;
    } reals[] = {
        {1.5, u"1.5", u"1,5"},
        {-0.5, u"-0.5", u"-0,5"},
        {0.0001, u"0.0001", u"0,0001"},
        {1e20, u"1E+20", u"1E+20"},
        {123456789012345678.0, u"1.23456789012346E+17", u"1,23456789012346E+17"},
        {100.0, u"100", u"100"},
    };
    VARIANT v;
    DATE date;
    HRESULT hr;

    for (unsigned n = 0; n < sizeof reals / sizeof reals[0]; n++) {
        V_VT(&v) = VT_R8;
        V_R8(&v) = reals[n].value;
        ok(text_is(&v, 0x409, 0, reals[n].en), "%u: English text\n", n);
        ok(text_is(&v, 0x40c, 0, reals[n].fr), "%u: French text\n", n);
    }
    V_VT(&v) = VT_CY;
    V_CY(&v).int64 = -15000;
    ok(text_is(&v, 0x409, 0, u"-1.5"), "currency text\n");
    V_VT(&v) = VT_DECIMAL;
    V_DECIMAL(&v) = dec(3, 0x80, 0, 1250);
    V_VT(&v) = VT_DECIMAL;
    ok(text_is(&v, 0x40c, 0, u"-1,25"), "decimal text\n");
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = VARIANT_TRUE;
    ok(text_is(&v, 0x409, 0, u"-1"), "boolean as a number\n");
    ok(text_is(&v, 0x40c, VARIANT_LOCALBOOL, u"Vrai"), "French word\n");
    /* A word is read without case beyond ASCII too. */
    VARIANT_BOOL b = VARIANT_TRUE;
    hr = VarBoolFromStr(u" FA\u0141SZ ", 0x415, VAR_LOCALBOOL, &b);
    ok(hr == S_OK && b == VARIANT_FALSE, "Polish word in capitals: %lx, %d\n", hr, b);

    /* Dates: a negative day counts back, its time forward from midnight;
       a text with a time of day and a date in either order. */
    V_VT(&v) = VT_DATE;
    V_DATE(&v) = -1.25;
    ok(text_is(&v, 0x409, 0, u"12/29/1899 6:00:00 AM"), "negative date\n");
    V_DATE(&v) = 2958465.0;
    ok(text_is(&v, 0x409, 0, u"12/31/9999"), "last date\n");
    hr = VarDateFromStr(u"3:04 PM 2 January 1970", 0x409, 0, &date);
    ok(hr == S_OK && date == 25570.0 + (15 * 3600 + 4 * 60) / 86400.0, "time first: %lx\n", hr);
    hr = VarDateFromStr(u"January 2, 1970 3:04:05", 0x409, 0, &date);
    ok(hr == S_OK && date == 25570.0 + (3 * 3600 + 4 * 60 + 5) / 86400.0, "time last: %lx\n", hr);
    ok(VarDateFromStr(u"2 January 10000", 0x409, 0, &date) == DISP_E_TYPEMISMATCH, "year 10000\n");
    ok(VarDateFromStr(u"Feb 29 1900", 0x409, 0, &date) == DISP_E_TYPEMISMATCH, "no 29 February 1900\n");
}

void entry_variants(void)
{
    VARIANT v, dst;
    LONG value = 7;
    HRESULT hr;

    /* In place: the string goes, the number stays. */
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(u" 42 ");
    hr = VariantChangeTypeEx(&v, &v, 0x409, 0, VT_I4);
    ok(hr == S_OK && V_VT(&v) == VT_I4 && V_I4(&v) == 42, "in place: %lx, %d\n", hr, V_VT(&v));

    /* A failed conversion leaves the destination as it was. */
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(u"x");
    VariantInit(&dst);
    V_VT(&dst) = VT_I2;
    V_I2(&dst) = 5;
    hr = VariantChangeTypeEx(&dst, &v, 0x409, 0, VT_I4);
    ok(hr == DISP_E_TYPEMISMATCH && V_VT(&dst) == VT_I2 && V_I2(&dst) == 5, "failure: %lx, %d\n", hr, V_VT(&dst));
    VariantClear(&v);

    /* A reference converts as its value and is left alone. */
    V_VT(&v) = VT_I4 | VT_BYREF;
    V_I4REF(&v) = &value;
    hr = VariantChangeTypeEx(&dst, &v, 0x409, 0, VT_BSTR);
    ok(hr == S_OK && V_VT(&dst) == VT_BSTR && same(V_BSTR(&dst), u"7") && V_I4REF(&v) == &value,
       "by reference: %lx\n", hr);
    VariantClear(&dst);
    ok(VariantChangeTypeEx(&dst, &v, 0x409, 0, VT_I4 | VT_BYREF) == DISP_E_BADVARTYPE, "reference target\n");
}
