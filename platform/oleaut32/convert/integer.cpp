/* Conversions to the integer types VT_I1 to VT_UI8.  Fractions round half
   to even; a value outside the target's range is DISP_E_OVERFLOW. */
#include "convert/convert.h"

#include "math/number.h"
#include "parse/parse.h"

#include <math.h>

#include <limits>
#include <type_traits>

using namespace oa;

namespace {

/* Stores sign and magnitude if the target holds them. */
template <class T> HRESULT store(bool neg, ULONG64 mag, T *out)
{
    using L = std::numeric_limits<T>;
    // A negative amount that rounded to zero arrives as neg with mag 0 and takes the positive path
    // below, so it stores 0 even in an unsigned target instead of overflowing.
    if (neg && mag) {
        // The negative side reaches one further than the positive: for SHORT a magnitude of 32768
        // passes and 32769 does not. The cast to ULONG64 comes before the + 1, so for LONG64 the
        // sum is 2^63 and no signed addition overflows. Unsigned targets are refused by the first
        // test, before max() + 1 could wrap to 0 for ULONG64.
        if (!L::is_signed || mag > (ULONG64)L::max() + 1)
            return DISP_E_OVERFLOW;
        *out = (T)(0 - mag);
        return S_OK;
    }
    // Compared as ULONG64, so no magnitude is narrowed before it has been tested. On overflow *out
    // keeps what it held.
    if (mag > (ULONG64)L::max())
        return DISP_E_OVERFLOW;
    *out = (T)mag;
    return S_OK;
}

template <class T> HRESULT from_real(double x, T *out)
{
    double r = rint(x); /* the default rounding: half to even */
    // Both limits are 2^64, which a double holds exactly. The test is written as a negated
    // "inside" so that a NaN, for which each comparison is false, also ends as an overflow. It
    // must stay ahead of the cast to ULONG64, which is undefined for a real outside that type's
    // range.
    if (!(r > -18446744073709551616.0 && r < 18446744073709551616.0))
        return DISP_E_OVERFLOW;
    // Taken from the rounded value: -0.5 rounds to negative zero, which is not below 0, and so is
    // stored as a plain 0.
    bool neg = r < 0;
    return store(neg, (ULONG64)(neg ? -r : r), out);
}

// cy counts ten-thousandths, so 25000 is 2.5. Other than negative amounts for LONG64, the rounding
// is done on the integer quotient and remainder, with no floating point involved.
template <class T> HRESULT from_cy(LONG64 cy, T *out)
{
    /* The reference library gives one less than the truncated amount for
       every negative currency amount converted to VT_I8 (-1 gives -2,
       -0.4 gives -1); callers depend on it, so it stays. */
    if constexpr (std::is_same_v<T, LONG64>) {
        // The division truncates toward zero before the 1 is taken off: -10000 gives -1 and then
        // -2, -4000 gives 0 and then -1. The quotient of a LONG64 by 10000 is far inside the
        // range, so this path needs no overflow check. Positive amounts and zero go on to the
        // ordinary rounding.
        if (cy < 0) {
            *out = cy / 10000 - 1;
            return S_OK;
        }
    }
    // Working on the magnitude makes the rounding symmetric about zero; the sign is put back by
    // store.
    ULONG64 m = magnitude(cy), q = m / 10000, r = m % 10000;
    // A remainder of exactly 5000 is a tie and moves only an odd quotient: 25000 has q = 2 and
    // stays 2, 35000 has q = 3 and becomes 4. The increment cannot wrap, since q is at most about
    // 2^63 / 10000.
    if (r > 5000 || (r == 5000 && (q & 1)))
        q++;
    return store(cy < 0, q, out);
}

// Serves both DECIMAL values and texts. n is taken by value because rescale changes it.
template <class T> HRESULT from_number(Number n, T *out)
{
    // Dropping the decimal places comes first, so that they do not count against the size test. A
    // DECIMAL written as 1 with 22 zeros after the point holds 10^22 as its digits, more than 64
    // bits, yet its value is just 1.
    rescale(n, 0);
    // low64 hands on 64 bits only, so a larger magnitude has to be refused here; store could not
    // tell that upper bits were lost.
    if (n.huge || !n.mag.fits(2))
        return DISP_E_OVERFLOW;
    return store(n.neg, n.mag.low64(), out);
}

} // namespace

