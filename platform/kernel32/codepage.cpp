/* The ANSI code page 1252, UTF-8, and the conversion functions. */
#include "k32.h"

/* Code page 1252 bytes 0x80-0x9f (the platform's table; the five bytes it
   leaves unassigned map to the C1 control of the same value).  Every other
   byte is the Unicode character of the same value. */
static const WCHAR cp1252_high[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

static WCHAR cp1252_to_wide(unsigned char c)
{
    return (c >= 0x80 && c < 0xa0) ? cp1252_high[c - 0x80] : c;
}

/* Returns -1 for a character that code page 1252 cannot show. */
static int wide_to_cp1252(WCHAR c)
{
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff))
        return c;
    for (int i = 0; i < 32; i++)
        if (cp1252_high[i] == c)
            return 0x80 + i;
    return -1;
}

k32::wstring k32::ansi_to_wide(std::string_view s)
{
    wstring out;
    out.reserve(s.size());
    for (unsigned char c : s)
        out.push_back(cp1252_to_wide(c));
    return out;
}

std::string k32::wide_to_ansi(wstring_view s)
{
    std::string out;
    out.reserve(s.size());
    for (WCHAR c : s) {
        int b = wide_to_cp1252(c);
        out.push_back(b < 0 ? '?' : (char)b);
    }
    return out;
}

std::string k32::wide_to_utf8(wstring_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        unsigned c = s[i];
        if (c >= 0xd800 && c < 0xdc00 && i + 1 < s.size() && s[i + 1] >= 0xdc00 && s[i + 1] < 0xe000)
            c = 0x10000 + ((c - 0xd800) << 10) + (s[++i] - 0xdc00);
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
    return out;
}

/* Decodes one UTF-8 sequence at s[*i]; returns -1 for an invalid one (and
   steps over its first byte). */
static long utf8_decode(std::string_view s, size_t *i)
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
    if (v < minimum[extra] || v > 0x10ffff || (v >= 0xd800 && v < 0xe000))
        return -1;
    return v;
}

/* UTF-8 to UTF-16: an invalid sequence becomes U+FFFD, or, when strict,
   fails the whole. */
static bool decode_utf8(std::string_view s, k32::wstring &out, bool strict)
{
    for (size_t i = 0; i < s.size();) {
        long v = utf8_decode(s, &i);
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

k32::wstring k32::utf8_to_wide(std::string_view s)
{
    wstring out;
    decode_utf8(s, out, false);
    return out;
}

UINT WINAPI GetACP(void) { return 1252; }
UINT WINAPI GetOEMCP(void) { return 437; }

static UINT real_codepage(UINT cp)
{
    switch (cp) {
    case CP_ACP: case CP_THREAD_ACP: case CP_OEMCP: case CP_MACCP: return 1252;
    default: return cp;
    }
}

BOOL WINAPI IsValidCodePage(UINT cp)
{
    return cp == 1252 || cp == CP_UTF8 || cp == 437 || cp == 20127 || cp == 28591;
}

BOOL WINAPI GetCPInfo(UINT cp, LPCPINFO info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UINT real = real_codepage(cp);
    if (!IsValidCodePage(real)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *info = {};
    info->MaxCharSize = real == CP_UTF8 ? 4 : 1;
    info->DefaultChar[0] = '?';
    return TRUE;
}

BOOL WINAPI IsDBCSLeadByte(BYTE) { return FALSE; }
BOOL WINAPI IsDBCSLeadByteEx(UINT, BYTE) { return FALSE; }

/* The checks both conversions start with; the code page they convert in,
   or 0 with the error set. */
static UINT conversion_codepage(UINT cp, const void *src, int srclen, const void *dst, int dstlen)
{
    UINT real = real_codepage(cp);
    if (!src || srclen == 0 || dstlen < 0 || (dstlen && !dst) || (dst && src == dst) || !IsValidCodePage(real)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return real;
}

int WINAPI MultiByteToWideChar(UINT cp, DWORD flags, LPCSTR src, int srclen, LPWSTR dst, int dstlen)
{
    UINT real = conversion_codepage(cp, src, srclen, dst, dstlen);
    if (!real)
        return 0;
    size_t n = srclen < 0 ? strlen(src) + 1 : (size_t)srclen;
    std::string_view in(src, n);
    k32::wstring out;
    if (real == CP_UTF8) {
        if (!decode_utf8(in, out, flags & MB_ERR_INVALID_CHARS)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (real == 20127) {
        for (unsigned char c : in)
            out.push_back(c < 0x80 ? c : '?');
    } else if (real == 28591) {
        for (unsigned char c : in)
            out.push_back(c);
    } else {
        out = k32::ansi_to_wide(in);
    }
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}

int WINAPI WideCharToMultiByte(UINT cp, DWORD, LPCWSTR src, int srclen, LPSTR dst, int dstlen, LPCSTR defchar,
                               LPBOOL used)
{
    UINT real = conversion_codepage(cp, src, srclen, dst, dstlen);
    if (!real)
        return 0;
    if (real == CP_UTF8 && (defchar || used)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = srclen < 0 ? k32::wlen(src) + 1 : (size_t)srclen;
    k32::wstring_view in(src, n);
    std::string out;
    bool defaulted = false;
    if (real == CP_UTF8) {
        out = k32::wide_to_utf8(in);
    } else {
        char def = defchar ? defchar[0] : '?';
        for (WCHAR c : in) {
            int b = real == 20127 ? (c < 0x80 ? c : -1) : real == 28591 ? (c <= 0xff ? c : -1) : wide_to_cp1252(c);
            if (b < 0) {
                defaulted = true;
                out.push_back(def);
            } else {
                out.push_back((char)b);
            }
        }
    }
    if (used)
        *used = defaulted;
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}
