/* VarFormat and VarFormatNumber: a VARIANT as text under a named format
   or a user picture of up to three sections (positive; negative; zero).
   Number pictures use 0 and # placeholders, one decimal point, thousands
   commas, % and E+/E- exponents; string pictures @ and & placeholders with
   ! < >; date pictures are in date.cpp.  Values become decimal
   digits first, so that rounding is done on the digits shown. */
#include "format/format.h"

#include "base/case.h"
#include "base/text.h"
#include "locale/locale.h"
#include "math/number.h"
#include "math/uint256.h"
#include "operation/operands.h"
#include "variant/variant.h"

#include <string.h>

namespace {

/* |value| = 0.d[0]d[1]... x 10^intlen, with no leading or trailing zero
   digit; zero has no digits. */
struct Digits {
    // 1234.5 is held as "12345" with intlen 4, 1200 as "12" with intlen 4, and 0.05 as "5" with
    // intlen -1. The digits are characters, n gives their count and no terminator follows them.
    bool negative = false;
    char d[64];
    int n = 0;
    int intlen = 0;
};

// Restores the form that the other functions rely on after digits were loaded or rounded. A
// dropped leading zero lowers intlen, a trailing one does not: "0050" with intlen 4 becomes "5"
// with intlen 2, still 50.
void trim(Digits &x)
{
    int lead = 0;
    while (lead < x.n && x.d[lead] == '0')
        lead++;
    if (lead) {
        memmove(x.d, x.d + lead, x.n - lead);
        x.n -= lead;
        x.intlen -= lead;
    }
    while (x.n && x.d[x.n - 1] == '0')
        x.n--;
    // Zero gets one form only, so code that looks at intlen without testing for zero sees no
    // integer digits.
    if (!x.n)
        x.intlen = 0;
}

/* m / 10^scale. */
void from_integer(Digits &x, const oa::UInt256 &m, int scale)
{
    // A scale larger than the digit count makes intlen negative: 5 with scale 4 has one digit and
    // intlen -3, which is 0.0005.
    x.n = m.digits(x.d);
    x.intlen = x.n - scale;
    trim(x);
}

// The sign is not touched here; callers with signed values pass the magnitude and set negative
// afterwards.
void from_unsigned(Digits &x, unsigned long long m, int scale) { from_integer(x, oa::UInt256::of(m), scale); }

void from_double(Digits &x, double v, int precision)
{
    // Negative zero compares equal to 0, so it leaves here without a sign.
    x.negative = v < 0;
    if (v == 0) {
        x.n = 0;
        x.intlen = 0;
        return;
    }
    int e;
    x.n = oa::double_digits(v, precision, x.d, &e);
    // e is the power of ten of the first digit, while intlen counts the digits before the point:
    // 123 has e 2 and intlen 3.
    x.intlen = e + 1;
    trim(x);
}

// A DECIMAL holds a 96-bit integer, a scale and a sign apart, so its digits are taken over
// exactly, with no step through a double. Scales above 28 are not valid in the type and are
// refused.
HRESULT from_decimal(Digits &x, const DECIMAL &dec)
{
    if (dec.scale > 28)
        return E_INVALIDARG;
    from_integer(x, oa::UInt256::of96(dec.Hi32, dec.Mid32, dec.Lo32), dec.scale);
    x.negative = dec.sign & DECIMAL_NEG;
    return S_OK;
}

// Reads a string by the user's locale. A null string is a type mismatch, and a parse failure is
// passed on for format_value to deal with.
HRESULT from_text(Digits &x, const OLECHAR *text)
{
    NUMPARSE np;
    BYTE digits[60];
    if (!text)
        return DISP_E_TYPEMISMATCH;
    // On input cDig is the room in digits; its 60 entries also fit the 64 of Digits.
    np.cDig = sizeof digits;
    np.dwInFlags = NUMPRS_STD;
    HRESULT hr = VarParseNumFromStr(text, LOCALE_USER_DEFAULT, 0, &np, digits);
    if (FAILED(hr))
        return hr;
    // A base shift marks hexadecimal or octal input, whose digits are not decimal ones. They are
    // first turned into a 64-bit integer, and that is converted to decimal digits.
    if (np.nBaseShift) {
        VARIANT v;
        if (FAILED(hr = VarNumFromParseNum(&np, digits, VTBIT_I8 | VTBIT_UI8, &v)))
            return hr;
        from_unsigned(x, v.ullVal, 0);
        return S_OK;
    }
    x.n = np.cDig;
    // The parser delivers digit values 0 to 9, not characters.
    for (int i = 0; i < np.cDig; i++)
        x.d[i] = (char)('0' + digits[i]);
    // nPwr10 is the power of ten of the last digit: "1.25" gives 3 digits and -2, so intlen is 1.
    x.intlen = np.cDig + np.nPwr10;
    x.negative = np.dwOutFlags & NUMPRS_NEG;
    trim(x);
    return S_OK;
}

// Brings each kind of value to the same digit form, so that the rendering code needs no case per
// type. Expects a variant that went through resolve, with no by-reference flag left.
HRESULT digits_of(const VARIANT *v, Digits &x)
{
    x = Digits();
    switch (v->vt) {
    case VT_EMPTY:
        return S_OK;
    case VT_R4:
        // A float carries about 7 reliable decimal digits and a double 15; asking for more would
        // show binary noise, such as 0.100000001 for 0.1f.
        from_double(x, v->fltVal, 7);
        return S_OK;
    case VT_R8:
    case VT_DATE:
        from_double(x, v->dblVal, 15);
        return S_OK;
    case VT_CY: {
        // Currency is an integer count of ten-thousandths, hence the scale of 4.
        LONGLONG c = v->cyVal.int64;
        from_unsigned(x, oa::magnitude(c), 4);
        x.negative = c < 0;
        return S_OK;
    }
    case VT_DECIMAL:
        return from_decimal(x, v->decVal);
    case VT_UI8:
        from_unsigned(x, v->ullVal, 0);
        return S_OK;
    case VT_BSTR:
        return from_text(x, v->bstrVal);
    }
    // The types without a case above are read as 64-bit integers, and what operand_i8 rejects
    // fails here.
    LONG64 i;
    HRESULT hr = oa::operand_i8(v, &i);
    if (FAILED(hr))
        return hr;
    from_unsigned(x, oa::magnitude(i), 0);
    x.negative = i < 0;
    return S_OK;
}

// Holds only for trimmed digits: an untrimmed "00" would count as nonzero.
bool is_zero(const Digits &x) { return x.n == 0; }

/* Keeps the given decimal places, halves away from zero. */
void round_to(Digits &x, int places)
{
    // keep is the number of digits that stay: 12.345 at 2 places has intlen 2, so 4 stay and the
    // '5' at index 4 rounds it to 12.35.
    int keep = x.intlen + places;
    if (keep >= x.n)
        return;
    // The first dropped place lies before the first digit, so the value is below half a unit:
    // 0.0004 at 2 places has keep -1. With keep 0 the first digit still decides, and 0.005 becomes
    // 0.01.
    if (keep < 0) {
        x.n = 0;
        trim(x);
        return;
    }
    bool up = x.d[keep] >= '5';
    x.n = keep;
    if (up) {
        // The carry runs left through the nines, turning them into zeros that trim removes at the
        // end.
        int i = keep - 1;
        for (; i >= 0 && x.d[i] == '9'; i--)
            x.d[i] = '0';
        if (i >= 0)
            x.d[i]++;
        else {
            // The carry ran out at the front: 9.99 at 1 place becomes "100" with intlen 2, which
            // is 10.0. The extra digit has room because at least one was dropped before.
            memmove(x.d + 1, x.d, x.n);
            x.d[0] = '1';
            x.n++;
            x.intlen++;
        }
    }
    trim(x);
}

/* Digit at a power of ten (0 the units), '0' outside the digits. */
char digit_at(const Digits &x, int power)
{
    // For 1234.5 power 0 is index 3, the '4', and power -1 is index 4, the '5'. An index outside
    // the digits on either side stands for a zero that is not stored.
    int i = x.intlen - 1 - power;
    return i >= 0 && i < x.n ? x.d[i] : '0';
}

/* Integer digits, grouped by three when asked, then the decimal places. */
void append_fixed(std::u16string &out, const Digits &x, int places, bool leading_zero, bool grouping)
{
    // Writes neither a sign nor a rounded value: digits beyond places are simply left out, so
    // callers round first and put the sign in front themselves.
    const OLECHAR *thousands = oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::thousands);
    if (x.intlen > 0) {
        for (int p = x.intlen - 1; p >= 0; p--) {
            out += digit_at(x, p);
            // The separator follows the digits at powers 3, 6 and so on; testing p keeps one from
            // following the units.
            if (grouping && p && p % 3 == 0)
                out += thousands;
        }
    } else if (leading_zero)
        out += '0';
    if (places > 0) {
        out += oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::decimal);
        for (int p = 1; p <= places; p++)
            out += digit_at(x, -p);
    }
}