// Each source kind is reduced to a sign and a 64-bit magnitude and handed to store, which alone
// knows the target's range. Bool, and negative currency for LONG64, write the target directly. out
// must point to writable storage; the conversions above leave it untouched when they fail.
template <class T> HRESULT oa::to_int(const Value &v, T *out)
{
    switch (v.kind) {
    case Kind::Int:
        return store(v.i < 0, magnitude(v.i), out);
    // Kept apart from Int because a ULONG64 of 2^63 or more would read as negative in a signed
    // field.
    case Kind::UInt:
        return store(false, v.u, out);
    // VARIANT_TRUE is -1, so it gives 255 in a BYTE and 65535 in a USHORT. Sent through store, it
    // would overflow in each unsigned type.
    case Kind::Bool:
        /* A VARIANT_BOOL is taken as its bits: no range check, the one-byte
           targets get its low byte, the unsigned ones its sign extension. */
        *out = (T)v.b;
        return S_OK;
    case Kind::R4:
    case Kind::R8:
    // A DATE converts as its day count, with the time of day as the fraction: noon on day 1 is 1.5
    // and gives 2, noon on day 2 is 2.5 and also gives 2.
    case Kind::Date:
        return from_real(v.r, out);
    case Kind::Cy:
        return from_cy(v.cy, out);
    case Kind::Dec:
        // Tested before number_of reads the value, so a malformed DECIMAL is reported as a bad
        // argument and not as an overflow.
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        return from_number(number_of(v.dec), out);
    case Kind::Str: {
        Number n;
        // Text becomes an exact decimal and never passes through a double. "9007199254740993",
        // which is 2^53 + 1, therefore reaches a LONG64 intact, where a double would have turned
        // it into ...992. A parse failure is returned unchanged and n is not used.
        HRESULT hr = number_of_text(v.s, v.lcid, v.flags, &n);
        return FAILED(hr) ? hr : from_number(n, out);
    }
    case Kind::Disp:
        // The lambda runs to_int again on the value the object supplies, so that value gets the
        // same rounding and range rules as a direct source.
        return through_dispatch(v, [out](const Value &x) { return to_int(x, out); });
    }
    // Reached by any kind that has no case above.
    return DISP_E_TYPEMISMATCH;
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here. A new target type needs its own line, placed after the definition.
template HRESULT oa::to_int(const Value &, CHAR *);
template HRESULT oa::to_int(const Value &, BYTE *);
template HRESULT oa::to_int(const Value &, SHORT *);
template HRESULT oa::to_int(const Value &, USHORT *);
template HRESULT oa::to_int(const Value &, LONG *);
template HRESULT oa::to_int(const Value &, ULONG *);
template HRESULT oa::to_int(const Value &, LONG64 *);
template HRESULT oa::to_int(const Value &, ULONG64 *);

/* ---- VT_I1 ---- */
HRESULT WINAPI VarI1FromI2(SHORT v, CHAR *out) { return to_int(int_value(v), out); }
// The wrappers differ only in the function that tags the source. Signed sources must use int_value
// and unsigned ones uint_value, or the sign seen by store would be wrong.
HRESULT WINAPI VarI1FromI4(LONG v, CHAR *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI1FromI8(LONG64 v, CHAR *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI1FromUI1(BYTE v, CHAR *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI1FromUI2(USHORT v, CHAR *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI1FromUI4(ULONG v, CHAR *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI1FromUI8(ULONG64 v, CHAR *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI1FromBool(VARIANT_BOOL v, CHAR *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarI1FromR4(FLOAT v, CHAR *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarI1FromR8(DOUBLE v, CHAR *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarI1FromDate(DATE v, CHAR *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarI1FromCy(CY v, CHAR *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarI1FromDec(const DECIMAL *v, CHAR *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarI1FromStr(const OLECHAR *s, LCID lcid, ULONG flags, CHAR *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_UI1 ---- */
HRESULT WINAPI VarUI1FromI1(CHAR v, BYTE *out) { return to_int(int_value(v), out); }
// A negative source overflows an unsigned target: -1 arrives as neg with magnitude 1.
HRESULT WINAPI VarUI1FromI2(SHORT v, BYTE *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI1FromI4(LONG v, BYTE *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI1FromI8(LONG64 v, BYTE *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI1FromUI2(USHORT v, BYTE *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI1FromUI4(ULONG v, BYTE *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI1FromUI8(ULONG64 v, BYTE *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI1FromBool(VARIANT_BOOL v, BYTE *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarUI1FromR4(FLOAT v, BYTE *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarUI1FromR8(DOUBLE v, BYTE *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarUI1FromDate(DATE v, BYTE *out) { return to_int(date_value(v), out); }
// -0.4 rounds to magnitude 0 and stores 0; -1 overflows.
HRESULT WINAPI VarUI1FromCy(CY v, BYTE *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarUI1FromDec(const DECIMAL *v, BYTE *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarUI1FromStr(const OLECHAR *s, LCID lcid, ULONG flags, BYTE *out)
{
    return to_int(str_value(s, lcid, flags), out);
}
// The one wrapper in this file that takes an object. It carries no conversion flags, only the
// locale.
HRESULT WINAPI VarUI1FromDisp(IDispatch *d, LCID lcid, BYTE *out) { return to_int(disp_value(d, lcid), out); }

/* ---- VT_I2 ---- */
HRESULT WINAPI VarI2FromI1(CHAR v, SHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI2FromI4(LONG v, SHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI2FromI8(LONG64 v, SHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI2FromUI1(BYTE v, SHORT *out) { return to_int(uint_value(v), out); }
// 40000 is reported as an overflow; it does not wrap to a negative SHORT.
HRESULT WINAPI VarI2FromUI2(USHORT v, SHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI2FromUI4(ULONG v, SHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI2FromUI8(ULONG64 v, SHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI2FromBool(VARIANT_BOOL v, SHORT *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarI2FromR4(FLOAT v, SHORT *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarI2FromR8(DOUBLE v, SHORT *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarI2FromDate(DATE v, SHORT *out) { return to_int(date_value(v), out); }
// 32767.5 is a tie on an odd quotient, so it rounds up to 32768 and overflows.
HRESULT WINAPI VarI2FromCy(CY v, SHORT *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarI2FromDec(const DECIMAL *v, SHORT *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarI2FromStr(const OLECHAR *s, LCID lcid, ULONG flags, SHORT *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_UI2 ---- */
HRESULT WINAPI VarUI2FromI1(CHAR v, USHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI2FromI2(SHORT v, USHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI2FromI4(LONG v, USHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI2FromI8(LONG64 v, USHORT *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI2FromUI1(BYTE v, USHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI2FromUI4(ULONG v, USHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI2FromUI8(ULONG64 v, USHORT *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI2FromBool(VARIANT_BOOL v, USHORT *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarUI2FromR4(FLOAT v, USHORT *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarUI2FromR8(DOUBLE v, USHORT *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarUI2FromDate(DATE v, USHORT *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarUI2FromCy(CY v, USHORT *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarUI2FromDec(const DECIMAL *v, USHORT *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarUI2FromStr(const OLECHAR *s, LCID lcid, ULONG flags, USHORT *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_I4 ---- */
HRESULT WINAPI VarI4FromI1(CHAR v, LONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI4FromI2(SHORT v, LONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI4FromI8(LONG64 v, LONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI4FromUI1(BYTE v, LONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI4FromUI2(USHORT v, LONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI4FromUI4(ULONG v, LONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI4FromUI8(ULONG64 v, LONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI4FromBool(VARIANT_BOOL v, LONG *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarI4FromR4(FLOAT v, LONG *out) { return to_int(r4_value(v), out); }
// Ties at the two ends differ: 2147483647.5 rounds to the even 2147483648 and overflows, while
// -2147483648.5 rounds to -2147483648 and fits.
HRESULT WINAPI VarI4FromR8(DOUBLE v, LONG *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarI4FromDate(DATE v, LONG *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarI4FromCy(CY v, LONG *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarI4FromDec(const DECIMAL *v, LONG *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarI4FromStr(const OLECHAR *s, LCID lcid, ULONG flags, LONG *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_UI4 ---- */
HRESULT WINAPI VarUI4FromI1(CHAR v, ULONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI4FromI2(SHORT v, ULONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI4FromI4(LONG v, ULONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI4FromI8(LONG64 v, ULONG *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI4FromUI1(BYTE v, ULONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI4FromUI2(USHORT v, ULONG *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI4FromUI8(ULONG64 v, ULONG *out) { return to_int(uint_value(v), out); }
// TRUE gives 4294967295 here, although VarUI4FromI4 refuses -1.
HRESULT WINAPI VarUI4FromBool(VARIANT_BOOL v, ULONG *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarUI4FromR4(FLOAT v, ULONG *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarUI4FromR8(DOUBLE v, ULONG *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarUI4FromDate(DATE v, ULONG *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarUI4FromCy(CY v, ULONG *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarUI4FromDec(const DECIMAL *v, ULONG *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarUI4FromStr(const OLECHAR *s, LCID lcid, ULONG flags, ULONG *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_I8 ---- */
HRESULT WINAPI VarI8FromI1(CHAR v, LONG64 *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI8FromUI1(BYTE v, LONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI8FromI2(SHORT v, LONG64 *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarI8FromUI2(USHORT v, LONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI8FromUI4(ULONG v, LONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI8FromUI8(ULONG64 v, LONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarI8FromBool(VARIANT_BOOL v, LONG64 *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarI8FromR4(FLOAT v, LONG64 *out) { return to_int(r4_value(v), out); }
// 2^63 passes the limits in from_real and is refused by store; -2^63 is accepted.
HRESULT WINAPI VarI8FromR8(DOUBLE v, LONG64 *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarI8FromDate(DATE v, LONG64 *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarI8FromCy(CY v, LONG64 *out) { return to_int(cy_value(v), out); }
// A DECIMAL of -1 gives -1; only the currency source has the extra step down.
HRESULT WINAPI VarI8FromDec(const DECIMAL *v, LONG64 *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarI8FromStr(const OLECHAR *s, LCID lcid, ULONG flags, LONG64 *out)
{
    return to_int(str_value(s, lcid, flags), out);
}

/* ---- VT_UI8 ---- */
HRESULT WINAPI VarUI8FromI1(CHAR v, ULONG64 *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI8FromUI1(BYTE v, ULONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI8FromI2(SHORT v, ULONG64 *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI8FromUI2(USHORT v, ULONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI8FromUI4(ULONG v, ULONG64 *out) { return to_int(uint_value(v), out); }
HRESULT WINAPI VarUI8FromI8(LONG64 v, ULONG64 *out) { return to_int(int_value(v), out); }
HRESULT WINAPI VarUI8FromBool(VARIANT_BOOL v, ULONG64 *out) { return to_int(bool_value(v), out); }
HRESULT WINAPI VarUI8FromR4(FLOAT v, ULONG64 *out) { return to_int(r4_value(v), out); }
HRESULT WINAPI VarUI8FromR8(DOUBLE v, ULONG64 *out) { return to_int(real_value(v), out); }
HRESULT WINAPI VarUI8FromDate(DATE v, ULONG64 *out) { return to_int(date_value(v), out); }
HRESULT WINAPI VarUI8FromCy(CY v, ULONG64 *out) { return to_int(cy_value(v), out); }
HRESULT WINAPI VarUI8FromDec(const DECIMAL *v, ULONG64 *out) { return to_int(dec_value(v), out); }
HRESULT WINAPI VarUI8FromStr(const OLECHAR *s, LCID lcid, ULONG flags, ULONG64 *out)
{
    // "18446744073709551615" converts exactly; as a double it would round up to 2^64 and be
    // refused.
    return to_int(str_value(s, lcid, flags), out);
}
