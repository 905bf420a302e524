#!/usr/bin/env python3
"""Writes the platform's Unicode tables: the case table that every library
shares (platform/base/case_table.cpp) and the character data of kernel32's
national-language functions (platform/kernel32/nls/unicode_data.cpp).

Usage: gen_unicode.py [UCD_DIR] CASE_OUTPUT DATA_OUTPUT

Source: the Unicode Character Database as Debian's package unicode-data
installs it (/usr/share/unicode, version 15.0): UnicodeData.txt for the
general category, simple case mappings, digit values and decomposition
mappings, DerivedNormalizationProps.txt for the composition exclusions.
Only the Basic Multilingual Plane is kept: the platform's functions work on
16-bit units.

On top of the database the platform has a few rules of its own, written out
below: the letters it decomposes that Unicode does not (O and o with
stroke), its table of ligature expansions, and where its folding of the
compatibility zone differs from the decomposition mappings.
"""
import sys

CATEGORIES = ['Cn', 'Lu', 'Ll', 'Lt', 'Lm', 'Lo', 'Mn', 'Mc', 'Me', 'Nd', 'Nl', 'No', 'Pc', 'Pd',
              'Ps', 'Pe', 'Pi', 'Pf', 'Po', 'Sm', 'Sc', 'Sk', 'So', 'Zs', 'Zl', 'Zp', 'Cc', 'Cf',
              'Cs', 'Co']

TAGS = {None: 1, 'wide': 2, 'narrow': 3}  # any other tag: 4 (decomp_other)

# Decompositions the platform uses that Unicode does not give.
EXTRA_DECOMPOSITIONS = {0x00D8: [0x004F, 0x0338], 0x00F8: [0x006F, 0x0338]}

# The platform's ligature expansions (MAP_EXPAND_LIGATURES).
LIGATURES = {
    0x00C6: 'AE', 0x00DE: 'TH', 0x00DF: 'ss', 0x00E6: 'ae', 0x00FE: 'th', 0x0132: 'IJ', 0x0133: 'ij',
    0x0152: 'OE', 0x0153: 'oe', 0x01C4: 'D\u017d', 0x01C5: 'D\u017e', 0x01C6: 'd\u017e', 0x01C7: 'LJ',
    0x01C8: 'Lj', 0x01C9: 'lj', 0x01CA: 'NJ', 0x01CB: 'Nj', 0x01CC: 'nj', 0x01E2: '\u0100\u0112',
    0x01E3: '\u0101\u0113', 0x01F1: 'DZ', 0x01F2: 'Dz', 0x01F3: 'dz', 0x01FC: '\u00c1\u00c9',
    0x01FD: '\u00e1\u00e9', 0x05F0: '\u05d5\u05d5', 0x05F1: '\u05d5\u05d9', 0x05F2: '\u05d9\u05d9',
    0xFB00: 'ff', 0xFB01: 'fi', 0xFB02: 'fl', 0xFB03: 'ffi', 0xFB04: 'ffl', 0xFB05: '\u017ft',
    0xFB06: 'st',
}

# The compatibility zone that MAP_FOLDCZONE folds, and where the platform's
# fold differs from a one-character decomposition mapping: characters it
# leaves alone, characters it maps elsewhere, and the Arabic forms of a
# mark that it folds to the mark alone.
CZONE_RANGES = [(0xF900, 0xFA2F), (0xFE30, 0xFEF7), (0xFF00, 0xFFEF)]
CZONE_KEEP = [0xF92C, 0xF979, 0xF995, 0xF9E7, 0xF9F1, 0xFA0C, 0xFA0D, 0xFA18, 0xFA20, 0xFA2E, 0xFA2F,
              0xFE47, 0xFE48, 0xFE68, 0xFF3C, 0xFF5F, 0xFF60]
CZONE_OTHER = {0xFA16: 0x8C6C, 0xFE70: 0x064B, 0xFE71: 0x064B, 0xFE72: 0x064C, 0xFE74: 0x064D,
               0xFE76: 0x064E, 0xFE77: 0x064E, 0xFE78: 0x064F, 0xFE79: 0x064F, 0xFE7A: 0x0650,
               0xFE7B: 0x0650, 0xFE7C: 0x0651, 0xFE7D: 0x0651, 0xFE7E: 0x0652, 0xFE7F: 0x0652,
               0xFF9E: 0x309B, 0xFF9F: 0x309C}


