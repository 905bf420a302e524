/* Code pages and the conversion functions. */
#include "nls/nls.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>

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
    base::wstring out;
    if (real == CP_UTF8 && (flags & MB_ERR_INVALID_CHARS)) {
        if (!base::utf8_to_wide_strict(in, out)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else if (real == CP_UTF8) {
        out = base::utf8_to_wide(in);
    } else if (real == 20127) {
        for (unsigned char c : in)
            out.push_back(c < 0x80 ? c : '?');
    } else if (real == 28591) {
        for (unsigned char c : in)
            out.push_back(c);
    } else {
        out = base::ansi_to_wide(in);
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
    size_t n = srclen < 0 ? base::wlen(src) + 1 : (size_t)srclen;
    base::wstring_view in(src, n);
    std::string out;
    bool defaulted = false;
    if (real == CP_UTF8) {
        out = base::wide_to_utf8(in);
    } else {
        char def = defchar ? defchar[0] : '?';
        for (WCHAR c : in) {
            int b = real == 20127 ? (c < 0x80 ? c : -1) : real == 28591 ? (c <= 0xff ? c : -1) : base::wide_to_cp1252(c);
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
