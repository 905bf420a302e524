/* Locale texts for parsing, conversion and formatting, read from the
   machine's locale data (with the user's own settings unless the caller
   says otherwise).  Each item has a buffer of its own per thread, so a
   caller may hold the decimal point and the thousands separator at once. */
#include "locale/locale.h"

#include <oleauto.h>

namespace {

using oa::LocaleItem;

/* The locale type of each item, in the order of LocaleItem; the day and
   month items name the first of their run. */
const LCTYPE types[] = {
    LOCALE_SDECIMAL,   LOCALE_STHOUSAND,   LOCALE_SCURRENCY,       LOCALE_SNEGATIVESIGN,
    LOCALE_S1159,      LOCALE_S2359,       LOCALE_SDATE,           LOCALE_STIME,
    LOCALE_SSHORTDATE, LOCALE_STIMEFORMAT, LOCALE_IDATE,           LOCALE_SDAYNAME1,
    LOCALE_SABBREVDAYNAME1, LOCALE_SMONTHNAME1, LOCALE_SABBREVMONTHNAME1, LOCALE_IDIGITS,
    LOCALE_ILZERO,     LOCALE_SGROUPING,   LOCALE_INEGNUMBER,      LOCALE_IFIRSTDAYOFWEEK,
};
constexpr int item_count = (int)LocaleItem::first_day_of_week + 1;
static_assert(sizeof types / sizeof types[0] == item_count, "one type per item");

LCTYPE type_of(LocaleItem item, int index)
{
    switch (item) {
    /* The locale's day names start on Monday; index 0 is Sunday. */
    case LocaleItem::day_name:
    case LocaleItem::day_abbreviation:
        return types[(int)item] + (index + 6) % 7;
    case LocaleItem::month_name:
    case LocaleItem::month_abbreviation:
        return types[(int)item] + index % 12;
    default:
        return types[(int)item];
    }
}

} // namespace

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

const OLECHAR *oa::locale_text(LCID lcid, LocaleItem item, int index, ULONG flags)
{
    thread_local OLECHAR buffers[item_count][80];
    OLECHAR *buf = buffers[(int)item];
    if (GetLocaleInfoW(lcid, type_of(item, index) | (flags & LOCALE_NOUSEROVERRIDE), buf, 80) <= 0)
        buf[0] = 0;
    return buf;
}

int oa::locale_number(LCID lcid, LocaleItem item)
{
    const OLECHAR *text = locale_text(lcid, item);
    int n = 0;
    for (; *text >= '0' && *text <= '9'; text++)
        n = n * 10 + (*text - '0');
    /* The week starts on Monday as 0 in the locale data, on Sunday as 1
       for the callers. */
    if (item == LocaleItem::first_day_of_week)
        return (n + 1) % 7 + 1;
    return n;
}

/* Conversions honour the locale they are given; no setting changes that. */
HRESULT WINAPI GetVarConversionLocaleSetting(ULONG *flags)
{
    if (!flags)
        return E_INVALIDARG;
    *flags = 0;
    return S_OK;
}
