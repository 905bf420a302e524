/* VariantChangeTypeEx: a VARIANT converted to another type.  The result is
   built in a temporary, and only then does the destination let go of what
   it held, so that source and destination may be the same VARIANT. */
#include "convert/convert.h"

#include "locale/locale.h"
#include "variant/variant.h"

using namespace oa;

namespace {

/* The flags of VariantChangeTypeEx as the Var<To>From<From> functions
   take them. */
ULONG text_flags(USHORT flags)
{
    ULONG f = 0;
    if (flags & VARIANT_NOUSEROVERRIDE)
        f |= LOCALE_NOUSEROVERRIDE;
    if (flags & VARIANT_LOCALBOOL)
        f |= VAR_LOCALBOOL;
    if (flags & VARIANT_USE_NLS)
        f |= LOCALE_USE_NLS;
    return f;
}

/* The same object behind another interface. */
HRESULT query(IUnknown *object, REFIID iid, VARTYPE vt, VARIANT *res)
{
    res->vt = vt;
    res->punkVal = nullptr;
    return object ? object->QueryInterface(iid, (void **)&res->punkVal) : S_OK;
}

/* The one conversion of an array: a byte array becomes the BSTR of its
   bytes.  (An array converts to its own type as a copy.) */
HRESULT bytes_to_bstr(const VARIANT *src, VARTYPE vt, VARIANT *res)
{
    SAFEARRAY *sa = src->parray;
    if (src->vt != (VT_ARRAY | VT_UI1) || vt != VT_BSTR || !sa || sa->cDims != 1 || !sa->pvData)
        return DISP_E_TYPEMISMATCH;
    res->bstrVal = SysAllocStringByteLen((LPCSTR)sa->pvData, sa->rgsabound[0].cElements);
    if (!res->bstrVal)
        return E_OUTOFMEMORY;
    res->vt = VT_BSTR;
    return S_OK;
}

/* A scalar value converted by the target's core. */
HRESULT convert_value(const Value &v, VARTYPE vt, VARIANT *res)
{
    HRESULT hr;
    switch (vt) {
    case VT_I1:
        hr = to_int(v, &res->cVal);
        break;
    case VT_UI1:
        hr = to_int(v, &res->bVal);
        break;
    case VT_I2:
        hr = to_int(v, &res->iVal);
        break;
    case VT_UI2:
        hr = to_int(v, &res->uiVal);
        break;
    case VT_I4:
    case VT_INT:
        hr = to_int(v, &res->lVal);
        break;
    case VT_UI4:
    case VT_UINT:
        hr = to_int(v, &res->ulVal);
        break;
    case VT_I8:
        hr = to_int(v, &res->llVal);
        break;
    case VT_UI8:
        hr = to_int(v, &res->ullVal);
        break;
    case VT_R4:
        hr = to_r4(v, &res->fltVal);
        break;
    case VT_R8:
        hr = to_r8(v, &res->dblVal);
        break;
    case VT_DATE:
        hr = to_date(v, &res->date);
        break;
    case VT_CY:
        hr = to_cy(v, &res->cyVal);
        break;
    case VT_BOOL:
        hr = to_bool(v, &res->boolVal);
        break;
    case VT_BSTR:
        hr = to_bstr(v, &res->bstrVal);
        break;
    case VT_DECIMAL:
        hr = to_dec(v, &res->decVal);
        break;
    default:
        return DISP_E_TYPEMISMATCH;
    }
    if (SUCCEEDED(hr))
        res->vt = vt; /* last: a DECIMAL's first word is the type */
    return hr;
}

/* The conversion of a by-value source into res (VT_EMPTY on entry). */
HRESULT change(VARIANT *res, const VARIANT *src, LCID lcid, USHORT flags, VARTYPE vt)
{
    VARTYPE from = src->vt;
    if (from == vt)
        return VariantCopy(res, src);
    if ((from | vt) & VT_ARRAY)
        return bytes_to_bstr(src, vt, res);
    switch (from) {
    case VT_NULL:
    case VT_ERROR:
    case VT_RECORD:
        return DISP_E_TYPEMISMATCH;
    case VT_UNKNOWN:
        if (vt == VT_DISPATCH)
            return query(src->punkVal, IID_IDispatch, VT_DISPATCH, res);
        break;
    case VT_DISPATCH:
        if (vt == VT_UNKNOWN)
            return query(src->punkVal, IID_IUnknown, VT_UNKNOWN, res);
        break;
    }
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        res->vt = vt;
        return S_OK;
    case VT_ERROR:
    case VT_VARIANT:
    case VT_RECORD:
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return DISP_E_TYPEMISMATCH;
    }
    if (from == VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    if (from == VT_EMPTY && vt == VT_BSTR) {
        res->bstrVal = SysAllocStringLen(nullptr, 0);
        if (!res->bstrVal)
            return E_OUTOFMEMORY;
        res->vt = VT_BSTR;
        return S_OK;
    }
    Value v;
    HRESULT hr = value_of(src, lcid, text_flags(flags), &v);
    if (FAILED(hr))
        return hr;
    if (from == VT_BOOL) {
        /* A boolean becomes text as a word only when asked, and a DECIMAL
           by its numeric value (VarDecFromBool makes every true -1). */
        bool words = vt == VT_BSTR && (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL));
        if ((vt == VT_BSTR && !words) || vt == VT_DECIMAL)
            v = int_value(src->boolVal);
    }
    /* Texts made from any value follow the locale and flags too. */
    v.lcid = lcid;
    v.flags = text_flags(flags);
    return convert_value(v, vt, res);
}

} // namespace

HRESULT WINAPI VariantChangeTypeEx(VARIANTARG *dst, const VARIANTARG *src, LCID lcid, USHORT flags, VARTYPE vt)
{
    if (!dst || !src)
        return E_INVALIDARG;
    if (!oa::copyable_type(vt) || (vt & VT_BYREF) || !oa::copyable_type(src->vt))
        return DISP_E_BADVARTYPE;
    if (dst != src && !oa::copyable_type(dst->vt))
        return DISP_E_BADVARTYPE;
    lcid = locale_of(lcid);

    /* A reference is converted as the value it points to. */
    VARIANT copy;
    VariantInit(&copy);
    if (src->vt & VT_BYREF) {
        HRESULT hr = VariantCopyInd(&copy, src);
        if (FAILED(hr))
            return hr;
        src = &copy;
    }
    VARIANT res;
    VariantInit(&res);
    HRESULT hr = change(&res, src, lcid, flags, vt);
    VariantClear(&copy);
    if (FAILED(hr)) {
        VariantClear(&res);
        return hr;
    }
    VariantClear(dst);
    *dst = res;
    return S_OK;
}
