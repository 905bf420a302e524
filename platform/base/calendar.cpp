/* Day numbers of the proleptic Gregorian calendar.  The arithmetic works on
   years shifted to start in March, so that the leap day ends a year, and on
   eras of 400 years, which repeat exactly. */
#include "base/calendar.h"

bool base::is_leap_year(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int base::days_in_month(long year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

long long base::days_from_civil(long y, int m, int d)
{
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (long long)era * 146097 + doe - 719468;
}

void base::civil_from_days(long long z, long *y, int *m, int *d)
{
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = (long)(z - era * 146097);
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    *d = (int)(doy - (153 * mp + 2) / 5 + 1);
    *m = (int)(mp < 10 ? mp + 3 : mp - 9);
    *y = (long)(yoe + era * 400 + (*m <= 2));
}

/* 1 January 1970 was a Thursday. */
int base::weekday(long long days) { return (int)(((days + 4) % 7 + 7) % 7); }

int base::day_of_week(long year, int month, int day) { return weekday(days_from_civil(year, month, day)); }
