/* IUnknown.  Interfaces are C++ classes with pure virtual methods and no
   virtual destructor, which gives the platform's vtable slot order. */
#ifndef VORQ_UNKNWN_H
#define VORQ_UNKNWN_H

#include <wtypes.h>
#include <winerror.h>

/* Gives C++ code the vocabulary for COM interfaces: macros that spell method declarations, GUID
   comparison, some standard interface identifiers and the IUnknown root. An interface is a struct,
   so its methods are public without a label. Declarations end in PURE, while STDMETHODIMP heads
   the matching definitions. */
#define interface struct
/* With PURE, STDMETHOD(Load)(int) PURE becomes virtual HRESULT STDMETHODCALLTYPE Load(int) = 0. */
#define STDMETHOD(m) virtual HRESULT STDMETHODCALLTYPE m
#define STDMETHOD_(t, m) virtual t STDMETHODCALLTYPE m
#define PURE = 0
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(t) t STDMETHODCALLTYPE
#define STDAPI VORQ_EXTERN_C DECLSPEC_EXPORT HRESULT STDAPICALLTYPE
#define STDAPI_(t) VORQ_EXTERN_C DECLSPEC_EXPORT t STDAPICALLTYPE

#define DEFINE_GUID_VALUE(l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
    { l, w1, w2, { b1, b2, b3, b4, b5, b6, b7, b8 } }

inline bool IsEqualGUID(REFGUID a, REFGUID b)
{
    /* The fields fill all 16 bytes without padding, so a bytewise compare agrees with a
       field-by-field one. */
    return __builtin_memcmp(&a, &b, sizeof(GUID)) == 0;
}
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)
inline bool operator==(const GUID &a, const GUID &b) { return IsEqualGUID(a, b); }
inline bool operator!=(const GUID &a, const GUID &b) { return !IsEqualGUID(a, b); }

inline const IID IID_IUnknown = DEFINE_GUID_VALUE(0x00000000, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_IClassFactory = DEFINE_GUID_VALUE(0x00000001, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_IStorage = DEFINE_GUID_VALUE(0x0000000b, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const IID IID_IStream = DEFINE_GUID_VALUE(0x0000000c, 0x0000, 0x0000, 0xc0, 0, 0, 0, 0, 0, 0, 0x46);
inline const GUID GUID_NULL = DEFINE_GUID_VALUE(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
#define IID_NULL GUID_NULL
#define CLSID_NULL GUID_NULL

/* These methods take vtable slots 0, 1 and 2, and derived interfaces append theirs, so reordering
   them breaks binary callers. */
interface IUnknown {
    STDMETHOD(QueryInterface)(REFIID riid, void **object) PURE;
    STDMETHOD_(ULONG, AddRef)(void) PURE;
    STDMETHOD_(ULONG, Release)(void) PURE;
};
typedef IUnknown *LPUNKNOWN;

interface IStorage;
interface IStream;
typedef IStorage *LPSTORAGE;
typedef IStream *LPSTREAM;

#endif
