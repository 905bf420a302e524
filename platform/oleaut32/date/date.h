/* DATE values: days counted from 30 December 1899 in the whole part, the
   time of day in the fraction. */
#pragma once

#include <windows.h>

namespace oa {

/* The calendar: day numbers count from 30 December 1899. */
LONG days_from_civil(int year, int month, int day);
void civil_from_days(LONG days, int *year, int *month, int *day);

/* The range of a DATE: 1 January 100 to 31 December 9999. */
constexpr double date_min = -657434.0, date_max = 2958465.0;
inline bool date_in_range(double d) { return d > date_min - 1 && d < date_max + 1; }

} // namespace oa
