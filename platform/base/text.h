/* UTF-16 text as the platform's functions hold it, and its conversions:
   the ANSI code page (1252) both ways, UTF-8 for text such as the host
   environment, and the lossless byte form of host names and the layer's
   own stores. */
#pragma once

#include <windef.h>

#include <stddef.h>

#include <string>
#include <string_view>

namespace base {

using wstring = std::u16string;
using wstring_view = std::u16string_view;

size_t wlen(const WCHAR *s);

/* One character of code page 1252; wide_to_cp1252 returns -1 for a
   character the code page cannot show. */
WCHAR cp1252_to_wide(unsigned char c);
int wide_to_cp1252(WCHAR c);

/* ansi_to_wide maps every byte; wide_to_ansi writes '?' for what the code
   page cannot show. */
wstring ansi_to_wide(std::string_view s);
std::string wide_to_ansi(wstring_view s);

/* Text in UTF-8 and back: always well-formed, so a lone surrogate (or an
   invalid sequence) becomes U+FFFD; the strict forms fail instead (out
   then holds what came before it). */
std::string wide_to_utf8(wstring_view s);
bool wide_to_utf8_strict(wstring_view s, std::string &out);
wstring utf8_to_wide(std::string_view s);
bool utf8_to_wide_strict(std::string_view s, wstring &out);

/* The lossless form: UTF-8 with lone surrogates in the three-byte forms
   their values would have (WTF-8), so that every wide string has bytes of
   its own and reads back exactly; other invalid bytes read as U+FFFD. */
std::string wide_to_wtf8(wstring_view s);
wstring wtf8_to_wide(std::string_view s);

/* Host file names take the lossless form: names that differ only in a
   lone surrogate stay apart. */
inline std::string wide_to_host_name(wstring_view s) { return wide_to_wtf8(s); }
inline wstring host_name_to_wide(std::string_view s) { return wtf8_to_wide(s); }

/* For A and W forms that share one body: a text of either width as a wide
   string, and a wide string in the width of C (ANSI for char). */
inline wstring to_wide(std::string_view s) { return ansi_to_wide(s); }
inline wstring to_wide(wstring_view s) { return wstring(s); }
template <class C>
std::basic_string<C> from_wide(wstring_view s)
{
    if constexpr (sizeof(C) == 1)
        return wide_to_ansi(s);
    else
        return wstring(s);
}

/* An A function's text argument as a W string; NULL stays NULL, so the A
   function can pass it on to its W form. */
struct AnsiArg {
    wstring text;
    bool null = true;
    explicit AnsiArg(LPCSTR s) : null(s == nullptr) { if (s) text = ansi_to_wide(s); }
    LPCWSTR get() const { return null ? nullptr : text.c_str(); }
};

/* An A function's name argument that may also be a number, an atom or a
   resource id below 0x10000 (the platform's MAKEINTRESOURCE values): the
   number passes as it is, NULL included, and a text is converted. */
struct AnsiName {
    wstring text;
    LPCWSTR value;
    explicit AnsiName(LPCSTR s) : value((LPCWSTR)s)
    {
        if ((ULONG_PTR)s >> 16) {
            text = ansi_to_wide(s);
            value = text.c_str();
        }
    }
    AnsiName(const AnsiName &) = delete; /* value may point into text */
    AnsiName &operator=(const AnsiName &) = delete;
    LPCWSTR get() const { return value; }
};

/* The value of a hexadecimal digit of either case, or -1. */
inline int hex_digit_value(unsigned c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* The characters a length argument stands for: a negative one runs to the
   terminator, an explicit one stops early at a zero character inside. */
template <class C>
size_t text_length(const C *s, int n)
{
    size_t i = 0;
    while ((n < 0 || i < (size_t)n) && s[i])
        i++;
    return i;
}

} // namespace base
