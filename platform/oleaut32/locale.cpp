/* Locale texts for parsing and formatting.  The machine's locale is
   English (United States) whatever the host says, so every LCID reads the
   1033 defaults here until kernel32 answers for locales. */
#include "oleaut32.h"

namespace {

const OLECHAR *const day_names[7] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday",
                                     u"Thursday", u"Friday", u"Saturday"};
const OLECHAR *const day_abbreviations[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
const OLECHAR *const month_names[12] = {u"January", u"February", u"March", u"April", u"May", u"June",
                                        u"July", u"August", u"September", u"October", u"November", u"December"};
const OLECHAR *const month_abbreviations[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

} // namespace

const OLECHAR *oa::locale_text(LCID, LocaleItem item, int index)
{
    switch (item) {
    case LocaleItem::decimal:
    case LocaleItem::currency_decimal:
        return u".";
    case LocaleItem::thousands:
    case LocaleItem::currency_thousands:
        return u",";
    case LocaleItem::currency:
        return u"$";
    case LocaleItem::negative_sign:
        return u"-";
    case LocaleItem::positive_sign:
        return u"";
    case LocaleItem::am:
        return u"AM";
    case LocaleItem::pm:
        return u"PM";
    case LocaleItem::date_separator:
        return u"/";
    case LocaleItem::time_separator:
        return u":";
    case LocaleItem::day_name:
        return day_names[index % 7];
    case LocaleItem::day_abbreviation:
        return day_abbreviations[index % 7];
    case LocaleItem::month_name:
        return month_names[index % 12];
    case LocaleItem::month_abbreviation:
        return month_abbreviations[index % 12];
    default:
        return u"";
    }
}

int oa::locale_number(LCID, LocaleItem item)
{
    switch (item) {
    case LocaleItem::digits:
        return 2;
    case LocaleItem::leading_zero:
        return 1;
    case LocaleItem::grouping:
        return 3;
    case LocaleItem::negative_order:
        return 1;
    case LocaleItem::first_day_of_week:
        return 1; /* Sunday, counted from 1 */
    case LocaleItem::first_week_of_year:
        return 1; /* the week of 1 January */
    default:
        return 0;
    }
}
