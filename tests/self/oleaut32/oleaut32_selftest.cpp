/* Own tests of the OLE Automation layer, for what the suite does not
   reach: arrays whose elements own memory, rounding and exactness of
   parsed numbers, number pictures beyond the suite's rows, subtraction's
   result types, and dates before 1899. */
#include <math.h>
#include <string.h>
#include <windows.h>
#include <ole2.h>

#include "harness.h"

// Feeds fixed inputs to OLE Automation and compares type and value exactly, through entry
// functions that test_table lists for the harness. The entries share no data, so their order does
// not matter. Table-driven ones report a failing row by its index, taken from the row's address.
// Strings are compared by same, which wants the text, the terminator and the stored length to
// agree; a null BSTR equals nothing, not even an empty text.
static bool same(BSTR s, const WCHAR *expected)
{
    if (!s)
        return false;
    size_t i = 0;
    for (; expected[i]; i++)
        if (s[i] != expected[i])
            return false;
    return s[i] == 0 && SysStringLen(s) == i;
}

/* Elements that own memory: shrinking frees them, copies are deep, and
   destroying data twice releases nothing twice. */
static void entry_arrays(void)
{
    // Three elements from index 0; the same bound is changed and reused for each later resize and
    // for the VARIANT array.
    SAFEARRAYBOUND bound = {3, 0};
    SAFEARRAY *sa = SafeArrayCreate(VT_BSTR, 1, &bound), *copy = nullptr;
    ok(sa != nullptr, "no BSTR array\n");
    if (!sa)
        return;
    for (LONG i = 0; i < 3; i++) {
        BSTR s = SysAllocString(u"abc");
        ok(SafeArrayPutElement(sa, &i, s) == S_OK, "put %ld failed\n", i);
        // The array stored its own copy, so this string is still the caller's to free.
        SysFreeString(s);
    }
    ok(SafeArrayCopy(sa, &copy) == S_OK && copy, "copy failed\n");
    if (copy) {
        BSTR *a = (BSTR *)sa->pvData, *b = (BSTR *)copy->pvData;
        // Equal text at different addresses: a copy that shared pointers would free each string
        // twice when both arrays go.
        ok(a[1] != b[1] && same(b[1], u"abc"), "copy of a BSTR array is not deep\n");
    }
    bound.cElements = 1;
    ok(SafeArrayRedim(sa, &bound) == S_OK, "shrink failed\n");
    bound.cElements = 4;
    ok(SafeArrayRedim(sa, &bound) == S_OK, "grow failed\n");
    // Element 1 held "abc" before the shrink to one element. Finding it null after growing to four
    // shows that the old pointer did not come back; element 3 is new.
    ok(((BSTR *)sa->pvData)[3] == nullptr && ((BSTR *)sa->pvData)[1] == nullptr, "grown elements are not empty\n");
    // Destroying the data leaves the descriptor, so the second call is legal and must find the
    // elements already emptied. The descriptor itself goes with SafeArrayDestroy below.
    ok(SafeArrayDestroyData(copy) == S_OK && SafeArrayDestroyData(copy) == S_OK, "second DestroyData failed\n");
    SafeArrayDestroy(copy);
    SafeArrayDestroy(sa);

    /* A vector's data lives with its descriptor until it has to grow. */
    SAFEARRAY *v = SafeArrayCreateVector(VT_I4, 0, 2);
    ok(v != nullptr, "no vector\n");
    if (v) {
        ((LONG *)v->pvData)[1] = 7;
        bound.cElements = 100;
        // Growing from 2 to 100 elements must carry the 7 over and zero the new tail.
        ok(SafeArrayRedim(v, &bound) == S_OK && ((LONG *)v->pvData)[1] == 7 && ((LONG *)v->pvData)[99] == 0,
           "vector did not grow with its data\n");
        // The data has outgrown the block it shared with the descriptor, so destroying must cope
        // with two separate blocks.
        ok(SafeArrayDestroy(v) == S_OK, "grown vector not destroyed\n");
    }

    /* VARIANT elements are copied by value and cleared with the array. */
    bound.cElements = 2;
    sa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    VARIANT in, out;
    in.vt = VT_BSTR;
    in.bstrVal = SysAllocString(u"xy");
    LONG index = 1;
    ok(sa && SafeArrayPutElement(sa, &index, &in) == S_OK, "put variant failed\n");
    // Gives out a valid empty type, so the VariantClear below is defined even if the get fails.
    VariantInit(&out);
    ok(sa && SafeArrayGetElement(sa, &index, &out) == S_OK && out.vt == VT_BSTR && out.bstrVal != in.bstrVal &&
           same(out.bstrVal, u"xy"),
       "variant element not copied\n");
    // The caller's value, the fetched copy and the array's element each own a string, hence three
    // releases.
    VariantClear(&in);
    VariantClear(&out);
    SafeArrayDestroy(sa);
}

