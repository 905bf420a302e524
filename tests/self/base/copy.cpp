/* The three copy-out rules: the path functions' (nothing written when
   short), the NLS functions' (what fits is written, and the call fails) and
   the cutting functions' (what fits is written and terminated). */
#include "base/copy_out.h"

#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_path_rule(void)
{
    static const struct {
        DWORD size;
        bool null_buffer;
        DWORD result;
        const char *written;
    } cases[] = {
        {6, false, 5, "hello"}, {10, false, 5, "hello"}, {5, false, 6, "xxxxxxxx"},
        {0, false, 6, "xxxxxxxx"}, {10, true, 6, nullptr},
    };
    for (auto &c : cases) {
        char buf[9] = "xxxxxxxx";
        DWORD r = base::copy_path_result(std::string_view("hello"), c.null_buffer ? nullptr : buf, c.size);
        ok(r == c.result && (!c.written || !strcmp(buf, c.written)), "size %lu: %lu, \"%s\"\n", c.size, r, buf);
        WCHAR wbuf[9] = u"xxxxxxxx";
        r = base::copy_path_result(std::u16string_view(u"hello"), c.null_buffer ? nullptr : wbuf, c.size);
        ok(r == c.result && (c.result == 5) == (wbuf[0] == 'h'), "size %lu: W form %lu\n", c.size, r);
    }
}

static void test_nls_rule(void)
{
    static const struct {
        int size;
        int result;
        DWORD error;
        const char *written; /* the buffer after the call */
    } cases[] = {
        {0, 6, 0, "xxxxxxxx"},                       /* asks for the size */
        {6, 6, 0, "hello"},                          /* text and terminator */
        {8, 6, 0, "hello"},
        {4, 0, ERROR_INSUFFICIENT_BUFFER, "hellxxxx"}, /* what fits */
    };
    for (auto &c : cases) {
        char buf[9] = "xxxxxxxx";
        DWORD error = 0xdeadbeef;
        int r = base::copy_nls_text(u"hello", buf, c.size, &error);
        ok(r == c.result && error == c.error && !strcmp(buf, c.written), "size %d: %d, error %lu, \"%s\"\n", c.size,
           r, error, buf);
    }
    /* Characters beyond the ANSI code page become '?'; the W form keeps them. */
    char buf[4];
    WCHAR wbuf[4];
    DWORD error;
    ok(base::copy_nls_text(u"a\u20ac\u4e00", buf, 4, &error) == 4 && !strcmp(buf, "a\x80?"), "A form \"%s\"\n", buf);
    ok(base::copy_nls_text(u"a\u20ac\u4e00", wbuf, 4, &error) == 4 && wbuf[2] == 0x4e00 && !wbuf[3], "W form\n");
    ok(base::nls_buffer_valid(nullptr, 0) && !base::nls_buffer_valid(nullptr, 1) && !base::nls_buffer_valid(buf, -1),
       "valid buffers\n");
}

static void test_cut_rule(void)
{
    static const struct {
        size_t size;
        size_t result;
        const char *written;
    } cases[] = {
        {1, 0, ""}, {5, 4, "hell"}, {6, 5, "hello"}, {8, 5, "hello"},
    };
    for (auto &c : cases) {
        char buf[9] = "xxxxxxxx";
        size_t r = base::copy_cut_text(std::string_view("hello"), buf, c.size);
        /* nothing written past the buffer's size */
        ok(r == c.result && !strcmp(buf, c.written) && strspn(buf + c.size, "x") == 8 - c.size,
           "size %u: %u, \"%s\"\n", (unsigned)c.size, (unsigned)r, buf);
        WCHAR wbuf[9] = u"xxxxxxxx";
        r = base::copy_cut_text(std::u16string_view(u"hello"), wbuf, c.size);
        ok(r == c.result && !wbuf[r] && (r == 0 || wbuf[r - 1] == u"hello"[r - 1]), "size %u: W form %u\n",
           (unsigned)c.size, (unsigned)r);
    }
}

void entry_copy(void)
{
    test_path_rule();
    test_nls_rule();
    test_cut_rule();
}
