/* Number parsing: VarParseNumFromStr splits a text into sign, digits and a
   power of ten under the syntax the caller allows; VarNumFromParseNum makes
   a VARIANT of the narrowest allowed type from them.  The conversions from
   strings are built on these two. */
#include "parse/parse.h"

#include "locale/locale.h"
#include "math/uint256.h"
#include "variant/variant.h"

#include "base/text.h"

#include <float.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

// Turns text into numbers in two stages that hand over a NUMPARSE and an array of digit values,
// which are numbers and not characters. The scan passes one Parse state through prefix, digits,
// exponent and suffix in that order; each step moves the position past what it accepts and records
// it in the out flags. The second stage tries the integer types, then the real types, and takes
// the first allowed one that holds the value. number_from_text runs both stages, while
// number_of_text runs the scan and gathers the digits into a 256-bit magnitude with a scale.
static_assert(sizeof(NUMPARSE) == 24, "the parse record callers see");

namespace {

using oa::prefix_length;

/* Digits kept while parsing; more only move the power of ten. */
constexpr int max_kept = 128;

bool is_blank(OLECHAR c) { return c == ' ' || c == '\t'; }

// State of one scan. The value read so far is the digits, most significant first, times 10^power.
// limit is how many digits the caller has room for, at most max_kept, and shift is the bits per
// digit of a hexadecimal (4) or octal (3) number, 0 for decimal. sign and paren live here because
// the trailing step must know what the leading step took.
struct Parse {
    const OLECHAR *s;
    size_t pos = 0;
    ULONG in, out = 0;
    bool sign = false, paren = false, closed = false;
    BYTE digits[max_kept];
    int count = 0, limit, power = 0, shift = 0;
};

// Takes blanks, a sign, an opening parenthesis and a currency text in any order until something
// else comes. Each is accepted when its flag is in p.in, and all but blanks at most once. Stopping
// is no error; the digits step judges what follows.
void leading(Parse &p, const OLECHAR *currency)
{
    for (;;) {
        OLECHAR c = p.s[p.pos];
        size_t n;
        if (is_blank(c) && (p.in & NUMPRS_LEADING_WHITE)) {
            p.out |= NUMPRS_LEADING_WHITE;
            p.pos++;
        } else if (c == '+' && (p.in & NUMPRS_LEADING_PLUS) && !p.sign) {
            p.out |= NUMPRS_LEADING_PLUS;
            p.sign = true;
            p.pos++;
        } else if (c == '-' && (p.in & NUMPRS_LEADING_MINUS) && !p.sign) {
            p.out |= NUMPRS_LEADING_MINUS | NUMPRS_NEG;
            p.sign = true;
            p.pos++;
        } else if (c == '(' && (p.in & NUMPRS_PARENS) && !p.paren) {
            p.out |= NUMPRS_PARENS;
            p.paren = true;
            p.pos++;
        } else if ((p.in & NUMPRS_CURRENCY) && !(p.out & NUMPRS_CURRENCY) &&
                   (n = prefix_length(p.s + p.pos, currency))) {
            p.out |= NUMPRS_CURRENCY;
            p.pos += n;
        } else
            return;
    }
}

/* Hexadecimal or octal digits after "&H" or "&O"; leading zeros dropped. */
HRESULT based_digits(Parse &p)
{
    int radix = p.shift == 4 ? 16 : 8;
    bool any = false;
    for (;; p.pos++) {
        int d = base::hex_digit_value(p.s[p.pos]);
        if (d < 0)
            break;
        if (d >= radix)
            return radix == 8 && d < 10 ? DISP_E_TYPEMISMATCH : S_OK;
        any = true;
        // Leading zeros are dropped but still set any, so "&H0" counts as a number while "&H"
        // alone does not.
        if (d == 0 && p.count == 0)
            continue;
        if (p.count < p.limit)
            p.digits[p.count++] = (BYTE)d;
        else
            p.out |= NUMPRS_INEXACT;
    }
    if (!any)
        return DISP_E_TYPEMISMATCH;
    // A number of nothing but zeros keeps one zero digit, because the second stage refuses an
    // empty digit array.
    if (p.count == 0)
        p.digits[p.count++] = 0;
    return S_OK;
}

/* Decimal digits with thousands separators and one decimal point. */
HRESULT decimal_digits(Parse &p, const OLECHAR *point, const OLECHAR *thousands)
{
    bool any = false, fraction = false;
    for (;;) {
        OLECHAR c = p.s[p.pos];
        size_t n;
        if (c >= '0' && c <= '9') {
            int d = c - '0';
            any = true;
            p.pos++;
            // Each digit after the point lowers the power, even a zero that is then dropped:
            // "0.05" becomes the digit 5 with power -2.
            if (fraction)
                p.power--;
            if (d == 0 && p.count == 0)
                continue;
            if (p.count < p.limit)
                p.digits[p.count++] = (BYTE)d;
            else {
                // A digit without room still counts as a place. With a limit of 2, "1234" keeps 1
                // and 2 with power 2; in "12.34" the decrease above and this increase cancel,
                // leaving 12 with power 0.
                p.power++;
                if (d)
                    p.out |= NUMPRS_INEXACT;
            }
        } else if (!fraction && (p.in & NUMPRS_DECIMAL) && (n = prefix_length(p.s + p.pos, point))) {
            fraction = true;
            p.out |= NUMPRS_DECIMAL;
            // The point is tested before the thousands separator, so it wins where the two texts
            // are the same, and after it no more separators are taken.
            p.pos += n;
        } else if (!fraction && any && (p.in & NUMPRS_THOUSANDS) && (n = prefix_length(p.s + p.pos, thousands))) {
            // Group sizes are not checked: with a comma as separator "1,2,3" reads as 123. A
            // separator needs at least one digit before it.
            p.out |= NUMPRS_THOUSANDS;
            p.pos += n;
        } else
            break;
    }
    if (!any)
        return DISP_E_TYPEMISMATCH;
    // For zero the places counted after the point mean nothing, so "0.00" becomes the digit 0 with
    // power 0.
    if (p.count == 0) {
        p.digits[p.count++] = 0;
        p.power = 0;
    }
    return S_OK;
}

/* "e", an optional sign and digits; without digits the "e" is not part of
   the number. */
void exponent(Parse &p)
{
    OLECHAR c = p.s[p.pos];
    if (!(p.in & NUMPRS_EXPONENT) || (c != 'e' && c != 'E'))
        return;
    // Reads ahead with its own index; p.pos moves once a digit is certain, so in "5e+" the scan
    // stops at the "e".
    size_t at = p.pos + 1;
    bool negative = false;
    if (p.s[at] == '+' || p.s[at] == '-')
        negative = p.s[at++] == '-';
    if (p.s[at] < '0' || p.s[at] > '9')
        return;
    int e = 0;
    // Further digits are passed over once e reaches 100000, so e stays below a million and cannot
    // overflow, while the whole exponent is still consumed.
    for (; p.s[at] >= '0' && p.s[at] <= '9'; at++)
        if (e < 100000)
            e = e * 10 + (p.s[at] - '0');
    p.power += negative ? -e : e;
    p.out |= NUMPRS_EXPONENT;
    p.pos = at;
}

// The mirror of leading(). p.sign is shared with it, so "-5-" stops at the second minus, and a
// closing parenthesis is taken once, after an opening one. The parenthesis makes the number
// negative: "(5)" is -5.
void trailing(Parse &p)
{
    for (;;) {
        OLECHAR c = p.s[p.pos];
        if (is_blank(c) && (p.in & NUMPRS_TRAILING_WHITE)) {
            p.out |= NUMPRS_TRAILING_WHITE;
            p.pos++;
        } else if (c == '+' && (p.in & NUMPRS_TRAILING_PLUS) && !p.sign) {
            p.out |= NUMPRS_TRAILING_PLUS;
            p.sign = true;
            p.pos++;
        } else if (c == '-' && (p.in & NUMPRS_TRAILING_MINUS) && !p.sign) {
            p.out |= NUMPRS_TRAILING_MINUS | NUMPRS_NEG;
            p.sign = true;
            p.pos++;
        } else if (c == ')' && p.paren && !p.closed) {
            p.out |= NUMPRS_NEG;
            p.closed = true;
            p.pos++;
        } else
            return;
    }
}

} // namespace