/* Halves to even, exact decimal to double, wide decimals, and the
   narrowest type; mask 0 allows nothing. */
static void entry_numbers(void)
{
    // 2.5 goes to 2 and 3.5 to 4, but 2.5000001 is past the half and goes to 3. With I4 and R8
    // both allowed, 2.5 becomes R8 to keep its fraction; 40000 is above 32767, so it passes over
    // I2 for I4.
    static const struct {
        const WCHAR *text;
        // The VTBIT flags of the types the conversion may choose from.
        ULONG mask;
        HRESULT result;
        // Read only when the expected result is S_OK, as is value; failing rows leave both 0.
        VARTYPE vt;
        // For currency this is the stored integer, in units of 1/10000: 1.23456 is 12345.6 units
        // and rounds to 12346.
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
        // cDig goes in as the room in digits and comes back as a digit count, so it must be set
        // before each parse.
        np.cDig = sizeof digits;
        np.dwInFlags = NUMPRS_STD;
        HRESULT hr = VarParseNumFromStr(c.text, 0x409, 0, &np, digits);
        // Converts only what was parsed; otherwise np and digits hold nothing usable and the
        // parser's error is the result.
        if (SUCCEEDED(hr))
            hr = VarNumFromParseNum(&np, digits, c.mask, &v);
        bool good = hr == c.result;
        if (good && hr == S_OK) {
            good = v.vt == c.vt;
            // A type without a case here would pass on its vt alone, so a row with a new type
            // needs a case too.
            switch (c.vt) {
            case VT_I2:
                good = good && v.iVal == c.value;
                break;
            case VT_I4:
                good = good && v.lVal == c.value;
                break;
            case VT_R8:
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
    // The 18 decimal places become the scale. The digits without their point form one 96-bit
    // integer, the top 32 bits in Hi32 and the rest in Lo64, with the sign kept apart.
    ok(hr == S_OK && v.vt == VT_DECIMAL && v.decVal.scale == 18 && v.decVal.sign == DECIMAL_NEG &&
           v.decVal.Hi32 == 0x3fd35eb && v.decVal.Lo64 == 0x6d797a91be38f34eull,
       "decimal: hr %lx scale %d\n", hr, v.decVal.scale);
}

/* Pictures beyond the suite's rows: grouping, rounding of the shown
   digits, exponents, one section for negatives, and text with literals. */
static void entry_format(void)
{
    // Halves round away from zero here, unlike in entry_numbers: 0.5 under "#" shows 1. A second
    // section replaces the minus sign, so -5 under "0;(0)" is (5). E+ shows the sign of every
    // exponent, E- only a negative one.
    static const struct {
        double value;
        const WCHAR *format;
        const WCHAR *expected;
    } cases[] = {
        {1234567, u"#,##0", u"1,234,567"},
        {2.345, u"0.00", u"2.35"},
        {0.5, u"#", u"1"},
        {12345, u"0.00E+00", u"1.23E+04"},
        {0.00012, u"0.0E-00", u"1.2E-04"},
        {-5, u"0", u"-5"},
        {-5, u"0;(0)", u"(5)"},
        {0.25, u"0%", u"25%"},
        {1234.5, u"Standard", u"1,234.50"},
        {7, u"\"n=\"0", u"n=7"},
        {-1234.5, u"General Number", u"-1234.5"},
        /* An exponent wider than any number's digits. */
        {12345, u"0E+000000000000000000000000000000000000000000000000000000000000", u"1E+000000000000000000000000000000000000000000000000000000000004"},
    };
    for (const auto &c : cases) {
        VARIANT v;
        BSTR out = nullptr;
        v.vt = VT_R8;
        v.dblVal = c.value;
        HRESULT hr = VarFormat(&v, (LPOLESTR)c.format, 0, 0, 0, &out);
        // If the call fails and leaves out null, same returns false, so nothing is read through
        // it.
        ok(hr == S_OK && same(out, c.expected), "format case %d: hr %lx\n", (int)(&c - cases), hr);
        SysFreeString(out);
    }

    VARIANT v;
    BSTR out = nullptr;
    v.vt = VT_R8;
    v.dblVal = -1234.567;
    // Two places, then three switches where -1 is yes and 0 is no: leading zero, parentheses for
    // negatives, grouping.
    HRESULT hr = VarFormatNumber(&v, 2, -1, 0, -1, 0, &out);
    ok(hr == S_OK && same(out, u"-1,234.57"), "VarFormatNumber grouping: hr %lx\n", hr);
    SysFreeString(out);
    v.dblVal = 0.5;
    out = nullptr;
    hr = VarFormatNumber(&v, 1, 0, 0, 0, 0, &out);
    ok(hr == S_OK && same(out, u".5"), "VarFormatNumber without leading zero: hr %lx\n", hr);
    SysFreeString(out);
    v.vt = VT_DATE;
    v.date = 2.75;
    out = nullptr;
    // With no picture the date gets the general form. Day 0 is 30 December 1899, so 2 is 1 January
    // 1900, and .75 of a day is 18:00.
    hr = VarFormat(&v, nullptr, 0, 0, 0, &out);
    ok(hr == S_OK && same(out, u"1/1/1900 6:00:00 PM"), "general date: hr %lx\n", hr);
    SysFreeString(out);
}

/* Subtraction widens on overflow and keeps exact decimals. */
static void entry_arith(void)
{
    VARIANT a, b, r;
    a.vt = VT_I2;
    a.iVal = -32768;
    b.vt = VT_I2;
    b.iVal = 1;
    // -32769 is one below the 16-bit minimum, so the result moves up to VT_I4.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_I4 && r.lVal == -32769, "I2 overflow did not widen: vt %d\n", r.vt);

    a.vt = VT_I4;
    // Written as a subtraction because 2147483648 does not fit an int literal.
    a.lVal = -2147483647 - 1;
    b.vt = VT_I4;
    b.lVal = 1;
    // I4 widens to a double, not to a 64-bit integer; -2147483649 is exact in a double.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_R8 && r.dblVal == -2147483649.0, "I4 overflow: vt %d\n", r.vt);

    a.vt = VT_DATE;
    a.date = 10.5;
    b.vt = VT_I4;
    b.lVal = 1;
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_DATE && r.date == 9.5, "DATE - I4: vt %d\n", r.vt);

    /* 0.3 - 0.1 exactly, as a DECIMAL. */
    memset(&a, 0, sizeof a);
    // Clearing both first zeroes the high bits and the sign, which are not set below.
    memset(&b, 0, sizeof b);
    a.decVal.Lo64 = 3;
    a.decVal.scale = 1;
    // The DECIMAL overlays the whole VARIANT and its reserved word is vt, so the type is set after
    // the number: 3 at scale 1 is 0.3.
    a.vt = VT_DECIMAL;
    b.vt = VT_R8;
    b.dblVal = 0.1;
    // Subtracting in doubles would give 0.19999999999999998; 2 at scale 1 is exactly 0.2.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_DECIMAL && r.decVal.Lo64 == 2 && r.decVal.scale == 1 &&
           r.decVal.sign == 0,
       "decimal subtraction: vt %d lo %lu scale %d\n", r.vt, (ULONG)r.decVal.Lo64, r.decVal.scale);

    a.vt = VT_I4;
    a.lVal = -2147483647 - 1;
    b.vt = VT_I4;
    b.lVal = -1;
    // The remainder is 0, but the quotient 2147483648 overflows 32 bits, and a plain x86 division
    // would trap on it.
    ok(VarMod(&a, &b, &r) == S_OK && r.vt == VT_I4 && r.lVal == 0, "most negative %% -1: vt %d\n", r.vt);
}

/* Before 30 December 1899 the fraction still counts forward in the day. */
static void entry_dates(void)
{
    UDATE u;
    DATE d = 0;
    // Day -1 is 29 December and .25 is 6:00 on that day, not six hours before its midnight.
    ok(VarUdateFromDate(-1.25, 0, &u) == S_OK && u.st.wYear == 1899 && u.st.wMonth == 12 && u.st.wDay == 29 &&
           u.st.wHour == 6,
       "-1.25: %d-%d-%d %d\n", u.st.wYear, u.st.wMonth, u.st.wDay, u.st.wHour);
    // Uses the fields the call above unpacked, so it must follow it directly.
    ok(VarDateFromUdate(&u, 0, &d) == S_OK && d == -1.25, "back to -1.25: %.10g\n", d);
    // Less than a millisecond short of midnight, so rounding must carry into the day, from 30 to
    // 31.
    ok(VarUdateFromDate(0.99999999, 0, &u) == S_OK && u.st.wDay == 31 && u.st.wHour == 0,
       "rounding into the next day: %d %d\n", u.st.wDay, u.st.wHour);
    // -657434 is 1 January 100, the earliest DATE; the half adds noon to it.
    ok(VarUdateFromDate(-657434.5, 0, &u) == S_OK && u.st.wYear == 100 && u.st.wHour == 12,
       "first day at noon: %d %d\n", u.st.wYear, u.st.wHour);
}

const harness_test_entry test_table[] = {
    {"arith", entry_arith},
    {"arrays", entry_arrays},
    {"dates", entry_dates},
    {"format", entry_format},
    {"numbers", entry_numbers},
    {nullptr, nullptr},
};
