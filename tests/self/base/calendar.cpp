/* The calendar against a count of days made one day at a time, across
   eras, leap centuries and years before 1970 and before year 0. */
#include "base/calendar.h"

#include "harness.h"

// Walks each date from year -401 through 2401, checking both conversions and the weekday against
// running counters, then checks fixed dates and leap years. The walk takes its starting day from
// the code under test, so a constant offset could pass it; the fixed table pins the absolute
// numbers.
void entry_calendar(void)
{
    long long day = base::days_from_civil(-401, 1, 1);
    int weekday = base::weekday(day);
    int bad = 0;
    // The limit is tested only between years, so a year with a fifth mismatch is still walked to
    // its end.
    for (long y = -401; y <= 2401 && bad < 5; y++) {
        for (int m = 1; m <= 12; m++) {
            // The counters carry over month and year ends, so a wrong month length shows up as a
            // mismatch.
            for (int d = 1; d <= base::days_in_month(y, m); d++, day++, weekday = (weekday + 1) % 7) {
                long yy;
                int mm, dd;
                base::civil_from_days(day, &yy, &mm, &dd);
                if (base::days_from_civil(y, m, d) != day || yy != y || mm != m || dd != d ||
                    base::day_of_week(y, m, d) != weekday) {
                    ok(0, "%ld-%02d-%02d: day %lld, back %ld-%02d-%02d, weekday %d\n", y, m, d,
                       base::days_from_civil(y, m, d), yy, mm, dd, base::day_of_week(y, m, d));
                    bad++;
                }
            }
        }
    }
    ok(bad == 0, "%d dates wrong\n", bad);
    // Weekdays count from Sunday as 0: day 0, a Thursday, gives 4.
    static const struct {
        long y;
        int m, d;
        long long day;
        int weekday;
    } fixed[] = {
        {1970, 1, 1, 0, 4}, {1601, 1, 1, -134774, 1}, {1899, 12, 30, -25569, 6}, {2000, 2, 29, 11016, 2},
    };
    for (auto &f : fixed)
        ok(base::days_from_civil(f.y, f.m, f.d) == f.day && base::day_of_week(f.y, f.m, f.d) == f.weekday,
           "%ld-%d-%d: day %lld weekday %d\n", f.y, f.m, f.d, base::days_from_civil(f.y, f.m, f.d),
           base::day_of_week(f.y, f.m, f.d));
    // Year 0 exists and is leap; 1900 divides by 100 but not 400, so it is common.
    static const long leap[] = {1600, 2000, 2024, -4, 0}, common[] = {1700, 1900, 2100, 2023, -1};
    for (long y : leap)
        ok(base::is_leap_year(y) && base::days_in_month(y, 2) == 29, "%ld is a leap year\n", y);
    for (long y : common)
        ok(!base::is_leap_year(y) && base::days_in_month(y, 2) == 28, "%ld is a common year\n", y);
}
