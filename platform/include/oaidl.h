/* Automation data types and interfaces: VARIANT, SAFEARRAY, IDispatch,
   ITypeInfo, IRecordInfo. */
#ifndef VORQ_OAIDL_H
#define VORQ_OAIDL_H

#include <unknwn.h>

interface IDispatch;
interface ITypeInfo;
interface ITypeLib;
interface IRecordInfo;
typedef IDispatch *LPDISPATCH;
typedef ITypeInfo *LPTYPEINFO;
typedef IRecordInfo *LPRECORDINFO;

inline const IID IID_IDispatch = DEFINE_GUID_VALUE(0x00020400, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_ITypeInfo = DEFINE_GUID_VALUE(0x00020401, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_ITypeLib = DEFINE_GUID_VALUE(0x00020402, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_IEnumVARIANT = DEFINE_GUID_VALUE(0x00020404, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_IRecordInfo = DEFINE_GUID_VALUE(0x0000002f, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);

typedef struct tagSAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
} SAFEARRAYBOUND, *LPSAFEARRAYBOUND;

typedef struct tagSAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    PVOID pvData;
    SAFEARRAYBOUND rgsabound[1];
} SAFEARRAY, *LPSAFEARRAY;

#define FADF_AUTO 0x0001
#define FADF_STATIC 0x0002
#define FADF_EMBEDDED 0x0004
#define FADF_FIXEDSIZE 0x0010
#define FADF_RECORD 0x0020
#define FADF_HAVEIID 0x0040
#define FADF_HAVEVARTYPE 0x0080
#define FADF_BSTR 0x0100
#define FADF_UNKNOWN 0x0200
#define FADF_DISPATCH 0x0400
#define FADF_VARIANT 0x0800
#define FADF_RESERVED 0xf008

typedef struct tagVARIANT VARIANT, *LPVARIANT, VARIANTARG, *LPVARIANTARG;

struct tagVARIANT {
    union {
        struct {
            VARTYPE vt;
            WORD wReserved1;
            WORD wReserved2;
            WORD wReserved3;
            union {
                LONGLONG llVal;
                LONG lVal;
                BYTE bVal;
                SHORT iVal;
                FLOAT fltVal;
                DOUBLE dblVal;
                VARIANT_BOOL boolVal;
                SCODE scode;
                CY cyVal;
                DATE date;
                BSTR bstrVal;
                IUnknown *punkVal;
                IDispatch *pdispVal;
                SAFEARRAY *parray;
                BYTE *pbVal;
                SHORT *piVal;
                LONG *plVal;
                LONGLONG *pllVal;
                FLOAT *pfltVal;
                DOUBLE *pdblVal;
                VARIANT_BOOL *pboolVal;
                SCODE *pscode;
                CY *pcyVal;
                DATE *pdate;
                BSTR *pbstrVal;
                IUnknown **ppunkVal;
                IDispatch **ppdispVal;
                SAFEARRAY **pparray;
                VARIANT *pvarVal;
                PVOID byref;
                CHAR cVal;
                USHORT uiVal;
                ULONG ulVal;
                ULONGLONG ullVal;
                INT intVal;
                UINT uintVal;
                DECIMAL *pdecVal;
                CHAR *pcVal;
                USHORT *puiVal;
                ULONG *pulVal;
                ULONGLONG *pullVal;
                INT *pintVal;
                UINT *puintVal;
                struct {
                    PVOID pvRecord;
                    IRecordInfo *pRecInfo;
                };
            };
        };
        DECIMAL decVal;
    };
};

#define V_VT(v) ((v)->vt)
#define V_ISBYREF(v) (V_VT(v) & VT_BYREF)
#define V_ISARRAY(v) (V_VT(v) & VT_ARRAY)
#define V_ISVECTOR(v) (V_VT(v) & VT_VECTOR)
#define V_NONE(v) V_I2(v)
#define V_UI1(v) ((v)->bVal)
#define V_UI1REF(v) ((v)->pbVal)
#define V_I2(v) ((v)->iVal)
#define V_I2REF(v) ((v)->piVal)
#define V_I4(v) ((v)->lVal)
#define V_I4REF(v) ((v)->plVal)
#define V_I8(v) ((v)->llVal)
#define V_I8REF(v) ((v)->pllVal)
#define V_R4(v) ((v)->fltVal)
#define V_R4REF(v) ((v)->pfltVal)
#define V_R8(v) ((v)->dblVal)
#define V_R8REF(v) ((v)->pdblVal)
#define V_I1(v) ((v)->cVal)
#define V_I1REF(v) ((v)->pcVal)
#define V_UI2(v) ((v)->uiVal)
#define V_UI2REF(v) ((v)->puiVal)
#define V_UI4(v) ((v)->ulVal)
#define V_UI4REF(v) ((v)->pulVal)
#define V_UI8(v) ((v)->ullVal)
#define V_UI8REF(v) ((v)->pullVal)
#define V_INT(v) ((v)->intVal)
#define V_INTREF(v) ((v)->pintVal)
#define V_UINT(v) ((v)->uintVal)
#define V_UINTREF(v) ((v)->puintVal)
#define V_CY(v) ((v)->cyVal)
#define V_CYREF(v) ((v)->pcyVal)
#define V_DATE(v) ((v)->date)
#define V_DATEREF(v) ((v)->pdate)
#define V_BSTR(v) ((v)->bstrVal)
#define V_BSTRREF(v) ((v)->pbstrVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_DISPATCHREF(v) ((v)->ppdispVal)
#define V_ERROR(v) ((v)->scode)
#define V_ERRORREF(v) ((v)->pscode)
#define V_BOOL(v) ((v)->boolVal)
#define V_BOOLREF(v) ((v)->pboolVal)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_UNKNOWNREF(v) ((v)->ppunkVal)
#define V_VARIANTREF(v) ((v)->pvarVal)
#define V_ARRAY(v) ((v)->parray)
#define V_ARRAYREF(v) ((v)->pparray)
#define V_BYREF(v) ((v)->byref)
#define V_DECIMAL(v) ((v)->decVal)
#define V_DECIMALREF(v) ((v)->pdecVal)
#define V_RECORD(v) ((v)->pvRecord)
#define V_RECORDINFO(v) ((v)->pRecInfo)

typedef LONG DISPID;
typedef DISPID MEMBERID;
typedef DWORD HREFTYPE;
#define DISPID_UNKNOWN (-1)
#define DISPID_VALUE 0
#define DISPID_PROPERTYPUT (-3)
#define DISPID_NEWENUM (-4)
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4
#define DISPATCH_PROPERTYPUTREF 0x8

typedef struct tagDISPPARAMS {
    VARIANTARG *rgvarg;
    DISPID *rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
} DISPPARAMS;

typedef struct tagEXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    PVOID pvReserved;
    HRESULT (STDMETHODCALLTYPE *pfnDeferredFillIn)(struct tagEXCEPINFO *);
    SCODE scode;
} EXCEPINFO, *LPEXCEPINFO;

interface IDispatch : public IUnknown {
    STDMETHOD(GetTypeInfoCount)(UINT *count) PURE;
    STDMETHOD(GetTypeInfo)(UINT index, LCID lcid, ITypeInfo **info) PURE;
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR *names, UINT count, LCID lcid, DISPID *ids) PURE;
    STDMETHOD(Invoke)(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS *params, VARIANT *result,
                      EXCEPINFO *excepinfo, UINT *arg_err) PURE;
};

