/* VarDateFromStr: a date, a time or both read from a text.  The text is
   split into numbers, month names and times (numbers joined by '.' or ':',
   or a number with a day-period word); at most one time, first or last, and
   the numbers and month name that remain make the date.  Which number is
   the day, the month and the year follows the locale's date order, and a
   date without a year is in the current year (of the UTC date, the one a
   caller compares with). */
#include "parse/parse.h"

#include "base/calendar.h"
#include "date/date.h"
#include "locale/locale.h"

namespace oa {
namespace {

struct Item {
    enum { Number, Month, Time } kind;
    int value;  /* a number, or a month 1 to 12 */
    int digits; /* of a number */
    int hour, minute, second;
};

constexpr int max_items = 8;

struct Parsed {
    Item items[max_items];
    int count = 0;
};

bool is_digit(OLECHAR c) { return c >= '0' && c <= '9'; }
bool is_letter(OLECHAR c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xc0; }
bool is_blank(OLECHAR c) { return c == ' ' || c == '\t'; }

struct Reader {
    const OLECHAR *s;
    LCID lcid;
    ULONG flags;
    const OLECHAR *time_sep, *date_sep;

    /* The length of the separator at s, 0 when there is none. */
    size_t time_separator() const { return *s == '.' || *s == ':' ? 1 : prefix_length(s, time_sep); }
    size_t date_separator() const { return *s == '/' || *s == '-' || *s == ',' ? 1 : prefix_length(s, date_sep); }
};

/* A word equals a locale text, or with `initial` its first letter, without
   regard to case. */
bool word_is(const Reader &r, const OLECHAR *word, int n, const OLECHAR *text, bool initial)
{
    if (!text[0])
        return false;
    int len = initial ? 1 : -1;
    return CompareStringW(r.lcid, NORM_IGNORECASE, word, n, text, len) == CSTR_EQUAL;
}

/* 1 for a morning word, 2 for an afternoon word, else 0. */
int day_period(const Reader &r, const OLECHAR *word, int n)
{
    static const OLECHAR *const english[2] = {u"AM", u"PM"};
    for (int pm = 0; pm < 2; pm++) {
        const OLECHAR *names[2] = {locale_text(r.lcid, pm ? LocaleItem::pm : LocaleItem::am, 0, r.flags), english[pm]};
        for (const OLECHAR *t : names)
            if (word_is(r, word, n, t, false) || (n == 1 && word_is(r, word, n, t, true)))
                return pm + 1;
    }
    return 0;
}

/* 1 to 12 for a month's name or abbreviation, else 0. */
int month_of(const Reader &r, const OLECHAR *word, int n)
{
    static const OLECHAR *const english[12] = {u"January", u"February", u"March", u"April", u"May", u"June",
                                               u"July", u"August", u"September", u"October", u"November",
                                               u"December"};
    for (int m = 0; m < 12; m++) {
        const OLECHAR *full = locale_text(r.lcid, LocaleItem::month_name, m, r.flags);
        const OLECHAR *abbrev = locale_text(r.lcid, LocaleItem::month_abbreviation, m, r.flags);
        if (word_is(r, word, n, full, false) || word_is(r, word, n, abbrev, false) ||
            word_is(r, word, n, english[m], false))
            return m + 1;
        /* The English three-letter forms. */
        if (n == 3 && CompareStringW(r.lcid, NORM_IGNORECASE, word, 3, english[m], 3) == CSTR_EQUAL)
            return m + 1;
    }
    return 0;
}

int read_number(Reader &r, int *digits)
{
    int v = 0;
    *digits = 0;
    while (is_digit(*r.s)) {
        if (v < 100000)
            v = v * 10 + (*r.s - '0');
        r.s++;
        ++*digits;
    }
    return v;
}

/* A day period after a time or a lone number makes the hour of a 12-hour
   clock: 12 AM is midnight and PM adds 12 to the hours before noon.  An
   hour past 12 keeps its value. */
void apply_period(Item &t, int period)
{
    if (t.hour > 12)
        return;
    if (period == 1 && t.hour == 12)
        t.hour = 0;
    else if (period == 2 && t.hour < 12)
        t.hour += 12;
}

/* Splits the text into items; false for anything that is not part of a
   date or time. */
bool split(Reader &r, Parsed &p)
{
    while (is_blank(*r.s))
        r.s++;
    if (r.date_separator())
        return false;
    while (*r.s) {
        if (is_blank(*r.s)) {
            r.s++;
            continue;
        }
        if (size_t n = r.date_separator()) {
            r.s += n;
            while (is_blank(*r.s))
                r.s++;
            if (!*r.s)
                return false; /* a text may not end in a separator */
            continue;
        }
        if (p.count == max_items)
            return false;
        Item &it = p.items[p.count++];
        if (is_digit(*r.s)) {
            it.kind = Item::Number;
            it.value = read_number(r, &it.digits);
            int parts[3] = {it.value, 0, 0}, n = 1;
            while (size_t sep = r.time_separator()) {
                r.s += sep;
                int d;
                if (n == 3 || !is_digit(*r.s))
                    return false;
                parts[n++] = read_number(r, &d);
            }
            if (n > 1) {
                it.kind = Item::Time;
                it.hour = parts[0];
                it.minute = parts[1];
                it.second = parts[2];
            }
            /* A day period may follow after blanks. */
            const OLECHAR *save = r.s;
            while (is_blank(*r.s))
                r.s++;
            const OLECHAR *word = r.s;
            while (is_letter(*r.s))
                r.s++;
            int period = r.s > word ? day_period(r, word, (int)(r.s - word)) : 0;
            if (period) {
                if (it.kind == Item::Number) {
                    it.kind = Item::Time;
                    it.hour = it.value;
                    it.minute = it.second = 0;
                }
                apply_period(it, period);
            } else {
                r.s = save;
            }
            if (it.kind == Item::Time && (it.hour > 23 || it.minute > 59 || it.second > 59))
                return false;
            continue;
        }
        if (is_letter(*r.s)) {
            const OLECHAR *word = r.s;
            while (is_letter(*r.s))
                r.s++;
            it.kind = Item::Month;
            it.value = month_of(r, word, (int)(r.s - word));
            if (!it.value)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

/* A year written with one or two digits is a two-digit year. */
int year_of(const Item &n) { return n.digits <= 2 ? full_year(n.value) : n.value; }

bool valid(int y, int m, int d)
{
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= base::days_in_month(y, m);
}

struct Ymd {
    int y, m, d;
};

int current_year()
{
    SYSTEMTIME st;
    GetSystemTime(&st);
    return st.wYear;
}

/* The date of two or three numbers, tried in the orders a reader of the
   locale would take them in. */
bool date_of_numbers(const Item *n, int count, int order, Ymd *out)
{
    if (count == 2) {
        int a = n[0].value, b = n[1].value, y = current_year();
        /* month and day this year, then month and year, then year and month */
        int m1 = order == 1 ? b : a, d1 = order == 1 ? a : b;
        const Ymd tries[4] = {{y, m1, d1}, {y, d1, m1}, {year_of(n[1]), a, 1}, {year_of(n[0]), b, 1}};
        for (const Ymd &t : tries)
            if (valid(t.y, t.m, t.d)) {
                *out = t;
                return true;
            }
        return false;
    }
    int a = n[0].value, b = n[1].value, c = n[2].value;
    const Ymd mdy = {year_of(n[2]), a, b}, ymd = {year_of(n[0]), b, c}, dmy = {year_of(n[2]), b, a};
    const Ymd by_order[3][3] = {{mdy, ymd, dmy}, {dmy, ymd, mdy}, {ymd, mdy, dmy}};
    for (const Ymd &t : by_order[order < 0 || order > 2 ? 0 : order])
        if (valid(t.y, t.m, t.d)) {
            *out = t;
            return true;
        }
    return false;
}

/* A month name with one number (the day if the month has it, else the
   year) or with two (the day, then the year). */
bool date_with_month(const Item *nums, int count, int month, Ymd *out)
{
    if (count == 1) {
        int y = current_year();
        if (valid(y, month, nums[0].value)) {
            *out = {y, month, nums[0].value};
            return true;
        }
        *out = {year_of(nums[0]), month, 1};
        return valid(out->y, out->m, out->d);
    }
    *out = {year_of(nums[1]), month, nums[0].value};
    return valid(out->y, out->m, out->d);
}

} // namespace

HRESULT date_of_text(const OLECHAR *s, LCID lcid, ULONG flags, DATE *out)
{
    if (!s)
        return DISP_E_TYPEMISMATCH;
    lcid = locale_of(lcid);
    Reader r{s, lcid, flags, locale_text(lcid, LocaleItem::time_separator, 0, flags),
             locale_text(lcid, LocaleItem::date_separator, 0, flags)};
    Parsed p;
    if (!split(r, p) || !p.count)
        return DISP_E_TYPEMISMATCH;

    /* One time at most, and only at either end. */
    const Item *time = nullptr;
    Item nums[max_items];
    int count = 0, month = 0, months = 0;
    for (int i = 0; i < p.count; i++) {
        const Item &it = p.items[i];
        if (it.kind == Item::Time) {
            if (time || (i != 0 && i != p.count - 1))
                return DISP_E_TYPEMISMATCH;
            time = &it;
        } else if (it.kind == Item::Month) {
            month = it.value;
            months++;
        } else {
            nums[count++] = it;
        }
    }
    if (months > 1)
        return DISP_E_TYPEMISMATCH;

    LONG day = 0;
    int items = count + months;
    if (items) {
        if (items < 2 || items > 3)
            return DISP_E_TYPEMISMATCH;
        int order = *locale_text(r.lcid, LocaleItem::date_order, 0, flags) - '0';
        Ymd d;
        bool ok = month ? date_with_month(nums, count, month, &d) : date_of_numbers(nums, count, order, &d);
        if (!ok)
            return DISP_E_TYPEMISMATCH;
        day = days_from_civil(d.y, d.m, d.d);
    }
    /* The fraction of the day as one quotient: summing hours, minutes and
       seconds as separate fractions would round each of them. */
    double fraction = time ? (time->hour * 3600 + time->minute * 60 + time->second) / 86400.0 : 0.0;
    if (flags & VAR_TIMEVALUEONLY)
        day = 0;
    if (flags & VAR_DATEVALUEONLY)
        fraction = 0;
    /* Before the epoch the fraction still counts forward from midnight. */
    *out = day < 0 ? day - fraction : day + fraction;
    return S_OK;
}

} // namespace oa
