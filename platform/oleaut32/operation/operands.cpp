/* Operand values for the VARIANT operations: an integer or a double from
   any scalar variant, and the rounding of DECIMAL values.  Integers are
   taken to the nearest, halves to even, as the platform's conversions do. */
#include "operation/operands.h"

#include "math/number.h"
#include "math/uint256.h"
#include "parse/parse.h"

#include <math.h>

namespace {

using oa::UInt256;

/* The 96-bit magnitude of a DECIMAL; a result is one while it fits three
   words. */
UInt256 mag_of(const DECIMAL &d) { return UInt256::of96(d.Hi32, d.Mid32, d.Lo32); }

/* Drops digits from m until scale reaches target, rounding as told;
   false on overflow of the rounding. */
bool reduce(UInt256 &m, BYTE sign, int scale, int target, oa::Rounding mode)
{
    bool rest = false;
    unsigned last = 0;
    for (; scale > target; scale--) {
        // The previous digit is folded into rest first, so rest never includes the final dropped
        // digit, which alone decides whether a half is possible.
        rest |= last != 0;
        last = m.div_small(10);
    }
    bool up;
    switch (mode) {
    case oa::Rounding::toward_zero:
        up = false;
        break;
    case oa::Rounding::down:
        // Any non-zero dropped digit pushes a negative value away from zero: -1.01 to no places is
        // -2.
        up = (sign & DECIMAL_NEG) && (last || rest);
        break;
    default:
        // An exact half goes by the parity of what is left: 0.5 becomes 0 and 1.5 becomes 2, but
        // 0.51 has rest set and becomes 1.
        up = last > 5 || (last == 5 && (rest || (m.w[0] & 1)));
    }
    if (up)
        m.add_small(1);
    // The wide type has room for the increment beyond 96 bits, so overflow is tested afterwards
    // instead of being caught as a carry.
    return m.fits(3);
}

/* m *= 10; false on overflow, leaving m unchanged. */
bool mul10(UInt256 &m)
{
    UInt256 r = m;
    // A 96-bit value times ten needs at most 100 bits, so the product is complete when its size is
    // tested.
    r.mul_small(10);
    if (!r.fits(3))
        return false;
    m = r;
    return true;
}

bool fits_int64(unsigned long long m, bool negative)
{
    // Magnitude 2^63 exists only as a negative LONG64, hence the two limits.
    return negative ? m <= 1ull << 63 : m <= ~0ull >> 1;
}

HRESULT from_double(double d, LONG64 *out)
{
    double r = nearbyint(d); /* the default mode rounds halves to even */
    // A NaN fails both comparisons and so is refused by the negation. Without this test the cast
    // of an out-of-range double would be undefined.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return DISP_E_OVERFLOW;
    *out = (LONG64)r;
    return S_OK;
}

} // namespace

HRESULT oa::round_decimal(const DECIMAL *in, int scale, Rounding mode, DECIMAL *out)
{
    // Refuses a scale beyond the DECIMAL limit or stray sign bits before any digit is touched.
    if (in->scale > 28 || (in->sign & ~DECIMAL_NEG))
        return E_INVALIDARG;
    DECIMAL d = *in;
    if (d.scale > scale) {
        UInt256 m = mag_of(d);
        if (!reduce(m, d.sign, d.scale, scale, mode))
            return DISP_E_OVERFLOW;
        d.Lo32 = m.w[0];
        d.Mid32 = m.w[1];
        d.Hi32 = m.w[2];
        d.scale = (BYTE)scale;
    }
    *out = d;
    return S_OK;
}

