/* FormatMessage on messages given as strings: numbered inserts with printf
   conversions, escapes, line breaks and the maximum-width mask.  The
   machine has no message tables. */
#include "base/text.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

/* The inserts' values, pointer-sized each: from an array, or from a
   va_list read in order as far as the highest insert used so far (inserts
   may repeat and come in any order). */
struct Args {
    va_list *list;
    const DWORD_PTR *array;
    std::vector<DWORD_PTR> seen;

    bool get(unsigned n, DWORD_PTR *v)
    {
        if (array) {
            *v = array[n - 1];
            return true;
        }
        if (!list)
            return false;
        while (seen.size() < n)
            seen.push_back(va_arg(*list, DWORD_PTR));
        *v = seen[n - 1];
        return true;
    }
};

/* One insert's printf conversion (flags, width, precision, size, letter),
   as far as messages use one. */
struct Spec {
    std::string flags;
    unsigned width = 0;
    int precision = -1;
    char size = 0; /* 'h' or 'l'/'w' for characters and strings */
    char conv = 's';
};

/* A conversion character, or 0 for one outside ASCII. */
template <class C> char ascii(C c) { return (unsigned)c < 0x80 ? (char)c : 0; }

template <class C>
bool parse_spec(const C *s, size_t len, Spec &spec)
{
    size_t i = 0;
    while (i < len && ascii(s[i]) && strchr("-+ #0", ascii(s[i])))
        spec.flags.push_back(ascii(s[i++]));
    while (i < len && s[i] >= '0' && s[i] <= '9' && spec.width < 100000)
        spec.width = spec.width * 10 + (s[i++] - '0');
    if (i < len && s[i] == '.') {
        spec.precision = 0;
        for (i++; i < len && s[i] >= '0' && s[i] <= '9' && spec.precision < 100000; i++)
            spec.precision = spec.precision * 10 + (s[i] - '0');
    }
    if (i < len && (s[i] == 'h' || s[i] == 'l' || s[i] == 'w'))
        spec.size = ascii(s[i++]);
    if (i + 1 != len || !ascii(s[i]) || !strchr("diuoxXcCsS", ascii(s[i])))
        return false;
    spec.conv = ascii(s[i]);
    return true;
}

template <class C> std::basic_string<C> from_ansi(std::string_view s)
{
    if constexpr (sizeof(C) == 1)
        return std::string(s);
    else
        return base::ansi_to_wide(s);
}


/* The text of one insert.  Strings and characters of the caller's own
   width are "s" and "c"; "S" and "C" take the other width, and the size
   prefixes h and l/w choose explicitly. */
