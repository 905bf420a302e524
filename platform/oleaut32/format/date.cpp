/* Date pictures of VarFormat: d dd ddd dddd, w, m mm mmm mmmm, q, y yy
   yyyy, h hh, n nn, s ss, the AM/PM markers, quoted text and escaped
   characters.  "m" and "mm" are minutes only right after an hour; the hour
   counts to 12 when the picture has a marker. */
#include "format/format.h"

#include "base/case.h"
#include "base/text.h"
#include "locale/locale.h"

namespace {

/* Whether the picture at s starts with the word, ignoring case. */
bool starts_nocase(const OLECHAR *s, size_t len, base::wstring_view word)
{
    // The length is tested first, so the view never reaches past the end of the picture.
    return len >= word.size() && base::equal_nocase(base::wstring_view(s, word.size()), word);
}

/* Length of an AM/PM marker at s ("AM/PM", "A/P", "AMPM"), or 0. */
size_t marker_length(const OLECHAR *s, size_t len)
{
    // format_date takes the result both as a yes/no answer and as the number of characters to step
    // over. An "a" that starts none of the three spellings gives 0 and is written as plain text.
    if (starts_nocase(s, len, u"am/pm"))
        return 5;
    if (starts_nocase(s, len, u"a/p"))
        return 3;
    if (starts_nocase(s, len, u"ampm"))
        return 4;
    return 0;
}

// Counts how often the letter at s[at] repeats, either case alike: "Mmm" gives 3. The caller keeps
// at below len, since s[at] is read without a test, and the result is at least 1.
size_t run_length(const OLECHAR *s, size_t len, size_t at)
{
    OLECHAR c = s[at] | 0x20;
    size_t n = 1;
    while (at + n < len && (s[at + n] | 0x20) == c)
        n++;
    return n;
}

using oa::append_number;

/* A marker's half of the day, in the letter case the picture gives. */
void append_marker(std::u16string &out, const OLECHAR *s, size_t n, bool pm)
{
    // The four-letter spelling takes the locale's words; the two with a slash are copied from the
    // picture itself.
    if (n == 4) {
        out += oa::locale_text(LOCALE_USER_DEFAULT, pm ? oa::LocaleItem::pm : oa::LocaleItem::am);
        return;
    }
    // "AM/PM" has halves of 2, the second at s + 3; "A/P" has halves of 1, the second at s + 2.
    size_t half = n == 5 ? 2 : 1;
    const OLECHAR *part = pm ? s + half + 1 : s;
    out.append(part, half);
}

} // namespace

// The first date letter outside quotes and escapes settles it, so "0 \d" is no date picture but "0
// d" is.
bool oa::is_date_picture(const OLECHAR *s, size_t len)
{
    for (size_t i = 0; i < len; i++) {
        OLECHAR c = s[i];
        if (c == '\\') {
            i++;
            continue;
        }
        if (c == '"') {
            // i stops on the closing quote, and the loop's own i++ passes it.
            while (++i < len && s[i] != '"')
                ;
            continue;
        }
        switch (c | 0x20) {
        case 'd':
        case 'w':
        case 'm':
        case 'q':
        case 'y':
        case 'h':
        case 'n':
        case 's':
            return true;
        case 'a':
            if (marker_length(s + i, len - i))
                return true;
        }
    }
    return false;
}