// A minus is written whatever plus says; plus only decides whether a positive exponent shows its
// sign. width is a minimum, so larger exponents are not cut.
void append_exponent(std::u16string &out, int e, bool plus, int width)
{
    if (e < 0)
        out += '-';
    else if (plus)
        out += '+';
    oa::append_number(out, e < 0 ? -e : e, width);
}

/* Scientific notation with the given places: 1.00E+00. */
void append_scientific(std::u16string &out, Digits x, int places)
{
    int e = 0;
    if (!is_zero(x)) {
        // Moves the point behind the first digit: 1234.5 has intlen 4, so e is 3 and the digits
        // now read 1.2345. x is a copy, so the caller's value keeps its size.
        e = x.intlen - 1;
        x.intlen = 1;
        round_to(x, places);
        // Rounding can carry into a second integer digit. 9.996 at 2 places becomes 10.00, which
        // is put back to 1.00 with e one higher.
        if (x.intlen > 1) {
            e++;
            x.intlen = 1;
        }
    }
    append_fixed(out, x, places, true, false);
    out += 'E';
    append_exponent(out, e, true, 2);
}

/* The number as the general format shows it: up to 15 digits, in
   scientific notation when very large or small. */
void append_general(std::u16string &out, const Digits &x)
{
    if (x.negative && !is_zero(x))
        out += oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::negative_sign);
    if (is_zero(x)) {
        out += '0';
        return;
    }
    int e = x.intlen - 1;
    // 10^15 shows as 1E+15 and 0.000001 as 1E-06, while 0.00001, with e = -5, is still written
    // out.
    if (e >= 15 || e < -5) {
        out += x.d[0];
        if (x.n > 1) {
            out += oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::decimal);
            for (int i = 1; i < x.n; i++)
                out += x.d[i];
        }
        out += 'E';
        append_exponent(out, e, true, 2);
        return;
    }
    // Just enough places for the stored digits: 123.45 has 5 - 3 = 2, and 0.05 has 1 + 1 = 2. For
    // 1200 the difference is negative and no decimal point is written.
    int places = x.n - x.intlen > 0 ? x.n - x.intlen : 0;
    append_fixed(out, x, places, true, false);
}

