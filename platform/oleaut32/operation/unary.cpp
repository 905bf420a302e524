/* Unary VARIANT operations: absolute value, bitwise not, truncation,
   floor, negation and rounding.  A type is judged before any value it
   points to is read; the result is written only on success, so the input
   and the result may be the same variant. */
#include "operation/operands.h"

#include "variant/variant.h"

#include <math.h>

namespace {

// The operations work on a local copy of the input: a switch on the type changes the copy's value
// and, where the result needs another type, its vt, and the copy is stored in the output as the
// last step. VarFix and VarInt share one worker and differ in the rounding mode. Text goes through
// double in every operation but VarNot, which turns it into an integer. A vt with a bit of
// flag_bits set is refused everywhere, though the error code depends on the operation.
constexpr VARTYPE flag_bits = VT_VECTOR | VT_ARRAY | VT_BYREF | VT_RESERVED;

void set_i2(VARIANT *v, SHORT x)
{
    v->vt = VT_I2;
    v->iVal = x;
}

void set_i4(VARIANT *v, LONG x)
{
    v->vt = VT_I4;
    v->lVal = x;
}

void set_r8(VARIANT *v, double x)
{
    v->vt = VT_R8;
    v->dblVal = x;
}

/* A text operand is the double it reads as, and the result a VT_R8. */
template <class F> HRESULT from_text(const VARIANT *in, VARIANT *out, F f)
{
    double d;
    HRESULT hr = oa::operand_r8(in, &d);
    if (FAILED(hr))
        return hr;
    VARIANT r = *in;
    set_r8(&r, f(d));
    *out = r;
    return S_OK;
}

/* Results of integer types that grow to the next wider type when the
   result does not fit (the negation of the most negative value). */
void negate_i2(VARIANT *out, LONG x)
{
    // x arrives already negated and held in a LONG, so 32768, the negation of -32768, is still
    // exact here. It leaves as VT_I4; 32767 and below fit VT_I2.
    if (x == -32768 * -1)
        set_i4(out, x);
    else
        set_i2(out, (SHORT)x);
}

// Unlike negate_i2 this takes the value before negation, because -x would overflow a LONG for the
// most negative one. That value becomes the VT_R8 2147483648.0.
void negate_i4(VARIANT *out, LONG x)
{
    if (x == (LONG)0x80000000)
        set_r8(out, 2147483648.0);
    else
        set_i4(out, -x);
}

/* Types the truncating operations and the negation take. */
bool truncatable(VARTYPE vt)
{
    // VT_EMPTY to VT_DATE are the codes 0 to 7, so the comparison also admits VT_NULL, VT_I2,
    // VT_I4, VT_R4, VT_R8 and VT_CY. A vt with a flag bit is larger than all of these and equals
    // none of the listed codes, so it is turned down too.
    return vt <= VT_DATE || vt == VT_BSTR || vt == VT_BOOL || vt == VT_DECIMAL || vt == VT_UI1 || vt == VT_I8;
}

HRESULT refused(VARTYPE vt)
{
    // Flags are judged first: VT_ERROR alone is a type mismatch, but VT_BYREF | VT_ERROR is a bad
    // type.
    if (vt & flag_bits)
        return DISP_E_BADVARTYPE;
    switch (vt) {
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_UNKNOWN:
    case VT_VARIANT:
    case VT_RECORD:
        return DISP_E_TYPEMISMATCH;
    }
    return DISP_E_BADVARTYPE;
}

/* VarFix and VarInt: round toward zero or down. */
HRESULT truncate(VARIANT *in, VARIANT *out, oa::Rounding mode)
{
    if (!in || !out)
        return E_INVALIDARG;
    if (!truncatable(in->vt))
        return refused(in->vt);
    // The modes differ below zero: -2.5 becomes -3 with floor and -2 with trunc.
    auto cut = [mode](double d) { return mode == oa::Rounding::down ? floor(d) : trunc(d); };
    if (in->vt == VT_BSTR)
        return from_text(in, out, cut);
    // VT_NULL, VT_UI1, VT_I2, VT_I4 and VT_I8 have no case below; they have nothing to cut off and
    // leave as this copy.
    VARIANT r = *in;
    switch (in->vt) {
    case VT_EMPTY:
        set_i2(&r, 0);
        break;
    case VT_BOOL:
        // VARIANT_TRUE is -1, so true becomes the VT_I2 -1, not 1.
        set_i2(&r, in->boolVal);
        break;
    case VT_R4:
        r.fltVal = (float)cut(in->fltVal);
        break;
    case VT_R8:
    case VT_DATE:
        r.dblVal = cut(in->dblVal);
        break;
    case VT_CY:
        if (mode == oa::Rounding::down)
            VarCyInt(in->cyVal, &r.cyVal);
        else
            VarCyFix(in->cyVal, &r.cyVal);
        break;
    case VT_DECIMAL: {
        HRESULT hr = oa::round_decimal(&in->decVal, 0, mode, &r.decVal);
        if (FAILED(hr))
            return hr;
        // A DECIMAL overlays the whole variant and its first word is vt, so the type is set again
        // after decVal has been written.
        r.vt = VT_DECIMAL;
        break;
    }
    }
    *out = r;
    return S_OK;
}

/* Rounds x to the given decimal places, halves to even. */
double round_places(double x, int places)
{
    // nearbyint follows the current floating-point rounding mode, which by default takes halves to
    // even: 2.5 gives 2 and 3.5 gives 4.
    if (places == 0)
        return nearbyint(x);
    // For example 0.125 to two places is scaled to 12.5, rounds to 12 and comes back as 0.12.
    double scale = pow(10.0, places);
    double r = nearbyint(x * scale) / scale;
    // With many places the scale or the product can overflow, and the quotient is then infinite or
    // not a number. Such an x has no digits to lose at that place and is returned as it was.
    return isfinite(r) ? r : x;
}

} // namespace