HRESULT oa::format_date(DATE date, const OLECHAR *s, size_t len, int first_day, std::u16string &out)
{
    UDATE u;
    HRESULT hr = VarUdateFromDate(date, 0, &u);
    if (FAILED(hr))
        return hr;
    const SYSTEMTIME &st = u.st;
    // The marker mostly follows the hour, so the whole picture is searched before any field is
    // written.
    bool twelve = false;
    for (size_t i = 0; i < len; i++)
        if ((s[i] | 0x20) == 'a' && marker_length(s + i, len - i))
            twelve = true;
    // From here on first_day has to be 1 to 7 for the "w" arithmetic below.
    if (first_day == 0)
        first_day = oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::first_day_of_week);

    char last = 0; /* the field before: 'h' makes "m" the minutes */
    for (size_t i = 0; i < len;) {
        OLECHAR c = s[i];
        size_t n;
        // A backslash that ends the picture has nothing to escape and is written as it is by the
        // default case.
        if (c == '\\' && i + 1 < len) {
            out += s[i + 1];
            i += 2;
            continue;
        }
        if (c == '"') {
            while (++i < len && s[i] != '"')
                out += s[i];
            // This loop has no increment of its own, so the closing quote is stepped over here.
            i++;
            continue;
        }
        if ((c | 0x20) == 'a' && (n = marker_length(s + i, len - i))) {
            append_marker(out, s + i, n, st.wHour >= 12);
            i += n;
            continue;
        }
        switch (c | 0x20) {
        case 'd':
            n = run_length(s, len, i);
            // Longer runs are cut at 4 and the rest is read as a new field: "ddddd" gives the
            // day's name, then its number.
            if (n > 4)
                n = 4;
            if (n <= 2)
                append_number(out, st.wDay, (int)n);
            else
                out += oa::locale_text(LOCALE_USER_DEFAULT,
                                       n == 3 ? LocaleItem::day_abbreviation : LocaleItem::day_name, st.wDayOfWeek);
            last = 'd';
            break;
        case 'w':
            n = 1;
            // wDayOfWeek counts from 0 for Sunday. With first_day 2 (Monday), a Sunday gives (0 -
            // 1 + 7) % 7 + 1 = 7 and a Monday gives 1; the + 7 keeps the remainder from going
            // negative.
            append_number(out, (st.wDayOfWeek - (first_day - 1) + 7) % 7 + 1, 1);
            last = 'w';
            break;
        case 'm':
            n = run_length(s, len, i);
            if (n > 4)
                n = 4;
            // Setting last to 'n' uses up the hour, so in "h:mm m" the second field is the month.
            if (n <= 2 && last == 'h')
                append_number(out, st.wMinute, (int)n), last = 'n';
            else {
                if (n <= 2)
                    append_number(out, st.wMonth, (int)n);
                else
                    out += oa::locale_text(LOCALE_USER_DEFAULT,
                                           n == 3 ? LocaleItem::month_abbreviation : LocaleItem::month_name,
                                           st.wMonth - 1);
                last = 'm';
            }
            break;
        case 'q':
            n = 1;
            // May gives (5 - 1) / 3 + 1 = 2.
            append_number(out, (st.wMonth - 1) / 3 + 1, 1);
            last = 'q';
            break;
        case 'y':
            /* Runs read as "yyyy", then "yy", then "y" (the day of the year). */
            n = run_length(s, len, i);
            n = n >= 4 ? 4 : n >= 2 ? 2 : 1;
            if (n == 4)
                append_number(out, st.wYear, 4);
            else if (n == 2)
                append_number(out, st.wYear % 100, 2);
            else
                append_number(out, u.wDayOfYear, 1);
            last = 'y';
            break;
        case 'h': {
            n = run_length(s, len, i) >= 2 ? 2 : 1;
            int hour = st.wHour;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (twelve)
                hour = hour % 12 ? hour % 12 : 12;
            append_number(out, hour, (int)n);
            last = 'h';
            break;
        }
        case 'n':
            n = run_length(s, len, i) >= 2 ? 2 : 1;
            append_number(out, st.wMinute, (int)n);
            last = 'n';
            break;
        case 's':
            n = run_length(s, len, i) >= 2 ? 2 : 1;
            append_number(out, st.wSecond, (int)n);
            last = 's';
            break;
        case ':':
            // Separators, literals and markers leave last alone, which is why "mm" in "h:mm" still
            // follows an hour.
            n = 1;
            out += oa::locale_text(LOCALE_USER_DEFAULT, LocaleItem::time_separator);
            break;
        case '/':
            n = 1;
            out += oa::locale_text(LOCALE_USER_DEFAULT, LocaleItem::date_separator);
            break;
        default:
            n = 1;
            out += c;
        }
        // Each case sets n to at least 1; a new case that left it at 0 would loop forever.
        i += n;
    }
    return S_OK;
}