/* ---- user pictures ---- */

struct Section {
    // A view into the caller's format string. It is not terminated at its own end, so len has to
    // bound each scan.
    const OLECHAR *s;
    size_t len;
};

/* Splits a picture at the semicolons outside quotes and escapes. */
int split_sections(const OLECHAR *s, Section *sections, int max)
{
    int count = 0;
    size_t start = 0, i = 0, len = base::wlen(s);
    for (; i <= len; i++) {
        if (i < len && s[i] == '\\') {
            i++;
            continue;
        }
        if (i < len && s[i] == '"') {
            while (++i < len && s[i] != '"')
                ;
            continue;
        }
        if (i == len || s[i] == ';') {
            // Sections past max are scanned but not stored. An empty one between two semicolons is
            // stored with length 0, which format_value tests for.
            if (count < max)
                sections[count++] = {s + start, i - start};
            start = i + 1;
        }
    }
    return count;
}

enum class Picture { number, date, text };

// A text mark anywhere outside quotes and escapes wins over date letters, so the whole section is
// searched before is_date_picture is asked; "d @" is a text picture.
Picture kind_of(const Section &sec)
{
    for (size_t i = 0; i < sec.len; i++) {
        OLECHAR c = sec.s[i];
        if (c == '\\') {
            i++;
            continue;
        }
        if (c == '"') {
            while (++i < sec.len && sec.s[i] != '"')
                ;
            continue;
        }
        if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!')
            return Picture::text;
    }
    return oa::is_date_picture(sec.s, sec.len) ? Picture::date : Picture::number;
}

