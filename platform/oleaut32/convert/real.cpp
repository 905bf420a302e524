/* Conversions to VT_R4 and VT_R8, and rounding of a double to a number of
   decimal places.  Every result is the real nearest to the exact source
   value: exact decimals (CY, DECIMAL, texts) go through the C library's
   correctly rounded parsers rather than through a chain of roundings. */
#include "convert/convert.h"

#include "math/number.h"
#include "parse/parse.h"

#include <float.h>
#include <math.h>
#include <stdlib.h>

using namespace oa;

namespace {

/* A currency amount is exact in a double up to 2^53 ten-thousandths, and
   one division then rounds once. */
constexpr LONG64 cy_exact = 1LL << 53;

// The number is written out as decimal text and strtod rounds it once. The text sources test
// n.huge before they call this.
double r8_of_number(const Number &n)
{
    char text[160];
    number_text(n, text);
    return strtod(text, nullptr);
}

// Parsed straight to float, since rounding to double first can change the result: 1 + 2^-24 +
// 2^-60 becomes 1 + 2^-24 as a double, a tie that then rounds down to 1, while the nearest float
// is 1 + 2^-23.
float r4_of_number(const Number &n)
{
    char text[160];
    number_text(n, text);
    return strtof(text, nullptr);
}

// strtod answers a text beyond the double range with infinity, which becomes the overflow here.
HRESULT check_r8(double r, DOUBLE *out)
{
    if (isinf(r))
        return DISP_E_OVERFLOW;
    *out = r;
    return S_OK;
}

// The limit is tested on the double, before narrowing, so any finite value above FLT_MAX is
// refused, even one that would round back down to it. NaN passes both tests and is stored as NaN.
HRESULT check_r4(double r, FLOAT *out)
{
    if (isinf(r) || (isfinite(r) && fabs(r) > FLT_MAX))
        return DISP_E_OVERFLOW;
    *out = (float)r;
    return S_OK;
}

} // namespace

