/* Dates: a DATE counts days from 30 December 1899 in its whole part and
   the time of day in its fraction, which keeps its magnitude for days
   before that (-1.25 is 29 December 1899, 06:00).  The calendar is the
   proleptic Gregorian one; times are taken to the nearest second. */
#include "date/date.h"

#include "base/calendar.h"

#include <oleauto.h>

#include <math.h>

static_assert(sizeof(UDATE) == 18, "the unpacked date callers see");

namespace {

/* Day number of a date whose month and day may run over (month 13 is
   January of the next year, day 0 the last day of the month before). */
bool day_number(long year, long month, long day, long *out)
{
    year += (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
    month = ((month - 1) % 12 + 12) % 12 + 1;
    if (year < 100 || year > 9999)
        return false;
    *out = oa::days_from_civil((int)year, (int)month, 1) + day - 1;
    return true;
}

DATE make_date(long day, double seconds)
{
    double t = seconds / 86400.0;
    return day < 0 ? day - t : day + t;
}

} // namespace

HRESULT STDAPICALLTYPE VarUdateFromDate(DATE date, ULONG, UDATE *out)
{
    if (!out)
        return E_INVALIDARG;
    if (!oa::date_in_range(date))
        return E_INVALIDARG;
    double whole = trunc(date);
    long day = (long)whole;
    long seconds = lround(fabs(date - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        day++;
    }
    int y, m, d;
    oa::civil_from_days(day, &y, &m, &d);
    out->st.wYear = (WORD)y;
    out->st.wMonth = (WORD)m;
    out->st.wDay = (WORD)d;
    out->st.wHour = (WORD)(seconds / 3600);
    out->st.wMinute = (WORD)(seconds / 60 % 60);
    out->st.wSecond = (WORD)(seconds % 60);
    out->st.wMilliseconds = 0;
    out->st.wDayOfWeek = (WORD)base::weekday(day - oa::epoch_days);
    out->wDayOfYear = (USHORT)(day - oa::days_from_civil(y, 1, 1) + 1);
    return S_OK;
}

HRESULT STDAPICALLTYPE VarDateFromUdate(UDATE *in, ULONG, DATE *out)
{
    if (!in || !out)
        return E_INVALIDARG;
    const SYSTEMTIME &st = in->st;
    long day;
    if (!day_number(oa::full_year(st.wYear), st.wMonth, st.wDay, &day))
        return E_INVALIDARG;
    double seconds = st.wHour * 3600.0 + st.wMinute * 60.0 + st.wSecond + st.wMilliseconds / 1000.0;
    *out = make_date(day, seconds);
    return S_OK;
}

INT STDAPICALLTYPE SystemTimeToVariantTime(LPSYSTEMTIME st, double *out)
{
    if (!st || !out || st->wMonth < 1 || st->wMonth > 12 || st->wDay > 31)
        return FALSE;
    UDATE u = {*st, 0};
    return SUCCEEDED(VarDateFromUdate(&u, 0, out)) ? TRUE : FALSE;
}

INT STDAPICALLTYPE VariantTimeToSystemTime(double date, LPSYSTEMTIME st)
{
    UDATE u;
    if (!st || FAILED(VarUdateFromDate(date, 0, &u)))
        return FALSE;
    *st = u.st;
    return TRUE;
}

/* Packed 16-bit words: the date as day, month and years since 1980, the
   time as hour, minute and two-second steps. */
INT STDAPICALLTYPE DosDateTimeToVariantTime(USHORT dos_date, USHORT dos_time, double *out)
{
    if (!out)
        return FALSE;
    long year = 1980 + (dos_date >> 9), month = (dos_date >> 5) & 0xf, day = dos_date & 0x1f;
    int hour = dos_time >> 11, minute = (dos_time >> 5) & 0x3f, second = (dos_time & 0x1f) * 2;
    if (month > 12 || year > 2099 || hour > 23 || minute > 59 || second > 59)
        return FALSE;
    long n;
    if (!day_number(year, month, day, &n))
        return FALSE;
    *out = make_date(n, hour * 3600.0 + minute * 60.0 + second);
    return TRUE;
}

INT STDAPICALLTYPE VariantTimeToDosDateTime(double date, USHORT *dos_date, USHORT *dos_time)
{
    UDATE u;
    if (!dos_date || !dos_time || FAILED(VarUdateFromDate(date, 0, &u)))
        return FALSE;
    if (u.st.wYear < 1980 || u.st.wYear > 2099)
        return FALSE;
    *dos_date = (USHORT)((u.st.wYear - 1980) << 9 | u.st.wMonth << 5 | u.st.wDay);
    *dos_time = (USHORT)(u.st.wHour << 11 | u.st.wMinute << 5 | u.st.wSecond / 2);
    return TRUE;
}