// np->cDig is both input and output: on entry the room in digits, on success the number of
// significant digits. The caller must provide that many bytes, of which at most max_kept are used.
// np is not changed when the call fails.
HRESULT STDAPICALLTYPE VarParseNumFromStr(LPCOLESTR text, LCID lcid, ULONG flags, NUMPARSE *np, BYTE *digits)
{
    if (!text || !np || !digits)
        return E_INVALIDARG;
    Parse p;
    p.s = text;
    p.in = np->dwInFlags;
    p.limit = np->cDig < 0 ? 0 : np->cDig > max_kept ? max_kept : np->cDig;
    if (p.limit == 0)
        return E_INVALIDARG;

    leading(p, oa::locale_text(lcid, oa::LocaleItem::currency, 0, flags));
    HRESULT hr;
    // The second character is read when the first is not the terminator, so the look-ahead never
    // passes the end of the text.
    OLECHAR c1 = p.s[p.pos] ? p.s[p.pos + 1] : 0;
    if ((p.in & NUMPRS_HEX_OCT) && p.s[p.pos] == '&' && (c1 == 'h' || c1 == 'H' || c1 == 'o' || c1 == 'O')) {
        p.shift = c1 == 'h' || c1 == 'H' ? 4 : 3;
        p.out |= NUMPRS_HEX_OCT;
        p.pos += 2;
        hr = based_digits(p);
    } else {
        hr = decimal_digits(p, oa::locale_text(lcid, oa::LocaleItem::decimal, 0, flags),
                            oa::locale_text(lcid, oa::LocaleItem::thousands, 0, flags));
        if (SUCCEEDED(hr))
            exponent(p);
    }
    if (FAILED(hr))
        return hr;
    trailing(p);

    /* The digits reach the caller even when what follows is refused. */
    memcpy(digits, p.digits, p.count);
    // An open parenthesis must be closed. Text left over is an error under NUMPRS_USE_ALL; without
    // it, cchUsed tells the caller where the number ended.
    if ((p.paren && !p.closed) || ((p.in & NUMPRS_USE_ALL) && p.s[p.pos]))
        return DISP_E_TYPEMISMATCH;

    /* Trailing zeros stay in the buffer but count in the power of ten. */
    int count = p.count;
    // "1200" reports two digits with power 2, though four digits are in the buffer. Hexadecimal
    // and octal digits have no power to move zeros into, so trimming "&H10" would change its
    // value.
    if (!p.shift)
        while (count > 1 && p.digits[count - 1] == 0) {
            count--;
            p.power++;
        }
    np->cDig = count;
    np->dwOutFlags = p.out;
    np->cchUsed = (INT)p.pos;
    np->nBaseShift = p.shift;
    np->nPwr10 = p.shift ? 0 : p.power;
    return S_OK;
}

