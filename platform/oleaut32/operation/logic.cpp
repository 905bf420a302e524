/* Bitwise exclusive-or and equivalence of two VARIANTs.  Operands are
   taken as integers; the result type follows the operand types (VT_BOOL
   for two booleans, VT_UI1 for two bytes, VT_I2 for small integers, VT_I8
   when one is 64-bit, VT_I4 otherwise), and a null operand gives null.
   These run in tight loops, so the type checks come first and cost a few
   instructions; nothing allocates. */
#include "operation/operands.h"

#include "variant/variant.h"

namespace {

using oa::either;

/* The result type, or VT_EMPTY when the pair has none. */
VARTYPE result_type(VARTYPE l, VARTYPE r)
{
    if (either(l, r, VT_EMPTY)) {
        if (l == r || either(l, r, VT_I2) || either(l, r, VT_UI1) || either(l, r, VT_BOOL))
            return VT_I2;
        if (either(l, r, VT_NULL))
            return VT_NULL;
        return either(l, r, VT_I8) ? VT_I8 : VT_I4;
    }
    if (either(l, r, VT_NULL))
        return VT_NULL;
    if (either(l, r, VT_UI1)) {
        if (l == r)
            return VT_UI1;
        if (either(l, r, VT_I2) || either(l, r, VT_BOOL))
            return VT_I2;
        return either(l, r, VT_I8) ? VT_I8 : VT_I4;
    }
    if (either(l, r, VT_I2)) {
        if (l == r || either(l, r, VT_BOOL))
            return VT_I2;
        return either(l, r, VT_I8) ? VT_I8 : VT_I4;
    }
    if (l == VT_BOOL && r == VT_BOOL)
        return VT_BOOL;
    if (either(l, r, VT_I8))
        return either(l, r, VT_INT) ? VT_EMPTY : VT_I8;
    return VT_I4;
}

bool fits(LONG64 x, VARTYPE vt)
{
    switch (vt) {
    case VT_I2:
    case VT_BOOL:
        return x >= -32768 && x <= 32767;
    case VT_UI1:
        return x >= 0 && x <= 255;
    case VT_I4:
        return x >= -2147483647 - 1 && x <= 2147483647;
    }
    return true;
}

/* The result of two operands whose types have passed the operand test.  Out
   of line, so that the refusal of a type, the commonest outcome of a sweep,
   takes no global address (a call in position-independent code). */
template <class Op> [[gnu::noinline]] HRESULT combine_values(LPVARIANT left, LPVARIANT right, LPVARIANT result, Op op)
{
    VARTYPE vt = result_type(left->vt, right->vt);
    if (vt == VT_EMPTY)
        return DISP_E_TYPEMISMATCH;
    if (vt == VT_NULL) {
        result->vt = VT_NULL;
        return S_OK;
    }
    LONG64 a, b;
    HRESULT hr;
    if (FAILED(hr = oa::operand_i8(left, &a)) || FAILED(hr = oa::operand_i8(right, &b)))
        return hr;
    if (!fits(a, vt) || !fits(b, vt))
        return DISP_E_OVERFLOW;
    oa::set_integer(result, vt, op(a, b));
    return S_OK;
}

template <class Op> HRESULT combine(LPVARIANT left, LPVARIANT right, LPVARIANT result, Op op)
{
    if (!left || !right || !result)
        return E_INVALIDARG;
    HRESULT hr = oa::check_operand(left->vt);
    if (SUCCEEDED(hr))
        hr = oa::check_operand(right->vt);
    if (FAILED(hr))
        return hr;
    return combine_values(left, right, result, op);
}

} // namespace

HRESULT STDAPICALLTYPE VarXor(LPVARIANT left, LPVARIANT right, LPVARIANT result)
{
    return combine(left, right, result, [](LONG64 a, LONG64 b) { return a ^ b; });
}

HRESULT STDAPICALLTYPE VarEqv(LPVARIANT left, LPVARIANT right, LPVARIANT result)
{
    return combine(left, right, result, [](LONG64 a, LONG64 b) { return ~(a ^ b); });
}
