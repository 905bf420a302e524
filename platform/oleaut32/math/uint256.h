/* A 256-bit unsigned integer for exact currency and decimal arithmetic:
   eight 32-bit words, least significant first.  A 32-bit build has no
   128-bit type, and the products and rescalings of CY and DECIMAL need up
   to about 190 bits. */
#pragma once

#include <windows.h>

namespace oa {

struct UInt256 {
    static constexpr int N = 8;
    ULONG w[N];

    static UInt256 of(ULONG64 v)
    {
        UInt256 x{};
        x.w[0] = (ULONG)v;
        x.w[1] = (ULONG)(v >> 32);
        return x;
    }

    /* The 96-bit magnitude of a DECIMAL. */
    static UInt256 of96(ULONG hi, ULONG mid, ULONG lo)
    {
        UInt256 x{};
        x.w[0] = lo;
        x.w[1] = mid;
        x.w[2] = hi;
        return x;
    }

    bool zero() const
    {
        for (ULONG v : w)
            if (v)
                return false;
        return true;
    }

    /* True when every word from index `words` on is zero. */
    bool fits(int words) const
    {
        for (int i = words; i < N; i++)
            if (w[i])
                return false;
        return true;
    }

    ULONG64 low64() const { return w[0] | (ULONG64)w[1] << 32; }

    int cmp(const UInt256 &o) const
    {
        for (int i = N - 1; i >= 0; i--)
            if (w[i] != o.w[i])
                return w[i] < o.w[i] ? -1 : 1;
        return 0;
    }

    /* this = this * m + add; returns the carry out of the top word. */
    ULONG mul_small(ULONG m, ULONG add = 0)
    {
        ULONG64 carry = add;
        for (ULONG &v : w) {
            carry += (ULONG64)v * m;
            v = (ULONG)carry;
            carry >>= 32;
        }
        return (ULONG)carry;
    }

    /* this = this / d; returns the remainder. */
    ULONG div_small(ULONG d)
    {
        ULONG64 rem = 0;
        for (int i = N - 1; i >= 0; i--) {
            ULONG64 cur = rem << 32 | w[i];
            w[i] = (ULONG)(cur / d);
            rem = cur % d;
        }
        return (ULONG)rem;
    }

    /* this += o; returns the carry. */
    ULONG add(const UInt256 &o)
    {
        ULONG64 carry = 0;
        for (int i = 0; i < N; i++) {
            carry += (ULONG64)w[i] + o.w[i];
            w[i] = (ULONG)carry;
            carry >>= 32;
        }
        return (ULONG)carry;
    }

    /* this -= o, for this >= o. */
    void sub(const UInt256 &o)
    {
        LONG64 borrow = 0;
        for (int i = 0; i < N; i++) {
            LONG64 d = (LONG64)w[i] - o.w[i] - borrow;
            w[i] = (ULONG)d;
            borrow = d < 0;
        }
    }

    void add_small(ULONG v) { add(of(v)); }

    /* The product, which must fit the eight words. */
    static UInt256 mul(const UInt256 &a, const UInt256 &b)
    {
        UInt256 r{};
        for (int i = 0; i < N; i++) {
            if (!a.w[i])
                continue;
            ULONG64 carry = 0;
            for (int j = 0; i + j < N; j++) {
                carry += (ULONG64)a.w[i] * b.w[j] + r.w[i + j];
                r.w[i + j] = (ULONG)carry;
                carry >>= 32;
            }
        }
        return r;
    }

    /* Multiplies by 10^k; false when the product does not fit. */
    bool mul_pow10(int k)
    {
        for (; k > 0; k -= 9) {
            static const ULONG pow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                          1000000000};
            if (mul_small(pow10[k < 9 ? k : 9]))
                return false;
        }
        return true;
    }

    /* Divides by 10^k, rounding half to even. */
    void div_pow10_even(int k)
    {
        static const ULONG pow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
        bool sticky = false;
        while (k > 9) {
            sticky |= div_small(pow10[9]) != 0;
            k -= 9;
        }
        if (k <= 0)
            return;
        ULONG rem = div_small(pow10[k]);
        ULONG half = pow10[k] / 2;
        if (rem > half || (rem == half && (sticky || (w[0] & 1))))
            add_small(1);
    }

    /* Shifts right by n bits, rounding half to even. */
    void shr_even(int n)
    {
        if (n <= 0)
            return;
        if (n >= 32 * N) {
            *this = UInt256{};
            return;
        }
        int words = n / 32, bits = n % 32;
        /* The bits shifted out decide the rounding: the highest of them is
           the half, the rest are sticky. */
        int hb = n - 1;
        bool half = w[hb / 32] >> (hb % 32) & 1;
        bool sticky = false;
        for (int i = 0; i < hb / 32; i++)
            sticky |= w[i] != 0;
        sticky |= (w[hb / 32] & ((1u << (hb % 32)) - 1)) != 0;
        for (int i = 0; i < N; i++) {
            ULONG64 lo = i + words < N ? w[i + words] : 0;
            ULONG64 hi = i + words + 1 < N ? w[i + words + 1] : 0;
            w[i] = bits ? (ULONG)((lo >> bits) | (hi << (32 - bits))) : (ULONG)lo;
        }
        if (half && (sticky || (w[0] & 1)))
            add_small(1);
    }

    /* Shifts left by n bits; false when bits fall off the top. */
    bool shl(int n)
    {
        for (; n > 0; n -= 16)
            if (mul_small(1u << (n < 16 ? n : 16)))
                return false;
        return true;
    }

    /* The decimal digits, most significant first, without a terminator;
       returns their count (at least one). */
    int digits(char *buf) const
    {
        UInt256 x = *this;
        char tmp[80];
        int n = 0;
        do
            tmp[n++] = (char)('0' + x.div_small(10));
        while (!x.zero());
        for (int i = 0; i < n; i++)
            buf[i] = tmp[n - 1 - i];
        return n;
    }
};

} // namespace oa
