/* Locale texts for parsing and formatting, read from the machine's locale
   data (with the user's own settings unless the caller says otherwise).
   Each item has a buffer of its own per thread, so a caller may hold the
   decimal point and the thousands separator at once. */
#include "oleaut32.h"

#include <stdlib.h>

namespace {

constexpr int item_count = (int)oa::LocaleItem::first_week_of_year + 1;

LCTYPE type_of(oa::LocaleItem item, int index)
{
    using oa::LocaleItem;
    switch (item) {
    case LocaleItem::decimal:
        return LOCALE_SDECIMAL;
    case LocaleItem::thousands:
        return LOCALE_STHOUSAND;
    case LocaleItem::currency:
        return LOCALE_SCURRENCY;
    case LocaleItem::currency_decimal:
        return LOCALE_SMONDECIMALSEP;
    case LocaleItem::currency_thousands:
        return LOCALE_SMONTHOUSANDSEP;
    case LocaleItem::negative_sign:
        return LOCALE_SNEGATIVESIGN;
    case LocaleItem::positive_sign:
        return LOCALE_SPOSITIVESIGN;
    case LocaleItem::am:
        return LOCALE_S1159;
    case LocaleItem::pm:
        return LOCALE_S2359;
    case LocaleItem::date_separator:
        return LOCALE_SDATE;
    case LocaleItem::time_separator:
        return LOCALE_STIME;
    /* The locale's day names start on Monday; index 0 is Sunday. */
    case LocaleItem::day_name:
        return LOCALE_SDAYNAME1 + (index + 6) % 7;
    case LocaleItem::day_abbreviation:
        return LOCALE_SABBREVDAYNAME1 + (index + 6) % 7;
    case LocaleItem::month_name:
        return LOCALE_SMONTHNAME1 + index % 12;
    case LocaleItem::month_abbreviation:
        return LOCALE_SABBREVMONTHNAME1 + index % 12;
    case LocaleItem::digits:
        return LOCALE_IDIGITS;
    case LocaleItem::leading_zero:
        return LOCALE_ILZERO;
    case LocaleItem::grouping:
        return LOCALE_SGROUPING;
    case LocaleItem::negative_order:
        return LOCALE_INEGNUMBER;
    case LocaleItem::first_day_of_week:
        return LOCALE_IFIRSTDAYOFWEEK;
    case LocaleItem::first_week_of_year:
        return LOCALE_IFIRSTWEEKOFYEAR;
    }
    return 0;
}

} // namespace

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
