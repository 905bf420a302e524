/* What the files of oleaut32 share. */
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

#include "wide.h"

static_assert(sizeof(VARIANT) == 16 && sizeof(DECIMAL) == 16 && sizeof(CY) == 8, "automation types");
static_assert(sizeof(SAFEARRAY) == 24 && sizeof(NUMPARSE) == 24 && sizeof(UDATE) == 18, "automation types");

namespace oa {

/* ---- VARIANT life cycle ---- */
/* Whether a VARIANT may hold a value of this type (VariantClear also
   accepts VT_CLSID). */
inline bool copyable_type(VARTYPE vt)
{
    if (vt & (VT_VECTOR | VT_RESERVED))
        return false;
    VARTYPE base = vt & VT_TYPEMASK;
    if (base <= VT_NULL && (vt & (VT_ARRAY | VT_BYREF)))
        return false;
    return base <= VT_DECIMAL || (base >= VT_I1 && base <= VT_UINT) || base == VT_RECORD;
}
/* Bytes a value of this type takes in an array element, and behind a
   by-reference variant; 0 where no array can be made. */
ULONG element_size(VARTYPE vt);

/* ---- locale ---- */
enum class LocaleItem {
    decimal, thousands, currency, negative_sign, am, pm, date_separator, time_separator,
    short_date, time_format, date_order, /* "0" month-day-year, "1" day-month-year, "2" year-month-day */
    day_name, day_abbreviation, month_name, month_abbreviation,
    digits, leading_zero, grouping, negative_order, first_day_of_week,
};
/* Text settings; index selects a day (0 Sunday) or a month (0 January);
   flags may hold LOCALE_NOUSEROVERRIDE.  The text stays until the next
   call for the same item on the thread; it is empty when unknown. */
const OLECHAR *locale_text(LCID lcid, LocaleItem item, int index = 0, ULONG flags = 0);
/* Numeric settings; the first day of the week counts Sunday as 1. */
int locale_number(LCID lcid, LocaleItem item);
/* The locale a conversion reads its texts from: 0 and the neutral locales
   mean the user's. */
LCID locale_of(LCID lcid);

/* ---- dates ---- */
/* The calendar: day numbers count from 30 December 1899. */
LONG days_from_civil(int year, int month, int day);
void civil_from_days(LONG days, int *year, int *month, int *day);

/* The range of a DATE: 1 January 100 to 31 December 9999. */
constexpr double date_min = -657434.0, date_max = 2958465.0;
inline bool date_in_range(double d) { return d > date_min - 1 && d < date_max + 1; }

/* ---- number parsing ---- */
/* The length of text when s starts with it; 0 when it does not, or the
   text is empty. */
inline size_t prefix_length(const OLECHAR *s, const OLECHAR *text)
{
    size_t n = 0;
    for (; text[n]; n++)
        if (s[n] != text[n])
            return 0;
    return n;
}
/* A number from a text with the standard syntax, as VarNumFromParseNum
   makes it for the types of mask (VTBIT_*). */
HRESULT number_from_text(const OLECHAR *text, LCID lcid, ULONG mask, VARIANT *v);

/* ---- operand values ---- */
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
/* Sets an integer type and puts the low bits of x in its member. */
inline void set_integer(VARIANT *v, VARTYPE vt, ULONG64 x)
{
    v->vt = vt;
    switch (vt) {
    case VT_I1:
    case VT_UI1:
        v->bVal = (BYTE)x;
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        v->uiVal = (USHORT)x;
        break;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        v->ulVal = (ULONG)x;
        break;
    default:
        v->ullVal = x;
    }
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

/* ---- formatting ---- */
/* Appends a text; a number in decimal, with leading zeros to width digits. */
void append(std::u16string &out, const OLECHAR *text);
void append_number(std::u16string &out, unsigned value, int width);
/* Whether a format section is a date picture. */
bool is_date_picture(const OLECHAR *s, size_t len);
/* Appends a date formatted with a date picture; first_day 1 (Sunday) to 7,
   0 for the locale's. */
HRESULT format_date(DATE date, const OLECHAR *s, size_t len, int first_day, std::u16string &out);

/* ---- conversions ---- */
/* A source value is first put in one of a few canonical forms (Value);
   each target type has one conversion core that takes any Value, and the
   exported Var<To>From<From> functions only wrap their argument.
   VariantChangeTypeEx uses the same cores. */
enum class Kind : BYTE {
    Int,  /* signed integers, widened */
    UInt, /* unsigned integers, widened */
    R4,   /* a float, widened exactly */
    R8,
    Date,
    Cy,
    Dec,
    Bool,
    Str,  /* text read under lcid and flags */
    Disp, /* an object whose value property is read under lcid */
};

struct Value {
    Kind kind = Kind::Int;
    union {
        LONG64 i;
        ULONG64 u;
        double r;
        LONG64 cy;
        const DECIMAL *dec;
        VARIANT_BOOL b;
        const OLECHAR *s;
        IDispatch *disp;
    };
    LCID lcid = 0;
    ULONG flags = 0;
};

inline Value int_value(LONG64 v)
{
    Value x;
    x.kind = Kind::Int;
    x.i = v;
    return x;
}
inline Value uint_value(ULONG64 v)
{
    Value x;
    x.kind = Kind::UInt;
    x.u = v;
    return x;
}
inline Value real_value(double v, Kind k = Kind::R8)
{
    Value x;
    x.kind = k;
    x.r = v;
    return x;
}
inline Value r4_value(float v) { return real_value(v, Kind::R4); }
inline Value date_value(DATE v) { return real_value(v, Kind::Date); }
inline Value cy_value(CY v)
{
    Value x;
    x.kind = Kind::Cy;
    x.cy = v.int64;
    return x;
}
inline Value dec_value(const DECIMAL *v)
{
    Value x;
    x.kind = Kind::Dec;
    x.dec = v;
    return x;
}
inline Value bool_value(VARIANT_BOOL v)
{
    Value x;
    x.kind = Kind::Bool;
    x.b = v;
    return x;
}
inline Value str_value(const OLECHAR *s, LCID lcid, ULONG flags)
{
    Value x;
    x.kind = Kind::Str;
    x.s = s;
    x.lcid = lcid;
    x.flags = flags;
    return x;
}
inline Value disp_value(IDispatch *d, LCID lcid)
{
    Value x;
    x.kind = Kind::Disp;
    x.disp = d;
    x.lcid = lcid;
    x.flags = 0;
    return x;
}

/* The conversion cores, one per target.  T of to_int is CHAR, BYTE, SHORT,
   USHORT, LONG, ULONG, LONG64 or ULONG64. */
template <class T> HRESULT to_int(const Value &v, T *out);
HRESULT to_r4(const Value &v, FLOAT *out);
HRESULT to_r8(const Value &v, DOUBLE *out);
HRESULT to_date(const Value &v, DATE *out);
HRESULT to_cy(const Value &v, CY *out);
HRESULT to_dec(const Value &v, DECIMAL *out);
HRESULT to_bool(const Value &v, VARIANT_BOOL *out);
HRESULT to_bstr(const Value &v, BSTR *out);

/* An exact decimal number: (-1)^neg * mag / 10^scale.  `huge` marks a
   magnitude beyond every target's range. */
struct Number {
    Wide mag;
    int scale;
    bool neg;
    bool huge;
};

/* A DECIMAL with a scale above 28 or sign bits other than DECIMAL_NEG. */
inline bool dec_invalid(const DECIMAL *d) { return d->scale > 28 || (d->sign & ~DECIMAL_NEG); }

inline Number number_of(const DECIMAL *d)
{
    return {Wide::of96(d->Hi32, d->Mid32, d->Lo32), d->scale, (d->sign & DECIMAL_NEG) != 0, false};
}

inline ULONG64 magnitude(LONG64 v) { return v < 0 ? 0 - (ULONG64)v : (ULONG64)v; }

inline Number number_of_cy(LONG64 cy) { return {Wide::of(magnitude(cy)), 4, cy < 0, false}; }

/* Brings the number to the given scale, rounding half to even. */
inline void rescale(Number &n, int scale)
{
    if (n.scale > scale)
        n.mag.div_pow10_even(n.scale - scale);
    else if (n.scale < scale && !n.mag.mul_pow10(scale - n.scale))
        n.huge = true;
    n.scale = scale;
}

/* The number of a text (DISP_E_TYPEMISMATCH when it is none). */
HRESULT number_of_text(const OLECHAR *s, LCID lcid, ULONG flags, Number *n);
/* The DECIMAL of a number: as many decimal places (at most 28) as the 96
   bits allow, the exact value rounded once. */
HRESULT dec_of_number(Number n, DECIMAL *out);
/* The CY of a number, rounded half to even at four places. */
HRESULT cy_of_number(Number n, CY *out);
/* The decimal text of a number, for the C library's exact parsers. */
void number_text(const Number &n, char *buf);
/* The first significant digits of |d| (at most 17) as text, and the power
   of ten of the first; returns the count. */
int double_digits(double d, int precision, char *digits, int *exponent);
/* The 15 (R8) or 7 (R4) significant digits of a finite real as a number. */
Number number_of_real(double v, int digits);

/* The date and time a text gives (VarDateFromStr). */
HRESULT date_of_text(const OLECHAR *s, LCID lcid, ULONG flags, DATE *out);
/* The words for TRUE and FALSE: English, or with `local` the language's. */
const OLECHAR *bool_word(LCID lcid, bool value, bool local);

/* The value property of an object, as Invoke gives it. */
HRESULT dispatch_value(IDispatch *d, LCID lcid, VARIANT *result);
/* A VARIANT's scalar value as a Value; DISP_E_TYPEMISMATCH when it has none. */
HRESULT value_of(const VARIANT *v, LCID lcid, ULONG flags, Value *out);

/* An object's value property converted by a core; an object that answers
   with another object has no value. */
template <class Core> HRESULT through_dispatch(const Value &v, Core core)
{
    VARIANT result;
    HRESULT hr = dispatch_value(v.disp, v.lcid, &result);
    if (FAILED(hr))
        return hr;
    Value inner;
    hr = value_of(&result, v.lcid, v.flags, &inner);
    if (SUCCEEDED(hr))
        hr = inner.kind == Kind::Disp ? DISP_E_TYPEMISMATCH : core(inner);
    VariantClear(&result);
    return hr;
}

} // namespace oa
