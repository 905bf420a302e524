/* wsprintf's conversions, flags, widths and precisions, the texts of the
   other width, and the 1024-character limit; the documented rules for
   pointers, the 'w' size, a precision of 0, characters of value 0, a text
   read no further than its precision, and widths and precisions too large
   for the output. */
#include <string.h>
#include <windows.h>

#include <string>

#include "../page_edge.h"
#include "harness.h"

// Compares the text and the returned count of wsprintfA and wsprintfW with literal results. The
// first table formats all its rows before any is checked, so each gets its own stretch of one
// buffer. The later table goes through format_a and format_w, which reuse a static buffer and
// therefore hand back a copy. Throughout, the count must equal the length without the terminator.
static void test_conversions(void)
{
    char buf[1100];
    const struct {
        int n;
        const char *text;
    } got[] = {
        {wsprintfA(buf, "%d|%i|%u", -5, 7, -1), "-5|7|4294967295"},
        {wsprintfA(buf + 100, "%5d|%-5d|%05d|%.3d", 42, 42, -42, 7), "   42|42   |-0042|007"},
        {wsprintfA(buf + 200, "%x|%X|%#x|%#X|%08lx", 255, 255, 255, 0, 0xbeefL), "ff|FF|0xff|0|0000beef"},
        {wsprintfA(buf + 300, "%hd|%hu|%ld", 65535, 65537, -2L), "-1|1|-2"},
        {wsprintfA(buf + 400, "[%s|%.2s|%5s|%-4s]", "abc", "abc", "ab", "ab"), "[abc|ab|   ab|ab  ]"},
        {wsprintfA(buf + 500, "%S|%ls|%hs|%s", u"wide", u"w2", "a", (const char *)NULL), "wide|w2|a|(null)"},
        {wsprintfA(buf + 600, "%c%C%lc|%%|%q", 'a', u'\u00e9', u'z'), "a\xe9z|%|q"},
    };
    // The offsets repeat those in the table, in the same order; a new row needs an entry here and
    // a higher loop bound.
    const char *at[] = {buf, buf + 100, buf + 200, buf + 300, buf + 400, buf + 500, buf + 600};
    for (int i = 0; i < 7; i++)
        ok(!strcmp(at[i], got[i].text) && got[i].n == (int)strlen(got[i].text), "case %d: %d '%s'\n", i, got[i].n,
           at[i]);

    // In a wide call %S and %C take ANSI arguments. The twelve characters are 2 + 2 + 1 + 1 + 2
    // for the fields and four bars.
    WCHAR wbuf[64];
    int n = wsprintfW(wbuf, u"%s|%S|%c|%C|%d", u"w\u0101", "a\xe9", u'\u0101', 'b', -3);
    ok(n == 12 && !lstrcmpW(wbuf, u"w\u0101|a\u00e9|\u0101|b|-3"), "wide: %d\n", n);
}

static void test_limit(void)
{
    std::string big(2000, 'x');
    // Larger than the whole 2000-character text, so output past the limit would show in the count
    // instead of running over the buffer. The fill below makes sure the terminator found is one
    // the call wrote.
    static char buf[2100];
    memset(buf, 'z', sizeof buf);
    int n = wsprintfA(buf, "%s", big.c_str());
    ok(n == 1023 && strlen(buf) == 1023, "limit: %d %u\n", n, (unsigned)strlen(buf));
}

/* What a call wrote and returned; a wide output is given in ASCII. */
struct Formatted {
    int n;
    std::string text;
};

template <class... Args>
static Formatted format_a(const char *format, Args... args)
{
    static char buf[1100];
    int n = wsprintfA(buf, format, args...);
    return {n, buf};
}

template <class... Args>
static Formatted format_w(const WCHAR *format, Args... args)
{
    static WCHAR buf[1100];
    int n = wsprintfW(buf, format, args...);
    std::string text;
    // One output character for each wide one, so the length can still be compared with the count.
    for (const WCHAR *p = buf; *p; p++)
        text += *p < 0x80 ? (char)*p : '?';
    return {n, text};
}

static void test_documented_rules(void)
{
    // The 1024 characters include the terminator, which leaves 1023. A huge width fills them all
    // with padding before the digit is reached; left-justified, the digit comes first and 1022
    // spaces follow.
    const std::string spaces(1023, ' '), zeros(1023, '0');
    // Taken before the table, because the formatting happens in its initialiser.
    DWORD start = GetTickCount();
    /* Each row is formatted in turn: a row's text at the page edge stays
       there until the next row's is put. */
    const struct {
        const char *format;
        Formatted got;
        // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits: the width would then give "1" and
        // the precision "a", instead of 1023 spaces and "ab".
        std::string expected;
    } rows[] = {
        {"%.2s at a page edge", format_a("%.2s|", at_page_edge("ab", 2)), "ab|"},
        {"%.2S at a page edge", format_a("%.2S|", at_page_edge(u"ab", 4)), "ab|"},
        {"W %.2s at a page edge", format_w(u"%.2s|", at_page_edge(u"ab", 4)), "ab|"},
        {"%ws|%d", format_a("%ws|%d", u"Ab", 7), "Ab|7"},
        {"%wS|%d", format_a("%wS|%d", u"Ab", 7), "Ab|7"},
        {"W %ws|%d", format_w(u"%ws|%d", u"Ab", 7), "Ab|7"},
        {"%p|%d", format_a("%p|%d", (void *)0x12ab, 7), "000012AB|7"},
        {"W %p|%d", format_w(u"%p|%d", (void *)0xfedcba98, 7), "FEDCBA98|7"},
        {"%.0d", format_a("[%.0d|%.d|%.0x|%.u|%.d]", 0, 0, 0, 0, 5), "[0|0|0|0|5]"},
        {"%hc and %lc of 0", format_a("a%hcb%lcc%hc", 0, 0, 'd'), "abcd"},
        {"W %hc and %lc of 0", format_w(u"a%hcb%lcc%lc", 0, 0, u'd'), "abcd"},
        {"%2147483647d", format_a("%2147483647d", 1), spaces},
        {"%-2147483647d", format_a("%-2147483647d|", 1), "1" + spaces.substr(1)},
        {"%.2147483647d", format_a("%.2147483647d", 1), zeros},
        {"%4294967297d", format_a("%4294967297d", 1), spaces},
        {"%.4294967297s", format_a("%.4294967297s", "ab"), "ab"},
        {"%99999999999999999999d", format_a("%99999999999999999999d", 1), spaces},
        {"W %2147483647d", format_w(u"%2147483647d", 1), spaces},
        {"%1024d|%1024d", format_a("%1024d|%1024d", 1, 2), spaces},
    };
    DWORD took = GetTickCount() - start;
    for (const auto &r : rows)
        ok(r.got.text == r.expected && r.got.n == (int)r.expected.size(), "%s: %d '%.40s'\n", r.format, r.got.n,
           r.got.text.c_str());
    // Guards against work that grows with the requested width, not with the output that fits.
    ok(took < 1000, "the rows took %lu ms\n", took);
}

void entry_wsprintf(void)
{
    test_conversions();
    test_limit();
    test_documented_rules();
}