/* Renders a number picture for |x|. */
void render_number(std::u16string &out, const Section &sec, Digits x)
{
    const OLECHAR *s = sec.s;
    size_t len = sec.len;
    /* First pass: the shape of the picture. */
    int int_places = 0, first_zero = -1, frac_places = 0, last_frac_zero = -1, percent = 0;
    int exp_digits = 0;
    bool point = false, grouping = false, exponent = false;
    for (size_t i = 0; i < len; i++) {
        OLECHAR c = s[i];
        if (c == '\\') {
            i++;
        } else if (c == '"') {
            while (++i < len && s[i] != '"')
                ;
        } else if ((c == 'E' || c == 'e') && i + 1 < len && (s[i + 1] == '+' || s[i + 1] == '-') && !exponent) {
            // An E counts as an exponent only with a sign behind it; otherwise it is literal text.
            // Both passes test this alike and have to stay in step.
            exponent = true;
            i++;
        } else if (c == '0' || c == '#') {
            // Only zeros count, since they set the least number of exponent digits.
            if (exponent)
                exp_digits += c == '0';
            else if (point) {
                // These are indexes among the placeholders of their side of the point. "#,##0.0#"
                // has int_places 4, first_zero 3, frac_places 2 and last_frac_zero 0.
                if (c == '0')
                    last_frac_zero = frac_places;
                frac_places++;
            } else {
                if (c == '0' && first_zero < 0)
                    first_zero = int_places;
                int_places++;
            }
        } else if (c == '.' && !point && !exponent)
            point = true;
        else if (c == ',' && !point && int_places)
            grouping = true;
        else if (c == '%')
            percent++;
    }

    // Each % multiplies by 100 by moving the point two places: 0.25 goes from intlen 0 to 2 and
    // reads 25. This comes before rounding, so that the places apply to the number shown.
    if (!is_zero(x))
        x.intlen += 2 * percent;
    int e = 0;
    if (exponent && !is_zero(x)) {
        // The mantissa fills all integer placeholders: 12345 under "##0.0E+0" has lead 3 and e 2,
        // and rounds to 123.5.
        int lead = int_places ? int_places : 1;
        e = x.intlen - lead;
        x.intlen = lead;
        round_to(x, frac_places);
        // A carry added an integer digit, as when 9.99 under "0.0E+0" becomes 10.0; one power
        // moves to the exponent, giving 1.0 and e 1.
        if (x.intlen > lead) {
            e++;
            x.intlen--;
        }
    } else
        round_to(x, frac_places);

    /* Integer digits shown: at least those from the first 0 placeholder. */
    int shown = x.intlen > 0 ? x.intlen : 0;
    // 5 under "000" has one integer digit, but first_zero is 0, so 3 - 0 = 3 are shown.
    if (first_zero >= 0 && shown < int_places - first_zero)
        shown = int_places - first_zero;
    int frac_shown = last_frac_zero + 1;
    // Places after the last 0 placeholder appear only up to the last nonzero digit. 1.25 under
    // "0.0##" starts with 1 place required, finds '0' in the third and '5' in the second, and
    // shows 2.
    for (int p = frac_places; p > frac_shown; p--)
        if (digit_at(x, -p) != '0') {
            frac_shown = p;
            break;
        }

    const OLECHAR *thousands = oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::thousands);
    // Grouping goes by the power of the digit, not by where the picture has its commas, so one
    // comma is enough for the whole number.
    auto put_digit = [&](int power) {
        out += digit_at(x, power);
        if (grouping && power && power % 3 == 0)
            out += thousands;
    };

    // The second pass walks the picture again and writes it, with the counts of the first pass
    // telling each placeholder its power.
    int int_seen = 0, frac_seen = 0;
    bool in_exponent = false, exp_plus = false, exp_written = false, past_point = false;
    for (size_t i = 0; i < len; i++) {
        OLECHAR c = s[i];
        if (c == '\\') {
            if (++i < len)
                out += s[i];
        } else if (c == '"') {
            while (++i < len && s[i] != '"')
                out += s[i];
        } else if ((c == 'E' || c == 'e') && i + 1 < len && (s[i + 1] == '+' || s[i + 1] == '-') && !in_exponent) {
            out += c;
            // The sign is consumed here and only noted; append_exponent writes the one that fits
            // e.
            exp_plus = s[++i] == '+';
            in_exponent = true;
        } else if (c == '0' || c == '#') {
            if (in_exponent) {
                // The first placeholder after the E writes the whole exponent, and the others
                // write nothing.
                if (!exp_written) {
                    append_exponent(out, e, exp_plus, exp_digits);
                    exp_written = true;
                }
            } else if (past_point) {
                // Placeholders past frac_shown write nothing, but the point itself is written all
                // the same: 5 under "0.##" gives "5.".
                if (frac_seen < frac_shown)
                    out += digit_at(x, -(frac_seen + 1));
                frac_seen++;
            } else {
                /* The first placeholder shows the digits that have no
                   placeholder of their own. */
                int power = int_places - 1 - int_seen;
                // 1234 under "#0" has shown 4 and a first power of 1, so the digits at powers 3
                // and 2 are written here and the one at power 1 just below.
                if (int_seen == 0)
                    for (int p = shown - 1; p > power; p--)
                        put_digit(p);
                // Placeholders above the digits shown stay blank: 5 under "###" skips powers 2 and
                // 1 and writes only the units.
                if (power < shown)
                    put_digit(power);
                int_seen++;
            }
        } else if (c == '.' && !past_point && !in_exponent) {
            past_point = true;
            out += oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::decimal);
        } else if (c == ',' && !past_point && grouping) {
            /* grouping, shown with the digits */
        } else
            out += c;
    }
}

