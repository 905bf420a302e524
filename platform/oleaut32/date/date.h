/* DATE values: days counted from 30 December 1899 in the whole part, the
   time of day in the fraction. */
#pragma once

#include <windows.h>

#include "base/calendar.h"

namespace oa {

/* Day numbers of the DATE epoch: base's calendar counts from 1 January
   1970, 25569 days later. */
constexpr LONG epoch_days = 25569;

inline LONG days_from_civil(int year, int month, int day)
{
    return (LONG)(base::days_from_civil(year, month, day) + epoch_days);
}

inline void civil_from_days(LONG days, int *year, int *month, int *day)
{
    long y;
    base::civil_from_days((long long)days - epoch_days, &y, month, day);
    *year = (int)y;
}

/* The year a two-digit year names, wherever a date is read: 1930 to 2029.
   Other years stand as written. */
inline int full_year(int year)
{
    if (year >= 0 && year < 30)
        return year + 2000;
    if (year >= 30 && year < 100)
        return year + 1900;
    return year;
}

/* The range of a DATE: 1 January 100 to 31 December 9999. */
constexpr double date_min = -657434.0, date_max = 2958465.0;
inline bool date_in_range(double d) { return d > date_min - 1 && d < date_max + 1; }

} // namespace oa
