/* Conversions to VT_DECIMAL: a 96-bit magnitude, a sign and up to 28
   decimal places.  Integers keep scale 0, currency its four places, reals
   their shortest decimal at the type's precision. */
#include "convert/convert.h"

#include "math/number.h"
#include "parse/parse.h"

#include <math.h>

using namespace oa;

namespace {

// Sign and magnitude come separately so that the lowest LONG64, whose magnitude is 2^63, still
// fits. A zero never gets a minus sign, and 64 bits fit the 96 of a DECIMAL, so there is no
// overflow to report.
HRESULT dec_of_int(bool neg, ULONG64 mag, DECIMAL *out)
{
    store_decimal(Number{UInt256::of(mag), 0, neg && mag, false}, out);
    return S_OK;
}

} // namespace

HRESULT oa::to_dec(const Value &v, DECIMAL *out)
{
    switch (v.kind) {
    case Kind::Int:
        return dec_of_int(v.i < 0, magnitude(v.i), out);
    case Kind::UInt:
        return dec_of_int(false, v.u, out);
    // The same test serves as sign and magnitude: a raw 2 gives a negative 1, and 0 gives a plain
    // 0. to_cy differs, as it multiplies the raw value.
    case Kind::Bool:
        /* Every true value is -1, whatever its bits. */
        return dec_of_int(v.b != 0, v.b != 0, out);
    case Kind::R4:
    case Kind::R8:
    case Kind::Date:
        /* An infinity or a NaN has no decimal value. */
        if (!isfinite(v.r))
            return DISP_E_OVERFLOW;
        // Seven digits for a float hide the noise of widening: 0.1f becomes 0.10000000149 as a
        // double but is taken as 0.1 here.
        return dec_of_number(number_of_real(v.r, v.kind == Kind::R4 ? 7 : 15), out);
    case Kind::Cy:
        // No trailing zeros are trimmed, unlike in to_bstr: 1.5 is held as 15000 and handed over
        // with its four places.
        store_decimal(number_of_cy(v.cy), out);
        return S_OK;
    case Kind::Dec:
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        // The Number is complete before the store begins, so out may be the very DECIMAL that
        // v.dec points to.
        store_decimal(number_of(v.dec), out);
        return S_OK;
    case Kind::Str: {
        Number n;
        HRESULT hr = number_of_text(v.s, v.lcid, v.flags, &n);
        return FAILED(hr) ? hr : dec_of_number(n, out);
    }
    case Kind::Disp:
        return through_dispatch(v, [out](const Value &x) { return to_dec(x, out); });
    }
    // Each Kind returns from its own case, so only a value outside the enumeration gets here.
    return DISP_E_TYPEMISMATCH;
}

HRESULT WINAPI VarDecFromI1(CHAR v, DECIMAL *out) { return to_dec(int_value(v), out); }
HRESULT WINAPI VarDecFromI2(SHORT v, DECIMAL *out) { return to_dec(int_value(v), out); }
HRESULT WINAPI VarDecFromI4(LONG v, DECIMAL *out) { return to_dec(int_value(v), out); }
HRESULT WINAPI VarDecFromI8(LONG64 v, DECIMAL *out) { return to_dec(int_value(v), out); }
HRESULT WINAPI VarDecFromUI1(BYTE v, DECIMAL *out) { return to_dec(uint_value(v), out); }
HRESULT WINAPI VarDecFromUI2(USHORT v, DECIMAL *out) { return to_dec(uint_value(v), out); }
HRESULT WINAPI VarDecFromUI4(ULONG v, DECIMAL *out) { return to_dec(uint_value(v), out); }
HRESULT WINAPI VarDecFromUI8(ULONG64 v, DECIMAL *out) { return to_dec(uint_value(v), out); }
HRESULT WINAPI VarDecFromR4(FLOAT v, DECIMAL *out) { return to_dec(r4_value(v), out); }
HRESULT WINAPI VarDecFromR8(DOUBLE v, DECIMAL *out) { return to_dec(real_value(v), out); }
HRESULT WINAPI VarDecFromDate(DATE v, DECIMAL *out) { return to_dec(date_value(v), out); }
HRESULT WINAPI VarDecFromCy(CY v, DECIMAL *out) { return to_dec(cy_value(v), out); }
// VariantChangeTypeEx does not take this route for a VT_BOOL source: it passes the raw value as an
// integer, so a raw 1 gives 1 there and -1 here.
HRESULT WINAPI VarDecFromBool(VARIANT_BOOL v, DECIMAL *out) { return to_dec(bool_value(v), out); }
HRESULT WINAPI VarDecFromStr(const OLECHAR *s, LCID lcid, ULONG flags, DECIMAL *out)
{
    return to_dec(str_value(s, lcid, flags), out);
}
