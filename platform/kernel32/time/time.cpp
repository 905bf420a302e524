/* Clocks, calendar conversions and the machine's time zone.

   The time zone is a setting of the machine, never the process's TZ
   variable: VORQ_TIMEZONE names a zone of the host's zone database
   ("Europe/Paris") or gives its rule in POSIX form
   ("CET-1CEST,M3.5.0,M10.5.0/3"); unset, the host's /etc/localtime.
   VORQ_CLOCK ("2024-07-01 12:00:00", UTC) sets the machine's clock when
   the process first reads it; the clock runs on from there. */
#include "time/time.h"
#include "base/calendar.h"
#include "base/host_io.h"
#include "base/text.h"

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <windows.h>

#include <string>

namespace {

/* 100 ns intervals between 1601-01-01 and 1970-01-01. */
const long long epoch_difference = 116444736000000000LL;
const long long ticks_per_second = 10000000;
const long long seconds_per_day = 86400;

using base::civil_from_days;
using base::days_from_civil;
using base::weekday;

/* ---- the machine's clock ---- */

long long clock_offset()
{
    const char *setting = getenv("VORQ_CLOCK");
    if (!setting || !*setting)
        return 0;
    int y, mo, d, h = 0, mi = 0, s = 0;
    char sep;
    int n = sscanf(setting, "%d-%d-%d%c%d:%d:%d", &y, &mo, &d, &sep, &h, &mi, &s);
    if ((n != 3 && n != 7) || y < 1601 || mo < 1 || mo > 12 || d < 1 || d > base::days_in_month(y, mo) || h > 23 ||
        mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        fprintf(stderr, "vorq: VORQ_CLOCK=%s is not a date \"YYYY-MM-DD HH:MM:SS\"; using the host's clock\n",
                setting);
        return 0;
    }
    long long set = epoch_difference +
                    ((days_from_civil(y, mo, d) * seconds_per_day) + h * 3600 + mi * 60 + s) * ticks_per_second;
    return set - (long long)k32::host_filetime();
}

long long now_filetime()
{
    static const long long offset = clock_offset();
    return (long long)k32::host_filetime() + offset;
}

/* ---- the time zone ---- */

/* A change of offset: day `weekday` of week `week` (1 to 4, 5 the last) of
   `month`, at `time` seconds after midnight of the time in force before. */
struct Rule {
    int month = 0, week = 0, weekday = 0;
    long time = 7200;
};

/* Offsets are seconds to add to local time to get UTC, as in the bias. */
struct Zone {
    std::string std_name = "UTC", dst_name;
    long std_offset = 0, dst_offset = 0;
    bool has_dst = false;
    Rule to_dst, to_std;
};

struct Parser {
    const char *p;

    bool name(std::string &out)
    {
        const char *start = p;
        if (*p == '<') {
            while (*p && *p != '>')
                p++;
            if (*p != '>')
                return false;
            out.assign(start + 1, p++);
        } else {
            while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))
                p++;
            out.assign(start, p);
        }
        return out.size() >= 3;
    }

    bool digits(long *v, int max_digits)
    {
        if (*p < '0' || *p > '9')
            return false;
        *v = 0;
        for (int i = 0; i < max_digits && *p >= '0' && *p <= '9'; i++)
            *v = *v * 10 + (*p++ - '0');
        return true;
    }

    /* [+-]hh[:mm[:ss]] in seconds. */
    bool offset(long *secs)
    {
        int sign = *p == '-' ? -1 : 1;
        if (*p == '+' || *p == '-')
            p++;
        long h, m = 0, s = 0;
        if (!digits(&h, 3))
            return false;
        if (*p == ':' && (p++, !digits(&m, 2)))
            return false;
        if (*p == ':' && (p++, !digits(&s, 2)))
            return false;
        *secs = sign * (h * 3600 + m * 60 + s);
        return true;
    }

    /* ,Mm.w.d[/time]; the day-of-year forms have no counterpart in the
       platform's record and are refused. */
    bool rule(Rule &r)
    {
        long m, w, d;
        if (*p++ != ',' || *p++ != 'M' || !digits(&m, 2) || *p++ != '.' || !digits(&w, 1) || *p++ != '.' ||
            !digits(&d, 1))
            return false;
        if (m < 1 || m > 12 || w < 1 || w > 5 || d > 6)
            return false;
        r.month = (int)m, r.week = (int)w, r.weekday = (int)d;
        r.time = 7200;
        return *p != '/' || (p++, offset(&r.time));
    }
};

