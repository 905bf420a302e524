/* GetTimeFormat and GetDateFormat: pictures of the locale or the caller's,
   with quoted literals and the TIME_ and DATE_ flags. */
#include "nls/nls.h"
#include "base/calendar.h"
#include "base/text.h"

#include <windows.h>

namespace {

// time_text refuses a call with a bit outside this mask, and date_text does the same with
// date_flags.
const DWORD time_flags = TIME_NOMINUTESORSECONDS | TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT |
                         LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP;
const DWORD date_flags = DATE_SHORTDATE | DATE_LONGDATE | DATE_USE_ALT_CALENDAR | DATE_YEARMONTH |
                         DATE_LTRREADING | DATE_RTLREADING | LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP;

/* A quoted literal from pic[*i] (the opening quote): two quotes inside
   stand for one, a single one closes, the end of the picture closes too. */
void quoted(const WCHAR *pic, size_t *i, base::wstring &out)
{
    // Starts behind the opening quote and leaves *i just past the closing one, or at the
    // terminating zero if there is none. The picture 'it''s' writes it's: at the doubled quote k
    // moves to the second one, which is then copied like any other character.
    size_t k = *i + 1;
    while (pic[k]) {
        if (pic[k] == '\'') {
            if (pic[k + 1] != '\'') {
                k++;
                break;
            }
            k++;
        }
        out.push_back(pic[k++]);
    }
    *i = k;
}

// pic[i] must not be the terminating zero. Given that, the zero differs from pic[i] and ends the
// run at the latest.
size_t run_length(const WCHAR *pic, size_t i)
{
    size_t n = 1;
    while (pic[i + n] == pic[i])
        n++;
    return n;
}

void number(base::wstring &out, unsigned v, bool two_digits)
{
    if (two_digits && v < 10)
        out.push_back('0');
    // The digits come out lowest first and are written back in reverse. An unsigned of 32 bits has
    // at most ten digits, so buf is large enough, and the do loop makes 0 come out as one digit.
    WCHAR buf[12];
    int n = 0;
    do {
        buf[n++] = (WCHAR)('0' + v % 10);
        v /= 10;
    } while (v);
    while (n)
        out.push_back(buf[--n]);
}

/* The time by its picture.  A field that the flags drop takes with it the
   literals written since the last field, and the unquoted literals after
   it up to a blank or the next field. */
void format_time(const k32::LocaleRecord *rec, DWORD flags, const SYSTEMTIME &t, const WCHAR *pic,
                 base::wstring &out)
{
    bool no_override = flags & LOCALE_NOUSEROVERRIDE;
    const WCHAR *am = k32::locale_value(rec, LOCALE_S1159, no_override);
    const WCHAR *pm = k32::locale_value(rec, LOCALE_S2359, no_override);
    // The length of out just after the last field written; cutting back to it removes the literals
    // that followed that field.
    size_t field_end = 0;
    bool skipping = false;
    for (size_t i = 0; pic[i];) {
        WCHAR c = pic[i];
        // A quoted literal is written even while skipping and ends the skipping. It can still be
        // cut off if the next field is dropped.
        if (c == '\'') {
            skipping = false;
            quoted(pic, &i, out);
            continue;
        }
        if (c != 'h' && c != 'H' && c != 'm' && c != 's' && c != 't') {
            // The blank that ends the skipping is itself written, which keeps the gap before a
            // following time marker.
            if (!skipping || c == ' ')
                out.push_back(c);
            skipping = skipping && c != ' ';
            i++;
            continue;
        }
        size_t n = run_length(pic, i);
        i += n;
        bool dropped = (c == 'm' && (flags & TIME_NOMINUTESORSECONDS)) ||
                       (c == 's' && (flags & (TIME_NOMINUTESORSECONDS | TIME_NOSECONDS))) ||
                       (c == 't' && (flags & TIME_NOTIMEMARKER));
        if (dropped) {
            // Example: h:mm:ss tt at 9:05 in the morning with TIME_NOSECONDS. After mm the text is
            // "9:05" and field_end is 4; the colon makes it "9:05:", and the dropped ss cuts it
            // back to "9:05". The blank ends the skipping and tt adds the marker, giving "9:05 AM"
            // where the marker is AM.
            out.resize(field_end);
            skipping = true;
            continue;
        }
        skipping = false;
        // On the 12-hour clock hour 0 and hour 12 both show as 12, and 13 shows as 1. With
        // TIME_FORCE24HOURFORMAT an h falls through to the next branch and is written like H.
        if (c == 'h' && !(flags & TIME_FORCE24HOURFORMAT))
            number(out, t.wHour % 12 ? t.wHour % 12 : 12, n > 1);
        else if (c == 'h' || c == 'H')
            number(out, t.wHour, n > 1);
        else if (c == 'm')
            number(out, t.wMinute, n > 1);
        else if (c == 's')
            number(out, t.wSecond, n > 1);
        else {
            // A single t writes the first character of the marker and a longer run the whole of
            // it. A locale may have an empty marker, so the single form checks before it takes a
            // character.
            const WCHAR *mark = t.wHour < 12 ? am : pm;
            if (n == 1 && *mark)
                out.push_back(*mark);
            else if (n > 1)
                out += mark;
        }
        field_end = out.size();
    }
}

bool valid_date(const SYSTEMTIME &t)
{
    // The order matters: days_in_month is reached only with a month from 1 to 12. For 2023-02-29
    // it gives 28 and the date is refused.
    return t.wYear >= 1 && t.wYear <= 30827 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
           t.wDay <= base::days_in_month(t.wYear, t.wMonth);
}

void format_date(const k32::LocaleRecord *rec, DWORD flags, const SYSTEMTIME &t, const WCHAR *pic,
                 base::wstring &out)
{
    bool no_override = flags & LOCALE_NOUSEROVERRIDE;
    // The weekday is computed from the date. The caller's wDayOfWeek is not read, so a wrong value
    // there does no harm.
    unsigned dow = base::day_of_week(t.wYear, t.wMonth, t.wDay);
    unsigned day_index = dow ? dow - 1 : 6; /* the names start on Monday */
    for (size_t i = 0; pic[i];) {
        WCHAR c = pic[i];
        if (c == '\'') {
            quoted(pic, &i, out);
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y' && c != 'g') {
            out.push_back(c);
            i++;
            continue;
        }
        size_t n = run_length(pic, i);
        i += n;
        // One or two letters give a number, three the short name, four or more the full name. The
        // LOCALE_ constants for names are consecutive, so an offset from the first selects the
        // name: March, month 3, reads LOCALE_SMONTHNAME1 + 2. For the year, yy writes 2005 as 05,
        // y as 5 and a longer run as 2005.
        if (c == 'd' && n <= 2)
            number(out, t.wDay, n == 2);
        else if (c == 'd')
            out += k32::locale_value(rec, (n == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + day_index,
                                     no_override);
        else if (c == 'M' && n <= 2)
            number(out, t.wMonth, n == 2);
        else if (c == 'M')
            out += k32::locale_value(rec, (n == 3 ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + t.wMonth - 1,
                                     no_override);
        else if (c == 'y' && n <= 2)
            number(out, t.wYear % 100, n == 2);
        else if (c == 'y')
            number(out, t.wYear, false);
        else if (n >= 2)
            out += u"A.D.";
        else
            out.push_back('g'); /* a single g is no field */
    }
}

/* The current time where the caller gives none. */
SYSTEMTIME now_or(const SYSTEMTIME *t)
{
    SYSTEMTIME now;
    if (t)
        return *t;
    GetLocalTime(&now); /* the current time of the machine's zone */
    return now;
}

bool time_text(LCID lcid, DWORD flags, const SYSTEMTIME *time, const WCHAR *pic, base::wstring &out)
{
    // The locale is checked before the flags and the flags before the time, which decides the
    // error code when several are wrong.
    const k32::LocaleRecord *rec = k32::locale_find(lcid);
    if (!rec) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (flags & ~time_flags) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    SYSTEMTIME t = now_or(time);
    // Only the fields that format_time reads are checked; the date part of the structure may hold
    // anything.
    if (t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!pic)
        pic = k32::locale_value(rec, LOCALE_STIMEFORMAT, flags & LOCALE_NOUSEROVERRIDE);
    format_time(rec, flags, t, pic, out);
    return true;
}

bool date_text(LCID lcid, DWORD flags, const SYSTEMTIME *date, const WCHAR *pic, base::wstring &out)
{
    const k32::LocaleRecord *rec = k32::locale_find(lcid);
    if (!rec) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    DWORD kind = flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH);
    // kind & (kind - 1) is nonzero when more than one bit is set: DATE_SHORTDATE with
    // DATE_LONGDATE is 3, and 3 & 2 is 2. A caller's own picture excludes all three kinds, and the
    // two reading directions exclude each other.
    if ((flags & ~date_flags) || (kind & (kind - 1)) || (kind && pic) ||
        ((flags & DATE_LTRREADING) && (flags & DATE_RTLREADING))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    SYSTEMTIME t = now_or(date);
    if (!valid_date(t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Without a picture and without a kind flag the short date is used.
    if (!pic) {
        LCTYPE type = kind == DATE_LONGDATE ? LOCALE_SLONGDATE
                      : kind == DATE_YEARMONTH ? LOCALE_SYEARMONTH : LOCALE_SSHORTDATE;
        pic = k32::locale_value(rec, type, flags & LOCALE_NOUSEROVERRIDE);
    }
    format_date(rec, flags, t, pic, out);
    return true;
}

} // namespace

int WINAPI GetTimeFormatW(LCID lcid, DWORD flags, const SYSTEMTIME *time, LPCWSTR pic, LPWSTR buf, int size)
{
    base::wstring out;
    if (!k32::nls_buffer_ok(buf, size) || !time_text(lcid, flags, time, pic, out))
        return 0;
    return k32::nls_text(out, buf, size);
}

int WINAPI GetTimeFormatA(LCID lcid, DWORD flags, const SYSTEMTIME *time, LPCSTR pic, LPSTR buf, int size)
{
    base::wstring out;
    // picture has to live until time_text returns, because that reads the picture through the
    // pointer from get(). A null there selects the locale's own picture.
    base::AnsiArg picture(pic);
    if (!k32::nls_buffer_ok(buf, size) || !time_text(lcid, flags, time, picture.get(), out))
        return 0;
    return k32::nls_text(out, buf, size);
}

int WINAPI GetDateFormatW(LCID lcid, DWORD flags, const SYSTEMTIME *date, LPCWSTR pic, LPWSTR buf, int size)
{
    base::wstring out;
    if (!k32::nls_buffer_ok(buf, size) || !date_text(lcid, flags, date, pic, out))
        return 0;
    return k32::nls_text(out, buf, size);
}

int WINAPI GetDateFormatA(LCID lcid, DWORD flags, const SYSTEMTIME *date, LPCSTR pic, LPSTR buf, int size)
{
    base::wstring out;
    base::AnsiArg picture(pic);
    if (!k32::nls_buffer_ok(buf, size) || !date_text(lcid, flags, date, picture.get(), out))
        return 0;
    return k32::nls_text(out, buf, size);
}
