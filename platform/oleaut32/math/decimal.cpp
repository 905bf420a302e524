/* Decimal arithmetic on the 96-bit magnitude with its sign and scale.
   Sums are exact at the larger scale of the operands; a sum too large for
   96 bits gives up decimal places, and at scale 0 overflows. */
#include "math/number.h"

using namespace oa;

namespace {

/* Both operands at the larger scale; the magnitudes then compare and add
   as integers. */
void align(Number &a, Number &b)
{
    if (a.scale < b.scale)
        rescale(a, b.scale);
    else if (b.scale < a.scale)
        rescale(b, a.scale);
}

} // namespace

/* Only the DECIMAL_NEG bit changes: other sign bits are kept as they are. */
HRESULT WINAPI VarDecAbs(const DECIMAL *in, DECIMAL *out)
{
    if (!in || !out)
        return E_INVALIDARG;
    *out = *in;
    out->sign &= ~DECIMAL_NEG;
    return S_OK;
}

HRESULT WINAPI VarDecNeg(const DECIMAL *in, DECIMAL *out)
{
    if (!in || !out)
        return E_INVALIDARG;
    *out = *in;
    out->sign ^= DECIMAL_NEG;
    return S_OK;
}

/* Operands of equal magnitude and opposite signs give a zero with the
   sign of the right operand: 1 + -1 is a negative zero, -1 + 1 a positive
   one. */
HRESULT WINAPI VarDecAdd(const DECIMAL *left, const DECIMAL *right, DECIMAL *out)
{
    if (!left || !right || !out)
        return E_INVALIDARG;
    if (dec_invalid(left) || dec_invalid(right))
        return E_INVALIDARG;
    Number a = number_of(left), b = number_of(right);
    align(a, b);
    Number sum = a;
    if (a.neg == b.neg) {
        sum.mag.add(b.mag);
    } else if (a.mag.cmp(b.mag) > 0) {
        sum.mag.sub(b.mag);
    } else {
        sum = b;
        sum.mag.sub(a.mag);
    }
    return dec_of_number(sum, out);
}

HRESULT WINAPI VarDecSub(const DECIMAL *left, const DECIMAL *right, DECIMAL *out)
{
    if (!right)
        return E_INVALIDARG;
    DECIMAL negated;
    VarDecNeg(right, &negated);
    return VarDecAdd(left, &negated, out);
}

/* Zeros compare equal whatever their signs. */
HRESULT WINAPI VarDecCmp(const DECIMAL *left, const DECIMAL *right)
{
    if (!left || !right || dec_invalid(left) || dec_invalid(right))
        return E_INVALIDARG;
    Number a = number_of(left), b = number_of(right);
    align(a, b);
    bool an = a.neg && !a.mag.zero(), bn = b.neg && !b.mag.zero();
    if (an != bn)
        return an ? VARCMP_LT : VARCMP_GT;
    int c = a.mag.cmp(b.mag);
    if (an)
        c = -c;
    return c < 0 ? VARCMP_LT : c > 0 ? VARCMP_GT : VARCMP_EQ;
}