/* ITypeInfo is passed around but never called by the tests; its slots are
   those of the platform up to the last one. */
interface ITypeInfo : public IUnknown {
    STDMETHOD(GetTypeAttr)(void **attr) PURE;
    STDMETHOD(GetTypeComp)(void **comp) PURE;
    STDMETHOD(GetFuncDesc)(UINT index, void **desc) PURE;
    STDMETHOD(GetVarDesc)(UINT index, void **desc) PURE;
    STDMETHOD(GetNames)(MEMBERID id, BSTR *names, UINT max, UINT *count) PURE;
    STDMETHOD(GetRefTypeOfImplType)(UINT index, HREFTYPE *ref) PURE;
    STDMETHOD(GetImplTypeFlags)(UINT index, INT *flags) PURE;
    STDMETHOD(GetIDsOfNames)(LPOLESTR *names, UINT count, MEMBERID *ids) PURE;
    STDMETHOD(Invoke)(PVOID instance, MEMBERID id, WORD flags, DISPPARAMS *params, VARIANT *result,
                      EXCEPINFO *excepinfo, UINT *arg_err) PURE;
    STDMETHOD(GetDocumentation)(MEMBERID id, BSTR *name, BSTR *doc, DWORD *context, BSTR *help_file) PURE;
    STDMETHOD(GetDllEntry)(MEMBERID id, int kind, BSTR *dll, BSTR *name, WORD *ordinal) PURE;
    STDMETHOD(GetRefTypeInfo)(HREFTYPE ref, ITypeInfo **info) PURE;
    STDMETHOD(AddressOfMember)(MEMBERID id, int kind, PVOID *address) PURE;
    STDMETHOD(CreateInstance)(IUnknown *outer, REFIID riid, PVOID *object) PURE;
    STDMETHOD(GetMops)(MEMBERID id, BSTR *mops) PURE;
    STDMETHOD(GetContainingTypeLib)(ITypeLib **lib, UINT *index) PURE;
    STDMETHOD_(void, ReleaseTypeAttr)(void *attr) PURE;
    STDMETHOD_(void, ReleaseFuncDesc)(void *desc) PURE;
    STDMETHOD_(void, ReleaseVarDesc)(void *desc) PURE;
};

interface IRecordInfo : public IUnknown {
    STDMETHOD(RecordInit)(PVOID new_record) PURE;
    STDMETHOD(RecordClear)(PVOID existing) PURE;
    STDMETHOD(RecordCopy)(PVOID existing, PVOID new_record) PURE;
    STDMETHOD(GetGuid)(GUID *guid) PURE;
    STDMETHOD(GetName)(BSTR *name) PURE;
    STDMETHOD(GetSize)(ULONG *size) PURE;
    STDMETHOD(GetTypeInfo)(ITypeInfo **info) PURE;
    STDMETHOD(GetField)(PVOID data, LPCOLESTR name, VARIANT *field) PURE;
    STDMETHOD(GetFieldNoCopy)(PVOID data, LPCOLESTR name, VARIANT *field, PVOID *data_array) PURE;
    STDMETHOD(PutField)(ULONG flags, PVOID data, LPCOLESTR name, VARIANT *field) PURE;
    STDMETHOD(PutFieldNoCopy)(ULONG flags, PVOID data, LPCOLESTR name, VARIANT *field) PURE;
    STDMETHOD(GetFieldNames)(ULONG *count, BSTR *names) PURE;
    STDMETHOD_(BOOL, IsMatchingType)(IRecordInfo *other) PURE;
    STDMETHOD_(PVOID, RecordCreate)(void) PURE;
    STDMETHOD(RecordCreateCopy)(PVOID source, PVOID *dest) PURE;
    STDMETHOD(RecordDestroy)(PVOID record) PURE;
};

#endif
