/* The machine's time zone and clock as its settings give them.  The test
   takes what it expects from its arguments, so that one test covers each
   zone and date the build runs it with. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static ULONGLONG filetime_of(const FILETIME *ft) { return (ULONGLONG)ft->dwHighDateTime << 32 | ft->dwLowDateTime; }

/* Arguments: the zone identifier, Bias, DaylightBias and the minutes
   local time is ahead of UTC now. */
void entry_zone(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    TIME_ZONE_INFORMATION tzi;
    FILETIME utc = {0, 0x01d00000}, local, back;
    SYSTEMTIME sys_st, local_st;
    FILETIME sys_ft, local_ft;

    if (argc < 6) {
        ok(0, "zone needs: id bias daylight-bias ahead\n");
        return;
    }
    DWORD id = strtoul(argv[2], NULL, 10);
    LONG bias = atol(argv[3]), daylight_bias = atol(argv[4]), ahead = atol(argv[5]);

    memset(&tzi, 0x55, sizeof(tzi));
    DWORD r = GetTimeZoneInformation(&tzi);
    ok(r == id, "zone id %lu, expected %lu\n", r, id);
    ok(tzi.Bias == bias && tzi.StandardBias == 0 && tzi.DaylightBias == daylight_bias,
       "biases %ld %ld %ld, expected %ld 0 %ld\n", tzi.Bias, tzi.StandardBias, tzi.DaylightBias, bias,
       daylight_bias);
    /* A zone with daylight time names both changes; one without, neither. */
    ok((tzi.StandardDate.wMonth != 0 && tzi.DaylightDate.wMonth != 0) == (id != TIME_ZONE_ID_UNKNOWN),
       "change months %u %u\n", tzi.StandardDate.wMonth, tzi.DaylightDate.wMonth);

    ok(FileTimeToLocalFileTime(&utc, &local), "FileTimeToLocalFileTime failed\n");
    LONGLONG diff = (LONGLONG)(filetime_of(&local) - filetime_of(&utc));
    ok(diff == (LONGLONG)ahead * 600000000, "local time ahead by %lld, expected %ld minutes\n", diff / 600000000,
       ahead);
    ok(LocalFileTimeToFileTime(&local, &back) && filetime_of(&back) == filetime_of(&utc), "no way back to UTC\n");

    GetSystemTime(&sys_st);
    GetLocalTime(&local_st);
    SystemTimeToFileTime(&sys_st, &sys_ft);
    SystemTimeToFileTime(&local_st, &local_ft);
    LONGLONG seconds = (LONGLONG)(filetime_of(&local_ft) - filetime_of(&sys_ft)) / 10000000;
    ok(seconds >= ahead * 60LL && seconds <= ahead * 60LL + 2, "GetLocalTime ahead by %lld s\n", seconds);

    /* The clock setting, when given, is where the clock starts. */
    const char *clock = getenv("VORQ_CLOCK");
    if (clock) {
        char now[32];
        sprintf(now, "%04u-%02u-%02u %02u:", sys_st.wYear, sys_st.wMonth, sys_st.wDay, sys_st.wHour);
        ok(strncmp(clock, now, strlen(now)) == 0, "clock reads %s, set to %s\n", now, clock);
    }
}