ACCESSORS = r"""/* The tables are sorted by their first field. */
template <class T, size_t N, class K, class F>
static const T *search(const T (&table)[N], K key, F key_of)
{
    size_t lo = 0, hi = N;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        K k = key_of(table[mid]);
        if (k == key)
            return &table[mid];
        if (k < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

int char_digit(WCHAR c)
{
    const CharValue *e = search(digit_values, c, [](const CharValue &v) { return v.c; });
    return e ? e->value : -1;
}

int char_decomposition(WCHAR c, const WCHAR **seq, DecompTag *tag)
{
    const Decomposition *e = search(decompositions, c, [](const Decomposition &d) { return d.c; });
    if (!e)
        return 0;
    *seq = decomposition_pool + e->offset;
    *tag = (DecompTag)e->tag;
    return e->len;
}

int char_ligature(WCHAR c, const WCHAR **seq)
{
    const Decomposition *e = search(ligatures, c, [](const Decomposition &d) { return d.c; });
    if (!e)
        return 0;
    *seq = ligature_pool + e->offset;
    return e->len;
}

WCHAR char_compose(WCHAR first, WCHAR second)
{
    unsigned pair = ((unsigned)first << 16) | second;
    const Composition *e = search(compositions, pair, [](const Composition &m) { return m.pair; });
    return e ? e->to : 0;
}

static WCHAR map_of(const CharMap *e) { return e ? e->to : 0; }
static WCHAR key_of(const CharMap &m) { return m.c; }
WCHAR char_widen(WCHAR c) { return map_of(search(wide_forms, c, key_of)); }
WCHAR char_narrow(WCHAR c) { return map_of(search(narrow_forms, c, key_of)); }
WCHAR char_czone(WCHAR c) { return map_of(search(czone_folds, c, key_of)); }
"""


def read_ucd(path):
    rows = {}
    first = None
    for line in open(path, encoding='utf-8'):
        f = line.rstrip('\n').split(';')
        cp = int(f[0], 16)
        if cp > 0xFFFF:
            continue
        if f[1].endswith(', First>'):
            first = cp
            continue
        if f[1].endswith(', Last>'):
            for c in range(first, cp + 1):
                rows[c] = f
            continue
        rows[cp] = f
    return rows


def exclusions(path):
    out = set()
    for line in open(path, encoding='utf-8'):
        line = line.split('#')[0].strip()
        if not line or 'Full_Composition_Exclusion' not in line:
            continue
        r = line.split(';')[0].strip()
        lo, _, hi = r.partition('..')
        for c in range(int(lo, 16), int(hi or lo, 16) + 1):
            out.add(c)
    return out


def two_level(name, ctype, values, default):
    """A page index over 256-entry pages, identical pages shared."""
    pages, index = [], []
    seen = {}
    for p in range(256):
        page = tuple(values[p * 256:(p + 1) * 256])
        if page not in seen:
            seen[page] = len(pages)
            pages.append(page)
        index.append(seen[page])
    lines = [f'static const unsigned char {name}_index[256] = {{']
    for i in range(0, 256, 16):
        lines.append('    ' + ' '.join(f'{v},' for v in index[i:i + 16]))
    lines.append('};')
    lines.append(f'static const {ctype} {name}_pages[{len(pages)}][256] = {{')
    for page in pages:
        lines.append('    {')
        for i in range(0, 256, 16):
            lines.append('        ' + ' '.join(f'{v},' for v in page[i:i + 16]))
        lines.append('    },')
    lines.append('};')
    return lines


def header(sources):
    return [
        '/* Generated by tools/gen_unicode.py from the Unicode Character Database 15.0',
        f'   (Debian unicode-data: {sources}).  Do not edit. */',
    ]


def case_table(upper, lower):
    L = header('UnicodeData.txt') + ['#include "base/case.h"', '']
    L += two_level('upper', 'unsigned short', upper, 0)
    L += two_level('lower', 'unsigned short', lower, 0)
    L += [
        '',
        'WCHAR base::upcase(WCHAR c) { return (WCHAR)(c + upper_pages[upper_index[c >> 8]][c & 0xff]); }',
        'WCHAR base::downcase(WCHAR c) { return (WCHAR)(c + lower_pages[lower_index[c >> 8]][c & 0xff]); }',
        '',
    ]
    return L


