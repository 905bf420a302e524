/* String helpers: lengths, copies, case without locale. */
#include "k32.h"

// Supplies UTF-16 length, case mapping, case-insensitive comparison and bounded copy-out to the
// layer, and the lstr* calls on top of them. Case-insensitive comparison folds both sides one
// character at a time through upcase, with no locale involved. The lstr* calls test their pointers
// first: a null gives length 0, a null result from copies, and a place before any string in
// comparisons. Nothing here keeps state between calls.
size_t k32::wlen(const WCHAR *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

/* Simple case mapping for the alphabets the machine's code pages show:
   Latin-1, Latin Extended-A, Greek and Cyrillic. */
WCHAR k32::upcase(WCHAR c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    // 0xf7 is the division sign, which sits among the letters but has no case; downcase skips
    // 0xd7, the multiplication sign, likewise.
    if ((c >= 0xe0 && c <= 0xfe && c != 0xf7))
        return c - 0x20;
    // The capital lies outside Latin-1, so the 0x20 step would give 0xdf, a different letter.
    if (c == 0xff)
        return 0x178;
    if (c >= 0x100 && c <= 0x17f) {
        // These have no partner next to them; the parity rule below would turn 0x131 into 0x130.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17f)
            return c;
        // Here capitals are even and small letters odd, so 0x101 becomes 0x100; in the other runs
        // 0x13a becomes 0x139.
        bool odd_lower = (c >= 0x100 && c <= 0x137) || (c >= 0x14a && c <= 0x177);
        if (odd_lower)
            return (c & 1) ? c - 1 : c;
        return (c & 1) ? c : c - 1; /* 0x139-0x148 and 0x179-0x17e pair even lower */
    }
    // 0x3c2 is the final sigma: subtracting 0x20 would give 0x3a2, which is no letter.
    if (c >= 0x3b1 && c <= 0x3cb && c != 0x3c2)
        return c - 0x20;
    if (c >= 0x430 && c <= 0x44f)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45f)
        return c - 0x50;
    if (c == 0x192)
        return 0x191;
    return c;
}

WCHAR k32::downcase(WCHAR c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xc0 && c <= 0xde && c != 0xd7)
        return c + 0x20;
    if (c == 0x178)
        return 0xff;
    if (c >= 0x100 && c <= 0x17f) {
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17f)
            return c;
        bool even_upper = (c >= 0x100 && c <= 0x137) || (c >= 0x14a && c <= 0x177);
        if (even_upper)
            return (c & 1) ? c : c + 1;
        return (c & 1) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3ab && c != 0x3a2)
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42f)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40f)
        return c + 0x50;
    if (c == 0x191)
        return 0x192;
    return c;
}

// The first differing folded pair decides; if one string is a prefix of the other, the shorter
// sorts first.
int k32::compare_nocase(wstring_view a, wstring_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++) {
        WCHAR x = upcase(a[i]), y = upcase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool k32::equal_nocase(wstring_view a, wstring_view b)
{
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

// With "abc", size 4 copies and returns 3, while size 3 leaves the buffer alone and returns 4, the
// room needed with the terminator. A null buffer also gets the needed size.
DWORD k32::copy_out(wstring_view s, LPWSTR buf, DWORD size)
{
    if (s.size() + 1 > size || !buf)
        return (DWORD)s.size() + 1;
    memcpy(buf, s.data(), s.size() * sizeof(WCHAR));
    buf[s.size()] = 0;
    return (DWORD)s.size();
}

DWORD k32::copy_out(std::string_view s, LPSTR buf, DWORD size)
{
    if (s.size() + 1 > size || !buf)
        return (DWORD)s.size() + 1;
    memcpy(buf, s.data(), s.size());
    buf[s.size()] = 0;
    return (DWORD)s.size();
}

int WINAPI lstrlenA(LPCSTR s) { return s ? (int)strlen(s) : 0; }
int WINAPI lstrlenW(LPCWSTR s) { return s ? (int)k32::wlen(s) : 0; }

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
    size_t n = k32::wlen(s);
    // The n + 1 takes the terminator along, and memmove allows the two strings to overlap.
    memmove(d, s, (n + 1) * sizeof(WCHAR));
    return d;
}

/* Copies at most n-1 characters and always terminates (for n > 0). */
LPSTR WINAPI lstrcpynA(LPSTR d, LPCSTR s, int n)
{
    if (!d || !s)
        return nullptr;
    int i = 0;
    // With n = 4, "abcdef" stops at i = 3, leaving "abc" and the terminator.
    for (; i + 1 < n && s[i]; i++)
        d[i] = s[i];
    if (n > 0)
        d[i] = 0;
    return d;
}

LPWSTR WINAPI lstrcpynW(LPWSTR d, LPCWSTR s, int n)
{
    if (!d || !s)
        return nullptr;
    int i = 0;
    for (; i + 1 < n && s[i]; i++)
        d[i] = s[i];
    if (n > 0)
        d[i] = 0;
    return d;
}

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
    // The copy starts on d's terminator; d must have room for both strings and a new terminator.
    lstrcpyW(d + k32::wlen(d), s);
    return d;
}

/* Comparisons by character value; the locale's word sort replaces these
   where the machine's collation matters. */
int WINAPI lstrcmpA(LPCSTR a, LPCSTR b)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    // Both sides are widened first, so the order is that of UTF-16 values, not of code page bytes.
    k32::wstring x = k32::ansi_to_wide(a), y = k32::ansi_to_wide(b);
    return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    k32::wstring_view x(a), y(b);
    return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    return k32::compare_nocase(k32::ansi_to_wide(a), k32::ansi_to_wide(b));
}

int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b)
{
    if (!a || !b)
        return a == b ? 0 : a ? 1 : -1;
    return k32::compare_nocase(a, b);
}
