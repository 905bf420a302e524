/* Placeholder until the date parser exists. */
#include "convert.h"

HRESULT conv::date_of_text(const OLECHAR *, LCID, ULONG, DATE *) { return DISP_E_TYPEMISMATCH; }
