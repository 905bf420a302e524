/* The text conversions: code page 1252 both ways, UTF-8 with its invalid
   sequences both ways, and host names. */
#include "base/text.h"

#include <string.h>

#include "harness.h"

void entry_text(void)
{
    /* Every byte maps, and back; the five bytes 1252 leaves unassigned map
       to the C1 control of the same value. */
    int bad = 0;
    for (int b = 1; b < 256; b++) {
        std::string s(1, (char)b);
        if (base::wide_to_ansi(base::ansi_to_wide(s)) != s)
            bad++;
    }
    ok(bad == 0, "%d bytes do not come back\n", bad);
    ok(base::ansi_to_wide("\x80\x81\x9f") == u"\u20ac\u0081\u0178", "the high bytes\n");
    ok(base::wide_to_ansi(u"\u4e00\u00e9") == "?\xe9", "a character 1252 lacks\n");

    static const struct {
        const char *utf8;
        const char16_t *wide;
        bool valid;
    } utf8[] = {
        {"a\xc3\xa9\xe2\x82\xac", u"a\u00e9\u20ac", true},
        {"\xf0\x9f\x98\x80", u"\U0001f600", true},   /* a surrogate pair */
        /* A whole sequence whose value is not allowed is one character. */
        {"\xc0\xaf", u"\ufffd", false},             /* overlong */
        {"\xed\xa0\x80", u"\ufffd", false},         /* an encoded surrogate */
        {"a\xe2\x82", u"a\ufffd\ufffd", false},        /* cut short */
        {"\xff", u"\ufffd", false},
    };
    for (auto &u : utf8) {
        base::wstring w = base::utf8_to_wide(u.utf8), strict;
        ok(w == u.wide, "\"%s\": %zu units\n", u.utf8, w.size());
        ok(base::utf8_to_wide_strict(u.utf8, strict) == u.valid, "\"%s\": strict\n", u.utf8);
        if (u.valid)
            ok(base::wide_to_utf8(w) == u.utf8, "\"%s\" back\n", u.utf8);
    }

    /* Host names: lone surrogates keep their three-byte forms both ways;
       what no wide name gives still reads as U+FFFD.  As text the same
       strings are well-formed UTF-8: a lone surrogate is U+FFFD, and the
       strict form refuses it. */
    static const struct {
        const char16_t *wide;
        const char *host, *text;
    } names[] = {
        {u"\xd800", "\xed\xa0\x80", "\xef\xbf\xbd"},
        {u"a\xdfff", "a\xed\xbf\xbf", "a\xef\xbf\xbd"},
        {u"\xdc00\xd800", "\xed\xb0\x80\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd"},
        {u"\U0001f600", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (auto &n : names) {
        ok(base::wide_to_host_name(n.wide) == n.host, "host name of %zu units\n", base::wstring(n.wide).size());
        ok(base::host_name_to_wide(n.host) == n.wide, "\"%s\" as a name\n", n.host);
        std::string strict;
        bool valid = !strcmp(n.host, n.text);
        ok(base::wide_to_utf8(n.wide) == n.text && base::wide_to_utf8_strict(n.wide, strict) == valid &&
               (!valid || strict == n.text),
           "\"%s\" as text\n", n.host);
    }
    ok(base::host_name_to_wide("\xc0\xafx\xff") == u"\ufffdx\ufffd", "invalid bytes in a host name\n");

    base::AnsiArg none(nullptr), some("x");
    ok(none.get() == nullptr && some.get() && some.get()[0] == 'x' && !some.get()[1], "AnsiArg\n");
    base::AnsiName no_name(nullptr), number((LPCSTR)0xc001), name("\xe9t\xe9");
    ok(no_name.get() == nullptr && number.get() == (LPCWSTR)0xc001 && base::wstring_view(name.get()) == u"\u00e9t\u00e9",
       "AnsiName\n");
    ok(base::text_length(u"abc\0d", -1) == 3 && base::text_length("abc\0d", 5) == 3 &&
           base::text_length("abcd", 2) == 2,
       "text_length\n");
}
