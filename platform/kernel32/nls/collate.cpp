/* Collation: the machine's word sort, its sort keys, CompareString and the
   lstrcmp family.  One table serves every locale.

   A character (after its decompositions and ligatures are expanded) has a
   primary weight - symbols before digits before letters, letters without
   case and accents - a diacritic weight and a case weight.  Strings compare
   by all primary weights first, then diacritics, then case.  In the word
   sort the hyphen and the apostrophe weigh nothing until the very last
   level, so that "coop" and "co-op" sort together; the string sort weighs
   them as symbols. */
#include "nls/nls.h"
#include "base/case.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace {

enum Group : unsigned { symbol_group = 1, digit_group = 2, letter_group = 3, other_group = 4 };

/* Case-level flags. */
enum : unsigned char { t_width = 0x04, t_kana = 0x08, t_upper = 0x10, t_compat = 0x20 };

struct KeyBuilder {
    DWORD flags;
    std::string primary, diacritic, tertiary, special;
    size_t position = 0; /* characters seen, for the special weights */

    void put3(std::string &s, unsigned w)
    {
        /* Three bytes, each 2..255: never the separator 1 or the end 0. */
        s.push_back((char)(2 + w / (254 * 254)));
        s.push_back((char)(2 + (w / 254) % 254));
        s.push_back((char)(2 + w % 254));
    }

    void weigh(unsigned group, unsigned value, unsigned char t)
    {
        put3(primary, group * 0x10000 + value);
        diacritic.push_back(2);
        if (flags & NORM_IGNORECASE)
            t &= ~t_upper;
        if (flags & NORM_IGNOREWIDTH)
            t &= ~t_width;
        if (flags & NORM_IGNOREKANATYPE)
            t &= ~t_kana;
        tertiary.push_back((char)(2 + t));
    }

    /* A nonspacing mark adds to the diacritic weight of what it follows;
       alone it weighs nothing. */
    void mark(WCHAR m)
    {
        if ((flags & NORM_IGNORENONSPACE) || diacritic.empty())
            return;
        unsigned w = (m >= 0x300 && m <= 0x36f) ? m - 0x300 + 1 : 0x70 + (m & 0x3f);
        unsigned d = (unsigned char)diacritic.back() + w;
        diacritic.back() = (char)(d > 0xff ? 0xff : d);
    }

    void special_weight(WCHAR c)
    {
        if (flags & NORM_IGNORESYMBOLS)
            return;
        put3(special, (unsigned)position);
        special.push_back((char)(c == '\'' ? 3 : c == '-' ? 4 : 5));
    }

    void element(WCHAR c, unsigned char t, int depth);
    void character(WCHAR c);
    void finish(std::string &key);
};

bool is_special(WCHAR c) { return c == '\'' || c == '-' || c == 0x2010; }

void KeyBuilder::element(WCHAR c, unsigned char t, int depth)
{
    const WCHAR *seq;
    k32::DecompTag tag;
    int n;
    if (depth < 8 && (n = k32::char_ligature(c, &seq)) > 0) {
        for (int i = 0; i < n; i++)
            element(seq[i], t | t_compat, depth + 1);
        return;
    }
    if (depth < 8 && (n = k32::char_decomposition(c, &seq, &tag)) > 0) {
        unsigned char extra = tag == k32::decomp_canonical ? 0
                              : (tag == k32::decomp_wide || tag == k32::decomp_narrow) ? t_width : t_compat;
        for (int i = 0; i < n; i++)
            element(seq[i], t | extra, depth + 1);
        return;
    }
    if (c >= 0x30a1 && c <= 0x30f6) { /* katakana weigh as hiragana */
        c -= 0x60;
        t |= t_kana;
    }
    unsigned short cat = k32::char_category(c);
    char major = (char)(cat >> 8);
    int digit = k32::char_digit(c);
    if (digit >= 0) {
        weigh(digit_group, (unsigned)digit, t | (c == '0' + digit ? 0 : t_compat));
    } else if (major == 'L' || cat == (('M' << 8) | 'c')) {
        WCHAR low = base::downcase(c);
        weigh(letter_group, low, t | (low != c ? t_upper : 0));
    } else if (major == 'M') {
        mark(c);
    } else if (is_special(c) && !(flags & SORT_STRINGSORT)) {
        special_weight(c);
    } else if (major == 'P' || major == 'S' || major == 'Z' || (c >= '\t' && c <= '\r')) {
        if (!(flags & NORM_IGNORESYMBOLS))
            weigh(symbol_group, c, t);
    } else if (major == 'C' && cat != (('C' << 8) | 'o') && cat != (('C' << 8) | 's') &&
               cat != (('C' << 8) | 'n')) {
        /* controls and format characters weigh nothing */
    } else {
        weigh(other_group, c, t);
    }
}

