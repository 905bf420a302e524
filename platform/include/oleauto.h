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
WINOLEAUTAPI_T(BSTR) SysAllocString(const OLECHAR *);
WINOLEAUTAPI_T(BSTR) SysAllocStringLen(const OLECHAR *, UINT);
WINOLEAUTAPI_T(BSTR) SysAllocStringByteLen(LPCSTR, UINT);
WINOLEAUTAPI_T(INT) SysReAllocString(BSTR *, const OLECHAR *);
WINOLEAUTAPI_T(int) SysReAllocStringLen(BSTR *, const OLECHAR *, UINT);
WINOLEAUTAPI_T(void) SysFreeString(BSTR);
WINOLEAUTAPI_T(UINT) SysStringLen(BSTR);
WINOLEAUTAPI_T(UINT) SysStringByteLen(BSTR);

/* ---- VARIANT life cycle ---- */

/* ---- SAFEARRAY ---- */

/* ---- number parsing ---- */

/* ---- dates ---- */

/* ---- conversions ---- */

/* ---- formatting ---- */

/* ---- arithmetic and logic ---- */

#endif