/* Renders a string picture: @ shows a blank where the text has run out, &
   nothing; text beyond the placeholders follows the picture. */
void render_text(std::u16string &out, const Section &sec, const OLECHAR *text, size_t length)
{
    const OLECHAR *s = sec.s;
    size_t len = sec.len, placeholders = 0;
    bool left_to_right = false;
    // 0 leaves the letters as they are, -1 makes them lower case and 1 upper case; the first < or
    // > in the picture decides, wherever it stands.
    int letter_case = 0;
    for (size_t i = 0; i < len; i++) {
        OLECHAR c = s[i];
        if (c == '\\')
            i++;
        else if (c == '"')
            while (++i < len && s[i] != '"')
                ;
        else if (c == '@' || c == '&')
            placeholders++;
        else if (c == '!')
            left_to_right = true;
        else if ((c == '<' || c == '>') && !letter_case)
            letter_case = c == '<' ? -1 : 1;
    }
    // Changes only the ASCII letters of the text. Literals of the picture are appended directly
    // and keep their case.
    auto put = [&](OLECHAR c) {
        if (letter_case > 0 && c >= 'a' && c <= 'z')
            c -= 32;
        else if (letter_case < 0 && c >= 'A' && c <= 'Z')
            c += 32;
        out += c;
    };
    // Placeholders have to be counted over the whole section first, because by default the blanks
    // come before the text.
    size_t missing = length < placeholders ? placeholders - length : 0, seen = 0, next = 0;
    for (size_t i = 0; i < len; i++) {
        OLECHAR c = s[i];
        if (c == '\\') {
            if (++i < len)
                out += s[i];
        } else if (c == '"') {
            while (++i < len && s[i] != '"')
                out += s[i];
        } else if (c == '@' || c == '&') {
            // "ab" under "@@@@" lacks 2 characters: the first two placeholders pad and the result
            // is "  ab". With "!" the last two pad instead and it is "ab  ".
            bool pad = left_to_right ? seen >= placeholders - missing : seen < missing;
            if (pad) {
                if (c == '@')
                    out += ' ';
            } else if (next < length)
                put(text[next++]);
            seen++;
        } else if (c != '!' && c != '<' && c != '>')
            out += c;
    }
    while (next < length)
        put(text[next++]);
}

