/* Conversions to VT_DATE: a number of days, kept exactly, inside the range
   from 1 January 100 to 31 December 9999. */
#include "convert/convert.h"

#include "date/date.h"
#include "parse/parse.h"

using namespace oa;

namespace {

// The caller's DATE is written only after the range test has passed, so an overflow leaves it
// unchanged.
HRESULT check_date(double d, DATE *out)
{
    if (!date_in_range(d))
        return DISP_E_OVERFLOW;
    *out = d;
    return S_OK;
}

} // namespace

HRESULT oa::to_date(const Value &v, DATE *out)
{
    switch (v.kind) {
    case Kind::Str:
        // Text goes straight to the date parser and does not pass through check_date.
        return date_of_text(v.s, v.lcid, v.flags, out);
    case Kind::Disp:
        return through_dispatch(v, [out](const Value &x) { return to_date(x, out); });
    // A Kind::Date source takes this path too, so even a DATE is checked for range. The fraction
    // is the time of day: 2.5 is noon on 1 January 1900.
    default: {
        /* Every number is a count of days. */
        DOUBLE d;
        HRESULT hr = to_r8(v, &d);
        // An error from to_r8 is passed on as it is; DISP_E_OVERFLOW from check_date is for a
        // number that converted but lies outside the calendar range.
        return FAILED(hr) ? hr : check_date(d, out);
    }
    }
}

HRESULT WINAPI VarDateFromI1(CHAR v, DATE *out) { return to_date(int_value(v), out); }
HRESULT WINAPI VarDateFromUI1(BYTE v, DATE *out) { return to_date(uint_value(v), out); }
HRESULT WINAPI VarDateFromI2(SHORT v, DATE *out) { return to_date(int_value(v), out); }
HRESULT WINAPI VarDateFromUI2(USHORT v, DATE *out) { return to_date(uint_value(v), out); }
HRESULT WINAPI VarDateFromI4(LONG v, DATE *out) { return to_date(int_value(v), out); }
HRESULT WINAPI VarDateFromUI4(ULONG v, DATE *out) { return to_date(uint_value(v), out); }
HRESULT WINAPI VarDateFromI8(LONG64 v, DATE *out) { return to_date(int_value(v), out); }
HRESULT WINAPI VarDateFromUI8(ULONG64 v, DATE *out) { return to_date(uint_value(v), out); }
HRESULT WINAPI VarDateFromR4(FLOAT v, DATE *out) { return to_date(r4_value(v), out); }
HRESULT WINAPI VarDateFromR8(DOUBLE v, DATE *out) { return to_date(real_value(v), out); }
HRESULT WINAPI VarDateFromBool(VARIANT_BOOL v, DATE *out) { return to_date(bool_value(v), out); }
HRESULT WINAPI VarDateFromCy(CY v, DATE *out) { return to_date(cy_value(v), out); }
HRESULT WINAPI VarDateFromDec(const DECIMAL *v, DATE *out) { return to_date(dec_value(v), out); }
// Of these wrappers only this one carries a locale and flags; the others leave both at 0 in the
// Value.
HRESULT WINAPI VarDateFromStr(const OLECHAR *s, LCID lcid, ULONG flags, DATE *out)
{
    return to_date(str_value(s, lcid, flags), out);
}
