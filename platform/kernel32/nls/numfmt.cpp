/* GetNumberFormat and GetCurrencyFormat: a plain decimal text ("-1234.5")
   rounded, grouped and signed by the locale's settings or the caller's
   format record. */
#include "nls/nls.h"
#include "base/text.h"

#include <stdio.h>
#include <windows.h>

namespace {

// Formats numbers and currency amounts along one path. Each exported function packs its arguments
// into a Request, turning a caller's record into a Format, and run checks it and falls back on the
// locale's settings when there is no record. format_number then parses, rounds and groups the
// digits and sets them into a sign and symbol pattern, and nls_text copies the result out. The
// ANSI functions differ only in widening their texts first and in the type of buffer they fill. A
// Format borrows its texts, so their owners must outlive the call to run.
struct Format {
    unsigned digits;
    unsigned leading_zero;
    unsigned char groups[10]; /* sizes from the decimal separator outwards */
    unsigned group_count;
    // When the listed sizes run out, the last one is used again; if false, the remaining digits
    // stay in one run.
    bool repeat_last;
    const WCHAR *decimal;
    const WCHAR *thousand;
    // Both orders index the pattern tables below without a further check, so whoever fills a
    // Format must keep them in range.
    unsigned negative_order;
    unsigned positive_order;
    const WCHAR *symbol; /* null for numbers */
};

/* A record's grouping: its decimal digits are the group sizes, the first
   digit nearest the separator; the last size repeats unless it is 0. */
void grouping_from_value(unsigned g, Format &f)
{
    // Room for the ten digits of the largest 32-bit value and the terminator.
    char digits[12];
    int n = snprintf(digits, sizeof digits, "%u", g);
    f.group_count = 0;
    for (int i = 0; i < n && f.group_count < 10; i++)
        f.groups[f.group_count++] = (unsigned char)(digits[i] - '0');
    f.repeat_last = true;
    // 3 gives {3}, repeating; 32 gives {3, 2} with the 2 repeating; 0 leaves no sizes, hence no
    // grouping.
    if (f.group_count && f.groups[f.group_count - 1] == 0) {
        f.group_count--;
        f.repeat_last = false;
    }
}

/* The locale's grouping, "3;2;0": a final 0 repeats the size before it. */
void grouping_from_text(const WCHAR *s, Format &f)
{
    // The final 0 has the opposite sense to the one in a record's value: "3;0" makes 1,234,567,
    // while "3" alone makes 1234,567.
    f.group_count = 0;
    f.repeat_last = false;
    for (; *s; s++) {
        if (*s < '0' || *s > '9')
            continue;
        if (*s == '0') {
            // With no size before it, a 0 has nothing to repeat and means no grouping.
            f.repeat_last = f.group_count > 0;
            break;
        }
        if (f.group_count < 10)
            f.groups[f.group_count++] = (unsigned char)(*s - '0');
    }
}

void locale_format(const k32::LocaleRecord *rec, bool currency, bool no_override, Format &f)
{
    auto number = [&](LCTYPE t) { return (unsigned)k32::locale_number(rec, t, no_override); };
    auto text = [&](LCTYPE t) { return k32::locale_value(rec, t, no_override); };
    // The user may set LOCALE_ICURRDIGITS as high as 99, so digits can exceed the 9 allowed in a
    // caller's record.
    f.digits = number(currency ? LOCALE_ICURRDIGITS : LOCALE_IDIGITS);
    f.leading_zero = number(LOCALE_ILZERO);
    grouping_from_text(text(currency ? LOCALE_SMONGROUPING : LOCALE_SGROUPING), f);
    f.decimal = text(currency ? LOCALE_SMONDECIMALSEP : LOCALE_SDECIMAL);
    f.thousand = text(currency ? LOCALE_SMONTHOUSANDSEP : LOCALE_STHOUSAND);
    // SetLocaleInfo holds the user's values to 0 to 15 for currency and 0 to 4 for numbers,
    // matching the lengths of the pattern tables.
    f.negative_order = number(currency ? LOCALE_INEGCURR : LOCALE_INEGNUMBER);
    f.positive_order = currency ? number(LOCALE_ICURRENCY) : 0;
    // A null symbol is what tells format_number to use the number patterns.
    f.symbol = currency ? text(LOCALE_SCURRENCY) : nullptr;
}

/* A caller's record: every field in its documented range, every text set. */
bool record_format(unsigned digits, unsigned lz, unsigned grouping, const WCHAR *dec, const WCHAR *thou,
                   unsigned neg, unsigned pos, const WCHAR *symbol, bool currency, Format &f)
{
    // 32 is the one grouping of two digits let through. The positive order and the symbol count
    // only for currency, so the number functions may pass 0 and null. On failure f is left
    // untouched.
    if (digits > 9 || lz > 1 || (grouping > 9 && grouping != 32) || !dec || !thou ||
        neg > (currency ? 15u : 4u) || (currency && (pos > 3 || !symbol)))
        return false;
    f.digits = digits;
    f.leading_zero = lz;
    grouping_from_value(grouping, f);
    f.decimal = dec;
    f.thousand = thou;
    f.negative_order = neg;
    f.positive_order = pos;
    f.symbol = currency ? symbol : nullptr;
    return true;
}

/* "-" once at the start, digits, at most one ".", digits; at least one
   digit.  Splits it into sign, integer digits and fraction digits. */
bool parse_number(const WCHAR *s, bool *negative, base::wstring &whole, base::wstring &fraction)
{
    *negative = *s == '-';
    if (*negative)
        s++;
    while (*s >= '0' && *s <= '9')
        whole.push_back(*s++);
    if (*s == '.') {
        s++;
        while (*s >= '0' && *s <= '9')
            fraction.push_back(*s++);
    }
    // Anything left over fails, so "1,234" and "12 " are refused. ".5" and "5." pass, but "." and
    // "-" have no digit.
    return *s == 0 && (whole.size() + fraction.size()) > 0;
}

/* Rounds half up to the format's digits, carrying into the whole part. */
void round_to(unsigned digits, base::wstring &whole, base::wstring &fraction)
{
    // Only the first dropped digit decides, and it must be read before the resize cuts it off. The
    // sign is held apart, so -2.5 to no digits rounds to -3.
    bool up = fraction.size() > digits && fraction[digits] >= '5';
    fraction.resize(digits, '0');
    if (!up)
        return;
    // One string of digits lets the carry cross the decimal point: 9.99 to one digit is "99",
    // which becomes "100" and splits into "10" and "0".
    base::wstring all = whole + fraction;
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9')
        all[--i] = '0';
    // Reached when all digits were nines, or when there were none: ".5" to no digits starts from
    // an empty string and becomes "1".
    if (i == 0)
        all.insert(all.begin(), '1');
    else
        all[i - 1]++;
    // Split from the right, because the carry may have added a digit at the front.
    whole = all.substr(0, all.size() - digits);
    fraction = all.substr(all.size() - digits);
}

base::wstring grouped(const base::wstring &whole, const Format &f)
{
    base::wstring out;
    size_t left = whole.size();
    for (unsigned g = 0; left > 0; g++) {
        unsigned size = g < f.group_count ? f.groups[g]
                        : (f.repeat_last && f.group_count) ? f.groups[f.group_count - 1] : 0;
        // Stopping when the group would take all that is left keeps a separator from leading the
        // number: "123" in threes stays "123".
        if (size == 0 || size >= left)
            break;
        // Built from the right, digits first and then the separator before them. With sizes {3, 2}
        // repeating, "1234567" grows from ",567" to ",34,567", and the remaining "12" goes in
        // front.
        out.insert(0, whole.substr(left - size, size));
        out.insert(0, f.thousand);
        left -= size;
    }
    out.insert(0, whole.substr(0, left));
    return out;
}

/* The orders, with '$' the symbol, 'n' the number and '-' the sign. */
const char *const number_negative[] = {"(n)", "-n", "- n", "n-", "n -"};
// An entry's position is the value of the setting, so these tables must keep their order.
const char *const currency_positive[] = {"$n", "n$", "$ n", "n $"};
const char *const currency_negative[] = {"($n)", "-$n", "$-n", "$n-", "(n$)", "-n$", "n-$", "n$-",
                                         "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

bool format_number(const WCHAR *text, const Format &f, const WCHAR *minus, base::wstring &out)
{
    bool negative;
    base::wstring whole, fraction;
    if (!parse_number(text, &negative, whole, fraction))
        return false;
    // Rounding precedes the test for zero, so "-0.004" to two digits becomes 0.00 and loses its
    // sign.
    round_to(f.digits, whole, fraction);
    // Leading zeros go before grouping, or they would be counted into groups: "0001234" gives
    // "1,234". A whole part of zeros becomes empty, and leading_zero decides between "0.50" and
    // ".50".
    size_t lead = whole.find_first_not_of(u'0');
    whole.erase(0, lead == base::wstring::npos ? whole.size() : lead);
    if ((whole + fraction).find_first_not_of(u'0') == base::wstring::npos)
        negative = false; /* no negative zero */
    base::wstring n = whole.empty() ? (f.leading_zero ? base::wstring(u"0") : base::wstring()) : grouped(whole, f);
    if (f.digits) {
        n += f.decimal;
        n += fraction;
    }
    const char *order = f.symbol ? (negative ? currency_negative[f.negative_order] : currency_positive[f.positive_order])
                                 : (negative ? number_negative[f.negative_order] : "n");
    // Parentheses and spaces stand for themselves; the sign is the locale's text, not a fixed '-'.
    for (const char *p = order; *p; p++) {
        if (*p == 'n')
            out += n;
        else if (*p == '$')
            out += f.symbol;
        else if (*p == '-')
            out += minus;
        else
            out.push_back((WCHAR)*p);
    }
    return true;
}

struct Request {
    LCID lcid;
    DWORD flags;
    const WCHAR *text;
    bool has_record;
    Format record; /* valid when has_record */
    // The verdict of record_format, kept so that run can report a bad record in its turn, after
    // the locale and the flags.
    bool record_valid;
    bool currency;
};

bool run(const Request &r, const void *buf, int size, base::wstring &out)
{
    if (!r.text) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!k32::nls_buffer_ok(buf, size))
        return false;
    // Needed even with a caller's record, which carries no negative sign: that text comes from the
    // locale.
    const k32::LocaleRecord *rec = k32::locale_find(r.lcid);
    if (!rec) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    /* A caller's record leaves nothing for the user's settings to override. */
    if ((r.flags & ~(DWORD)(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP)) ||
        (r.has_record && (r.flags & LOCALE_NOUSEROVERRIDE))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    if (r.has_record && !r.record_valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    bool no_override = r.flags & LOCALE_NOUSEROVERRIDE;
    Format f;
    if (r.has_record)
        f = r.record;
    else
        locale_format(rec, r.currency, no_override, f);
    // With a record no_override is false here, as the two were refused together above, so the
    // user's own sign can still apply.
    if (!format_number(r.text, f, k32::locale_value(rec, LOCALE_SNEGATIVESIGN, no_override), out)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

} // namespace

int WINAPI GetNumberFormatW(LCID lcid, DWORD flags, LPCWSTR text, const NUMBERFMTW *fmt, LPWSTR buf, int size)
{
    // The values go in by position, so reordering the fields of Request means changing all four
    // callers; the last one selects currency.
    Request r{lcid, flags, text, fmt != nullptr, {}, false, false};
    if (fmt)
        r.record_valid = record_format(fmt->NumDigits, fmt->LeadingZero, fmt->Grouping, fmt->lpDecimalSep,
                                       fmt->lpThousandSep, fmt->NegativeOrder, 0, nullptr, false, r.record);
    base::wstring out;
    return run(r, buf, size, out) ? k32::nls_text(out, buf, size) : 0;
}

int WINAPI GetCurrencyFormatW(LCID lcid, DWORD flags, LPCWSTR text, const CURRENCYFMTW *fmt, LPWSTR buf, int size)
{
    Request r{lcid, flags, text, fmt != nullptr, {}, false, true};
    if (fmt)
        r.record_valid = record_format(fmt->NumDigits, fmt->LeadingZero, fmt->Grouping, fmt->lpDecimalSep,
                                       fmt->lpThousandSep, fmt->NegativeOrder, fmt->PositiveOrder,
                                       fmt->lpCurrencySymbol, true, r.record);
    base::wstring out;
    return run(r, buf, size, out) ? k32::nls_text(out, buf, size) : 0;
}

int WINAPI GetNumberFormatA(LCID lcid, DWORD flags, LPCSTR text, const NUMBERFMTA *fmt, LPSTR buf, int size)
{
    // These own the wide texts that r and its record point to, so they must stay in scope until
    // run returns.
    base::AnsiArg wtext(text), dec(fmt ? fmt->lpDecimalSep : nullptr), thou(fmt ? fmt->lpThousandSep : nullptr);
    Request r{lcid, flags, wtext.get(), fmt != nullptr, {}, false, false};
    if (fmt)
        r.record_valid = record_format(fmt->NumDigits, fmt->LeadingZero, fmt->Grouping, dec.get(), thou.get(),
                                       fmt->NegativeOrder, 0, nullptr, false, r.record);
    base::wstring out;
    return run(r, buf, size, out) ? k32::nls_text(out, buf, size) : 0;
}

int WINAPI GetCurrencyFormatA(LCID lcid, DWORD flags, LPCSTR text, const CURRENCYFMTA *fmt, LPSTR buf, int size)
{
    // The symbol is converted as well, since record_format refuses a currency record without one.
    base::AnsiArg wtext(text), dec(fmt ? fmt->lpDecimalSep : nullptr), thou(fmt ? fmt->lpThousandSep : nullptr),
        sym(fmt ? fmt->lpCurrencySymbol : nullptr);
    Request r{lcid, flags, wtext.get(), fmt != nullptr, {}, false, true};
    if (fmt)
        r.record_valid = record_format(fmt->NumDigits, fmt->LeadingZero, fmt->Grouping, dec.get(), thou.get(),
                                       fmt->NegativeOrder, fmt->PositiveOrder, sym.get(), true, r.record);
    base::wstring out;
    return run(r, buf, size, out) ? k32::nls_text(out, buf, size) : 0;
}
