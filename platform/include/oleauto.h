/* OLE Automation functions.  Sections follow the library's areas. */
#ifndef VORQ_OLEAUTO_H
#define VORQ_OLEAUTO_H

#include <oaidl.h>
#include <winnls.h>

#define WINOLEAUTAPI VORQ_EXTERN_C DECLSPEC_EXPORT HRESULT STDAPICALLTYPE
#define WINOLEAUTAPI_T(type) VORQ_EXTERN_C DECLSPEC_EXPORT type STDAPICALLTYPE

typedef struct {
    SYSTEMTIME st;
    USHORT wDayOfYear;
} UDATE;

typedef struct {
    INT cDig;
    ULONG dwInFlags;
    ULONG dwOutFlags;
    INT cchUsed;
    INT nBaseShift;
    INT nPwr10;
} NUMPARSE;

/* ---- BSTR ---- */

/* ---- VARIANT life cycle ---- */

/* ---- SAFEARRAY ---- */

/* ---- number parsing ---- */

/* ---- dates ---- */

/* ---- conversions ---- */

/* ---- formatting ---- */

/* ---- arithmetic and logic ---- */

#endif
