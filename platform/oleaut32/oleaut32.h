/* What the files of oleaut32 share. */
#pragma once

#include <windows.h>
#include <oleauto.h>

static_assert(sizeof(VARIANT) == 16 && sizeof(DECIMAL) == 16 && sizeof(CY) == 8, "automation types");
static_assert(sizeof(SAFEARRAY) == 24 && sizeof(NUMPARSE) == 24 && sizeof(UDATE) == 18, "automation types");
