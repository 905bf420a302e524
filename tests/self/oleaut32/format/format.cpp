/* Own tests of VarFormat and VarFormatNumber: number pictures beyond the
   suite's rows. */
#include <windows.h>
#include <ole2.h>

#include "harness.h"
#include "values.h"

/* Pictures beyond the suite's rows: grouping, rounding of the shown
   digits, exponents, one section for negatives, and text with literals. */
void entry_format(void)
{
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
        ok(hr == S_OK && same(out, c.expected), "format case %d: hr %lx\n", (int)(&c - cases), hr);
        SysFreeString(out);
    }

    VARIANT v;
    BSTR out = nullptr;
    v.vt = VT_R8;
    v.dblVal = -1234.567;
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
    hr = VarFormat(&v, nullptr, 0, 0, 0, &out);
    ok(hr == S_OK && same(out, u"1/1/1900 6:00:00 PM"), "general date: hr %lx\n", hr);
    SysFreeString(out);
}
