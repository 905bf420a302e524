/* Subtraction and modulus of two VARIANTs.  Both judge the operand types
   before reading any value (a type that carries a pointer is refused
   without touching it) and write the result only as an output. */
#include "operation/operands.h"

#include "variant/variant.h"

#include <math.h>

namespace {

constexpr unsigned long long bit(VARTYPE vt) { return 1ull << vt; }

/* Operand types with a number. */
constexpr unsigned long long numeric =
    bit(VT_EMPTY) | bit(VT_I2) | bit(VT_I4) | bit(VT_R4) | bit(VT_R8) | bit(VT_CY) | bit(VT_DATE) | bit(VT_BOOL) |
    bit(VT_I1) | bit(VT_UI1) | bit(VT_UI2) | bit(VT_UI4) | bit(VT_I8) | bit(VT_UI8) | bit(VT_INT) | bit(VT_UINT);

// The range test must come first, because shifting by 64 or more is undefined. A type with flag
// bits, such as VT_BYREF | VT_I4, therefore belongs to no set.
bool is(VARTYPE vt, unsigned long long set) { return vt < 64 && (set & bit(vt)); }

using oa::either;

/* ---- subtraction ---- */

/* Integer classes by width: the result of an integer subtraction is the
   wider class, and grows once more when the difference does not fit. */
int integer_rank(VARTYPE vt)
{
    switch (vt) {
    case VT_EMPTY:
    case VT_BOOL:
    case VT_UI1:
    case VT_I2:
        return 1;
    case VT_I8:
    case VT_UI8:
        return 3;
    }
    // VT_I1 and VT_UI2 land here beside the 32-bit types, so a subtraction involving either gives
    // at least VT_I4, unless the other operand is wider.
    return 2;
}

HRESULT subtract_integers(const VARIANT *left, const VARIANT *right, VARIANT *r)
{
    LONG64 a, b, x;
    HRESULT hr;
    if (FAILED(hr = oa::operand_i8(left, &a)) || FAILED(hr = oa::operand_i8(right, &b)))
        return hr;
    // Two bytes stay a byte only without a borrow: 5 - 3 is VT_UI1 2, while 3 - 5 goes on to rank
    // 1 and becomes VT_I2 -2.
    if (left->vt == VT_UI1 && right->vt == VT_UI1 && a >= b) {
        r->vt = VT_UI1;
        r->bVal = (BYTE)(a - b);
        return S_OK;
    }
    int rank = integer_rank(left->vt) > integer_rank(right->vt) ? integer_rank(left->vt) : integer_rank(right->vt);
    if (__builtin_sub_overflow(a, b, &x))
        return DISP_E_OVERFLOW;
    // The type grows one step when the value is out of range: VT_I2 -32768 minus 1 is -32769,
    // stored as VT_I4.
    if (rank == 1 && x >= -32768 && x <= 32767) {
        r->vt = VT_I2;
        r->iVal = (SHORT)x;
    } else if (rank <= 2 && x >= -2147483647 - 1 && x <= 2147483647) {
        r->vt = VT_I4;
        r->lVal = (LONG)x;
    } else if (rank <= 2) {
        // Operands of at most 32 bits differ by far less than 2^53, so the double is exact.
        r->vt = VT_R8;
        r->dblVal = (double)x;
    } else {
        r->vt = VT_I8;
        r->llVal = x;
    }
    return S_OK;
}

HRESULT subtract(const VARIANT *left, const VARIANT *right, VARIANT *r)
{
    VARTYPE l = left->vt, rt = right->vt;
    HRESULT hr;
    // The order of these blocks is the precedence of types: DECIMAL over reals, dates and text,
    // those over currency, and currency over integers. Each later block relies on the earlier
    // types being gone.
    if (either(l, rt, VT_DECIMAL)) {
        DECIMAL a, b;
        if (FAILED(hr = oa::operand_decimal(left, &a)) || FAILED(hr = oa::operand_decimal(right, &b)))
            return hr;
        if (FAILED(hr = oa::decimal_add(&a, &b, true, &r->decVal)))
            return hr;
        // The DECIMAL overlays the whole variant with its reserved word on vt, and decimal_add
        // clears that word, so the type must be set last.
        r->vt = VT_DECIMAL;
        return S_OK;
    }
    bool real = either(l, rt, VT_R4) || either(l, rt, VT_R8) || either(l, rt, VT_DATE) || either(l, rt, VT_BSTR);
    if (real) {
        double a, b;
        if (FAILED(hr = oa::operand_r8(left, &a)) || FAILED(hr = oa::operand_r8(right, &b)))
            return hr;
        double x = a - b;
        // Catches an overflowing difference as well as an infinity or NaN that came in with an
        // operand.
        if (!isfinite(x))
            return DISP_E_OVERFLOW;
        VARTYPE vt = VT_R8;
        // A date less a plain number is still a date, but the difference of two dates is a number
        // of days and stays VT_R8.
        if (either(l, rt, VT_DATE) && l != rt)
            vt = VT_DATE;
        else if ((l == VT_R4 || rt == VT_R4) && integer_rank(l == VT_R4 ? rt : l) == 1 && !either(l, rt, VT_BSTR))
            vt = VT_R4;
        r->vt = vt;
        if (vt == VT_R4)
            r->fltVal = (float)x;
        else
            r->dblVal = x;
        return S_OK;
    }
    if (either(l, rt, VT_CY)) {
        CY a, b;
        for (int i = 0; i < 2; i++) {
            const VARIANT *v = i ? right : left;
            CY &c = i ? b : a;
            if (v->vt == VT_CY)
                c = v->cyVal;
            else {
                // Integers are scaled to ten-thousandths to match currency, so 3 becomes 30000.
                // Large 64-bit values can overflow here before any subtraction.
                LONG64 n;
                if (FAILED(hr = oa::operand_i8(v, &n)))
                    return hr;
                if (__builtin_mul_overflow(n, (LONG64)10000, &c.int64))
                    return DISP_E_OVERFLOW;
            }
        }
        // The builtin stores the wrapped difference even when it reports overflow. That lands in
        // the copy made by binary, which is dropped on failure.
        if (__builtin_sub_overflow(a.int64, b.int64, &r->cyVal.int64))
            return DISP_E_OVERFLOW;
        r->vt = VT_CY;
        return S_OK;
    }
    return subtract_integers(left, right, r);
}

/* ---- modulus ---- */

/* Types whose operands the modulus rejects with a code of their own, and
   all that it knows. */
constexpr unsigned long long rejected =
    bit(VT_ERROR) | bit(VT_VARIANT) | bit(VT_UNKNOWN) | bit(VT_DECIMAL) | bit(VT_RECORD) | bit(VT_DISPATCH);
constexpr unsigned long long listed = numeric | bit(VT_NULL) | bit(VT_BSTR) | rejected;

bool valid(VARTYPE vt) { return is(vt, numeric | bit(VT_NULL) | bit(VT_BSTR)); }

/* The platform's order of judgement for a pair of operand types. */
HRESULT judge_mod(VARTYPE l, VARTYPE r)
{
    // The first matching rule decides, so moving one changes which code a pair gets.
    if ((l == VT_I8 && r == VT_INT) || (l == VT_INT && r == VT_I8))
        return DISP_E_TYPEMISMATCH;
    // Must precede the empty-divisor rule below: valid accepts VT_NULL, so null over empty would
    // otherwise be a division by zero.
    if ((l == VT_EMPTY && (r == VT_NULL || r == VT_CY)) || (l == VT_NULL && r == VT_EMPTY))
        return S_OK;
    if (l == VT_EMPTY && r == VT_RECORD)
        return DISP_E_TYPEMISMATCH;
    // An empty divisor is settled by type alone, so a text on the left is never parsed.
    if (r == VT_EMPTY && valid(l))
        return DISP_E_DIVBYZERO;
    // A bad left type decides whatever the right one is, but a bad right type counts only beside a
    // valid left. An unlisted left type with VT_ERROR on the right thus falls through to
    // DISP_E_BADVARTYPE. The rules below follow the same pattern.
    if (l == VT_ERROR || (r == VT_ERROR && valid(l)))
        return DISP_E_TYPEMISMATCH;
    if (l == VT_NULL && r == VT_NULL)
        return S_OK;
    if (l == VT_VARIANT || (r == VT_VARIANT && valid(l)))
        return DISP_E_TYPEMISMATCH;
    if (l == VT_NULL && r == VT_RECORD)
        return DISP_E_TYPEMISMATCH;
    if (l == VT_NULL && r == VT_DECIMAL)
        return E_INVALIDARG;
    if (l == VT_UNKNOWN || l == VT_DISPATCH || ((r == VT_UNKNOWN || r == VT_DISPATCH) && valid(l)))
        return DISP_E_TYPEMISMATCH;
    // The rejected types have all been dealt with for a null left by now, so what remains gives
    // null.
    if (l == VT_NULL && is(r, listed))
        return S_OK;
    if (l == VT_DECIMAL || (r == VT_DECIMAL && valid(l)))
        return E_INVALIDARG;
    if (l == VT_RECORD || (r == VT_RECORD && valid(l)))
        return DISP_E_TYPEMISMATCH;
    if (!is(l, listed) || !is(r, listed))
        return DISP_E_BADVARTYPE;
    return S_OK;
}

/* Small integers stay small; a 64-bit operand makes the result 64-bit. */
VARTYPE mod_type(VARTYPE l, VARTYPE r)
{
    const unsigned long long small = bit(VT_EMPTY) | bit(VT_BOOL) | bit(VT_UI1) | bit(VT_I2);
    // VT_UI8 also gives a signed result, which can hold it because operand_i8 refuses anything
    // above 2^63 - 1.
    if (either(l, r, VT_I8) || either(l, r, VT_UI8))
        return VT_I8;
    if (l == VT_UI1 && r == VT_UI1)
        return VT_UI1;
    if (is(l, small) && is(r, small))
        return VT_I2;
    // Reals, currency, dates and text end here too unless paired with a 64-bit integer: VT_R8 7.5
    // mod VT_I2 4 rounds to 8 mod 4 and gives VT_I4 0.
    return VT_I4;
}

HRESULT modulus(const VARIANT *left, const VARIANT *right, VARIANT *r)
{
    HRESULT hr = judge_mod(left->vt, right->vt);
    if (FAILED(hr))
        return hr;
    // Comes after the judgement, so null paired with a rejected type still fails.
    if (either(left->vt, right->vt, VT_NULL)) {
        r->vt = VT_NULL;
        return S_OK;
    }
    LONG64 a, b;
    if (FAILED(hr = oa::operand_i8(left, &a)) || FAILED(hr = oa::operand_i8(right, &b)))
        return hr;
    VARTYPE vt = mod_type(left->vt, right->vt);
    // The operands are checked, not the remainder: VT_R8 3000000000 mod 7 overflows although its
    // remainder is small. Being ahead of the zero test, this also decides when both apply.
    if (vt != VT_I8 && (a < -2147483647 - 1 || a > 2147483647 || b < -2147483647 - 1 || b > 2147483647))
        return DISP_E_OVERFLOW;
    if (b == 0)
        return DISP_E_DIVBYZERO;
    // The remainder takes the sign of the left operand, so -7 mod 3 is -1. It is never larger in
    // magnitude than either operand, so it fits vt.
    oa::set_integer(r, vt, b == -1 ? 0 : a % b); /* the most negative value over -1 traps */
    return S_OK;
}

/* Computes into a copy so that the result may be an operand; a failure
   leaves the result empty with its value bits as they were. */
template <class Op> HRESULT binary(LPVARIANT left, LPVARIANT right, LPVARIANT result, Op op)
{
    if (!left || !right || !result)
        return E_INVALIDARG;
    // Starting from the old result means that bits op does not write keep their previous content.
    VARIANT r = *result;
    HRESULT hr = op(left, right, &r);
    if (FAILED(hr)) {
        result->vt = VT_EMPTY;
        return hr;
    }
    *result = r;
    return S_OK;
}

} // namespace

HRESULT STDAPICALLTYPE VarSub(LPVARIANT left, LPVARIANT right, LPVARIANT result)
{
    return binary(left, right, result, [](const VARIANT *l, const VARIANT *r, VARIANT *out) {
        // Both types are judged before the null test, so null minus a VT_UNKNOWN is an error
        // rather than null. The left type's code wins when both are bad.
        HRESULT hr = oa::check_operand(l->vt);
        if (SUCCEEDED(hr))
            hr = oa::check_operand(r->vt);
        if (FAILED(hr))
            return hr;
        if (either(l->vt, r->vt, VT_NULL)) {
            out->vt = VT_NULL;
            return S_OK;
        }
        return subtract(l, r, out);
    });
}

HRESULT STDAPICALLTYPE VarMod(LPVARIANT left, LPVARIANT right, LPVARIANT result)
{
    // No check_operand here, as judge_mod gives codes that depend on the pair of types.
    return binary(left, right, result, modulus);
}
