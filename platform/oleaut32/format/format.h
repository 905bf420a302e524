/* What the files of VarFormat share: number output and date pictures. */
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace oa {

/* Appends a number in decimal, with leading zeros to width digits. */
inline void append_number(std::u16string &out, unsigned value, int width)
{
    char16_t text[12];
    int n = 0;
    do
        text[n++] = (char16_t)('0' + value % 10);
    while (value /= 10);
    for (; width > n; width--)
        out += '0';
    while (n)
        out += text[--n];
}

/* Whether a format section is a date picture. */
bool is_date_picture(const OLECHAR *s, size_t len);
/* Appends a date formatted with a date picture; first_day 1 (Sunday) to 7,
   0 for the locale's. */
HRESULT format_date(DATE date, const OLECHAR *s, size_t len, int first_day, std::u16string &out);

} // namespace oa
