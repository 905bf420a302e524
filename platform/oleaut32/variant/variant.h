/* What a VARIANT may hold, and how its values are laid out. */
#pragma once

#include <windows.h>
#include <oleauto.h>

static_assert(sizeof(VARIANT) == 16 && sizeof(DECIMAL) == 16 && sizeof(CY) == 8, "automation types");

namespace oa {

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

} // namespace oa
