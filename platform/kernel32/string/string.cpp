/* The lstr functions: lengths, copies and concatenation. */
#include "base/text.h"

#include <string.h>
#include <windows.h>

// Null arguments are caught before the C library or base::wlen sees them: a length is then 0, and
// a copy or concatenation returns null without writing. Otherwise the target comes back, and
// except in the lstrcpyn pair the caller must provide enough room.
int WINAPI lstrlenA(LPCSTR s) { return s ? (int)strlen(s) : 0; }
int WINAPI lstrlenW(LPCWSTR s) { return s ? (int)base::wlen(s) : 0; }

LPSTR WINAPI lstrcpyA(LPSTR d, LPCSTR s)
{
    if (!d || !s)
        return nullptr;
    return strcpy(d, s);
}

LPWSTR WINAPI lstrcpyW(LPWSTR d, LPCWSTR s)
{
    if (!d || !s)
        return nullptr;
    size_t n = base::wlen(s);
    // The extra unit carries the terminator, and memmove allows overlapping buffers.
    memmove(d, s, (n + 1) * sizeof(WCHAR));
    return d;
}

/* Copies at most n-1 characters and always terminates (for n > 0). */
template <class C>
static C *copy_at_most(C *d, const C *s, int n)
{
    if (!d || !s)
        return nullptr;
    int i = 0;
    // With n = 4, "hello" stops at i = 3, giving "hel" plus terminator.
    for (; i + 1 < n && s[i]; i++)
        d[i] = s[i];
    if (n > 0)
        d[i] = 0;
    return d;
}

LPSTR WINAPI lstrcpynA(LPSTR d, LPCSTR s, int n) { return copy_at_most(d, s, n); }
LPWSTR WINAPI lstrcpynW(LPWSTR d, LPCWSTR s, int n) { return copy_at_most(d, s, n); }

LPSTR WINAPI lstrcatA(LPSTR d, LPCSTR s)
{
    if (!d || !s)
        return nullptr;
    return strcat(d, s);
}

LPWSTR WINAPI lstrcatW(LPWSTR d, LPCWSTR s)
{
    if (!d || !s)
        return nullptr;
    lstrcpyW(d + base::wlen(d), s);
    return d;
}
