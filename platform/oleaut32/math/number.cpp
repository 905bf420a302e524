/* Exact decimal numbers made into DECIMAL and currency values, written for
   the C library's parsers, and read from the significant digits of a real. */
#include "math/number.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

using namespace oa;

HRESULT oa::dec_of_number(Number n, DECIMAL *out)
{
    if (n.scale < 0) {
        rescale(n, 0);
        if (n.huge)
            return DISP_E_OVERFLOW;
    }
    for (int scale = n.scale < 28 ? n.scale : 28;; scale--) {
        Number fit = n;
        rescale(fit, scale);
        if (fit.mag.fits(3)) {
            store_decimal(fit, out);
            return S_OK;
        }
        if (scale == 0)
            return DISP_E_OVERFLOW;
    }
}

HRESULT oa::cy_of_number(Number n, CY *out)
{
    rescale(n, 4);
    if (n.huge || !n.mag.fits(2))
        return DISP_E_OVERFLOW;
    ULONG64 m = n.mag.low64();
    if (m > (n.neg ? 1ULL << 63 : (1ULL << 63) - 1))
        return DISP_E_OVERFLOW;
    out->int64 = n.neg ? (LONG64)(0 - m) : (LONG64)m;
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
    n.mag = UInt256::of(m);
    n.scale = -pow10;
    return n;
}