HRESULT oa::decimal_add(const DECIMAL *a, const DECIMAL *b, bool subtract, DECIMAL *out)
{
    if (a->scale > 28 || b->scale > 28 || (a->sign & ~DECIMAL_NEG) || (b->sign & ~DECIMAL_NEG))
        return E_INVALIDARG;
    UInt256 x = mag_of(*a), y = mag_of(*b);
    int sx = a->scale, sy = b->scale;
    // Subtraction just flips the sign of b; from here on the work is adding two signed magnitudes.
    bool nx = a->sign & DECIMAL_NEG, ny = ((b->sign & DECIMAL_NEG) != 0) != subtract;
    /* Bring both to one scale: widen the one with fewer places, or, where
       that overflows, round the other. */
    while (sx < sy) {
        // For 1.5 and 0.25, x goes from 15 to 150 and sx from 1 to 2, matching y = 25. Each turn
        // moves one scale a step towards the other, so the loop ends. The sign passed to reduce is
        // 0 because half_even does not look at it.
        if (mul10(x))
            sx++;
        else if (!reduce(y, 0, sy, sy - 1, Rounding::half_even))
            return DISP_E_OVERFLOW;
        else
            sy--;
    }
    // Runs only if the loop above did not, since that one ends with equal scales.
    while (sy < sx) {
        if (mul10(y))
            sy++;
        else if (!reduce(x, 0, sx, sx - 1, Rounding::half_even))
            return DISP_E_OVERFLOW;
        else
            sx--;
    }
    UInt256 r;
    bool negative;
    if (nx == ny) {
        r = x;
        // The sum is formed before each test. If it needs more than 96 bits, both operands give up
        // one decimal place and are added afresh, until the sum fits or no places are left.
        while (r.add(y), !r.fits(3)) {
            if (sx == 0)
                return DISP_E_OVERFLOW;
            // Both scales are equal here, so sx serves for both, and sy is not read again. Neither
            // call can overflow, as a tenth of a 96-bit magnitude has room for the increment.
            reduce(x, 0, sx, sx - 1, Rounding::half_even);
            reduce(y, 0, sx, sx - 1, Rounding::half_even);
            sx--;
            r = x;
        }
        negative = nx;
    } else if (x.cmp(y) >= 0) {
        r = x;
        r.sub(y);
        negative = nx;
    } else {
        // The smaller magnitude is always taken from the larger, which also gives the sign: 5 - 8
        // has y larger and ny true, so the result is -3.
        r = y;
        r.sub(x);
        negative = ny;
    }
    // The output is written only from here on, so it may be one of the inputs and is left alone on
    // failure.
    out->wReserved = 0;
    out->Lo32 = r.w[0];
    out->Mid32 = r.w[1];
    out->Hi32 = r.w[2];
    // Trailing zeros are kept: 1.50 - 0.50 gives 100 at scale 2.
    out->scale = (BYTE)sx;
    // A zero result never carries a sign, even from two negative operands.
    out->sign = negative && !r.zero() ? DECIMAL_NEG : 0;
    return S_OK;
}

static HRESULT decimal_to_i8(const DECIMAL *d, LONG64 *out)
{
    DECIMAL r;
    HRESULT hr = oa::round_decimal(d, 0, oa::Rounding::half_even, &r);
    if (FAILED(hr))
        return hr;
    unsigned long long m = (unsigned long long)r.Mid32 << 32 | r.Lo32;
    bool negative = r.sign & DECIMAL_NEG;
    // Rounding has removed all places, so a set high word puts the value beyond 64 bits. Negating
    // the unsigned m keeps the lowest LONG64 well defined.
    if (r.Hi32 || !fits_int64(m, negative))
        return DISP_E_OVERFLOW;
    *out = negative ? (LONG64)(0 - m) : (LONG64)m;
    return S_OK;
}

static double decimal_to_r8(const DECIMAL *d)
{
    // Builds the value from the high word down. Magnitudes wider than 53 bits are rounded to what
    // a double can hold.
    double v = ((double)d->Hi32 * 4294967296.0 + d->Mid32) * 4294967296.0 + d->Lo32;
    v /= pow(10.0, d->scale);
    return d->sign & DECIMAL_NEG ? -v : v;
}

HRESULT oa::operand_i8(const VARIANT *v, LONG64 *out)
{
    switch (v->vt) {
    case VT_EMPTY:
        *out = 0;
        return S_OK;
    // VARIANT_TRUE is -1 in the shared 16-bit field, so true counts as -1 in arithmetic.
    case VT_BOOL:
    case VT_I2:
        *out = v->iVal;
        return S_OK;
    case VT_I1:
        *out = v->cVal;
        return S_OK;
    case VT_UI1:
        *out = v->bVal;
        return S_OK;
    case VT_UI2:
        *out = v->uiVal;
        return S_OK;
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
        *out = v->lVal;
        return S_OK;
    case VT_UI4:
    case VT_UINT:
        *out = v->ulVal;
        return S_OK;
    case VT_I8:
        *out = v->llVal;
        return S_OK;
    case VT_UI8:
        if (v->ullVal > ~0ull >> 1)
            return DISP_E_OVERFLOW;
        *out = (LONG64)v->ullVal;
        return S_OK;
    case VT_R4:
        return from_double(v->fltVal, out);
    case VT_R8:
    case VT_DATE:
        return from_double(v->dblVal, out);
    case VT_CY: {
        /* Ten-thousandths to units, halves to even. */
        LONG64 q = v->cyVal.int64 / 10000, r = v->cyVal.int64 % 10000;
        // The remainder has the sign of the amount, so a negative one steps away from zero with
        // q--: -15000 gives q = -1, r = -5000 and becomes -2.
        if (r > 5000 || (r == 5000 && (q & 1)))
            q++;
        else if (r < -5000 || (r == -5000 && (q & 1)))
            q--;
        *out = q;
        return S_OK;
    }
    case VT_DECIMAL:
        return decimal_to_i8(&v->decVal, out);
    case VT_BSTR: {
        VARIANT n;
        HRESULT hr = number_from_text(v->bstrVal, LOCALE_USER_DEFAULT, VTBIT_I8 | VTBIT_R8, &n);
        if (FAILED(hr))
            return hr;
        return n.vt == VT_I8 ? (*out = n.llVal, S_OK) : from_double(n.dblVal, out);
    }
    }
    // VT_NULL, object types and types with flag bits all end here, with out unwritten.
    return DISP_E_TYPEMISMATCH;
}

