/* FormatMessage beyond the suite's cases. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Runs one small buffer through FormatMessageA calls that must succeed, then through a table of
// calls that must fail, and ends with FormatMessageW. A success is checked by the text and by the
// returned length, which leaves out the terminating zero. The argument array is shared and its
// slots are rewritten between cases, so the order of the cases matters.
void entry_format(void)
{
    char out[16];
    WCHAR outW[16];
    DWORD_PTR array[] = {(DWORD_PTR) "ab", 7};
    DWORD r;

    // The inserts are numbered, so %2 takes the second slot first: 7, then "ab", 3 characters.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, "%2!d!%1", 0, 0, out, sizeof(out),
                       (va_list *)array);
    ok(r == 3 && !strcmp(out, "7ab"), "argument array: %lu [%s]\n", r, out);

    // The inserts pass through untouched, but %% is still an escape and shrinks to one %, which
    // gives 5 + 1 + 2 + 1 = 9 characters.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_IGNORE_INSERTS, "%1!d! %2%%", 0, 0, out,
                       sizeof(out), NULL);
    ok(r == 9 && !strcmp(out, "%1!d! %2%"), "ignored inserts: %lu [%s]\n", r, out);

    // With all width bits set, a plain line break in the source turns into a space, while %n still
    // gives \r\n.
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | 0xff, "a%nb\n", 0, 0, out, sizeof(out), NULL);
    ok(r == 5 && !strcmp(out, "a\r\nb "), "hard break under the width mask: %lu [%s]\n", r, out);

    // A null string prints as "(null)", which the precision of 3 cuts to "(nu".
    array[0] = 0;
    r = FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, "%1!.3s!", 0, 0, out,
                       sizeof(out), (va_list *)array);
    ok(r == 3 && !strcmp(out, "(nu"), "null string with precision: %lu [%s]\n", r, out);

    /* Refusals: each sets its error and leaves the buffer alone. */
    static const struct {
        DWORD flags;
        const char *source;
        DWORD size;
        DWORD error;
    } refused[] = {
        {FORMAT_MESSAGE_FROM_STRING, "%1", sizeof(out), ERROR_INVALID_PARAMETER},     /* insert, no arguments */
        {FORMAT_MESSAGE_FROM_STRING, "%1!k!", sizeof(out), ERROR_INVALID_PARAMETER},  /* unknown conversion */
        {FORMAT_MESSAGE_FROM_STRING, "%1!d", sizeof(out), ERROR_INVALID_PARAMETER},   /* conversion left open */
        {FORMAT_MESSAGE_FROM_STRING, "12345", 5, ERROR_INSUFFICIENT_BUFFER},          /* no room for the zero */
        {FORMAT_MESSAGE_FROM_SYSTEM, NULL, sizeof(out), ERROR_MR_MID_NOT_FOUND},      /* no message tables */
    };
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        strcpy(out, "keep");
        SetLastError(0xdeadbeef);
        r = FormatMessageA(refused[i].flags, refused[i].source, 0, 0, out, refused[i].size, NULL);
        ok(r == 0 && GetLastError() == refused[i].error && !strcmp(out, "keep"), "refusal %u: %lu error %lu [%s]\n",
           (unsigned)i, r, GetLastError(), out);
    }

    /* The wide function: its own strings are wide, S takes 8-bit ones. */
    array[0] = (DWORD_PTR)u"wi";
    array[1] = (DWORD_PTR) "de";
    // The lone \r comes out as \r\n, so the length is 2 + 2 + 2 = 6.
    r = FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, u"%1%2!S!\r", 0, 0, outW, 16,
                       (va_list *)array);
    ok(r == 6 && !lstrcmpW(outW, u"wide\r\n"), "wide: %lu\n", r);
}
