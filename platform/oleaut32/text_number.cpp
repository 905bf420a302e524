/* Numbers as text: a text read as an exact decimal (through the library's
   number parser), a decimal written for the C library's parsers, and the
   significant digits of a real. */
#include "oleaut32.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

using namespace oa;

HRESULT oa::number_of_text(const OLECHAR *s, LCID lcid, ULONG flags, Number *n)
{
    if (!s)
        return DISP_E_TYPEMISMATCH;
    NUMPARSE np;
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
    n->scale = np.nBaseShift ? 0 : -np.nPwr10;
    return S_OK;
}

void oa::number_text(const Number &n, char *buf)
{
    char *p = buf;
    if (n.neg)
        *p++ = '-';
    p += n.mag.digits(p);
    sprintf(p, "e%d", -n.scale);
}

int oa::double_digits(double d, int precision, char *digits, int *exponent)
{
    /* The decimal point of the formatted text depends on the C locale, so
       only its digits and exponent are read. */
    char text[64];
    if (precision < 1)
        precision = 1;
    if (precision > 17)
        precision = 17;
    snprintf(text, sizeof text, "%.*e", precision - 1, fabs(d));
    int n = 0;
    const char *p = text;
    for (; *p && *p != 'e'; p++)
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    digits[n] = 0;
    *exponent = *p ? atoi(p + 1) : 0;
    return n;
}

/* Significant digits as the platform's run-time library makes them: the
   17 digits that identify a double, then rounded half away from zero to the
   precision asked for.  (A tie between two shorter decimals thus rounds up:
   654322.25 to seven digits is 654322.3.) */
Number oa::number_of_real(double v, int digits)
{
    Number n{};
    if (v == 0)
        return n;
    n.neg = v < 0;
    char mant[18];
    int exp10;
    double_digits(v, 17, mant, &exp10);
    bool up = mant[digits] >= '5';
    ULONG64 m = 0;
    for (int i = 0; i < digits; i++)
        m = m * 10 + (mant[i] - '0');
    if (up)
        m++;
    /* value = m * 10^(exp10 - digits + 1) */
    int pow10 = exp10 - digits + 1;
    while (m % 10 == 0) {
        m /= 10;
        pow10++;
    }
    n.mag = Wide::of(m);
    n.scale = -pow10;
    return n;
}
