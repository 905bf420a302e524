/* LCMapString: case, kana and width mapping, the NORM_ filters, and sort
   keys.  Mappings go through a copy, so the source may be the destination. */
#include "nls/nls.h"
#include "base/case.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>

// Serves LCMapStringW and LCMapStringA, which check their arguments first and then take one of two
// paths. With LCMAP_SORTKEY the text becomes a key of bytes; otherwise it is filtered and mapped
// one UTF-16 unit at a time. The ANSI call converts its text to wide, takes the same path, and
// converts mapped text back. The locale identifier plays no part in the result.
static const DWORD map_ops = LCMAP_LOWERCASE | LCMAP_UPPERCASE | LCMAP_HIRAGANA | LCMAP_KATAKANA |
                             LCMAP_HALFWIDTH | LCMAP_FULLWIDTH | LCMAP_SIMPLIFIED_CHINESE |
                             LCMAP_TRADITIONAL_CHINESE | LCMAP_LINGUISTIC_CASING;
static const DWORD map_filters = NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS;
static const DWORD key_norms = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | NORM_IGNOREKANATYPE |
                               NORM_IGNOREWIDTH | SORT_STRINGSORT;

static bool both(DWORD flags, DWORD a, DWORD b) { return (flags & a) && (flags & b); }

static bool valid_flags(DWORD flags)
{
    DWORD f = flags & ~(DWORD)LOCALE_USE_CP_ACP;
    // A sort key goes with no mapping: LCMAP_SORTKEY with LCMAP_UPPERCASE is refused, while
    // LCMAP_SORTKEY with NORM_IGNORECASE passes.
    if (f & LCMAP_SORTKEY)
        return !(f & ~(LCMAP_SORTKEY | LCMAP_BYTEREV | key_norms));
    if (f & ~(map_ops | map_filters | LCMAP_BYTEREV))
        return false;
    if (both(f, LCMAP_LOWERCASE, LCMAP_UPPERCASE) || both(f, LCMAP_HIRAGANA, LCMAP_KATAKANA) ||
        both(f, LCMAP_HALFWIDTH, LCMAP_FULLWIDTH) || both(f, LCMAP_SIMPLIFIED_CHINESE, LCMAP_TRADITIONAL_CHINESE))
        return false;
    if ((f & LCMAP_LINGUISTIC_CASING) && !(f & (LCMAP_LOWERCASE | LCMAP_UPPERCASE)))
        return false;
    // Something must be left to do: flags of 0, or LCMAP_BYTEREV alone, fail here.
    return (f & (map_ops | map_filters)) != 0;
}

static bool is_symbol(WCHAR c)
{
    // The high byte is the first letter of the category, so 'Z' takes in the space. Tab to
    // carriage return are control characters (Cc) and need the explicit range.
    char major = (char)(k32::char_category(c) >> 8);
    return major == 'P' || major == 'S' || major == 'Z' || (c >= '\t' && c <= '\r');
}

static bool is_mark(WCHAR c) { return (k32::char_category(c) >> 8) == 'M'; }

/* A character without its accents: its canonical decomposition's base. */
static WCHAR base_of(WCHAR c)
{
    const WCHAR *seq;
    k32::DecompTag tag;
    // Each lookup undoes one level, so stacked accents take several rounds: U+1EA5 gives U+00E2,
    // then 'a'. Compatibility forms end the loop, which leaves width to map_char.
    while (k32::char_decomposition(c, &seq, &tag) > 0 && tag == k32::decomp_canonical)
        c = seq[0];
    return c;
}