/* ---- numbers from digits ---- */

namespace {

using oa::UInt256;

/* round_half_even(digits x 10^power x 10^scale) as a 96-bit integer. */
bool scaled(const NUMPARSE *np, const BYTE *digits, int scale, UInt256 *out)
{
    UInt256 v{};
    int whole = np->cDig + np->nPwr10 + scale; /* digits left of the point */
    // Digits past the last one stored count as zeros, which is how a positive power is applied.
    // Leaving as soon as 96 bits are exceeded keeps a nonzero value with a huge power from running
    // long.
    for (int i = 0; i < whole; i++) {
        v.mul_small(10, i < np->cDig ? digits[i] : 0);
        if (!v.fits(3))
            return false;
    }
    // The first digit cut off decides, and an exact half goes to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4, and 2.51 gives 3 because rest is set. If whole is negative the value is below a
    // tenth and stays 0.
    if (whole < np->cDig && whole >= 0) {
        int d = digits[whole];
        bool rest = false;
        for (int i = whole + 1; i < np->cDig; i++)
            rest |= digits[i] != 0;
        if (d > 5 || (d == 5 && (rest || (v.w[0] & 1))))
            v.add_small(1);
    }
    *out = v;
    return v.fits(3);
}

// As scaled(), but for values that must fit 64 bits; the sign is left to the caller.
bool magnitude(const NUMPARSE *np, const BYTE *digits, int scale, unsigned long long *out)
{
    UInt256 v;
    if (!scaled(np, digits, scale, &v) || !v.fits(2))
        return false;
    *out = v.low64();
    return true;
}

/* Value of hexadecimal or octal digits. */
bool based_value(const NUMPARSE *np, const BYTE *digits, unsigned long long *out)
{
    unsigned long long v = 0;
    for (int i = 0; i < np->cDig; i++) {
        // Tests the bits the next shift would push out. nBaseShift must not be 0 here, as a shift
        // by 64 is undefined; callers check it first.
        if (v >> (64 - np->nBaseShift))
            return false;
        v = v << np->nBaseShift | digits[i];
    }
    *out = v;
    return true;
}

struct IntegerType {
    VARTYPE vt;
    int bits;
    bool is_signed;
};

// The order is the preference: narrow before wide, and signed before unsigned of the same width.
// With all types allowed 100 becomes VT_I1, 200 VT_UI1 and 300 VT_I2.
const IntegerType integer_types[] = {
    {VT_I1, 8, true},  {VT_UI1, 8, false},  {VT_I2, 16, true}, {VT_UI2, 16, false},
    {VT_I4, 32, true}, {VT_UI4, 32, false}, {VT_I8, 64, true}, {VT_UI8, 64, false},
};

bool fits(const IntegerType &t, unsigned long long m, bool negative)
{
    // A negative magnitude may reach 2^(bits-1), so -128 fits VT_I1 though 128 does not. Minus
    // zero skips this branch and fits unsigned types too.
    if (negative && m) {
        if (!t.is_signed)
            return false;
        return m <= 1ull << (t.bits - 1);
    }
    // 64 bits are treated apart because shifting by the full width is undefined.
    unsigned long long max = t.bits == 64 ? ~0ull : (1ull << t.bits) - 1;
    return m <= (t.is_signed ? max >> 1 : max);
}

HRESULT to_integer(const NUMPARSE *np, const BYTE *digits, ULONG mask, VARIANT *v)
{
    bool negative = np->dwOutFlags & NUMPRS_NEG;
    unsigned long long m;
    if (np->nBaseShift) {
        /* Hexadecimal and octal numbers give the bits of the first type
           wide enough for them. */
        if (!based_value(np, digits, &m))
            return DISP_E_OVERFLOW;
        // Signed types are not held to their positive range here: with VT_I2 and VT_I4 allowed,
        // "&HFFFF" fills the 16 bits of a VT_I2, which read as -1.
        for (const auto &t : integer_types)
            if ((mask & (1ul << t.vt)) && (t.bits == 64 || m >> t.bits == 0)) {
                oa::set_integer(v, t.vt, m);
                return S_OK;
            }
        return DISP_E_OVERFLOW;
    }
    if (!magnitude(np, digits, 0, &m))
        return DISP_E_OVERFLOW;
    for (const auto &t : integer_types)
        if ((mask & (1ul << t.vt)) && fits(t, m, negative)) {
            // Unsigned subtraction gives the two's complement bits without signed overflow, even
            // for a magnitude of 2^63.
            oa::set_integer(v, t.vt, negative ? 0 - m : m);
            return S_OK;
        }
    return DISP_E_OVERFLOW;
}

locale_t c_locale()
{
    // Created on the first call and kept for the life of the process, so strtod_l does not depend
    // on the locale the program has set.
    static locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c;
}

/* The double nearest to the digits' value. */
double to_double(const NUMPARSE *np, const BYTE *digits)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double sign = np->dwOutFlags & NUMPRS_NEG ? -1.0 : 1.0;
    unsigned long long m = 0;
    if (np->nBaseShift) {
        based_value(np, digits, &m);
        return sign * (double)m;
    }
    int count = np->cDig;
    // Up to 15 digits stay below 2^53 and powers of ten up to 1e22 are exact doubles, so a single
    // multiplication or division rounds once: 1.25 is 125 / 100.
    if (count <= 15) {
        for (int i = 0; i < count; i++)
            m = m * 10 + digits[i];
        int p = np->nPwr10;
        /* One exact operand and one rounding: the nearest double. */
        if (p >= 0 && p <= 22)
            return sign * ((double)m * powers[p]);
        if (p < 0 && p >= -22)
            return sign * ((double)m / powers[-p]);
    }
    // Other numbers are written out as digits and exponent, such as "125e-40", for strtod_l to
    // round. The 16 extra bytes cover the "e", a minus sign, ten exponent digits and the
    // terminator.
    char text[max_kept + 16], *t = text;
    for (int i = 0; i < count && i < max_kept; i++)
        *t++ = (char)('0' + digits[i]);
    *t++ = 'e';
    int e = np->nPwr10;
    if (e < 0) {
        *t++ = '-';
        e = -e;
    }
    char rev[12];
    int n = 0;
    // Digits come out lowest first and are copied back in reverse; the do loop still writes one
    // digit when the exponent is 0.
    do
        rev[n++] = (char)('0' + e % 10);
    while (e /= 10);
    while (n)
        *t++ = rev[--n];
    *t = 0;
    return sign * strtod_l(text, nullptr, c_locale());
}

