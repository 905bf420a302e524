/* OLE controls: fonts. */
#ifndef VORQ_OLECTL_H
#define VORQ_OLECTL_H

#include <ocidl.h>

#define WINOLECTLAPI VORQ_EXTERN_C DECLSPEC_EXPORT HRESULT STDAPICALLTYPE

/* ---- fonts ---- */
#define CTL_E_INVALIDPROPERTYVALUE ((HRESULT)0x800a017cL)

typedef struct tagFONTDESC {
    UINT cbSizeofstruct;
    LPOLESTR lpstrName;
    CY cySize;
    SHORT sWeight;
    SHORT sCharset;
    BOOL fItalic;
    BOOL fUnderline;
    BOOL fStrikethrough;
} FONTDESC, *LPFONTDESC;

WINOLECTLAPI OleCreateFontIndirect(LPFONTDESC, REFIID, LPVOID *);

#endif