HRESULT STDAPICALLTYPE VarAbs(LPVARIANT in, LPVARIANT out)
{
    if (!in || !out)
        return E_INVALIDARG;
    // Arrays are tested ahead of the other flags because they get a different code: VT_ARRAY |
    // VT_BYREF is a mismatch, VT_BYREF without VT_ARRAY a bad type.
    if (in->vt & VT_ARRAY)
        return DISP_E_TYPEMISMATCH;
    if (in->vt & flag_bits)
        return DISP_E_BADVARTYPE;
    if (in->vt == VT_BSTR)
        return from_text(in, out, [](double d) { return fabs(d); });
    VARIANT r = *in;
    switch (in->vt) {
    case VT_EMPTY:
        set_i2(&r, 0);
        break;
    case VT_NULL:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
        break;
    case VT_BOOL:
    case VT_I2:
        // boolVal and iVal share storage, so both types are read through iVal. True (-1) becomes
        // the VT_I2 1, and -32768 grows to the VT_I4 32768.
        negate_i2(&r, in->iVal < 0 ? -(LONG)in->iVal : in->iVal);
        break;
    case VT_I1:
        // 128 does not fit a signed byte, so this one value widens to VT_I2; -5 stays a VT_I1 and
        // becomes 5.
        if (in->cVal == -128)
            set_i2(&r, 128);
        else if (in->cVal < 0)
            r.cVal = (CHAR)-in->cVal;
        break;
    case VT_I4:
        if (in->lVal < 0)
            negate_i4(&r, in->lVal);
        break;
    case VT_INT:
        // Handled here and not by negate_i4, which would turn the VT_INT into a VT_I4.
        if (in->intVal == (INT)0x80000000)
            set_r8(&r, 2147483648.0);
        else if (in->intVal < 0)
            r.intVal = -in->intVal;
        break;
    case VT_I8:
        // The most negative 64-bit value has no positive counterpart, and unlike the narrower
        // types it does not grow to another type but fails.
        if (in->llVal == (LONGLONG)(1ull << 63))
            return DISP_E_OVERFLOW;
        if (in->llVal < 0)
            r.llVal = -in->llVal;
        break;
    case VT_R4:
        r.fltVal = fabsf(in->fltVal);
        break;
    case VT_R8:
    case VT_DATE:
        r.dblVal = fabs(in->dblVal);
        break;
    case VT_CY:
        if (FAILED(VarCyAbs(in->cyVal, &r.cyVal)))
            return DISP_E_OVERFLOW;
        break;
    case VT_DECIMAL:
        r.decVal.sign &= ~DECIMAL_NEG;
        r.vt = VT_DECIMAL;
        break;
    // Needs its own case, since refused() would answer DISP_E_TYPEMISMATCH for it.
    case VT_VARIANT:
        return DISP_E_BADVARTYPE;
    default:
        return refused(in->vt);
    }
    *out = r;
    return S_OK;
}