HRESULT to_decimal(const NUMPARSE *np, const BYTE *digits, VARIANT *v)
{
    // Starts with as many decimal places as the number has, up to the 28 a DECIMAL allows: 1.5
    // gives the integer 15 with scale 1.
    int scale = np->nPwr10 < 0 ? -np->nPwr10 : 0;
    if (scale > 28)
        scale = 28;
    UInt256 m;
    // Gives up one place at a time until the integer fits 96 bits. Each try rounds the original
    // digits again, so errors of repeated rounding do not add up. Overflow means that even scale 0
    // was too large.
    while (!scaled(np, digits, scale, &m))
        if (scale-- == 0)
            return DISP_E_OVERFLOW;
    v->decVal.Hi32 = m.w[2];
    v->decVal.Mid32 = m.w[1];
    v->decVal.Lo32 = m.w[0];
    v->decVal.scale = (BYTE)scale;
    // A number that is zero, or was rounded to zero, gets no sign.
    v->decVal.sign = (np->dwOutFlags & NUMPRS_NEG) && !m.zero() ? DECIMAL_NEG : 0;
    v->vt = VT_DECIMAL;
    return S_OK;
}

// Tries VT_R4, VT_R8, VT_CY and VT_DECIMAL in this order, so an allowed VT_R4 wins for any value
// in its range even when it holds fewer digits. A type whose range is too small passes the number
// on to the next.
HRESULT to_real(const NUMPARSE *np, const BYTE *digits, ULONG mask, VARIANT *v)
{
    if (mask & VTBIT_R4) {
        double d = to_double(np, digits);
        if (d <= FLT_MAX && d >= -FLT_MAX) {
            v->vt = VT_R4;
            v->fltVal = (float)d;
            return S_OK;
        }
    }
    if (mask & VTBIT_R8) {
        double d = to_double(np, digits);
        if (d <= DBL_MAX && d >= -DBL_MAX) {
            v->vt = VT_R8;
            v->dblVal = d;
            return S_OK;
        }
    }
    if (mask & VTBIT_CY) {
        unsigned long long m;
        bool negative = np->dwOutFlags & NUMPRS_NEG;
        // A currency value is an integer of ten-thousandths: 1.23456 becomes 12346. Hexadecimal
        // and octal values are compared with the limit before the multiplication, which could
        // otherwise wrap.
        if (np->nBaseShift ? based_value(np, digits, &m) && m <= (~0ull >> 1) / 10000 && (m *= 10000, true)
                           : magnitude(np, digits, 4, &m)) {
            if (m <= (negative ? 1ull << 63 : ~0ull >> 1)) {
                v->vt = VT_CY;
                v->cyVal.int64 = negative ? (LONGLONG)(0 - m) : (LONGLONG)m;
                return S_OK;
            }
        }
    }
    // to_decimal() weighs digits by powers of ten, so hexadecimal and octal numbers are kept out
    // of it.
    if ((mask & VTBIT_DECIMAL) && !np->nBaseShift)
        return to_decimal(np, digits, v);
    return DISP_E_OVERFLOW;
}

