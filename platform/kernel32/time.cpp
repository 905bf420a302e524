/* Clocks. */
#include "k32.h"

#include <time.h>

/* 100 ns intervals between 1601-01-01 and 1970-01-01. */
static const ULONGLONG epoch_difference = 116444736000000000ULL;

static ULONGLONG now_filetime()
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    // Seconds become 100 ns ticks and the remainder is cut: 1 s and 550 ns after 1970 adds
    // 10000005 to epoch_difference.
    return epoch_difference + (ULONGLONG)ts.tv_sec * 10000000 + ts.tv_nsec / 100;
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME ft)
{
    ULONGLONG t = now_filetime();
    ft->dwLowDateTime = (DWORD)t;
    ft->dwHighDateTime = (DWORD)(t >> 32);
}

void WINAPI GetSystemTime(LPSYSTEMTIME st)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tm;
    gmtime_r(&ts.tv_sec, &tm);
    // struct tm counts years from 1900 and months from 0, so 124 and 6 become 2024 and 7.
    st->wYear = (WORD)(tm.tm_year + 1900);
    st->wMonth = (WORD)(tm.tm_mon + 1);
    st->wDayOfWeek = (WORD)tm.tm_wday;
    st->wDay = (WORD)tm.tm_mday;
    st->wHour = (WORD)tm.tm_hour;
    st->wMinute = (WORD)tm.tm_min;
    st->wSecond = (WORD)tm.tm_sec;
    st->wMilliseconds = (WORD)(ts.tv_nsec / 1000000);
}

DWORD WINAPI GetTickCount(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The cast wraps the count to 0 after 2^32 ms, about 49.7 days; unsigned subtraction of two
    // readings still gives the right interval across one wrap.
    return (DWORD)((ULONGLONG)ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *counter)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    counter->QuadPart = (LONGLONG)ts.tv_sec * 1000000000 + ts.tv_nsec;
    return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
    // Must match the nanosecond unit QueryPerformanceCounter returns, since callers divide counts
    // by it.
    frequency->QuadPart = 1000000000;
    return TRUE;
}