HRESULT oa::operand_r8(const VARIANT *v, double *out)
{
    switch (v->vt) {
    case VT_R4:
        *out = v->fltVal;
        return S_OK;
    case VT_R8:
    case VT_DATE:
        *out = v->dblVal;
        return S_OK;
    case VT_CY:
        *out = (double)v->cyVal.int64 / 10000.0;
        return S_OK;
    case VT_DECIMAL:
        *out = decimal_to_r8(&v->decVal);
        return S_OK;
    case VT_UI8:
        *out = (double)v->ullVal;
        return S_OK;
    case VT_BSTR: {
        VARIANT n;
        HRESULT hr = number_from_text(v->bstrVal, LOCALE_USER_DEFAULT, VTBIT_R8, &n);
        if (SUCCEEDED(hr))
            *out = n.dblVal;
        return hr;
    }
    }
    // The remaining integer types, booleans and empty go through the integer path, which also
    // supplies the error for types without a value.
    LONG64 i;
    HRESULT hr = operand_i8(v, &i);
    if (SUCCEEDED(hr))
        *out = (double)i;
    return hr;
}

HRESULT oa::operand_decimal(const VARIANT *v, DECIMAL *out)
{
    // Zeroed so that the integer and currency paths need to set only the low 64 bits, the sign
    // and, for currency, the scale.
    DECIMAL d = {};
    switch (v->vt) {
    case VT_DECIMAL:
        *out = v->decVal;
        // Inside a variant this word holds vt, so the copy would otherwise carry the type along.
        out->wReserved = 0;
        return S_OK;
    case VT_CY: {
        LONGLONG c = v->cyVal.int64;
        // Unsigned negation also covers the lowest 64-bit value. An amount of -1.5 is stored as
        // -15000 and becomes magnitude 15000, negative, scale 4, with no rounding.
        d.Lo64 = c < 0 ? 0 - (unsigned long long)c : (unsigned long long)c;
        d.sign = c < 0 ? DECIMAL_NEG : 0;
        d.scale = 4;
        *out = d;
        return S_OK;
    }
    case VT_R4:
    case VT_R8:
    case VT_DATE:
    case VT_BSTR: {
        VARIANT n;
        HRESULT hr;
        if (v->vt == VT_BSTR)
            hr = number_from_text(v->bstrVal, LOCALE_USER_DEFAULT, VTBIT_DECIMAL, &n);
        else {
            double x = v->vt == VT_R4 ? v->fltVal : v->dblVal;
            // An infinity or NaN has no decimal digits to convert.
            if (!isfinite(x))
                return DISP_E_OVERFLOW;
            char text[24];
            int e, count = double_digits(x, v->vt == VT_R4 ? 7 : 15, text, &e);
            NUMPARSE np = {};
            // VarNumFromParseNum takes digit values 0 to 9, not characters.
            BYTE digits[24];
            for (int i = 0; i < count; i++)
                digits[i] = (BYTE)(text[i] - '0');
            // At least one digit stays, so zero is still passed as a single 0.
            while (count > 1 && digits[count - 1] == 0)
                count--;
            np.cDig = count;
            // e is the power of ten of the first digit, while nPwr10 is that of the last one kept.
            // For 12.5 the digits 1, 2, 5 with e = 1 give -1, that is 125 * 10^-1; for 1500 the
            // digits 1, 5 with e = 3 give 2.
            np.nPwr10 = e - (count - 1);
            np.dwOutFlags = x < 0 ? NUMPRS_NEG : 0;
            hr = VarNumFromParseNum(&np, digits, VTBIT_DECIMAL, &n);
        }
        if (SUCCEEDED(hr))
            *out = n.decVal, out->wReserved = 0;
        return hr;
    }
    }
    LONG64 i;
    HRESULT hr = operand_i8(v, &i);
    if (FAILED(hr))
        return hr;
    // Integers keep scale 0, and the magnitude is taken unsigned so that the lowest LONG64 becomes
    // 2^63.
    d.Lo64 = i < 0 ? 0 - (unsigned long long)i : (unsigned long long)i;
    d.sign = i < 0 ? DECIMAL_NEG : 0;
    *out = d;
    return S_OK;
}