/* Whether the digits have a fraction that an integer would lose. */
bool fractional(const NUMPARSE *np, const BYTE *digits)
{
    if (np->nBaseShift || np->nPwr10 >= 0)
        return false;
    // Starts at the first digit right of the point: 12.5 is the digits 1, 2, 5 with power -1, so
    // it looks at index 2. The index is negative for values such as 0.05, and those places hold no
    // digit.
    for (int i = np->cDig + np->nPwr10; i < np->cDig; i++)
        if (i >= 0 && digits[i])
            return true;
    return false;
}

} // namespace

HRESULT STDAPICALLTYPE VarNumFromParseNum(NUMPARSE *np, BYTE *digits, ULONG mask, VARIANT *v)
{
    if (!np || !digits || !v)
        return E_INVALIDARG;
    if (np->cDig <= 0 || np->cDig > max_kept || (np->nBaseShift && np->nBaseShift != 3 && np->nBaseShift != 4))
        return E_INVALIDARG;
    const ULONG integers = VTBIT_I1 | VTBIT_UI1 | VTBIT_I2 | VTBIT_UI2 | VTBIT_I4 | VTBIT_UI4 | VTBIT_I8 | VTBIT_UI8;
    const ULONG reals = VTBIT_R4 | VTBIT_R8 | VTBIT_CY | VTBIT_DECIMAL;
    /* A fraction goes to a real type when one is allowed; otherwise it
       rounds to the integer types. */
    if ((mask & integers) && !((mask & reals) && fractional(np, digits))) {
        HRESULT hr = to_integer(np, digits, mask, v);
        // An integer that fits no allowed integer type still gets a chance as a real: 300 with
        // VT_I1 and VT_R8 allowed becomes a VT_R8.
        if (SUCCEEDED(hr) || !(mask & reals))
            return hr;
    }
    if (mask & reals)
        return to_real(np, digits, mask, v);
    return DISP_E_TYPEMISMATCH;
}