static WCHAR map_char(WCHAR c, DWORD flags)
{
    const WCHAR *seq;
    k32::DecompTag tag;
    // The two kana blocks lie 0x60 apart: U+30A2 becomes U+3042. Kana goes before width so that
    // hiragana turned into katakana can still find a half-width form.
    if ((flags & LCMAP_HIRAGANA) && c >= 0x30a1 && c <= 0x30f6)
        c -= 0x60;
    else if ((flags & LCMAP_KATAKANA) && c >= 0x3041 && c <= 0x3096)
        c += 0x60;
    if (flags & LCMAP_HALFWIDTH) {
        // A full-width form such as U+FF21 decomposes to plain 'A'; a character that is wide by
        // nature, such as U+30A2, needs the reverse table.
        if (k32::char_decomposition(c, &seq, &tag) == 1 && tag == k32::decomp_wide)
            c = seq[0];
        else if (WCHAR n = k32::char_narrow(c))
            c = n;
    } else if (flags & LCMAP_FULLWIDTH) {
        if (k32::char_decomposition(c, &seq, &tag) == 1 && tag == k32::decomp_narrow)
            c = seq[0];
        else if (WCHAR w = k32::char_widen(c))
            c = w;
    }
    if (flags & LCMAP_UPPERCASE)
        c = base::upcase(c);
    else if (flags & LCMAP_LOWERCASE)
        c = base::downcase(c);
    // Comes last, as the lookups above need the real code unit; 0x0041 leaves as 0x4100.
    if (flags & LCMAP_BYTEREV)
        c = (WCHAR)((c >> 8) | (c << 8));
    return c;
}

/* The mapped text.  There are no tables for the Chinese conversions: those
   characters are left as they are. */
static base::wstring map_text(DWORD flags, const WCHAR *s, size_t n)
{
    base::wstring out;
    out.reserve(n);
    for (size_t i = 0; i < n; i++) {
        WCHAR c = s[i];
        // Separate marks are dropped here and precomposed letters reduced below, so both spellings
        // of an accented e give a plain 'e'.
        if ((flags & NORM_IGNORENONSPACE) && is_mark(c))
            continue;
        if ((flags & NORM_IGNORESYMBOLS) && is_symbol(c))
            continue;
        if (flags & NORM_IGNORENONSPACE)
            c = base_of(c);
        out.push_back(map_char(c, flags));
    }
    return out;
}

static bool check_args(DWORD flags, const void *src, int srclen, const void *dst, int dstlen)
{
    // A negative srclen means a terminated text, but 0 is an error. A dstlen of 0 needs no buffer.
    if (!src || srclen == 0 || dstlen < 0 || (dstlen && !dst)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!valid_flags(flags) || ((flags & LCMAP_SORTKEY) && src == dst)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    return true;
}

/* A sort key is bytes, counted in bytes whatever the width of the call. */
static int put_key(const WCHAR *s, size_t n, DWORD flags, void *dst, int size)
{
    std::string key;
    k32::sort_key(s, n, flags & key_norms, key);
    return k32::nls_out(key.data(), (int)key.size(), (char *)dst, size);
}

int WINAPI LCMapStringW(LCID, DWORD flags, LPCWSTR src, int srclen, LPWSTR dst, int dstlen)
{
    if (!check_args(flags, src, srclen, dst, dstlen))
        return 0;
    if (flags & LCMAP_SORTKEY)
        return put_key(src, base::text_length(src, srclen), flags, dst, dstlen);
    // The terminator is mapped and counted too: "abc" with -1 gives n = 4.
    size_t n = srclen < 0 ? base::wlen(src) + 1 : (size_t)srclen;
    base::wstring out = map_text(flags, src, n);
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}

int WINAPI LCMapStringA(LCID, DWORD flags, LPCSTR src, int srclen, LPSTR dst, int dstlen)
{
    if (!check_args(flags, src, srclen, dst, dstlen))
        return 0;
    size_t n = srclen < 0 ? strlen(src) + 1 : (size_t)srclen;
    // From here on the length is wide.size(), since a multibyte text has fewer units than bytes.
    base::wstring wide = base::ansi_to_wide(std::string_view(src, n));
    if (flags & LCMAP_SORTKEY)
        return put_key(wide.data(), base::text_length(wide.data(), (int)wide.size()), flags, dst, dstlen);
    std::string out = base::wide_to_ansi(map_text(flags, wide.data(), wide.size()));
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}
