/* The time-zone biases, which must not follow the variable TZ, and
   conversions of file times to calendar and local times. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* 1970-01-01 00:00:01 as a FILETIME. */
#define TICKSPERMIN 600000000
// The two halves of a count of 100-nanosecond ticks since 1601-01-01: 0x019DB1DED53E8000 for the
// start of 1970, plus 10,000,000 for the one second.
#define EPOCH_PLUS_ONE_HIGH 0x019DB1DE
#define EPOCH_PLUS_ONE_LOW 0xD5D71680

/* The bias in force now, by the zone identifier the call returned: the
   daylight bias in summer time, the standard bias otherwise. */
static LONG bias_in_effect(DWORD zone_id, const TIME_ZONE_INFORMATION *tzinfo)
{
    // The biases are in minutes and add up: a zone with Bias -60 and DaylightBias -60 is at -120
    // in summer, two hours ahead of UTC.
    if (zone_id == TIME_ZONE_ID_DAYLIGHT)
        return tzinfo->Bias + tzinfo->DaylightBias;
    if (zone_id == TIME_ZONE_ID_STANDARD)
        return tzinfo->Bias + tzinfo->StandardBias;
    // Reached for TIME_ZONE_ID_UNKNOWN, where the zone has no daylight time and the base bias
    // stands alone.
    return tzinfo->Bias;
}

static void test_GetTimeZoneInformation(void)
{
    TIME_ZONE_INFORMATION tzinfo, tzinfo1;
    DWORD res;

    /* A zone without daylight time answers TIME_ZONE_ID_UNKNOWN (0): only
       TIME_ZONE_ID_INVALID is a failure. */
    res = GetTimeZoneInformation(&tzinfo);
    ok(res != TIME_ZONE_ID_INVALID, "GetTimeZoneInformation failed\n");
    // The C runtime takes its time zone from TZ; the system call must go on answering from the
    // system settings.
    ok(SetEnvironmentVariableA("TZ", "GMT0"), "SetEnvironmentVariableA failed\n");
    res = GetTimeZoneInformation(&tzinfo1);
    ok(res != TIME_ZONE_ID_INVALID, "GetTimeZoneInformation failed\n");

    ok(tzinfo.Bias == tzinfo1.Bias && tzinfo.StandardBias == tzinfo1.StandardBias &&
           tzinfo.DaylightBias == tzinfo1.DaylightBias,
       "Bias influenced by TZ variable\n");
    // NULL removes the variable from the process environment, so the tests that follow do not see
    // it.
    ok(SetEnvironmentVariableA("TZ", NULL), "SetEnvironmentVariableA failed\n");
}

// Checks two fixed points: a file time of 0, which is the start of 1601, and one second into 1970.
static void test_FileTimeToSystemTime(void)
{
    FILETIME ft;
    SYSTEMTIME st;
    // The cast comes before the shift because the high half would be lost in 32 bits.
    ULONGLONG time = (ULONGLONG)EPOCH_PLUS_ONE_HIGH << 32 | EPOCH_PLUS_ONE_LOW;
    BOOL ret;

    ft.dwHighDateTime = 0;
    ft.dwLowDateTime = 0;
    ret = FileTimeToSystemTime(&ft, &st);
    ok(ret, "FileTimeToSystemTime() failed with Error 0x%08lx\n", GetLastError());
    ok(st.wDay == 1 && st.wMonth == 1 && st.wYear == 1601 && st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0 &&
           st.wMilliseconds == 0,
       "Got Year %4d Month %2d Day %2d\n", st.wYear, st.wMonth, st.wDay);

    ft.dwHighDateTime = (DWORD)(time >> 32);
    ft.dwLowDateTime = (DWORD)time;
    ret = FileTimeToSystemTime(&ft, &st);
    ok(ret, "FileTimeToSystemTime() failed with Error 0x%08lx\n", GetLastError());
    ok(st.wDay == 1 && st.wMonth == 1 && st.wYear == 1970 && st.wHour == 0 && st.wMinute == 0 && st.wSecond == 1 &&
           st.wMilliseconds == 0,
       "Got Year %4d Month %2d Day %2d Hour %2d Min %2d Sec %2d mSec %3d\n", st.wYear, st.wMonth, st.wDay,
       st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

/* The local time of the UTC time that is local 1970-01-01 00:00:01. */
static void check_local_epoch_plus_one(const FILETIME *ft)
{
    FILETIME lft;
    SYSTEMTIME st;
    BOOL ret;

    ret = FileTimeToLocalFileTime(ft, &lft);
    ok(ret, "FileTimeToLocalFileTime() failed with Error 0x%08lx\n", GetLastError());
    FileTimeToSystemTime(&lft, &st);
    ok(st.wDay == 1 && st.wMonth == 1 && st.wYear == 1970 && st.wHour == 0 && st.wMinute == 0 && st.wSecond == 1 &&
           st.wMilliseconds == 0,
       "Got Year %4d Month %2d Day %2d Hour %2d Min %2d Sec %2d mSec %3d\n", st.wYear, st.wMonth, st.wDay,
       st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

static void test_FileTimeToLocalFileTime(void)
{
    FILETIME ft;
    TIME_ZONE_INFORMATION tzinfo;
    DWORD res = GetTimeZoneInformation(&tzinfo);
    // UTC is local time plus bias. With a bias of 300 minutes, 180,000,000,000 ticks are added and
    // the UTC time is 05:00:01; with -60 it falls on 1969-12-31 at 23:00:01, hence the signed
    // type. The bias in force today is used, not the one for January, because
    // FileTimeToLocalFileTime also applies the current one.
    LONGLONG time = ((LONGLONG)EPOCH_PLUS_ONE_HIGH << 32 | EPOCH_PLUS_ONE_LOW) +
                    (LONGLONG)bias_in_effect(res, &tzinfo) * TICKSPERMIN;

    ok(res != TIME_ZONE_ID_INVALID, "GetTimeZoneInformation failed\n");
    ft.dwHighDateTime = (DWORD)((ULONGLONG)time >> 32);
    ft.dwLowDateTime = (DWORD)time;
    check_local_epoch_plus_one(&ft);

    /* The local time does not follow TZ either. */
    ok(SetEnvironmentVariableA("TZ", "GMT"), "SetEnvironmentVariableA failed\n");
    ok(res != TIME_ZONE_ID_INVALID, "GetTimeZoneInformation failed\n");
    // The same UTC time must give the same local time as before TZ was set.
    check_local_epoch_plus_one(&ft);
    ok(SetEnvironmentVariableA("TZ", NULL), "SetEnvironmentVariableA failed\n");
}

void entry_time(void)
{
    test_GetTimeZoneInformation();
    test_FileTimeToSystemTime();
    test_FileTimeToLocalFileTime();
}
