/* FormatMessageA on messages given as strings: inserts, printf
   conversions, escapes, line breaks and the maximum-width mask. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Runs FormatMessageA over a table of messages and compares both the text written and the length
// returned with what each row expects. The entry function calls one test, which first makes a
// direct call without inserts and then walks the table, sending each row through this variadic
// wrapper. The wrapper is needed because FormatMessageA takes its inserts as a pointer to a
// va_list. One output buffer serves all calls, so each row writes over the text left by the row
// before.
static DWORD format_with_args(DWORD flags, LPCVOID src, DWORD msg_id, DWORD lang_id, LPSTR out, DWORD size, ...)
{
    va_list list;
    DWORD r;

    va_start(list, size);
    r = FormatMessageA(flags, src, msg_id, lang_id, out, size, &list);
    va_end(list);
    return r;
}

/* One case: the message, up to three arguments, and the text and length
   expected (with an alternative where the platforms differ). */
struct format_case {
    DWORD flags;
    const char *source;
    // DWORD_PTR is wide enough for a pointer or an integer, so one array serves %1!s! and %1!d!
    // alike; slots a row leaves out are zero.
    DWORD_PTR args[3];
    const char *expected;
    DWORD length;
    // Null in the rows that leave it out, which switches the alternative off.
    const char *other;
    DWORD other_length;
};

static const WCHAR testW[] = u"test";

// With 0x4FF a line break in the message comes out as a space: "\r\r\n" counts as two breaks and
// gives two spaces.
static const struct format_case format_cases[] = {
    {0x400, "%1!s!", {(DWORD_PTR) "test"}, "test", 4},
    {0x400, "%1", {(DWORD_PTR) "test"}, "test", 4},
    {0x400, "%1%2", {(DWORD_PTR) "te", (DWORD_PTR) "st"}, "test", 4},
    {0x400, "%1%3%2%1", {(DWORD_PTR) "t", (DWORD_PTR) "s", (DWORD_PTR) "e"}, "test", 4},
    {0x400, "%!s!", {(DWORD_PTR) "test"}, "!s!", 3},
    {0x400, "%1!S!", {(DWORD_PTR)testW}, "test", 4},
    {0x400, "%1!c!%2!c!%3!c!%1!c!", {'t', 'e', 's'}, "test", 4},
    {0x400, "%1!d!%2!d!%3!d!", {1, 2, 3}, "123", 3},
    {0x400, "%1!4d!", {1}, "   1", 4},
    {0x400, "%1!-4d!", {1}, "1   ", 4},
    {0x400, "%1!4d!", {11}, "  11", 4},
    {0x400, "%1!4x!", {11}, "   b", 4},
    {0x400, "%1!4X!", {11}, "   B", 4},
    {0x400, "%1!-4X!", {11}, "B   ", 4},
    {0x400, "%1!4X!", {427}, " 1AB", 4},
    {0x400, " %%%% ", {0}, " %% ", 4},
    {0x400, " %.%. %1!d!", {427}, " .. 427", 7},
    {0x400, "test%0test", {0}, "test", 4},
    {0x400, "yah%!%0   ", {0}, "yah!", 4},
    {0x400, "% %   ", {0}, "    ", 4},
    {0x400, "hi\n", {0}, "hi\r\n", 4},
    {0x400, "hi\r\n", {0}, "hi\r\n", 4},
    {0x400, "\r", {0}, "\r\n", 2},
    {0x400, "\r\r\n", {0}, "\r\n\r\n", 4},
    {0x4FF, "hi\n", {0}, "hi ", 3, "hi\r\n", 4},
    {0x4FF, "hi\r\n", {0}, "hi ", 3},
    {0x4FF, "\r", {0}, " ", 1},
    {0x4FF, "\r\r\n", {0}, "  ", 2},
};

static int buffer_holds(const char *out, const char *text)
{
    // The extra byte takes in the terminator, so leftover text from an earlier row cannot match; a
    // null text is never a match.
    return text && memcmp(out, text, strlen(text) + 1) == 0;
}

static void test_FormatMessage(void)
{
    CHAR out[0x100] = {0};
    DWORD r;
    size_t i;

    /* The buffer is never cleared: each check of it covers the
       terminator that the call must write. */
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING, "test", 0, 0, out, sizeof(out), NULL);
    ok(!memcmp(out, "test", 5), "failed out=[%s]\n", out);
    ok(r == 4, "failed: r=%ld\n", r);

    for (i = 0; i < sizeof(format_cases) / sizeof(format_cases[0]); i++) {
        const struct format_case *c = &format_cases[i];
        r = format_with_args(c->flags, c->source, 0, 0, out, sizeof(out), c->args[0], c->args[1], c->args[2]);
        ok(buffer_holds(out, c->expected) || buffer_holds(out, c->other), "failed out=[%s]\n", out);
        ok(r == c->length || (c->other && r == c->other_length), "failed: r=%ld\n", r);
    }
}

void entry_format_msg(void)
{
    test_FormatMessage();
}
