/* The locale texts that conversions read (separators, date and time
   pictures, day periods, month names), from the machine's locale data. */
#include "oleaut32.h"

using namespace oa;

// Ids other than these placeholders pass through unchecked; one the system rejects shows up later,
// as an empty text from locale_text.
LCID oa::locale_of(LCID lcid)
{
    switch (lcid) {
    case 0:
    case LOCALE_USER_DEFAULT:
        return GetUserDefaultLCID();
    case LOCALE_SYSTEM_DEFAULT:
        return GetSystemDefaultLCID();
    }
    return lcid;
}

// Returns the length without the terminator. With size 0 nothing is written and the result is the
// length the text would need.
int oa::locale_text(LCID lcid, ULONG flags, int what, OLECHAR *buf, int size)
{
    LCTYPE type;
    switch (what) {
    case (int)LocaleText::Decimal:
        type = LOCALE_SDECIMAL;
        break;
    case (int)LocaleText::Thousand:
        type = LOCALE_STHOUSAND;
        break;
    case (int)LocaleText::ShortDate:
        type = LOCALE_SSHORTDATE;
        break;
    case (int)LocaleText::TimeFormat:
        type = LOCALE_STIMEFORMAT;
        break;
    case (int)LocaleText::DateSeparator:
        type = LOCALE_SDATE;
        break;
    case (int)LocaleText::TimeSeparator:
        type = LOCALE_STIME;
        break;
    case (int)LocaleText::DateOrder:
        type = LOCALE_IDATE;
        break;
    case (int)LocaleText::AM:
        type = LOCALE_S1159;
        break;
    case (int)LocaleText::PM:
        type = LOCALE_S2359;
        break;
    default:
        // The month constants are consecutive, so Month1 + 2 becomes LOCALE_SMONTHNAME1 + 2,
        // March.
        if (what >= (int)LocaleText::Month1 && what < (int)LocaleText::Month1 + 12)
            type = LOCALE_SMONTHNAME1 + (what - (int)LocaleText::Month1);
        else if (what >= (int)LocaleText::AbbrevMonth1 && what < (int)LocaleText::AbbrevMonth1 + 12)
            type = LOCALE_SABBREVMONTHNAME1 + (what - (int)LocaleText::AbbrevMonth1);
        else
            type = 0;
    }
    // Other bits of flags are masked off, as they would alter the type being requested.
    int n = type ? GetLocaleInfoW(locale_of(lcid), type | (flags & LOCALE_NOUSEROVERRIDE), buf, size) : 0;
    // An unknown item, a failed lookup or too small a buffer leaves an empty string.
    if (n <= 0) {
        if (size > 0)
            buf[0] = 0;
        return 0;
    }
    // The count includes the terminator: "." gives 2 and returns 1. An empty setting returns 0,
    // just as a failure does.
    return n - 1;
}

/* Conversions honour the locale they are given; no setting changes that. */
HRESULT WINAPI GetVarConversionLocaleSetting(ULONG *flags)
{
    // Only a null pointer makes this call fail.
    if (!flags)
        return E_INVALIDARG;
    *flags = 0;
    return S_OK;
}
