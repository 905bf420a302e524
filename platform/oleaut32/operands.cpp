/* Operand values for the VARIANT operations: an integer or a double from
   any scalar variant, and the rounding of DECIMAL values.  Integers are
   taken to the nearest, halves to even, as the platform's conversions do. */
#include "oleaut32.h"

#include <math.h>

namespace {

/* 96-bit magnitude of a DECIMAL, low word first. */
struct Mag {
    ULONG w[3];
};

Mag magnitude(const DECIMAL &d) { return {{d.Lo32, d.Mid32, d.Hi32}}; }

bool is_zero(const Mag &m) { return !m.w[0] && !m.w[1] && !m.w[2]; }

/* m /= 10, returning the remainder. */
unsigned div10(Mag &m)
{
    // The remainder r stays below 10, so cur is less than 10 * 2^32 and each quotient fits back
    // into its 32-bit word.
    unsigned long long r = 0;
    for (int i = 2; i >= 0; i--) {
        unsigned long long cur = r << 32 | m.w[i];
        m.w[i] = (ULONG)(cur / 10);
        r = cur % 10;
    }
    return (unsigned)r;
}

bool increment(Mag &m)
{
    // A word that wraps to zero passes the carry to the next one. False means all three wrapped,
    // which leaves m at zero.
    for (auto &w : m.w)
        if (++w)
            return true;
    return false;
}

/* Drops digits from m until scale reaches target, rounding as told;
   false on overflow of the rounding. */
bool reduce(Mag &m, BYTE sign, int scale, int target, oa::Rounding mode)
{
    bool rest = false;
    unsigned last = 0;
    for (; scale > target; scale--) {
        // last moves into rest before it is overwritten, so rest covers the dropped digits below
        // the final one. Taking 2.5001 to no places drops 1, 0, 0, 5, ending with last = 5 and
        // rest true.
        rest |= last != 0;
        last = div10(m);
    }
    bool up;
    switch (mode) {
    case oa::Rounding::toward_zero:
        up = false;
        break;
    // Rounding towards negative infinity enlarges only negative magnitudes: -1.2 becomes -2, while
    // 1.2 becomes 1.
    case oa::Rounding::down:
        up = (sign & DECIMAL_NEG) && (last || rest);
        break;
    default:
        // The low bit of the already divided magnitude tells whether it is odd: 2.5 leaves 2 and
        // stays, 3.5 leaves 3 and becomes 4.
        up = last > 5 || (last == 5 && (rest || (m.w[0] & 1)));
    }
    return !up || increment(m);
}

bool fits_int64(unsigned long long m, bool negative)
{
    // A negative value may reach magnitude 2^63, one more than a positive one.
    return negative ? m <= 1ull << 63 : m <= ~0ull >> 1;
}

HRESULT from_double(double d, LONG64 *out)
{
    double r = nearbyint(d); /* the default mode rounds halves to even */
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too. The upper bound is strict because 2^63 is itself out of range.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return DISP_E_OVERFLOW;
    *out = (LONG64)r;
    return S_OK;
}

} // namespace

HRESULT oa::round_decimal(const DECIMAL *in, int scale, Rounding mode, DECIMAL *out)
{
    if (in->scale > 28 || (in->sign & ~DECIMAL_NEG))
        return E_INVALIDARG;
    // Working on a copy lets in and out be the same object, and leaves out untouched on failure. A
    // value already within scale places is passed on as it is, without padding.
    DECIMAL d = *in;
    if (d.scale > scale) {
        Mag m = magnitude(d);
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

HRESULT oa::decimal_to_i8(const DECIMAL *d, LONG64 *out)
{
    DECIMAL r;
    HRESULT hr = round_decimal(d, 0, Rounding::half_even, &r);
    if (FAILED(hr))
        return hr;
    unsigned long long m = (unsigned long long)r.Mid32 << 32 | r.Lo32;
    bool negative = r.sign & DECIMAL_NEG;
    // With no places left, a non-zero high word means at least 2^64. The negation below is done
    // unsigned so that magnitude 2^63 yields the lowest LONG64 without signed overflow.
    if (r.Hi32 || !fits_int64(m, negative))
        return DISP_E_OVERFLOW;
    *out = negative ? (LONG64)(0 - m) : (LONG64)m;
    return S_OK;
}

double oa::decimal_to_r8(const DECIMAL *d)
{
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
    // A boolean shares the 16-bit field, so VARIANT_TRUE reads as -1.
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
        // Division truncates and the remainder keeps the sign of the amount, hence two mirrored
        // tests. 25000 gives q = 2, r = 5000 and stays 2; -35000 gives q = -3, r = -5000 and
        // becomes -4.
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
        // Text that comes back as a double still needs the rounding and range check of
        // from_double.
        return n.vt == VT_I8 ? (*out = n.llVal, S_OK) : from_double(n.dblVal, out);
    }
    }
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
    // Taken directly, since operand_i8 refuses values above 2^63 - 1.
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
    LONG64 i;
    HRESULT hr = operand_i8(v, &i);
    if (SUCCEEDED(hr))
        *out = (double)i;
    return hr;
}
