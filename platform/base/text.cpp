/* Text conversions: code page 1252, UTF-8 and its lossless form. */
#include "base/text.h"

size_t base::wlen(const WCHAR *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

/* Code page 1252 bytes 0x80-0x9f (the platform's table; the five bytes it
   leaves unassigned map to the C1 control of the same value).  Every other
   byte is the Unicode character of the same value. */
static const WCHAR cp1252_high[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

WCHAR base::cp1252_to_wide(unsigned char c)
{
    return (c >= 0x80 && c < 0xa0) ? cp1252_high[c - 0x80] : c;
}

/* Returns -1 for a character that code page 1252 cannot show. */
int base::wide_to_cp1252(WCHAR c)
{
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return c;
    for (int i = 0; i < 32; i++)
        if (cp1252_high[i] == c)
            return 0x80 + i;
    return -1;
}

base::wstring base::ansi_to_wide(std::string_view s)
{
    wstring out;
    out.reserve(s.size());
    for (unsigned char c : s)
        out.push_back(cp1252_to_wide(c));
    return out;
}

std::string base::wide_to_ansi(wstring_view s)
{
    std::string out;
    out.reserve(s.size());
    for (WCHAR c : s) {
        int b = wide_to_cp1252(c);
        out.push_back(b < 0 ? '?' : (char)b);
    }
    return out;
}

namespace {
/* What becomes of a surrogate without its partner. */
enum class Lone { replace, fail, keep };
}

/* UTF-16 to UTF-8: a pair is one character; a lone surrogate becomes
   U+FFFD, fails the whole, or keeps its own value. */
static bool encode_utf8(base::wstring_view s, std::string &out, Lone lone)
{
    for (size_t i = 0; i < s.size(); i++) {
        unsigned c = s[i];
        if (c >= 0xd800 && c < 0xe000) {
            if (c < 0xdc00 && i + 1 < s.size() && s[i + 1] >= 0xdc00 && s[i + 1] < 0xe000)
                c = 0x10000 + ((c - 0xd800) << 10) + (s[++i] - 0xdc00);
            else if (lone == Lone::fail)
                return false;
            else if (lone == Lone::replace)
                c = 0xfffd;
        }
        if (c < 0x80) {
            out.push_back((char)c);
        } else if (c < 0x800) {
            out.push_back((char)(0xc0 | (c >> 6)));
            out.push_back((char)(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            out.push_back((char)(0xe0 | (c >> 12)));
            out.push_back((char)(0x80 | ((c >> 6) & 0x3f)));
            out.push_back((char)(0x80 | (c & 0x3f)));
        } else {
            out.push_back((char)(0xf0 | (c >> 18)));
            out.push_back((char)(0x80 | ((c >> 12) & 0x3f)));
            out.push_back((char)(0x80 | ((c >> 6) & 0x3f)));
            out.push_back((char)(0x80 | (c & 0x3f)));
        }
    }
    return true;
}

std::string base::wide_to_utf8(wstring_view s)
{
    std::string out;
    encode_utf8(s, out, Lone::replace);
    return out;
}

bool base::wide_to_utf8_strict(wstring_view s, std::string &out) { return encode_utf8(s, out, Lone::fail); }

std::string base::wide_to_wtf8(wstring_view s)
{
    std::string out;
    encode_utf8(s, out, Lone::keep);
    return out;
}

/* Decodes one UTF-8 sequence at s[*i]; returns -1 for an invalid one (and
   steps over its first byte).  With surrogates, the three-byte form of a
   surrogate is its value. */
static long utf8_decode(std::string_view s, size_t *i, bool surrogates)
{
    unsigned char c = s[*i];
    int extra = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
    if (extra < 0 || *i + extra >= s.size() + (extra == 0)) {
        ++*i;
        return -1;
    }
    long v = extra == 0 ? c : (c & (0x3f >> extra));
    for (int k = 1; k <= extra; k++) {
        unsigned char n = s[*i + k];
        if ((n & 0xc0) != 0x80) {
            ++*i;
            return -1;
        }
        v = (v << 6) | (n & 0x3f);
    }
    static const long minimum[] = {0, 0x80, 0x800, 0x10000};
    *i += extra + 1;
    if (v < minimum[extra] || v > 0x10ffff || (v >= 0xd800 && v < 0xe000 && !surrogates))
        return -1;
    return v;
}

/* UTF-8 to UTF-16: an invalid sequence becomes U+FFFD, or, when strict,
   fails the whole. */
static bool decode_utf8(std::string_view s, base::wstring &out, bool strict, bool surrogates = false)
{
    for (size_t i = 0; i < s.size();) {
        long v = utf8_decode(s, &i, surrogates);
        if (v < 0 && strict)
            return false;
        if (v < 0) {
            out.push_back(0xfffd);
        } else if (v >= 0x10000) {
            out.push_back((WCHAR)(0xd800 + ((v - 0x10000) >> 10)));
            out.push_back((WCHAR)(0xdc00 + ((v - 0x10000) & 0x3ff)));
        } else {
            out.push_back((WCHAR)v);
        }
    }
    return true;
}

base::wstring base::utf8_to_wide(std::string_view s)
{
    wstring out;
    decode_utf8(s, out, false);
    return out;
}

bool base::utf8_to_wide_strict(std::string_view s, wstring &out) { return decode_utf8(s, out, true); }

base::wstring base::wtf8_to_wide(std::string_view s)
{
    wstring out;
    decode_utf8(s, out, false, true);
    return out;
}
