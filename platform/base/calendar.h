/* The proleptic Gregorian calendar.  Day numbers count from 1 January
   1970; days of the week count from 0 for Sunday. */
#pragma once

namespace base {

bool is_leap_year(long year);
int days_in_month(long year, int month);
long long days_from_civil(long year, int month, int day);
void civil_from_days(long long days, long *year, int *month, int *day);
/* The day of the week of a day number, and of a date. */
int weekday(long long days);
int day_of_week(long year, int month, int day);

} // namespace base
