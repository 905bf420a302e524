/* The character conversions with a negative source length other than -1. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static const char foobarA[] = "foobar";
static const WCHAR foobarW[] = u"foobar";

/* Compares unit by unit as unsigned 16-bit values. */
static int wide_string_compare(const WCHAR *a, const WCHAR *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return (int)(unsigned short)*a - (int)(unsigned short)*b;
}

static void test_negative_source_length(void)
{
    int len;
    char buf[10];
    WCHAR bufW[10];
    DWORD error;

    /* Any negative length stands for a terminated source. */
    SetLastError(0xdeadbeef);
    memset(buf, 'x', sizeof(buf));
    len = WideCharToMultiByte(CP_ACP, 0, foobarW, -2002, buf, 10, NULL, NULL);
    error = GetLastError();
    ok(len == 7 && !lstrcmpA(buf, foobarA) && error == 0xdeadbeef, "WideCharToMultiByte(-2002): len=%d error=%ld\n",
       len, error);

    SetLastError(0xdeadbeef);
    for (len = 0; len < 10; len++)
        bufW[len] = 0x7878;
    len = MultiByteToWideChar(CP_ACP, 0, foobarA, -2002, bufW, 10);
    error = GetLastError();
    ok(len == 7 && !wide_string_compare(bufW, foobarW) && error == 0xdeadbeef,
       "MultiByteToWideChar(-2002): len=%d error=%ld\n", len, error);
}

void entry_codepage(void)
{
    test_negative_source_length();
}
