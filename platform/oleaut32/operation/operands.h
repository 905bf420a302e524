/* The operands of the VARIANT operations: which types have a value, and
   that value as an integer, a double or a DECIMAL. */
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace oa {

constexpr ULONG64 type_bit(VARTYPE vt) { return 1ull << vt; }
inline bool either(VARTYPE l, VARTYPE r, VARTYPE vt) { return l == vt || r == vt; }
/* An operand type of the binary operations: S_OK for one with a value,
   DISP_E_TYPEMISMATCH for one that holds none, DISP_E_BADVARTYPE for the
   rest.  Inline, as the operations run in tight loops. */
inline HRESULT check_operand(VARTYPE vt)
{
    constexpr ULONG64 valued = type_bit(VT_EMPTY) | type_bit(VT_NULL) | type_bit(VT_I2) | type_bit(VT_I4) |
                               type_bit(VT_R4) | type_bit(VT_R8) | type_bit(VT_CY) | type_bit(VT_DATE) |
                               type_bit(VT_BSTR) | type_bit(VT_BOOL) | type_bit(VT_DECIMAL) | type_bit(VT_I1) |
                               type_bit(VT_UI1) | type_bit(VT_UI2) | type_bit(VT_UI4) | type_bit(VT_I8) |
                               type_bit(VT_UI8) | type_bit(VT_INT) | type_bit(VT_UINT);
    constexpr ULONG64 valueless = type_bit(VT_DISPATCH) | type_bit(VT_ERROR) | type_bit(VT_VARIANT) |
                                  type_bit(VT_UNKNOWN) | type_bit(VT_RECORD);
    if (vt < 64 && (valued & type_bit(vt)))
        return S_OK;
    if (vt < 64 && (valueless & type_bit(vt)))
        return DISP_E_TYPEMISMATCH;
    return DISP_E_BADVARTYPE;
}

enum class Rounding { half_even, toward_zero, down };
/* A DECIMAL with at most scale decimal places. */
HRESULT round_decimal(const DECIMAL *in, int scale, Rounding mode, DECIMAL *out);
/* a + b, or a - b, exact where 96 bits and 28 places hold it. */
HRESULT decimal_add(const DECIMAL *a, const DECIMAL *b, bool subtract, DECIMAL *out);
/* The value of a scalar variant (no flag bits) as an integer, rounded
   halves to even, or as a double; DISP_E_TYPEMISMATCH for what has none. */
HRESULT operand_i8(const VARIANT *v, LONG64 *out);
HRESULT operand_r8(const VARIANT *v, double *out);
HRESULT operand_decimal(const VARIANT *v, DECIMAL *out);

} // namespace oa
