/* What the conversion files share: the canonical source values and one
   conversion core per target type. */
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace oa {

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
