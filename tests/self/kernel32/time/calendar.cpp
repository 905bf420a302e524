/* Our own tests of the layer's clock conversions: FILETIME and SYSTEMTIME
   both ways, across the calendar's range and past it. */
#include <windows.h>

#include "harness.h"

// Converts a table of dates to FILETIME and back, then passes in dates and a time that must be
// refused. A FILETIME counts units of 100 ns from the start of 1601 in two 32-bit halves, which
// the helper joins into one number to compare with the table.
static ULONGLONG filetime_of(const FILETIME *ft) { return (ULONGLONG)ft->dwHighDateTime << 32 | ft->dwLowDateTime; }

void entry_calendar(void)
{
    static const struct {
        WORD year, month, day, hour, minute, second, ms, weekday;
        // For the 1970 row: 11644473600 s from 1601 to 1970, plus 1 s, times 10000000 units a
        // second.
        ULONGLONG value;
    } dates[] = {
        {1601, 1, 1, 0, 0, 0, 0, 1, 0},
        {1970, 1, 1, 0, 0, 1, 0, 4, 116444736010000000ULL},
        {2000, 2, 29, 12, 30, 15, 250, 2, 125963010152500000ULL},
        {2100, 3, 1, 0, 0, 0, 0, 1, 157520160000000000ULL},
        {30827, 12, 31, 23, 59, 59, 999, 5, 0x7fff35f4f06c58f0ULL},
    };
    // Here the third field is the weekday and the fourth the day, as in SYSTEMTIME. Each row
    // breaks one limit, such as 29 February in 2001, which is no leap year.
    static const SYSTEMTIME bad[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0}, {2001, 13, 0, 1, 0, 0, 0, 0}, {2001, 2, 0, 29, 0, 0, 0, 0},
        {2001, 1, 0, 0, 0, 0, 0, 0},   {2001, 1, 0, 1, 24, 0, 0, 0}, {2001, 1, 0, 1, 0, 60, 0, 0},
        {2001, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (size_t i = 0; i < sizeof(dates) / sizeof(dates[0]); i++) {
        // The weekday is 5 for each date, mostly wrong on purpose: the conversion must ignore it,
        // and the way back must work out the real one.
        SYSTEMTIME st = {dates[i].year, dates[i].month, 5, dates[i].day, dates[i].hour, dates[i].minute,
                         dates[i].second, dates[i].ms};
        SYSTEMTIME back;
        FILETIME ft;
        ok(SystemTimeToFileTime(&st, &ft) && filetime_of(&ft) == dates[i].value, "date %u: got %llu\n", (unsigned)i,
           filetime_of(&ft));
        ok(FileTimeToSystemTime(&ft, &back), "date %u: no way back\n", (unsigned)i);
        ok(back.wYear == st.wYear && back.wMonth == st.wMonth && back.wDay == st.wDay && back.wHour == st.wHour &&
               back.wMinute == st.wMinute && back.wSecond == st.wSecond && back.wMilliseconds == st.wMilliseconds &&
               back.wDayOfWeek == dates[i].weekday,
           "date %u: back as %u-%u-%u (%u) %u:%u:%u.%u\n", (unsigned)i, back.wYear, back.wMonth, back.wDay,
           back.wDayOfWeek, back.wHour, back.wMinute, back.wSecond, back.wMilliseconds);
    }
    for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); i++) {
        // A known value in ft shows that a refused conversion writes nothing there.
        FILETIME ft = {0x12345678, 0x9abcdef};
        SetLastError(0xdeadbeef);
        BOOL r = SystemTimeToFileTime(&bad[i], &ft);
        ok(!r && GetLastError() == ERROR_INVALID_PARAMETER && ft.dwLowDateTime == 0x12345678,
           "bad date %u: ret %d error %lu\n", (unsigned)i, r, GetLastError());
    }
    // A high half of 0x80000000 makes exactly 2^63, the first value with the top bit set.
    FILETIME huge = {0, 0x80000000};
    SYSTEMTIME st;
    SetLastError(0xdeadbeef);
    ok(!FileTimeToSystemTime(&huge, &st) && GetLastError() == ERROR_INVALID_PARAMETER,
       "a time past 2^63 converted\n");
}
