/* Placeholders until the number parser and the date parser exist. */
#include "convert.h"

extern "C" __attribute__((weak)) HRESULT STDAPICALLTYPE VarParseNumFromStr(LPCOLESTR, LCID, ULONG, NUMPARSE *, BYTE *)
{
    return DISP_E_TYPEMISMATCH;
}

HRESULT conv::date_of_text(const OLECHAR *, LCID, ULONG, DATE *) { return DISP_E_TYPEMISMATCH; }