/* ---- the value ---- */

/* A by-reference input read through its pointer; nothing is copied. */
HRESULT resolve(const VARIANT *in, VARIANT *view)
{
    *view = *in;
    // The view borrows strings and other pointers from the input, so it must not be cleared and
    // must not outlive it.
    if (!(in->vt & VT_BYREF))
        return in->vt & (VT_ARRAY | VT_VECTOR | VT_RESERVED) ? DISP_E_TYPEMISMATCH : S_OK;
    VARTYPE vt = in->vt & ~VT_BYREF;
    // byref shares its storage with pvarVal and pdecVal, so this null test covers both of them
    // too.
    if (vt & (VT_ARRAY | VT_VECTOR | VT_RESERVED) || !in->byref)
        return DISP_E_TYPEMISMATCH;
    if (vt == VT_VARIANT)
        return resolve(in->pvarVal, view);
    // A DECIMAL fills the whole VARIANT and its reserved first word lies over vt, so vt has to be
    // set after the copy.
    if (vt == VT_DECIMAL) {
        view->decVal = *in->pdecVal;
        view->vt = VT_DECIMAL;
        return S_OK;
    }
    /* Objects have no value to format. */
    ULONG size = vt == VT_DISPATCH || vt == VT_UNKNOWN || vt > VT_UINT ? 0 : oa::element_size(vt);
    if (!size)
        return DISP_E_TYPEMISMATCH;
    view->vt = vt;
    memcpy(&view->llVal, in->byref, size);
    return S_OK;
}

void append_general_date(std::u16string &out, DATE d)
{
    static const OLECHAR date_part[] = u"m/d/yyyy", time_part[] = u"h:nn:ss ampm";
    // The part before the point is the day and the fraction the time. 0.5 shows only a time and
    // 2.0 only a date; 0.0 has neither and still shows its date, so the text is not left empty.
    double whole = d < 0 ? -d : d;
    bool has_date = whole >= 1.0, has_time = whole != (double)(long long)whole;
    // 8 and 12 are the lengths of the two pictures above and have to change with them.
    if (has_date || !has_time)
        oa::format_date(d, date_part, 8, 0, out);
    if (has_date && has_time)
        out += ' ';
    if (has_time)
        oa::format_date(d, time_part, 12, 0, out);
}

