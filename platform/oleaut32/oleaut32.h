/* What the files of oleaut32 share. */
#pragma once

#include <windows.h>
#include <oleauto.h>

static_assert(sizeof(VARIANT) == 16 && sizeof(DECIMAL) == 16 && sizeof(CY) == 8, "automation types");
static_assert(sizeof(SAFEARRAY) == 24 && sizeof(NUMPARSE) == 24 && sizeof(UDATE) == 18, "automation types");

namespace oa {

/* ---- VARIANT life cycle ---- */
/* Whether VariantClear accepts a variant of this type (and so VariantCopy
   a destination of it). */
bool clearable_type(VARTYPE vt);

/* ---- SAFEARRAY ---- */
/* VariantChangeTypeEx where the source or the target is an array: the
   byte array to BSTR conversion and copies between equal array types. */
HRESULT change_array_type(VARIANTARG *dst, const VARIANTARG *src, VARTYPE vt);

} // namespace oa
