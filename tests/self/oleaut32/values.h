/* Values the own oleaut32 tests build and compare. */
#pragma once

#include <string.h>
#include <windows.h>
#include <oleauto.h>

/* Whether a BSTR holds exactly the expected text, its length included. */
static inline bool same(BSTR s, const WCHAR *expected)
{
    if (!s)
        return false;
    size_t i = 0;
    for (; expected[i]; i++)
        if (s[i] != expected[i])
            return false;
    return s[i] == 0 && SysStringLen(s) == i;
}

static inline DECIMAL dec(BYTE scale, BYTE sign, ULONG hi, ULONG64 lo)
{
    DECIMAL d;
    memset(&d, 0, sizeof d);
    d.scale = scale;
    d.sign = sign;
    d.Hi32 = hi;
    d.Lo64 = lo;
    return d;
}