HRESULT STDAPICALLTYPE VarNot(LPVARIANT in, LPVARIANT out)
{
    if (!in || !out)
        return E_INVALIDARG;
    VARTYPE vt = in->vt;
    // Here the code for a flagged type depends on copyable_type: a combination it accepts is a
    // mismatch, another one a bad type.
    if (vt & flag_bits)
        return oa::copyable_type(vt) ? DISP_E_TYPEMISMATCH : DISP_E_BADVARTYPE;
    VARIANT r = *in;
    switch (vt) {
    case VT_EMPTY:
        set_i2(&r, -1);
        break;
    case VT_NULL:
        break;
    case VT_BOOL:
    case VT_I2:
        // The type is kept, so a VT_BOOL of -1 becomes a VT_BOOL of 0 and stays a proper truth
        // value.
        r.iVal = (SHORT)~in->iVal;
        break;
    case VT_UI1:
        r.bVal = (BYTE)~in->bVal;
        break;
    case VT_I1:
        // Widened before the bits are inverted, so 5 gives the VT_I4 -6.
        set_i4(&r, ~(LONG)in->cVal);
        break;
    case VT_UI2:
        set_i4(&r, ~(LONG)in->uiVal);
        break;
    case VT_I4:
    case VT_INT:
    case VT_UI4:
    case VT_UINT:
        // The four types share the same 32 bits, read through lVal, and the result is signed for
        // all of them: a VT_UI4 of 0 gives the VT_I4 -1.
        set_i4(&r, ~in->lVal);
        break;
    case VT_I8:
    case VT_UI8:
        r.llVal = ~in->llVal;
        break;
    case VT_R4:
    case VT_R8:
    case VT_DATE:
    case VT_CY:
    case VT_DECIMAL:
    case VT_BSTR: {
        LONG64 x;
        HRESULT hr = oa::operand_i8(in, &x);
        if (FAILED(hr))
            return hr;
        // The range is checked before the cast to LONG, which would otherwise drop the high bits
        // without an error.
        if (x < -2147483647 - 1 || x > 2147483647)
            return DISP_E_OVERFLOW;
        set_i4(&r, ~(LONG)x);
        break;
    }
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_UNKNOWN:
    case VT_VARIANT:
    case VT_RECORD:
        return DISP_E_TYPEMISMATCH;
    default:
        return DISP_E_BADVARTYPE;
    }
    *out = r;
    return S_OK;
}

HRESULT STDAPICALLTYPE VarFix(LPVARIANT in, LPVARIANT out) { return truncate(in, out, oa::Rounding::toward_zero); }

HRESULT STDAPICALLTYPE VarInt(LPVARIANT in, LPVARIANT out) { return truncate(in, out, oa::Rounding::down); }

HRESULT STDAPICALLTYPE VarNeg(LPVARIANT in, LPVARIANT out)
{
    if (!in || !out)
        return E_INVALIDARG;
    if (!truncatable(in->vt))
        return refused(in->vt);
    if (in->vt == VT_BSTR)
        return from_text(in, out, [](double d) { return -d; });
    VARIANT r = *in;
    switch (in->vt) {
    case VT_EMPTY:
        set_i2(&r, 0);
        break;
    case VT_BOOL:
    case VT_I2:
        // negate_i2 expects the negated value: true (-1) becomes the VT_I2 1.
        negate_i2(&r, -(LONG)in->iVal);
        break;
    case VT_UI1:
        // A byte has no negative values, so the result widens: 200 becomes the VT_I2 -200.
        set_i2(&r, (SHORT)-(LONG)in->bVal);
        break;
    case VT_I4:
        negate_i4(&r, in->lVal);
        break;
    case VT_I8:
        if (in->llVal == (LONGLONG)(1ull << 63))
            return DISP_E_OVERFLOW;
        r.llVal = -in->llVal;
        break;
    case VT_R4:
        r.fltVal = -in->fltVal;
        break;
    case VT_R8:
    case VT_DATE:
        r.dblVal = -in->dblVal;
        break;
    case VT_CY:
        if (FAILED(VarCyNeg(in->cyVal, &r.cyVal)))
            return DISP_E_OVERFLOW;
        break;
    case VT_DECIMAL:
        r.decVal.sign ^= DECIMAL_NEG;
        r.vt = VT_DECIMAL;
        break;
    }
    *out = r;
    return S_OK;
}

HRESULT STDAPICALLTYPE VarRound(LPVARIANT in, int places, LPVARIANT out)
{
    if (!in || !out || places < 0)
        return E_INVALIDARG;
    if (in->vt & flag_bits)
        return DISP_E_BADVARTYPE;
    if (in->vt == VT_BSTR)
        return from_text(in, out, [places](double d) { return round_places(d, places); });
    VARIANT r = *in;
    switch (in->vt) {
    case VT_EMPTY:
        set_i2(&r, 0);
        break;
    case VT_BOOL:
        set_i2(&r, in->boolVal);
        break;
    // Whole numbers have no decimal places to round and keep their type and value, as does null.
    case VT_NULL:
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
        break;
    case VT_R4:
        // Scaling and rounding run in double; the result is narrowed to float once, at the end.
        r.fltVal = (float)round_places(in->fltVal, places);
        break;
    case VT_R8:
    case VT_DATE:
        r.dblVal = round_places(in->dblVal, places);
        break;
    case VT_CY:
        if (FAILED(VarCyRound(in->cyVal, places, &r.cyVal)))
            return DISP_E_OVERFLOW;
        break;
    case VT_DECIMAL: {
        HRESULT hr = oa::round_decimal(&in->decVal, places, oa::Rounding::half_even, &r.decVal);
        if (FAILED(hr))
            return hr;
        r.vt = VT_DECIMAL;
        break;
    }
    default:
        return refused(in->vt);
    }
    *out = r;
    return S_OK;
}
