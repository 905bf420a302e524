/* Numbers and dates read from text, for the conversions and the VARIANT
   operations. */
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "math/number.h"

namespace oa {

/* A number from a text with the standard syntax, as VarNumFromParseNum
   makes it for the types of mask (VTBIT_*). */
HRESULT number_from_text(const OLECHAR *text, LCID lcid, ULONG mask, VARIANT *v);
/* The exact number of a text (DISP_E_TYPEMISMATCH when it is none). */
HRESULT number_of_text(const OLECHAR *s, LCID lcid, ULONG flags, Number *n);
/* The date and time a text gives (VarDateFromStr). */
HRESULT date_of_text(const OLECHAR *s, LCID lcid, ULONG flags, DATE *out);

/* The length of text when s starts with it; 0 when it does not, or the
   text is empty.  (The parsers' match of a locale's separator.) */
inline size_t prefix_length(const OLECHAR *s, const OLECHAR *text)
{
    size_t n = 0;
    for (; text[n]; n++)
        if (s[n] != text[n])
            return 0;
    return n;
}

} // namespace oa
