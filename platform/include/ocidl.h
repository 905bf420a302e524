/* Control interfaces: IFont. */
#ifndef VORQ_OCIDL_H
#define VORQ_OCIDL_H

#include <oaidl.h>

/* ---- fonts ---- */
typedef struct tagTEXTMETRICW TEXTMETRICW;
typedef TEXTMETRICW TEXTMETRICOLE, *LPTEXTMETRICOLE;

inline const IID IID_IFont = DEFINE_GUID_VALUE(0xbef6e002, 0xa874, 0x101a, 0x8b, 0xba, 0x00, 0xaa, 0x00, 0x30, 0x0c, 0xab);

interface IFont : public IUnknown {
    STDMETHOD(get_Name)(BSTR *name) PURE;
    STDMETHOD(put_Name)(BSTR name) PURE;
    STDMETHOD(get_Size)(CY *size) PURE;
    STDMETHOD(put_Size)(CY size) PURE;
    STDMETHOD(get_Bold)(BOOL *bold) PURE;
    STDMETHOD(put_Bold)(BOOL bold) PURE;
    STDMETHOD(get_Italic)(BOOL *italic) PURE;
    STDMETHOD(put_Italic)(BOOL italic) PURE;
    STDMETHOD(get_Underline)(BOOL *underline) PURE;
    STDMETHOD(put_Underline)(BOOL underline) PURE;
    STDMETHOD(get_Strikethrough)(BOOL *strikethrough) PURE;
    STDMETHOD(put_Strikethrough)(BOOL strikethrough) PURE;
    STDMETHOD(get_Weight)(SHORT *weight) PURE;
    STDMETHOD(put_Weight)(SHORT weight) PURE;
    STDMETHOD(get_Charset)(SHORT *charset) PURE;
    STDMETHOD(put_Charset)(SHORT charset) PURE;
    STDMETHOD(get_hFont)(HFONT *font) PURE;
    STDMETHOD(Clone)(IFont **font) PURE;
    STDMETHOD(IsEqual)(IFont *other) PURE;
    STDMETHOD(SetRatio)(LONG logical, LONG himetric) PURE;
    STDMETHOD(QueryTextMetrics)(TEXTMETRICOLE *metrics) PURE;
    STDMETHOD(AddRefHfont)(HFONT font) PURE;
    STDMETHOD(ReleaseHfont)(HFONT font) PURE;
    STDMETHOD(SetHdc)(HDC dc) PURE;
};
typedef IFont *LPFONT;

#endif