def main(argv):
    ucd = argv[1] if len(argv) > 3 else '/usr/share/unicode'
    case_path, out_path = argv[-2], argv[-1]
    rows = read_ucd(f'{ucd}/UnicodeData.txt')
    excluded = exclusions(f'{ucd}/DerivedNormalizationProps.txt')

    cat = [0] * 65536
    upper = [0] * 65536
    lower = [0] * 65536
    digits = []
    decomp = {}
    for c, f in rows.items():
        cat[c] = CATEGORIES.index(f[2])
        if f[12]:
            upper[c] = (int(f[12], 16) - c) & 0xFFFF
        if f[13]:
            lower[c] = (int(f[13], 16) - c) & 0xFFFF
        if f[7]:
            digits.append((c, int(f[7])))
        if f[5]:
            parts = f[5].split()
            tag = None
            if parts[0].startswith('<'):
                tag = parts[0][1:-1]
                parts = parts[1:]
            seq = [int(x, 16) for x in parts]
            if all(x <= 0xFFFF for x in seq):
                decomp[c] = (TAGS.get(tag, 4), seq)
    for c, seq in EXTRA_DECOMPOSITIONS.items():
        decomp[c] = (1, seq)

    compose = []
    for c, (tag, seq) in decomp.items():
        if tag == 1 and len(seq) == 2 and c not in excluded:
            compose.append(((seq[0] << 16) | seq[1], c))
    compose.sort()

    widen = sorted((seq[0], c) for c, (tag, seq) in decomp.items() if tag == 2 and len(seq) == 1)
    narrow = sorted((seq[0], c) for c, (tag, seq) in decomp.items() if tag == 3 and len(seq) == 1)

    czone = []
    for lo, hi in CZONE_RANGES:
        for c in range(lo, hi + 1):
            if c in CZONE_KEEP:
                continue
            if c in CZONE_OTHER:
                czone.append((c, CZONE_OTHER[c]))
            elif c in decomp and len(decomp[c][1]) == 1:
                czone.append((c, decomp[c][1][0]))

    with open(case_path, 'w') as f:
        f.write('\n'.join(case_table(upper, lower)))

    L = [
        '/* Generated by tools/gen_unicode.py from the Unicode Character Database 15.0',
        '   (Debian unicode-data: UnicodeData.txt, DerivedNormalizationProps.txt)',
        '   and the platform\'s own folding rules.  Do not edit. */',
        '#include "nls/nls.h"',
        '',
        'namespace k32 {',
        '',
        'namespace {',
        'struct CharValue { WCHAR c; signed char value; };',
        'struct CharMap { WCHAR c; WCHAR to; };',
        'struct Composition { unsigned pair; WCHAR to; };',
        'struct Decomposition { WCHAR c; unsigned char tag, len; unsigned short offset; };',
        '}',
        '',
        'static const unsigned short category_names[] = {',
        '    ' + ' '.join(f"('{n[0]}' << 8) | '{n[1]}'," for n in CATEGORIES),
        '};',
    ]
    L += two_level('category', 'unsigned char', cat, 0)
    L += [
        '',
        'unsigned short char_category(WCHAR c) { return category_names[category_pages[category_index[c >> 8]][c & 0xff]]; }',
        '',
        f'static const CharValue digit_values[{len(digits)}] = {{',
    ]
    for i in range(0, len(digits), 8):
        L.append('    ' + ' '.join(f'{{0x{c:04x}, {v}}},' for c, v in digits[i:i + 8]))
    L += ['};', '']

    pool = []
    entries = []
    for c in sorted(decomp):
        tag, seq = decomp[c]
        entries.append((c, tag, len(seq), len(pool)))
        pool += seq
    L.append(f'static const WCHAR decomposition_pool[{len(pool)}] = {{')
    for i in range(0, len(pool), 12):
        L.append('    ' + ' '.join(f'0x{v:04x},' for v in pool[i:i + 12]))
    L += ['};', f'static const Decomposition decompositions[{len(entries)}] = {{']
    for i in range(0, len(entries), 4):
        L.append('    ' + ' '.join(f'{{0x{c:04x}, {t}, {n}, {o}}},' for c, t, n, o in entries[i:i + 4]))
    L += ['};', '']

    def pairs(name, items, key_fmt):
        out = [f'static const {name[0]} {name[1]}[{len(items)}] = {{']
        for i in range(0, len(items), 6):
            out.append('    ' + ' '.join(f'{{{key_fmt.format(k)}, 0x{v:04x}}},' for k, v in items[i:i + 6]))
        out += ['};', '']
        return out

    L += pairs(('Composition', 'compositions'), compose, '0x{:08x}')
    L += pairs(('CharMap', 'wide_forms'), widen, '0x{:04x}')
    L += pairs(('CharMap', 'narrow_forms'), narrow, '0x{:04x}')
    L += pairs(('CharMap', 'czone_folds'), czone, '0x{:04x}')

    pool = []
    entries = []
    for c in sorted(LIGATURES):
        entries.append((c, len(LIGATURES[c]), len(pool)))
        pool += [ord(x) for x in LIGATURES[c]]
    L.append(f'static const WCHAR ligature_pool[{len(pool)}] = {{')
    for i in range(0, len(pool), 12):
        L.append('    ' + ' '.join(f'0x{v:04x},' for v in pool[i:i + 12]))
    L += ['};', f'static const Decomposition ligatures[{len(entries)}] = {{']
    for i in range(0, len(entries), 4):
        L.append('    ' + ' '.join(f'{{0x{c:04x}, 4, {n}, {o}}},' for c, n, o in entries[i:i + 4]))
    L += ['};', '', ACCESSORS, '} // namespace k32', '']
    with open(out_path, 'w') as f:
        f.write('\n'.join(L))


if __name__ == '__main__':
    main(sys.argv)