/* ---- helpers for the library ---- */

HRESULT oa::number_from_text(const OLECHAR *text, LCID lcid, ULONG mask, VARIANT *v)
{
    NUMPARSE np;
    BYTE digits[max_kept];
    if (!text)
        return DISP_E_TYPEMISMATCH;
    np.cDig = max_kept;
    np.dwInFlags = NUMPRS_STD;
    HRESULT hr = VarParseNumFromStr(text, lcid, 0, &np, digits);
    if (FAILED(hr))
        return hr;
    return VarNumFromParseNum(&np, digits, mask, v);
}

HRESULT oa::number_of_text(const OLECHAR *s, LCID lcid, ULONG flags, Number *n)
{
    if (!s)
        return DISP_E_TYPEMISMATCH;
    NUMPARSE np;
    // 64 digits fit a 256-bit magnitude in every base used here, since even hexadecimal digits
    // take 4 bits each.
    BYTE digits[64];
    np.cDig = sizeof digits;
    np.dwInFlags = NUMPRS_STD;
    HRESULT hr = VarParseNumFromStr(s, lcid, flags, &np, digits);
    if (FAILED(hr))
        return hr;
    *n = Number{};
    n->neg = (np.dwOutFlags & NUMPRS_NEG) != 0;
    int count = np.cDig < (INT)sizeof digits ? np.cDig : (INT)sizeof digits;
    /* Hexadecimal and octal digits are an integer in base 2^shift. */
    ULONG base = np.nBaseShift ? 1u << np.nBaseShift : 10;
    for (int i = 0; i < count; i++)
        if (n->mag.mul_small(base, digits[i]))
            n->huge = true;
    // The scale counts decimal places, the opposite sign of the power: "1.25" is magnitude 125
    // with scale 2, and "1200" is 12 with scale -2.
    n->scale = np.nBaseShift ? 0 : -np.nPwr10;
    return S_OK;
}
