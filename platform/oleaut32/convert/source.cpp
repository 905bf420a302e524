/* The sources of a conversion that are not plain values: a VARIANT's
   contents and an object's value property. */
#include "convert/convert.h"

using namespace oa;

// On success the caller owns what is in result and has to clear it.
HRESULT oa::dispatch_value(IDispatch *d, LCID lcid, VARIANT *result)
{
    if (!d)
        return E_INVALIDARG;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    // The old contents of result are overwritten without being freed, so the caller must not pass
    // a VARIANT that still owns something.
    VariantInit(result);
    HRESULT hr = d->Invoke(DISPID_VALUE, IID_NULL, lcid, DISPATCH_PROPERTYGET, &none, result, nullptr, nullptr);
    if (FAILED(hr))
        VariantInit(result); /* whatever the object left there is not ours */
    return hr;
}

// The type is matched as a whole, so a VARIANT with VT_BYREF or VT_ARRAY set, or VT_NULL, matches
// no case and gives DISP_E_TYPEMISMATCH with *out untouched. v itself must not be null.
HRESULT oa::value_of(const VARIANT *v, LCID lcid, ULONG flags, Value *out)
{
    switch (v->vt) {
    // An empty VARIANT converts as the integer 0, unlike VT_NULL.
    case VT_EMPTY:
        *out = int_value(0);
        return S_OK;
    case VT_I1:
        *out = int_value(v->cVal);
        return S_OK;
    case VT_I2:
        *out = int_value(v->iVal);
        return S_OK;
    case VT_I4:
    // VT_INT is 32 bits wide, so it shares lVal with VT_I4, as VT_UINT shares ulVal with VT_UI4.
    case VT_INT:
        *out = int_value(v->lVal);
        return S_OK;
    case VT_I8:
        *out = int_value(v->llVal);
        return S_OK;
    case VT_UI1:
        *out = uint_value(v->bVal);
        return S_OK;
    case VT_UI2:
        *out = uint_value(v->uiVal);
        return S_OK;
    case VT_UI4:
    case VT_UINT:
        *out = uint_value(v->ulVal);
        return S_OK;
    case VT_UI8:
        *out = uint_value(v->ullVal);
        return S_OK;
    case VT_R4:
        *out = r4_value(v->fltVal);
        return S_OK;
    case VT_R8:
        *out = real_value(v->dblVal);
        return S_OK;
    case VT_DATE:
        *out = date_value(v->date);
        return S_OK;
    case VT_CY:
        *out = cy_value(v->cyVal);
        return S_OK;
    case VT_DECIMAL:
        *out = dec_value(&v->decVal);
        return S_OK;
    case VT_BOOL:
        *out = bool_value(v->boolVal);
        return S_OK;
    case VT_BSTR:
        /* A null BSTR is the empty text. */
        *out = str_value(v->bstrVal ? v->bstrVal : u"", lcid, flags);
        return S_OK;
    case VT_DISPATCH:
        *out = disp_value(v->pdispVal, lcid);
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}