HRESULT oa::to_r8(const Value &v, DOUBLE *out)
{
    switch (v.kind) {
    case Kind::Int:
        *out = (double)v.i;
        return S_OK;
    case Kind::UInt:
        *out = (double)v.u;
        return S_OK;
    // VARIANT_TRUE gives -1.0, not 1.0.
    case Kind::Bool:
        *out = v.b;
        return S_OK;
    // Stored as it is, infinities and NaN included; only to_r4 refuses an infinite source.
    case Kind::R4:
    case Kind::R8:
    case Kind::Date:
        *out = v.r;
        return S_OK;
    case Kind::Cy:
        // Inside these bounds the cast is exact, so the division is the only rounding. At 2^53 + 1
        // ten-thousandths the cast itself would already round, hence the route through text.
        if (v.cy > -cy_exact && v.cy < cy_exact)
            *out = (double)v.cy / 10000.0;
        else
            *out = r8_of_number(number_of_cy(v.cy));
        return S_OK;
    case Kind::Dec:
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        *out = r8_of_number(number_of(v.dec));
        return S_OK;
    case Kind::Str: {
        Number n;
        HRESULT hr = number_of_text(v.s, v.lcid, v.flags, &n);
        if (FAILED(hr))
            return hr;
        // huge is tested first, so r8_of_number is not called for such a number.
        return n.huge ? DISP_E_OVERFLOW : check_r8(r8_of_number(n), out);
    }
    case Kind::Disp:
        return through_dispatch(v, [out](const Value &x) { return to_r8(x, out); });
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT oa::to_r4(const Value &v, FLOAT *out)
{
    switch (v.kind) {
    // The integer is cast directly to float; a step through double would round large 64-bit values
    // twice.
    case Kind::Int:
        *out = (float)v.i;
        return S_OK;
    case Kind::UInt:
        *out = (float)v.u;
        return S_OK;
    case Kind::Bool:
        *out = v.b;
        return S_OK;
    case Kind::R4:
    case Kind::R8:
    case Kind::Date:
        return check_r4(v.r, out);
    // There is no short cut by division as in to_r8, because a double quotient narrowed to float
    // would be rounded twice. The largest amount, about 9.2e14, is far below FLT_MAX, so no
    // overflow check is needed.
    case Kind::Cy:
        *out = r4_of_number(number_of_cy(v.cy));
        return S_OK;
    case Kind::Dec:
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        *out = r4_of_number(number_of(v.dec));
        return S_OK;
    case Kind::Str: {
        Number n;
        HRESULT hr = number_of_text(v.s, v.lcid, v.flags, &n);
        if (FAILED(hr))
            return hr;
        // A huge number is turned into infinity so that one test catches both it and a text such
        // as "1e39", for which strtof itself returns infinity.
        float f = n.huge ? HUGE_VALF : r4_of_number(n);
        if (isinf(f))
            return DISP_E_OVERFLOW;
        *out = f;
        return S_OK;
    }
    case Kind::Disp: {
        DOUBLE r;
        // The object is read by to_r8, and r is used only if that succeeded. A property of 1e39 is
        // a valid double and is then refused by check_r4.
        HRESULT hr = to_r8(v, &r);
        return FAILED(hr) ? hr : check_r4(r, out);
    }
    }
    return DISP_E_TYPEMISMATCH;
}

/* ---- VT_R4 ---- */
HRESULT WINAPI VarR4FromI1(CHAR v, FLOAT *out) { return to_r4(int_value(v), out); }
HRESULT WINAPI VarR4FromUI1(BYTE v, FLOAT *out) { return to_r4(uint_value(v), out); }
HRESULT WINAPI VarR4FromI2(SHORT v, FLOAT *out) { return to_r4(int_value(v), out); }
HRESULT WINAPI VarR4FromUI2(USHORT v, FLOAT *out) { return to_r4(uint_value(v), out); }
HRESULT WINAPI VarR4FromI4(LONG v, FLOAT *out) { return to_r4(int_value(v), out); }
HRESULT WINAPI VarR4FromUI4(ULONG v, FLOAT *out) { return to_r4(uint_value(v), out); }
HRESULT WINAPI VarR4FromI8(LONG64 v, FLOAT *out) { return to_r4(int_value(v), out); }
HRESULT WINAPI VarR4FromUI8(ULONG64 v, FLOAT *out) { return to_r4(uint_value(v), out); }
HRESULT WINAPI VarR4FromR8(DOUBLE v, FLOAT *out) { return to_r4(real_value(v), out); }
HRESULT WINAPI VarR4FromBool(VARIANT_BOOL v, FLOAT *out) { return to_r4(bool_value(v), out); }
HRESULT WINAPI VarR4FromCy(CY v, FLOAT *out) { return to_r4(cy_value(v), out); }
HRESULT WINAPI VarR4FromDec(const DECIMAL *v, FLOAT *out) { return to_r4(dec_value(v), out); }
HRESULT WINAPI VarR4FromDate(DATE v, FLOAT *out) { return to_r4(date_value(v), out); }
HRESULT WINAPI VarR4FromStr(const OLECHAR *s, LCID lcid, ULONG flags, FLOAT *out)
{
    return to_r4(str_value(s, lcid, flags), out);
}

/* ---- VT_R8 ---- */
HRESULT WINAPI VarR8FromI1(CHAR v, DOUBLE *out) { return to_r8(int_value(v), out); }
HRESULT WINAPI VarR8FromUI1(BYTE v, DOUBLE *out) { return to_r8(uint_value(v), out); }
HRESULT WINAPI VarR8FromI2(SHORT v, DOUBLE *out) { return to_r8(int_value(v), out); }
HRESULT WINAPI VarR8FromUI2(USHORT v, DOUBLE *out) { return to_r8(uint_value(v), out); }
HRESULT WINAPI VarR8FromI4(LONG v, DOUBLE *out) { return to_r8(int_value(v), out); }
HRESULT WINAPI VarR8FromUI4(ULONG v, DOUBLE *out) { return to_r8(uint_value(v), out); }
HRESULT WINAPI VarR8FromI8(LONG64 v, DOUBLE *out) { return to_r8(int_value(v), out); }
HRESULT WINAPI VarR8FromUI8(ULONG64 v, DOUBLE *out) { return to_r8(uint_value(v), out); }
HRESULT WINAPI VarR8FromR4(FLOAT v, DOUBLE *out) { return to_r8(r4_value(v), out); }
HRESULT WINAPI VarR8FromBool(VARIANT_BOOL v, DOUBLE *out) { return to_r8(bool_value(v), out); }
HRESULT WINAPI VarR8FromCy(CY v, DOUBLE *out) { return to_r8(cy_value(v), out); }
HRESULT WINAPI VarR8FromDec(const DECIMAL *v, DOUBLE *out) { return to_r8(dec_value(v), out); }
HRESULT WINAPI VarR8FromDate(DATE v, DOUBLE *out) { return to_r8(date_value(v), out); }
HRESULT WINAPI VarR8FromStr(const OLECHAR *s, LCID lcid, ULONG flags, DOUBLE *out)
{
    return to_r8(str_value(s, lcid, flags), out);
}

/* Rounds half to even at the given number of decimal places.  Scaling by
   an exact power of ten, rounding and dividing back gives the double
   nearest to the rounded decimal for the values a double holds to that
   many places; beyond 2^52 a scaled double has no fraction left. */
HRESULT WINAPI VarR8Round(DOUBLE v, int digits, DOUBLE *out)
{
    if (digits < 0)
        return E_INVALIDARG;
    // 10^22 is the largest power of ten a double holds exactly, so for more places the value is
    // returned unrounded. Infinities and NaN also come back unchanged, with S_OK.
    if (digits > 22 || !isfinite(v)) {
        *out = v;
        return S_OK;
    }
    double scale = 1;
    // Each partial product up to 10^22 is exact, so the loop adds no rounding error.
    for (int i = 0; i < digits; i++)
        scale *= 10;
    // With two places 0.125 scales to 12.5, rounds to the even 12 and gives 0.12. If the product
    // overflows to infinity, the size test on the next line returns v itself.
    double scaled = v * scale;
    *out = fabs(scaled) >= 4503599627370496.0 ? v : rint(scaled) / scale;
    return S_OK;
}
