/* Compares without case: the order, prefixes, and letters beyond ASCII
   that the case table maps. */
#include "base/case.h"

#include "harness.h"

void entry_case(void)
{
    static const struct {
        const char16_t *a, *b;
        int sign;
    } pairs[] = {
        {u"", u"", 0},
        {u"abc", u"ABC", 0},
        {u"r\u00e9sum\u00e9", u"R\u00c9SUM\u00c9", 0}, /* é and É */
        {u"\u03b1\u03b2", u"\u0391\u0392", 0},         /* Greek */
        {u"\u0436", u"\u0416", 0},                     /* Cyrillic */
        {u"abc", u"abd", -1},
        {u"ABD", u"abc", 1},
        {u"ab", u"abc", -1},
        {u"abc", u"AB", 1},
        {u"", u"a", -1},
        /* Both sides go to upper case: '_' (0x5f) sorts after 'A' but
           before 'a'. */
        {u"_", u"a", 1},
        {u"a", u"_", -1},
    };
    for (auto &p : pairs) {
        int r = base::compare_nocase(p.a, p.b);
        int sign = r < 0 ? -1 : r > 0;
        ok(sign == p.sign, "pair %d: %d, expected %d\n", (int)(&p - pairs), r, p.sign);
        ok(base::equal_nocase(p.a, p.b) == (p.sign == 0), "pair %d: equal_nocase\n", (int)(&p - pairs));
    }
    ok(base::upcase(u'\u00ff') == u'\u0178' && base::downcase(u'\u0178') == u'\u00ff', "y with diaeresis\n");
    ok(base::upcase(u'\u00df') == u'\u00df', "sharp s has no single upper case\n");
    ok(base::upcase(u'1') == u'1' && base::downcase(u'Z') == u'z', "ASCII\n");
}
