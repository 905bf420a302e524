/* Day numbers of the proleptic Gregorian calendar, counted from the DATE
   epoch, 30 December 1899.  The arithmetic works on years shifted to start
   in March, so that the leap day ends a year. */
#include "date/date.h"

namespace {

constexpr LONG epoch = 693899; /* days from 1 March of year 0 to 30 December 1899 */

LONG floor_div(LONG a, LONG b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

LONG oa::days_from_civil(int year, int month, int day)
{
    LONG y = month <= 2 ? year - 1 : year;
    LONG era = floor_div(y, 400);
    LONG yoe = y - era * 400;
    LONG mp = (month + 9) % 12;
    LONG doy = (153 * mp + 2) / 5 + day - 1;
    LONG doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - epoch;
}

void oa::civil_from_days(LONG days, int *year, int *month, int *day)
{
    LONG z = days + epoch;
    LONG era = floor_div(z, 146097);
    LONG doe = z - era * 146097;
    LONG yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    LONG doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    LONG mp = (5 * doy + 2) / 153;
    *day = (int)(doy - (153 * mp + 2) / 5 + 1);
    *month = (int)(mp < 10 ? mp + 3 : mp - 9);
    *year = (int)(yoe + era * 400 + (*month <= 2));
}