/* The named formats; false when the format is none of them. */
bool named_format(std::u16string &out, const OLECHAR *format, const Digits &x, HRESULT *hr)
{
    static const struct {
        const OLECHAR *name, *yes, *no;
    } words[] = {{u"True/False", u"True", u"False"}, {u"On/Off", u"On", u"Off"}, {u"Yes/No", u"Yes", u"No"}};
    base::wstring_view name(format);
    for (const auto &w : words)
        if (base::equal_nocase(name, w.name)) {
            out += is_zero(x) ? w.no : w.yes;
            return true;
        }
    // The changes go to a copy, because format_value goes on with x when no name matches.
    Digits r = x;
    int places = oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::digits);
    const OLECHAR *minus = oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::negative_sign);
    bool percent = base::equal_nocase(name, u"Percent"), scientific = base::equal_nocase(name, u"Scientific");
    if (base::equal_nocase(name, u"General Number"))
        append_general(out, x);
    else if (percent || scientific || base::equal_nocase(name, u"Standard")) {
        if (percent && !is_zero(r))
            r.intlen += 2;
        // append_scientific rounds after it has moved the point, so rounding here would lose
        // digits of small numbers.
        if (!scientific)
            round_to(r, places);
        // Tested after rounding, so that -0.001 under "Standard" with 2 places shows as 0.00
        // without a minus.
        if (r.negative && !is_zero(r))
            out += minus;
        if (scientific)
            append_scientific(out, r, places);
        else
            append_fixed(out, r, places, true, !percent);
        if (percent)
            out += '%';
    } else
        return false;
    *hr = S_OK;
    return true;
}

// Picks the rendering in a fixed order: types without text, the empty format, text pictures for
// strings, named formats, then user pictures. Text is appended to out, and on failure out is not
// to be used.
HRESULT format_value(const VARIANT *v, const OLECHAR *format, int first_day, std::u16string &out)
{
    bool empty_format = !format || !format[0];
    switch (v->vt) {
    case VT_NULL:
        // Null succeeds with empty text, whatever the format.
        return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_ERROR:
    case VT_RECORD:
    case VT_VARIANT:
        return DISP_E_TYPEMISMATCH;
    }
    // Without a format the type alone decides the text; all that is left after this switch is
    // shown as a general number.
    if (empty_format) {
        switch (v->vt) {
        case VT_EMPTY:
            return S_OK;
        case VT_BSTR:
            if (v->bstrVal)
                out += v->bstrVal;
            return S_OK;
        case VT_BOOL:
            out += v->boolVal ? u"True" : u"False";
            return S_OK;
        case VT_DATE:
            append_general_date(out, v->date);
            return S_OK;
        }
        Digits x;
        HRESULT hr = digits_of(v, x);
        if (SUCCEEDED(hr))
            append_general(out, x);
        return hr;
    }

    Section sections[3];
    int count = split_sections(format, sections, 3);
    // The first section decides the kind for the whole format, even when another section is
    // rendered later.
    Picture kind = kind_of(sections[0]);
    // Strings under a text picture are never parsed as numbers, so "007" keeps its zeros. An empty
    // string takes the second section if there is one.
    if (v->vt == VT_BSTR && kind == Picture::text) {
        const OLECHAR *text = v->bstrVal ? v->bstrVal : u"";
        size_t length = base::wlen(text);
        render_text(out, length || count < 2 ? sections[0] : sections[1], text, length);
        return S_OK;
    }

    Digits x;
    HRESULT hr = digits_of(v, x);
    if (FAILED(hr))
        return v->vt == VT_BSTR ? (render_text(out, sections[0], v->bstrVal, 0), S_OK) : hr;
    // Names go before the picture kinds, since their letters would pass for date fields: "Yes/No"
    // begins with a "y".
    if (named_format(out, format, x, &hr))
        return hr;

    // Other values are first written as they would be without a format, and that text then fills
    // the placeholders.
    if (kind == Picture::text) {
        std::u16string text;
        if (v->vt == VT_BOOL)
            text += v->boolVal ? u"True" : u"False";
        else if (v->vt == VT_DATE)
            append_general_date(text, v->date);
        else
            append_general(text, x);
        render_text(out, sections[0], text.c_str(), text.size());
        return S_OK;
    }
    if (kind == Picture::date) {
        double d;
        // Numbers count as dates too, as days with a fraction for the time. Only the first section
        // is used.
        if (FAILED(hr = oa::operand_r8(v, &d)))
            return hr;
        return oa::format_date(d, sections[0].s, sections[0].len, first_day, out);
    }
    /* Sections: negative values without their sign, zero on its own. */
    const Section *sec = &sections[0];
    bool sign = x.negative && !is_zero(x);
    // A section for negatives shows the sign in its own way: -5 under "0;(0)" gives "(5)". If that
    // section is empty, the first one is used with the minus in front.
    if (sign && count >= 2 && sections[1].len) {
        sec = &sections[1];
        sign = false;
    } else if (is_zero(x) && count >= 3 && sections[2].len)
        sec = &sections[2];
    if (sign)
        out += oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::negative_sign);
    x.negative = false;
    render_number(out, *sec, x);
    return S_OK;
}

