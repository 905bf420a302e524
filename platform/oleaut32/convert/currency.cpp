/* Conversions to VT_CY: the amount times 10000 in a signed 64-bit integer,
   rounded half to even at the fourth decimal place. */
#include "convert/convert.h"

#include "math/number.h"
#include "parse/parse.h"

#include <math.h>

using namespace oa;

namespace {

/* The largest whole amount; beyond it the product leaves 64 bits. */
constexpr ULONG64 max_units = 922337203685477ULL;

HRESULT cy_of_units(bool neg, ULONG64 units, CY *out)
{
    if (units > max_units)
        return DISP_E_OVERFLOW;
    out->int64 = (LONG64)(units * 10000);
    if (neg)
        out->int64 = -out->int64;
    return S_OK;
}

/* The exact product of the double and 10000, rounded half to even: the
   double is an integer mantissa times a power of two, so the product needs
   no more than 53 + 14 bits before the shift. */
HRESULT cy_of_real(double x, CY *out)
{
    if (!isfinite(x))
        return DISP_E_OVERFLOW;
    int e;
    double f = frexp(fabs(x), &e);
    Number n{UInt256::of((ULONG64)ldexp(f, 53)), 4, x < 0, false};
    n.mag.mul_small(10000);
    e -= 53;
    if (e > 0) {
        if (e > 64 || !n.mag.shl(e))
            return DISP_E_OVERFLOW;
    } else {
        n.mag.shr_even(-e);
    }
    return cy_of_number(n, out);
}

} // namespace

HRESULT oa::to_cy(const Value &v, CY *out)
{
    switch (v.kind) {
    case Kind::Int:
        return cy_of_units(v.i < 0, magnitude(v.i), out);
    case Kind::UInt:
        return cy_of_units(false, v.u, out);
    case Kind::Bool:
        out->int64 = (LONG64)v.b * 10000;
        return S_OK;
    case Kind::R4:
    case Kind::R8:
    case Kind::Date:
        return cy_of_real(v.r, out);
    case Kind::Cy:
        out->int64 = v.cy;
        return S_OK;
    case Kind::Dec:
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        return cy_of_number(number_of(v.dec), out);
    case Kind::Str: {
        Number n;
        HRESULT hr = number_of_text(v.s, v.lcid, v.flags, &n);
        return FAILED(hr) ? hr : cy_of_number(n, out);
    }
    case Kind::Disp:
        return through_dispatch(v, [out](const Value &x) { return to_cy(x, out); });
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT WINAPI VarCyFromI1(CHAR v, CY *out) { return to_cy(int_value(v), out); }
HRESULT WINAPI VarCyFromUI1(BYTE v, CY *out) { return to_cy(uint_value(v), out); }
HRESULT WINAPI VarCyFromI2(SHORT v, CY *out) { return to_cy(int_value(v), out); }
HRESULT WINAPI VarCyFromUI2(USHORT v, CY *out) { return to_cy(uint_value(v), out); }
HRESULT WINAPI VarCyFromI4(LONG v, CY *out) { return to_cy(int_value(v), out); }
HRESULT WINAPI VarCyFromUI4(ULONG v, CY *out) { return to_cy(uint_value(v), out); }
HRESULT WINAPI VarCyFromI8(LONG64 v, CY *out) { return to_cy(int_value(v), out); }
HRESULT WINAPI VarCyFromUI8(ULONG64 v, CY *out) { return to_cy(uint_value(v), out); }
HRESULT WINAPI VarCyFromR4(FLOAT v, CY *out) { return to_cy(r4_value(v), out); }
HRESULT WINAPI VarCyFromR8(DOUBLE v, CY *out) { return to_cy(real_value(v), out); }
HRESULT WINAPI VarCyFromBool(VARIANT_BOOL v, CY *out) { return to_cy(bool_value(v), out); }
HRESULT WINAPI VarCyFromDec(const DECIMAL *v, CY *out) { return to_cy(dec_value(v), out); }
HRESULT WINAPI VarCyFromDate(DATE v, CY *out) { return to_cy(date_value(v), out); }
