/* VARIANT life cycle: init, clear, copy, copy with dereference.  Every
   type is checked before anything it points to is touched, so a variant
   with a type the library refuses never has its value read. */
#include "variant/variant.h"

#include <string.h>

/* Whether VariantClear accepts a variant of this type (and so VariantCopy
   a destination of it): what a VARIANT may hold, and VT_CLSID, whose value
   has no defined owner and so is never copied. */
static bool clearable_type(VARTYPE vt)
{
    return oa::copyable_type(vt) || ((vt & VT_TYPEMASK) == VT_CLSID && !(vt & (VT_VECTOR | VT_RESERVED)));
}

void STDAPICALLTYPE VariantInit(VARIANTARG *v)
{
    if (v)
        v->vt = VT_EMPTY;
}

/* Frees what a variant owns; the value bits are left as they are. */
static void release_value(VARIANTARG *v)
{
    if (v->vt & VT_BYREF)
        return;
    if (v->vt & VT_ARRAY) {
        if (v->parray)
            SafeArrayDestroy(v->parray);
        return;
    }
    switch (v->vt) {
    case VT_BSTR:
        SysFreeString(v->bstrVal);
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (v->punkVal)
            v->punkVal->Release();
        break;
    case VT_RECORD:
        if (v->pRecInfo) {
            v->pRecInfo->RecordDestroy(v->pvRecord);
            v->pRecInfo->Release();
        }
        break;
    }
}

HRESULT STDAPICALLTYPE VariantClear(VARIANTARG *v)
{
    if (!v)
        return E_INVALIDARG;
    if (!clearable_type(v->vt))
        return DISP_E_BADVARTYPE;
    release_value(v);
    v->vt = VT_EMPTY;
    return S_OK;
}

/* Makes in dst (raw storage) an owned copy of the value of src, whose type
   has been checked. */
static HRESULT copy_value(VARIANTARG *dst, const VARIANTARG *src)
{
    *dst = *src;
    if (src->vt & VT_BYREF)
        return S_OK;
    if (src->vt & VT_ARRAY) {
        if (!src->parray)
            return S_OK;
        return SafeArrayCopy(src->parray, &dst->parray);
    }
    switch (src->vt) {
    case VT_BSTR:
        if (src->bstrVal) {
            dst->bstrVal = SysAllocStringByteLen((LPCSTR)src->bstrVal, SysStringByteLen(src->bstrVal));
            if (!dst->bstrVal)
                return E_OUTOFMEMORY;
        }
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (src->punkVal)
            src->punkVal->AddRef();
        break;
    case VT_RECORD:
        if (src->pRecInfo) {
            HRESULT hr = src->pRecInfo->RecordCreateCopy(src->pvRecord, &dst->pvRecord);
            if (FAILED(hr))
                return hr;
            src->pRecInfo->AddRef();
        }
        break;
    }
    return S_OK;
}

/* Replaces dst, whose type has been checked, by the owned value in tmp. */
static void replace(VARIANTARG *dst, const VARIANTARG *tmp)
{
    release_value(dst);
    *dst = *tmp;
}

HRESULT STDAPICALLTYPE VariantCopy(VARIANTARG *dst, const VARIANTARG *src)
{
    if (!dst || !src)
        return E_INVALIDARG;
    if (!oa::copyable_type(src->vt))
        return DISP_E_BADVARTYPE;
    if (dst == src)
        return S_OK;
    if (!clearable_type(dst->vt))
        return DISP_E_BADVARTYPE;
    VARIANTARG tmp;
    HRESULT hr = copy_value(&tmp, src);
    if (FAILED(hr))
        return hr;
    replace(dst, &tmp);
    return S_OK;
}

/* Types a by-reference source may point to; arrays of anything. */
static bool dereferenceable_type(VARTYPE vt)
{
    if (vt & (VT_VECTOR | VT_RESERVED))
        return false;
    if (vt & VT_ARRAY)
        return true;
    VARTYPE base = vt & VT_TYPEMASK;
    return (base >= VT_I2 && base <= VT_DECIMAL) || (base >= VT_I1 && base <= VT_UINT);
}

/* Copies what the by-reference src points to into dst (raw storage). */
static HRESULT copy_referenced(VARIANTARG *dst, const VARIANTARG *src)
{
    VARTYPE vt = src->vt & ~VT_BYREF;
    if (!dereferenceable_type(src->vt))
        return E_INVALIDARG;
    if (!src->byref)
        return E_INVALIDARG;
    memset(dst, 0, sizeof *dst);
    if (vt & VT_ARRAY) {
        dst->vt = vt;
        return *src->pparray ? SafeArrayCopy(*src->pparray, &dst->parray) : S_OK;
    }
    switch (vt) {
    case VT_VARIANT: {
        const VARIANT *inner = src->pvarVal;
        if (inner->vt == (VT_BYREF | VT_VARIANT))
            return E_INVALIDARG;
        if (inner->vt & VT_BYREF)
            return copy_referenced(dst, inner);
        if (!oa::copyable_type(inner->vt))
            return DISP_E_BADVARTYPE;
        return copy_value(dst, inner);
    }
    case VT_DECIMAL:
        /* The DECIMAL's reserved word overlays the type field. */
        dst->decVal = *src->pdecVal;
        dst->vt = VT_DECIMAL;
        return S_OK;
    case VT_BSTR:
        dst->vt = VT_BSTR;
        if (*src->pbstrVal) {
            dst->bstrVal = SysAllocStringByteLen((LPCSTR)*src->pbstrVal, SysStringByteLen(*src->pbstrVal));
            if (!dst->bstrVal)
                return E_OUTOFMEMORY;
        }
        return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        dst->vt = vt;
        dst->punkVal = *src->ppunkVal;
        if (dst->punkVal)
            dst->punkVal->AddRef();
        return S_OK;
    }
    dst->vt = vt;
    memcpy(&dst->llVal, src->byref, oa::element_size(vt));
    return S_OK;
}

HRESULT STDAPICALLTYPE VariantCopyInd(VARIANT *dst, const VARIANTARG *src)
{
    if (!dst || !src)
        return E_INVALIDARG;
    if (!(src->vt & VT_BYREF))
        return VariantCopy(dst, src);
    if (!dereferenceable_type(src->vt))
        return E_INVALIDARG;
    if (dst != src && !clearable_type(dst->vt))
        return DISP_E_BADVARTYPE;
    VARIANTARG tmp;
    HRESULT hr = copy_referenced(&tmp, src);
    if (FAILED(hr))
        return hr;
    /* A by-reference source owns nothing, so overwriting it is enough. */
    if (dst == src)
        *dst = tmp;
    else
        replace(dst, &tmp);
    return S_OK;
}
