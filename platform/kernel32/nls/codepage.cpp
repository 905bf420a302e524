/* Code pages and the conversion functions: the ANSI code page 1252, the
   OEM code page 437, ASCII, Latin-1 and UTF-8. */
#include "nls/nls.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>

// Converts text between UTF-16 and five code pages. Both conversions start in conversion_codepage,
// which turns values such as CP_ACP into a real code page number and checks the arguments. They
// then build the whole result in memory and pass it to k32::nls_out with the caller's buffer.
// UTF-8 text is converted as a whole by the base helpers, the other code pages one unit at a time
// by byte_to_wide and wide_to_byte.
UINT WINAPI GetACP(void) { return 1252; }
UINT WINAPI GetOEMCP(void) { return 437; }

/* The code page that CP_ACP and the like stand for. */
static UINT real_codepage(UINT cp)
{
    switch (cp) {
    case CP_ACP: case CP_THREAD_ACP: case CP_MACCP: return 1252;
    case CP_OEMCP: return 437;
    default: return cp;
    }
}

BOOL WINAPI IsValidCodePage(UINT cp)
{
    // CP_ACP and its like are not resolved here and give FALSE, so GetCPInfo and
    // conversion_codepage call real_codepage first.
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
    // The other fields stay zero from the clearing above, so the lead byte list is empty, in line
    // with IsDBCSLeadByteEx.
    info->MaxCharSize = real == CP_UTF8 ? 4 : 1;
    info->DefaultChar[0] = '?';
    return TRUE;
}

BOOL WINAPI IsDBCSLeadByte(BYTE) { return FALSE; }
BOOL WINAPI IsDBCSLeadByteEx(UINT, BYTE) { return FALSE; }

/* One byte of a single-byte code page as a character, and back (-1 for a
   character the code page cannot show). */
static WCHAR byte_to_wide(UINT cp, unsigned char c)
{
    switch (cp) {
    case 437: return k32::cp437_to_wide(c);
    case 20127: return c < 0x80 ? c : '?';
    case 28591: return c;
    default: return base::cp1252_to_wide(c);
    }
}

// The result is an int so that -1 cannot be confused with the byte 0xff, which is a valid result
// in code page 28591.
static int wide_to_byte(UINT cp, WCHAR c)
{
    switch (cp) {
    case 437: return k32::wide_to_cp437(c);
    case 20127: return c < 0x80 ? c : -1;
    case 28591: return c <= 0xff ? c : -1;
    default: return base::wide_to_cp1252(c);
    }
}

/* The checks both conversions start with; the code page they convert in,
   or 0 with the error set. */
static UINT conversion_codepage(UINT cp, const void *src, int srclen, const void *dst, int dstlen)
{
    UINT real = real_codepage(cp);
    // A negative srclen is allowed and means a zero-terminated source, while a length of 0 is an
    // error. A null dst is accepted only with dstlen 0, and the source may not also be the
    // destination.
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
    // With a negative length the terminator is converted too: "ab" gives n = 3.
    size_t n = srclen < 0 ? strlen(src) + 1 : (size_t)srclen;
    std::string_view in(src, n);
    base::wstring out;
    if (real == CP_UTF8 && (flags & MB_ERR_INVALID_CHARS)) {
        if (!base::utf8_to_wide_strict(in, out)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (real == CP_UTF8) {
        out = base::utf8_to_wide(in);
    } else {
        out.reserve(n);
        for (unsigned char c : in)
            out.push_back(byte_to_wide(real, c));
    }
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}

int WINAPI WideCharToMultiByte(UINT cp, DWORD flags, LPCWSTR src, int srclen, LPSTR dst, int dstlen, LPCSTR defchar,
                               LPBOOL used)
{
    UINT real = conversion_codepage(cp, src, srclen, dst, dstlen);
    if (!real)
        return 0;
    // This leaves defchar and used to the single-byte code pages; a UTF-8 call that passes either
    // pointer fails before anything is converted.
    if (real == CP_UTF8 && (defchar || used)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = srclen < 0 ? base::wlen(src) + 1 : (size_t)srclen;
    base::wstring_view in(src, n);
    std::string out;
    bool defaulted = false;
    if (real == CP_UTF8 && (flags & WC_ERR_INVALID_CHARS)) {
        if (!base::wide_to_utf8_strict(in, out)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (real == CP_UTF8) {
        out = base::wide_to_utf8(in);
    } else {
        char def = defchar ? defchar[0] : '?';
        // The loop sees UTF-16 units, not characters: in code page 20127 or 28591 a surrogate pair
        // fails twice and gives two default characters.
        for (WCHAR c : in) {
            int b = wide_to_byte(real, c);
            if (b < 0) {
                defaulted = true;
                out.push_back(def);
            } else {
                out.push_back((char)b);
            }
        }
    }
    // This is set before nls_out looks at the buffer, so a call with dstlen 0 also learns whether
    // a default was needed.
    if (used)
        *used = defaulted;
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}