void KeyBuilder::character(WCHAR c)
{
    element(c, 0, 0);
    position++;
}

void trim_defaults(std::string &s)
{
    while (!s.empty() && s.back() == 2)
        s.pop_back();
}

void KeyBuilder::finish(std::string &key)
{
    trim_defaults(diacritic);
    trim_defaults(tertiary);
    key += primary;
    key += '\1';
    key += diacritic;
    key += '\1';
    key += tertiary;
    key += '\1';
    key += special;
    key += '\0';
}

const DWORD compare_flags = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | SORT_STRINGSORT |
                            NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH | LOCALE_USE_CP_ACP;

int compare(DWORD flags, const WCHAR *a, size_t na, const WCHAR *b, size_t nb)
{
    if (na == nb && memcmp(a, b, na * sizeof(WCHAR)) == 0)
        return CSTR_EQUAL;
    std::string ka, kb;
    k32::sort_key(a, na, flags, ka);
    k32::sort_key(b, nb, flags, kb);
    int r = ka.compare(kb);
    return r < 0 ? CSTR_LESS_THAN : r > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

} // namespace

void k32::sort_key(const WCHAR *s, size_t n, DWORD flags, std::string &key)
{
    KeyBuilder b;
    b.flags = flags;
    for (size_t i = 0; i < n; i++)
        b.character(s[i]);
    b.finish(key);
}

/* The checks both CompareString forms start with. */
static bool valid_compare(const void *a, const void *b, DWORD flags)
{
    if (!a || !b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (flags & ~compare_flags) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    return true;
}

int WINAPI CompareStringW(LCID, DWORD flags, LPCWSTR a, int na, LPCWSTR b, int nb)
{
    if (!valid_compare(a, b, flags))
        return 0;
    return compare(flags, a, base::text_length(a, na), b, base::text_length(b, nb));
}

int WINAPI CompareStringA(LCID, DWORD flags, LPCSTR a, int na, LPCSTR b, int nb)
{
    if (!valid_compare(a, b, flags))
        return 0;
    size_t la = base::text_length(a, na), lb = base::text_length(b, nb);
    if (la == lb && memcmp(a, b, la) == 0)
        return CSTR_EQUAL;
    base::wstring wa = base::ansi_to_wide(std::string_view(a, la));
    base::wstring wb = base::ansi_to_wide(std::string_view(b, lb));
    return compare(flags, wa.data(), wa.size(), wb.data(), wb.size());
}

/* The lstrcmp family: -1, 0 or 1 by the thread's locale.  A null string
   sorts before every other, the empty one included. */
static int lstrcmp_by(LPCSTR a, LPCSTR b, DWORD flags)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    return CompareStringA(GetThreadLocale(), flags, a, -1, b, -1) - 2;
}

static int lstrcmp_by(LPCWSTR a, LPCWSTR b, DWORD flags)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    return CompareStringW(GetThreadLocale(), flags, a, -1, b, -1) - 2;
}

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) { return lstrcmp_by(a, b, 0); }
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) { return lstrcmp_by(a, b, NORM_IGNORECASE); }
int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b) { return lstrcmp_by(a, b, 0); }
int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b) { return lstrcmp_by(a, b, NORM_IGNORECASE); }
