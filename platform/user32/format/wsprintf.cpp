/* wsprintfA and wsprintfW (cdecl): the conversions %c %C %d %i %u %x %X %p
   %s %S with the flags '-', '#' and '0', a width, a precision and the size
   prefixes 'h', 'l' and 'w'; no floating point.  %C and %S take the other
   width than the function's own, 'h' forces ANSI and 'l' or 'w' wide.  The
   output stops at the documented 1024 characters with the terminator. */
#include <winuser.h>

#include "base/text.h"

#include <stdarg.h>
#include <stdint.h>

namespace {

constexpr size_t output_limit = 1024;

template <class C>
struct Output {
    C *buf;
    size_t n = 0;
    bool full() const { return n == output_limit - 1; }
    void put(C c)
    {
        if (!full())
            buf[n++] = c;
    }
    void repeat(C c, int count)
    {
        for (; count > 0 && !full(); count--)
            put(c);
    }
};

/* A width or precision of the output's length or more gives the same
   output as any larger one: it is read up to there. */
constexpr int most_digits = (int)output_limit;

struct Spec {
    bool left = false, alternate = false, zero = false;
    int width = 0, precision = -1; /* each at most most_digits */
    char size = 0; /* 'h', 'l' ('w' reads as 'l') or 0 */
};

/* A number's digits, sign and prefix, padded to the width. */
template <class C>
void put_number(Output<C> &out, const Spec &spec, unsigned long value, bool negative, unsigned base, bool upper)
{
    char digits[16];
    int count = 0;
    const char *set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    while (value) {
        digits[count++] = set[value % base];
        value /= base;
    }
    /* A precision of 0, or none, is 1. */
    int min_digits = spec.precision > 0 ? spec.precision : 1;
    int zeros = count < min_digits ? min_digits - count : 0;
    const char *prefix = negative ? "-" : (spec.alternate && base == 16 && count) ? (upper ? "0X" : "0x") : "";
    int prefix_len = 0;
    while (prefix[prefix_len])
        prefix_len++;
    int pad = spec.width - (prefix_len + zeros + count);
    if (spec.zero && !spec.left && spec.precision < 0) {
        zeros += pad > 0 ? pad : 0;
        pad = 0;
    }
    if (!spec.left)
        out.repeat(' ', pad);
    for (int i = 0; i < prefix_len; i++)
        out.put(prefix[i]);
    out.repeat('0', zeros);
    while (count)
        out.put(digits[--count]);
    if (spec.left)
        out.repeat(' ', pad);
}

template <class C>
void put_text(Output<C> &out, const Spec &spec, const std::basic_string<C> &text)
{
    int len = (int)text.size();
    if (spec.precision >= 0 && spec.precision < len)
        len = spec.precision;
    int pad = spec.width - len;
    if (!spec.left)
        out.repeat(spec.zero ? '0' : ' ', pad);
    for (int i = 0; i < len; i++)
        out.put(text[i]);
    if (spec.left)
        out.repeat(' ', pad);
}

/* A text argument, ANSI or wide, in the output's width; NULL reads
   "(null)".  No more is read of it than a precision's characters, which
   is all that is copied (the rest may not be there to read), nor than the
   output can hold. */
template <class C>
std::basic_string<C> text_arg(const void *p, bool ansi, int precision)
{
    if (!p)
        return base::from_wide<C>(u"(null)");
    int most = precision >= 0 ? precision : most_digits;
    if (ansi) {
        const char *text = (const char *)p;
        return base::from_wide<C>(base::ansi_to_wide(std::string_view(text, base::text_length(text, most))));
    }
    const WCHAR *text = (const WCHAR *)p;
    return base::from_wide<C>(base::wstring_view(text, base::text_length(text, most)));
}

template <class C>
std::basic_string<C> char_arg(unsigned value, bool ansi)
{
    if (ansi) {
        char c = (char)value;
        return base::from_wide<C>(base::ansi_to_wide(std::string_view(&c, 1)));
    }
    WCHAR w = (WCHAR)value;
    return base::from_wide<C>(base::wstring_view(&w, 1));
}

/* Reads a width or a precision, saturating at most_digits. */
template <class C>
const C *read_number(const C *f, int &value)
{
    for (; *f >= '0' && *f <= '9'; f++) {
        value = value * 10 + (*f - '0');
        if (value > most_digits)
            value = most_digits;
    }
    return f;
}

/* Reads a conversion's flags, width, precision and size after the '%'. */
template <class C>
const C *read_spec(const C *f, Spec &spec)
{
    for (;; f++) {
        if (*f == '-')
            spec.left = true;
        else if (*f == '#')
            spec.alternate = true;
        else if (*f == '0')
            spec.zero = true;
        else
            break;
    }
    f = read_number(f, spec.width);
    if (*f == '.') {
        spec.precision = 0;
        f = read_number(f + 1, spec.precision);
    }
    if (*f == 'h' || *f == 'l' || *f == 'w')
        spec.size = *f++ == 'h' ? 'h' : 'l';
    return f;
}

template <class C>
int format(C *buf, const C *f, va_list args)
{
    constexpr bool own_ansi = sizeof(C) == 1;
    Output<C> out{buf};
    while (*f) {
        if (*f != '%') {
            out.put(*f++);
            continue;
        }
        Spec spec;
        f = read_spec(f + 1, spec);
        C type = *f;
        if (!type)
            break;
        f++;
        /* Which width a text or character argument has. */
        bool ansi = spec.size == 'h' ? true : spec.size == 'l' ? false : (type == 's' || type == 'c') == own_ansi;
        switch (type) {
        case 'c':
        case 'C': {
            unsigned v = va_arg(args, unsigned);
            /* A character given with its size ('h' or 'l') is left out
               when its value is 0. */
            if (!spec.size || (ansi ? (char)v : (WCHAR)v))
                put_text(out, spec, char_arg<C>(v, ansi));
            break;
        }
        case 's':
        case 'S':
            put_text(out, spec, text_arg<C>(va_arg(args, const void *), ansi, spec.precision));
            break;
        case 'd':
        case 'i': {
            long v = va_arg(args, long);
            if (spec.size == 'h')
                v = (short)v;
            put_number(out, spec, v < 0 ? 0ul - (unsigned long)v : (unsigned long)v, v < 0, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            unsigned long v = va_arg(args, unsigned long);
            if (spec.size == 'h')
                v = (unsigned short)v;
            put_number(out, spec, v, false, type == 'u' ? 10 : 16, type == 'X');
            break;
        }
        case 'p': /* every digit of the address */
            if (spec.precision < (int)(2 * sizeof(void *)))
                spec.precision = 2 * sizeof(void *);
            put_number(out, spec, (uintptr_t)va_arg(args, void *), false, 16, true);
            break;
        default: /* "%%" and what is not a conversion stand as written */
            out.put(type);
        }
    }
    buf[out.n] = 0;
    return (int)out.n;
}

} // namespace

int WINAPIV wsprintfA(LPSTR buf, LPCSTR fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int n = format(buf, fmt, args);
    va_end(args);
    return n;
}

int WINAPIV wsprintfW(LPWSTR buf, LPCWSTR fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    int n = format(buf, fmt, args);
    va_end(args);
    return n;
}