bool parse_rule(const char *text, Zone &z)
{
    Parser ps{text};
    Zone out;
    if (!ps.name(out.std_name) || !ps.offset(&out.std_offset))
        return false;
    if (*ps.p) {
        out.has_dst = true;
        if (!ps.name(out.dst_name))
            return false;
        out.dst_offset = out.std_offset - 3600;
        if (*ps.p && *ps.p != ',' && !ps.offset(&out.dst_offset))
            return false;
        if (!*ps.p) {
            /* No dates given: the customary ones of the rule's format. */
            out.to_dst = {3, 2, 0, 7200};
            out.to_std = {11, 1, 0, 7200};
        } else if (!ps.rule(out.to_dst) || !ps.rule(out.to_std)) {
            return false;
        }
    }
    if (*ps.p)
        return false;
    z = out;
    return true;
}

/* The rule at the end of a zone file of the host's database (format
   version 2 and later): the rule in force now. */
bool read_zone_file(const std::string &path, std::string &rule)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string data;
    base::read_to_end(fd, data, 1 << 20);
    close(fd);
    auto count = [&data](size_t at, int k) {
        const unsigned char *q = (const unsigned char *)data.data() + at + 20 + 4 * k;
        return (size_t)q[0] << 24 | (size_t)q[1] << 16 | (size_t)q[2] << 8 | q[3];
    };
    /* Counts: UT/local indicators, standard/wall indicators, leap seconds,
       transitions, types, abbreviation bytes. */
    auto block = [&count](size_t at, size_t time_size) {
        return count(at, 3) * time_size + count(at, 3) + count(at, 4) * 6 + count(at, 5) +
               count(at, 2) * (time_size + 4) + count(at, 1) + count(at, 0);
    };
    if (data.size() < 44 || data.compare(0, 4, "TZif") != 0 || data[4] < '2')
        return false;
    size_t second = 44 + block(0, 4);
    if (data.size() < second + 44 || data.compare(second, 4, "TZif") != 0)
        return false;
    size_t footer = second + 44 + block(second, 8);
    if (footer >= data.size() || data[footer] != '\n')
        return false;
    size_t end = data.find('\n', footer + 1);
    if (end == std::string::npos)
        return false;
    rule = data.substr(footer + 1, end - footer - 1);
    return true;
}

/* A name of the database may not lead out of it. */
bool safe_zone_name(const std::string &name)
{
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos;
}

Zone load_zone()
{
    Zone z;
    const char *setting = getenv("VORQ_TIMEZONE");
    std::string rule;
    if (!setting || !*setting) {
        if (read_zone_file("/etc/localtime", rule) && parse_rule(rule.c_str(), z))
            return z;
        return Zone{}; /* a host without a zone keeps UTC */
    }
    std::string name = setting;
    if (safe_zone_name(name) && read_zone_file("/usr/share/zoneinfo/" + name, rule) && parse_rule(rule.c_str(), z))
        return z;
    if (parse_rule(setting, z))
        return z;
    fprintf(stderr, "vorq: VORQ_TIMEZONE=%s is neither a zone name nor a zone rule; using UTC\n", setting);
    return Zone{};
}

const Zone &zone()
{
    static const Zone z = load_zone();
    return z;
}

/* Seconds since 1970 of a rule's change in a year, as UTC, given the
   offset in force before it. */
long long change_time(const Rule &r, long year, long offset_before)
{
    long long first = days_from_civil(year, r.month, 1);
    int day = 1 + (r.weekday - weekday(first) + 7) % 7 + (r.week - 1) * 7;
    if (day > base::days_in_month(year, r.month))
        day -= 7;
    return (first + day - 1) * seconds_per_day + r.time + offset_before;
}

/* Whether daylight time is in force at a UTC time (seconds since 1970). */
bool in_daylight(const Zone &z, long long t)
{
    if (!z.has_dst)
        return false;
    long y;
    int m, d;
    long long local = t - z.std_offset;
    civil_from_days(local >= 0 ? local / seconds_per_day : (local - seconds_per_day + 1) / seconds_per_day, &y, &m,
                    &d);
    long long start = change_time(z.to_dst, y, z.std_offset);
    long long end = change_time(z.to_std, y, z.dst_offset);
    /* Southern zones have daylight time across the turn of the year. */
    return start < end ? (t >= start && t < end) : !(t >= end && t < start);
}

/* The offset in force now, in 100 ns units. */
long long offset_now()
{
    const Zone &z = zone();
    long long secs = (now_filetime() - epoch_difference) / ticks_per_second;
    return (long long)(in_daylight(z, secs) ? z.dst_offset : z.std_offset) * ticks_per_second;
}