template <class C>
std::basic_string<C> insert_text(const Spec &spec, DWORD_PTR v)
{
    char conv = spec.conv;
    if (conv == 'c' || conv == 'C' || conv == 's' || conv == 'S') {
        bool upper = conv == 'C' || conv == 'S';
        bool wide = spec.size == 'h' ? false : (spec.size == 'l' || spec.size == 'w') ? true : (sizeof(C) == 2) != upper;
        std::basic_string<C> text;
        if (conv == 'c' || conv == 'C') {
            if (wide)
                text = base::from_wide<C>(base::wstring(1, (WCHAR)v));
            else
                text = from_ansi<C>(std::string(1, (char)v));
        } else if (!v) {
            text = from_ansi<C>("(null)");
        } else if (wide) {
            text = base::from_wide<C>((const WCHAR *)v);
        } else {
            text = from_ansi<C>((const char *)v);
        }
        if (spec.precision >= 0 && text.size() > (size_t)spec.precision)
            text.resize(spec.precision);
        if (text.size() < spec.width) {
            std::basic_string<C> pad(spec.width - text.size(), ' ');
            text = spec.flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        return text;
    }
    std::string fmt = "%" + spec.flags;
    if (spec.width)
        fmt += std::to_string(spec.width);
    if (spec.precision >= 0)
        fmt += "." + std::to_string(spec.precision);
    fmt.push_back(conv);
    int n = snprintf(nullptr, 0, fmt.c_str(), (unsigned)v);
    std::string out(n > 0 ? n : 0, '\0');
    snprintf(out.data(), out.size() + 1, fmt.c_str(), (unsigned)v);
    return from_ansi<C>(out);
}

/* Formats src into out; returns an error code. */
template <class C>
DWORD format(DWORD flags, const C *src, Args &args, std::basic_string<C> &out)
{
    bool ignore_inserts = flags & FORMAT_MESSAGE_IGNORE_INSERTS;
    /* Any maximum width turns the message's own line breaks into blanks;
       lines are not wrapped at widths below the mask. */
    bool one_line = flags & FORMAT_MESSAGE_MAX_WIDTH_MASK;
    for (size_t i = 0; src[i];) {
        C c = src[i];
        if (c == '\r' || c == '\n') {
            /* A pair or a lone character is one line break. */
            i += (c == '\r' && src[i + 1] == '\n') ? 2 : 1;
            if (one_line)
                out.push_back(' ');
            else
                out.append({'\r', '\n'});
            continue;
        }
        if (c != '%') {
            out.push_back(c);
            i++;
            continue;
        }
        C e = src[i + 1];
        if (e == 0 || e == '0')
            break; /* end of the message, without a line break */
        if (e < '1' || e > '9') {
            /* Escapes: %n a hard line break, %r and %t their characters,
               anything else stands for itself (%%, %., %!, "% "). */
            if (e == 'n')
                out.append({'\r', '\n'});
            else
                out.push_back(e == 'r' ? '\r' : e == 't' ? '\t' : e);
            i += 2;
            continue;
        }
        size_t start = i;
        unsigned n = e - '0';
        i += 2;
        if (src[i] >= '0' && src[i] <= '9')
            n = n * 10 + (src[i++] - '0');
        Spec spec;
        if (src[i] == '!') {
            size_t end = i + 1;
            while (src[end] && src[end] != '!')
                end++;
            if (!src[end] || !parse_spec(src + i + 1, end - i - 1, spec))
                return ERROR_INVALID_PARAMETER;
            i = end + 1;
        }
        if (ignore_inserts) {
            out.append(src + start, src + i);
            continue;
        }
        DWORD_PTR v;
        if (!args.get(n, &v))
            return ERROR_INVALID_PARAMETER;
        out += insert_text<C>(spec, v);
    }
    return 0;
}

template <class C>
DWORD format_message(DWORD flags, LPCVOID source, C *buf, DWORD size, va_list *list)
{
    /* Only messages given as strings: other sources need message tables,
       which the machine does not have. */
    DWORD err = 0;
    if (!(flags & FORMAT_MESSAGE_FROM_STRING))
        err = ERROR_MR_MID_NOT_FOUND;
    else if (!source || !buf || (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER))
        err = ERROR_INVALID_PARAMETER;
    std::basic_string<C> out;
    if (!err) {
        Args args{flags & FORMAT_MESSAGE_ARGUMENT_ARRAY ? nullptr : list,
                  flags & FORMAT_MESSAGE_ARGUMENT_ARRAY ? (const DWORD_PTR *)list : nullptr, {}};
        err = format(flags, (const C *)source, args, out);
    }
    if (!err && out.size() + 1 > size)
        err = ERROR_INSUFFICIENT_BUFFER;
    if (err) {
        SetLastError(err);
        return 0;
    }
    memcpy(buf, out.c_str(), (out.size() + 1) * sizeof(C));
    return (DWORD)out.size();
}

} // namespace

DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD, DWORD, LPSTR buf, DWORD size, va_list *args)
{
    return format_message<char>(flags, source, buf, size, args);
}

DWORD WINAPI FormatMessageW(DWORD flags, LPCVOID source, DWORD, DWORD, LPWSTR buf, DWORD size, va_list *args)
{
    return format_message<WCHAR>(flags, source, buf, size, args);
}
