/* Conversions of array variants: a byte array becomes the BSTR of its
   bytes; an array converts only to an array of its own element type. */
#include "oleaut32.h"

HRESULT oa::change_array_type(VARIANTARG *dst, const VARIANTARG *src, VARTYPE vt)
{
    if ((src->vt & (VT_VECTOR | VT_RESERVED)) || (vt & (VT_VECTOR | VT_RESERVED)))
        return DISP_E_BADVARTYPE;
    if (!(src->vt & VT_ARRAY) || (src->vt & VT_BYREF))
        return DISP_E_TYPEMISMATCH;
    VARIANTARG tmp;
    VariantInit(&tmp);
    if (vt == src->vt) {
        HRESULT hr = VariantCopy(&tmp, src);
        if (FAILED(hr))
            return hr;
    } else if (src->vt == (VT_ARRAY | VT_UI1) && vt == VT_BSTR) {
        SAFEARRAY *sa = src->parray;
        if (!sa || sa->cDims != 1 || !sa->pvData)
            return DISP_E_TYPEMISMATCH;
        tmp.vt = VT_BSTR;
        tmp.bstrVal = SysAllocStringByteLen((LPCSTR)sa->pvData, sa->rgsabound[0].cElements);
        if (!tmp.bstrVal)
            return E_OUTOFMEMORY;
    } else
        return DISP_E_TYPEMISMATCH;
    /* The destination may be the source: clear it only now. */
    HRESULT hr = VariantClear(dst);
    if (FAILED(hr)) {
        VariantClear(&tmp);
        return hr;
    }
    *dst = tmp;
    return S_OK;
}
