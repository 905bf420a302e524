/* Currency arithmetic on the scaled 64-bit integer: exact results at four
   decimal places, DISP_E_OVERFLOW when they leave the type. */
#include "math/number.h"

#include <stdint.h>

using namespace oa;

namespace {

/* The exact product of two 64-bit integers, divided by 10^pow10 with
   halves to even. */
HRESULT product(LONG64 a, LONG64 b, int pow10, CY *out)
{
    UInt256 p = UInt256::mul(UInt256::of(magnitude(a)), UInt256::of(magnitude(b)));
    return cy_of_number(Number{p, 4 + pow10, (a < 0) != (b < 0), false}, out);
}

} // namespace

HRESULT WINAPI VarCyAdd(CY left, CY right, CY *out)
{
    LONG64 sum;
    if (__builtin_add_overflow(left.int64, right.int64, &sum))
        return DISP_E_OVERFLOW;
    out->int64 = sum;
    return S_OK;
}

HRESULT WINAPI VarCySub(CY left, CY right, CY *out)
{
    LONG64 diff;
    if (__builtin_sub_overflow(left.int64, right.int64, &diff))
        return DISP_E_OVERFLOW;
    out->int64 = diff;
    return S_OK;
}

/* Both factors carry the scale, so the product is divided by it once. */
HRESULT WINAPI VarCyMul(CY left, CY right, CY *out) { return product(left.int64, right.int64, 4, out); }

HRESULT WINAPI VarCyMulI4(CY left, LONG right, CY *out) { return product(left.int64, right, 0, out); }

HRESULT WINAPI VarCyMulI8(CY left, LONG64 right, CY *out) { return product(left.int64, right, 0, out); }

HRESULT WINAPI VarCyAbs(CY in, CY *out)
{
    if (in.int64 == INT64_MIN)
        return DISP_E_OVERFLOW;
    out->int64 = in.int64 < 0 ? -in.int64 : in.int64;
    return S_OK;
}

HRESULT WINAPI VarCyNeg(CY in, CY *out)
{
    if (in.int64 == INT64_MIN)
        return DISP_E_OVERFLOW;
    out->int64 = -in.int64;
    return S_OK;
}

/* Toward zero. */
HRESULT WINAPI VarCyFix(CY in, CY *out)
{
    out->int64 = in.int64 / 10000 * 10000;
    return S_OK;
}

/* Toward minus infinity. */
HRESULT WINAPI VarCyInt(CY in, CY *out)
{
    LONG64 q = in.int64 / 10000;
    if (in.int64 % 10000 < 0)
        q--;
    out->int64 = q * 10000;
    return S_OK;
}

/* Halves to even at the given number of decimal places; a CY has four. */
HRESULT WINAPI VarCyRound(CY in, int decimals, CY *out)
{
    if (decimals < 0)
        return E_INVALIDARG;
    if (decimals >= 4) {
        *out = in;
        return S_OK;
    }
    Number n = number_of_cy(in.int64);
    rescale(n, decimals);
    return cy_of_number(n, out);
}

HRESULT WINAPI VarCyCmp(CY left, CY right)
{
    return left.int64 < right.int64 ? VARCMP_LT : left.int64 > right.int64 ? VARCMP_GT : VARCMP_EQ;
}

/* The double is compared as the currency amount it converts to. */
HRESULT WINAPI VarCyCmpR8(CY left, double right)
{
    CY r;
    HRESULT hr = VarCyFromR8(right, &r);
    return FAILED(hr) ? hr : VarCyCmp(left, r);
}