void copy_name(WCHAR *dst, const std::string &name)
{
    base::wstring w = base::ansi_to_wide(name).substr(0, 31);
    memcpy(dst, w.c_str(), (w.size() + 1) * sizeof(WCHAR));
}

/* The platform's record holds a change time within its day: times past
   midnight that some rules use are cut to the day. */
SYSTEMTIME rule_date(const Rule &r)
{
    long t = r.time < 0 ? 0 : r.time >= seconds_per_day ? seconds_per_day - 1 : r.time;
    SYSTEMTIME st{};
    st.wMonth = (WORD)r.month;
    st.wDayOfWeek = (WORD)r.weekday;
    st.wDay = (WORD)r.week;
    st.wHour = (WORD)(t / 3600);
    st.wMinute = (WORD)(t / 60 % 60);
    st.wSecond = (WORD)(t % 60);
    return st;
}

/* ---- FILETIME and SYSTEMTIME ---- */

long long filetime_value(const FILETIME *ft) { return (long long)((ULONGLONG)ft->dwHighDateTime << 32 | ft->dwLowDateTime); }

void set_filetime(FILETIME *ft, long long v) { *ft = k32::to_filetime((uint64_t)v); }

void to_systemtime(long long v, SYSTEMTIME *st)
{
    long long days = v / (seconds_per_day * ticks_per_second) + days_from_civil(1601, 1, 1);
    long long rest = v % (seconds_per_day * ticks_per_second);
    long y;
    int m, d;
    civil_from_days(days, &y, &m, &d);
    st->wYear = (WORD)y;
    st->wMonth = (WORD)m;
    st->wDay = (WORD)d;
    st->wDayOfWeek = (WORD)weekday(days);
    st->wHour = (WORD)(rest / (3600 * ticks_per_second));
    st->wMinute = (WORD)(rest / (60 * ticks_per_second) % 60);
    st->wSecond = (WORD)(rest / ticks_per_second % 60);
    st->wMilliseconds = (WORD)(rest / 10000 % 1000);
}

} // namespace

FILETIME k32::to_filetime(uint64_t v) { return {(DWORD)v, (DWORD)(v >> 32)}; }

uint64_t k32::filetime_from_unix(int64_t sec, long nsec)
{
    return (uint64_t)(epoch_difference + sec * ticks_per_second + nsec / 100);
}

uint64_t k32::host_filetime()
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return filetime_from_unix(ts.tv_sec, ts.tv_nsec);
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME ft) { set_filetime(ft, now_filetime()); }

void WINAPI GetSystemTime(LPSYSTEMTIME st) { to_systemtime(now_filetime(), st); }

void WINAPI GetLocalTime(LPSYSTEMTIME st) { to_systemtime(now_filetime() - offset_now(), st); }

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION tzi)
{
    if (!tzi) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    const Zone &z = zone();
    memset(tzi, 0, sizeof *tzi);
    tzi->Bias = z.std_offset / 60;
    copy_name(tzi->StandardName, z.std_name);
    copy_name(tzi->DaylightName, z.has_dst ? z.dst_name : z.std_name);
    if (!z.has_dst)
        return TIME_ZONE_ID_UNKNOWN;
    tzi->StandardDate = rule_date(z.to_std);
    tzi->DaylightDate = rule_date(z.to_dst);
    tzi->DaylightBias = (z.dst_offset - z.std_offset) / 60;
    long long secs = (now_filetime() - epoch_difference) / ticks_per_second;
    return in_daylight(z, secs) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME *ft, LPSYSTEMTIME st)
{
    if (!ft || !st || filetime_value(ft) < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    to_systemtime(filetime_value(ft), st);
    return TRUE;
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME *st, LPFILETIME ft)
{
    if (!st || !ft || st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
        st->wDay > base::days_in_month(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59 ||
        st->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    long long days = days_from_civil(st->wYear, st->wMonth, st->wDay) - days_from_civil(1601, 1, 1);
    long long secs = days * seconds_per_day + st->wHour * 3600 + st->wMinute * 60 + st->wSecond;
    set_filetime(ft, secs * ticks_per_second + st->wMilliseconds * 10000LL);
    return TRUE;
}

/* Both directions use the offset in force now, whatever the date
   converted, as the platform documents. */
BOOL WINAPI FileTimeToLocalFileTime(const FILETIME *utc, LPFILETIME local)
{
    if (!utc || !local) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    set_filetime(local, filetime_value(utc) - offset_now());
    return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME *local, LPFILETIME utc)
{
    if (!local || !utc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    set_filetime(utc, filetime_value(local) + offset_now());
    return TRUE;
}

DWORD WINAPI GetTickCount(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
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
    frequency->QuadPart = 1000000000;
    return TRUE;
}