// The length is passed along, so null characters inside the text are kept. The caller owns the
// string and frees it with SysFreeString.
HRESULT to_bstr(const std::u16string &text, BSTR *out)
{
    *out = SysAllocStringLen(text.data(), (UINT)text.size());
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

HRESULT STDAPICALLTYPE VarFormat(LPVARIANT in, LPOLESTR format, int first_day, int first_week, ULONG, BSTR *out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    // first_day 0 asks for the locale's first day and 1 to 7 name one from Sunday on; format_date
    // relies on this range.
    if (!in || first_day < 0 || first_day > 7 || first_week < 0 || first_week > 3)
        return E_INVALIDARG;
    VARIANT v;
    HRESULT hr = resolve(in, &v);
    if (FAILED(hr))
        return hr;
    std::u16string text;
    // The text is built completely before a BSTR is allocated, so *out stays null on each failure.
    hr = format_value(&v, format, first_day, text);
    if (FAILED(hr))
        return hr;
    return to_bstr(text, out);
}

HRESULT STDAPICALLTYPE VarFormatNumber(LPVARIANT in, int places, int leading, int parens, int grouping, ULONG,
                                       BSTR *out)
{
    // The three switches take -2, -1 or 0, and places takes -1 or more, with no upper limit set
    // here.
    if (!in || !out || places < -1 || leading < -2 || leading > 0 || parens < -2 || parens > 0 || grouping < -2 ||
        grouping > 0)
        return E_INVALIDARG;
    *out = nullptr;
    VARIANT v;
    HRESULT hr = resolve(in, &v);
    if (FAILED(hr))
        return hr;
    Digits x;
    if (FAILED(hr = digits_of(&v, x)))
        return hr;
    /* -1 means "yes", -2 the locale's choice, 0 "no". */
    if (places == -1)
        places = oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::digits);
    bool lead = leading == -2 ? oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::leading_zero) : leading;
    // Negative order 0 is the locale setting for parentheses; the other orders all get the minus
    // sign in front.
    bool paren = parens == -2 ? oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::negative_order) == 0 : parens;
    bool group = grouping == -2 ? oa::locale_number(LOCALE_USER_DEFAULT, oa::LocaleItem::grouping) != 0 : grouping;
    // Rounding comes before the sign test, so -0.001 at 2 places gives 0.00 with neither minus nor
    // parentheses.
    round_to(x, places);
    std::u16string text;
    bool negative = x.negative && !is_zero(x);
    if (negative)
        text += paren ? u"(" : oa::locale_text(LOCALE_USER_DEFAULT, oa::LocaleItem::negative_sign);
    append_fixed(text, x, places, lead, group);
    if (negative && paren)
        text += ')';
    return to_bstr(text, out);
}
