/* wsprintf's conversions, flags, widths and precisions, the texts of the
   other width, and the 1024-character limit. */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"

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
    const char *at[] = {buf, buf + 100, buf + 200, buf + 300, buf + 400, buf + 500, buf + 600};
    for (int i = 0; i < 7; i++)
        ok(!strcmp(at[i], got[i].text) && got[i].n == (int)strlen(got[i].text), "case %d: %d '%s'\n", i, got[i].n,
           at[i]);

    WCHAR wbuf[64];
    int n = wsprintfW(wbuf, u"%s|%S|%c|%C|%d", u"w\u0101", "a\xe9", u'\u0101', 'b', -3);
    ok(n == 12 && !lstrcmpW(wbuf, u"w\u0101|a\u00e9|\u0101|b|-3"), "wide: %d\n", n);
}

static void test_limit(void)
{
    std::string big(2000, 'x');
    static char buf[2100];
    memset(buf, 'z', sizeof buf);
    int n = wsprintfA(buf, "%s", big.c_str());
    ok(n == 1023 && strlen(buf) == 1023, "limit: %d %u\n", n, (unsigned)strlen(buf));
}

void entry_wsprintf(void)
{
    test_conversions();
    test_limit();
}
