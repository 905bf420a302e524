/* The locale settings that parsing, conversion and formatting read. */
#pragma once

#include <windows.h>
#include <wtypes.h>

namespace oa {

enum class LocaleItem {
    decimal, thousands, currency, negative_sign, am, pm, date_separator, time_separator,
    short_date, time_format, date_order, /* "0" month-day-year, "1" day-month-year, "2" year-month-day */
    day_name, day_abbreviation, month_name, month_abbreviation,
    digits, leading_zero, grouping, negative_order, first_day_of_week,
};
/* Text settings; index selects a day (0 Sunday) or a month (0 January);
   flags may hold LOCALE_NOUSEROVERRIDE.  The text stays until the next
   call for the same item on the thread; it is empty when unknown. */
const OLECHAR *locale_text(LCID lcid, LocaleItem item, int index = 0, ULONG flags = 0);
/* Numeric settings; the first day of the week counts Sunday as 1. */
int locale_number(LCID lcid, LocaleItem item);
/* The locale a conversion reads its texts from: 0 and the neutral locales
   mean the user's. */
LCID locale_of(LCID lcid);

} // namespace oa
