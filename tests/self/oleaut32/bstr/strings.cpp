/* Own tests of BSTR: reallocation over its own text, strings shrunk in
   place, and lengths no string can have. */
#include <windows.h>
#include <oleauto.h>

#include "harness.h"
#include "values.h"

void entry_strings(void)
{
    /* Reallocation from a text inside the string itself. */
    BSTR s = SysAllocString(u"abcdef");
    ok(SysReAllocStringLen(&s, s + 2, 3) && same(s, u"cde") && SysStringLen(s) == 3, "own text, shorter\n");
    SysFreeString(s);

    /* Shrunk in its own block, a string ends in a whole wide terminator:
       after text whose characters have high bytes, half a terminator
       would leave a character behind. */
    static const struct {
        const WCHAR *text;
        UINT len;
        const WCHAR *shrunk;
    } cases[] = {
        {u"\u00e9\u4e00\u0416\uffff", 2, u"\u00e9\u4e00"},
        {u"\u4e00\u4e01", 1, u"\u4e00"},
        {u"\u4e00\u4e01", 0, u""},
        {u"a\u0100b", 1, u"a"},
    };
    for (const auto &c : cases) {
        s = SysAllocString(c.text);
        BSTR before = s;
        ok(SysReAllocStringLen(&s, s, c.len) && s == before && same(s, c.shrunk) && s[c.len] == 0,
           "%u characters: not shrunk in place, or %04x after them\n", c.len, s ? s[c.len] : 0);
        SysFreeString(s);
        s = SysAllocString(c.text);
        ok(SysReAllocString(&s, c.shrunk) && same(s, c.shrunk) && s[c.len] == 0,
           "%u characters from a new text: %04x after them\n", c.len, s ? s[c.len] : 0);
        SysFreeString(s);
    }
    ok(SysAllocStringLen(u"x", 0x7fffffff) == NULL, "a length past every string\n");
}
