/* FoldString: compatibility-zone characters, digits, ligatures and
   (de)composition, one 16-bit unit at a time: lone surrogates and
   non-characters pass through unchanged. */
#include "nls/nls.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace {

const DWORD fold_flags = MAP_FOLDCZONE | MAP_PRECOMPOSED | MAP_COMPOSITE | MAP_FOLDDIGITS | MAP_EXPAND_LIGATURES;

bool valid_flags(DWORD flags)
{
    // Zero is refused too: a call must ask for at least one mapping.
    if (!flags || (flags & ~fold_flags))
        return false;
    bool pre = flags & MAP_PRECOMPOSED, comp = flags & MAP_COMPOSITE, lig = flags & MAP_EXPAND_LIGATURES;
    // Composing, decomposing and expanding ligatures exclude one another, while MAP_FOLDCZONE and
    // MAP_FOLDDIGITS go with any of them.
    return !(pre && comp) && !(lig && pre) && !(lig && comp);
}

/* Writes what fits, counts everything; composes on the way when asked. */
struct Sink {
    WCHAR *dst;
    // With size 0 nothing is written and dst may be null; count still grows to the full length.
    size_t size;
    size_t count = 0;
    bool compose = false;
    // When composing, the latest unit is held here until the next one shows whether the two
    // combine.
    WCHAR pending = 0;
    bool has_pending = false;

    void put(WCHAR c)
    {
        if (count < size)
            dst[count] = c;
        count++;
    }
    void push(WCHAR c)
    {
        if (!compose)
            return put(c);
        if (has_pending) {
            // Example: 'e' is held, then U+0301 arrives and the two become U+00E9. That result is
            // held in turn, so a further mark can still combine with it.
            if (WCHAR k = k32::char_compose(pending, c)) {
                pending = k;
                return;
            }
            put(pending);
        }
        pending = c;
        has_pending = true;
    }
    // Must run after the last push, or the unit still held would be missing from both the output
    // and the count.
    void flush()
    {
        if (has_pending)
            put(pending);
        has_pending = false;
    }
};

void decompose(WCHAR c, Sink &out, int depth)
{
    const WCHAR *seq;
    k32::DecompTag tag;
    // tag is read only when n is positive, since it need not be set otherwise. Parts are
    // decomposed again down to depth 8, where a unit goes out as it is; compatibility
    // decompositions are left alone.
    int n = depth < 8 ? k32::char_decomposition(c, &seq, &tag) : 0;
    if (n <= 0 || tag != k32::decomp_canonical)
        return out.push(c);
    for (int i = 0; i < n; i++)
        decompose(seq[i], out, depth + 1);
}

void fold_unit(WCHAR c, DWORD flags, Sink &out)
{
    if (flags & MAP_FOLDCZONE) {
        if (WCHAR z = k32::char_czone(c))
            c = z;
    }
    // Each step works on the result of the one before, so digits and ligatures are looked up after
    // the compatibility zone has been folded.
    if (flags & MAP_FOLDDIGITS) {
        int d = k32::char_digit(c);
        if (d >= 0)
            c = (WCHAR)('0' + d);
    }
    const WCHAR *seq;
    int n;
    if ((flags & MAP_EXPAND_LIGATURES) && (n = k32::char_ligature(c, &seq)) > 0) {
        for (int i = 0; i < n; i++)
            out.push(seq[i]);
        return;
    }
    if (flags & MAP_COMPOSITE)
        return decompose(c, out, 0);
    out.push(c);
}

/* Checks the call; the flags before anything is read. */
bool check(DWORD flags, const void *src, int srclen, const void *dst, int dstlen)
{
    if (!valid_flags(flags)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    if (!src || srclen == 0 || dstlen < 0 || (dstlen && !dst) || src == dst) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

size_t fold(DWORD flags, const WCHAR *src, size_t n, WCHAR *dst, size_t size)
{
    Sink out{dst, size};
    out.compose = flags & MAP_PRECOMPOSED;
    for (size_t i = 0; i < n; i++)
        fold_unit(src[i], flags, out);
    out.flush();
    return out.count;
}

int finish(size_t count, int dstlen)
{
    // dstlen 0 asks for the length only. When the buffer is too short, Sink has already filled it
    // with the units that fit.
    if (dstlen && count > (size_t)dstlen) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return (int)count;
}

/* Code page 1252 shows a combining accent by its spacing form. */
char spacing_form(WCHAR mark)
{
    switch (mark) {
    case 0x0300: return '`';
    case 0x0301: return (char)0xb4;
    case 0x0302: return '^';
    case 0x0303: return '~';
    case 0x0308: return (char)0xa8;
    case 0x030a: return (char)0xb0;
    case 0x0327: return (char)0xb8;
    default: return 0;
    }
}

} // namespace

int WINAPI FoldStringW(DWORD flags, LPCWSTR src, int srclen, LPWSTR dst, int dstlen)
{
    if (!check(flags, src, srclen, dst, dstlen))
        return 0;
    size_t n = srclen < 0 ? base::wlen(src) + 1 : (size_t)srclen;
    return finish(fold(flags, src, n, dst, (size_t)dstlen), dstlen);
}

int WINAPI FoldStringA(DWORD flags, LPCSTR src, int srclen, LPSTR dst, int dstlen)
{
    if (!check(flags, src, srclen, dst, dstlen))
        return 0;
    size_t n = srclen < 0 ? strlen(src) + 1 : (size_t)srclen;
    base::wstring wide = base::ansi_to_wide(std::string_view(src, n));
    // The first pass runs without a buffer to get the length, the second fills a string of exactly
    // that size.
    base::wstring folded(fold(flags, wide.data(), wide.size(), nullptr, 0), u'\0');
    fold(flags, wide.data(), wide.size(), folded.data(), folded.size());
    std::string out = base::wide_to_ansi(folded);
    // folded and out are walked with the same index, so this relies on wide_to_ansi giving one
    // byte for each unit. Under MAP_COMPOSITE, U+00E9 becomes 'e' and U+0301, and the mark is then
    // stored as 0xb4.
    for (size_t i = 0; i < folded.size(); i++)
        if (char s = spacing_form(folded[i]))
            out[i] = s;
    return k32::nls_out(out.data(), (int)out.size(), dst, dstlen);
}
