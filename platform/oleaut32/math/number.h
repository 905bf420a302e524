/* Exact decimal numbers, the common ground of the currency and decimal
   arithmetic and of the conversions: a number is made from a DECIMAL, a
   currency amount or a real, and made into a DECIMAL, a currency amount or
   a text for the C library's parsers. */
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "math/uint256.h"

namespace oa {

/* An exact decimal number: (-1)^neg * mag / 10^scale.  `huge` marks a
   magnitude beyond every target's range. */
struct Number {
    UInt256 mag;
    int scale;
    bool neg;
    bool huge;
};

/* A DECIMAL with a scale above 28 or sign bits other than DECIMAL_NEG. */
inline bool dec_invalid(const DECIMAL *d) { return d->scale > 28 || (d->sign & ~DECIMAL_NEG); }

inline Number number_of(const DECIMAL *d)
{
    return {UInt256::of96(d->Hi32, d->Mid32, d->Lo32), d->scale, (d->sign & DECIMAL_NEG) != 0, false};
}

inline ULONG64 magnitude(LONG64 v) { return v < 0 ? 0 - (ULONG64)v : (ULONG64)v; }

inline Number number_of_cy(LONG64 cy) { return {UInt256::of(magnitude(cy)), 4, cy < 0, false}; }

/* Brings the number to the given scale, rounding half to even. */
inline void rescale(Number &n, int scale)
{
    if (n.scale > scale)
        n.mag.div_pow10_even(n.scale - scale);
    else if (n.scale < scale && !n.mag.mul_pow10(scale - n.scale))
        n.huge = true;
    n.scale = scale;
}

/* A number that fits 96 bits and 28 places, stored in a DECIMAL;
   wReserved is left alone: inside a VARIANT it is the type field. */
inline void store_decimal(const Number &n, DECIMAL *out)
{
    out->scale = (BYTE)n.scale;
    out->sign = n.neg ? DECIMAL_NEG : 0;
    out->Hi32 = n.mag.w[2];
    out->Mid32 = n.mag.w[1];
    out->Lo32 = n.mag.w[0];
}
/* The DECIMAL of a number: as many decimal places (at most 28) as the 96
   bits allow, the exact value rounded once. */
HRESULT dec_of_number(Number n, DECIMAL *out);
/* The CY of a number, rounded half to even at four places. */
HRESULT cy_of_number(Number n, CY *out);
/* The decimal text of a number, for the C library's exact parsers. */
void number_text(const Number &n, char *buf);
/* The first significant digits of |d| (at most 17) as text, and the power
   of ten of the first; returns the count. */
int double_digits(double d, int precision, char *digits, int *exponent);
/* The 15 (R8) or 7 (R4) significant digits of a finite real as a number. */
Number number_of_real(double v, int digits);

} // namespace oa
