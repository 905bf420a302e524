/* The path functions' and the NLS functions' copy-out rules. */
#include "base/copy_out.h"

#include "base/text.h"

#include <winerror.h>

#include <string.h>

template <class C>
static DWORD copy_path(std::basic_string_view<C> s, C *buf, DWORD size)
{
    if (s.size() + 1 > size || !buf)
        return (DWORD)s.size() + 1;
    memcpy(buf, s.data(), s.size() * sizeof(C));
    buf[s.size()] = 0;
    return (DWORD)s.size();
}

DWORD base::copy_path_result(std::u16string_view s, LPWSTR buf, DWORD size) { return copy_path(s, buf, size); }
DWORD base::copy_path_result(std::string_view s, LPSTR buf, DWORD size) { return copy_path(s, buf, size); }

template <class C>
static int copy_nls(const C *s, int n, C *buf, int size, DWORD *error)
{
    *error = 0;
    if (size == 0)
        return n;
    if (n > size) {
        memcpy(buf, s, size * sizeof(C));
        *error = ERROR_INSUFFICIENT_BUFFER;
        return 0;
    }
    memcpy(buf, s, n * sizeof(C));
    return n;
}

int base::copy_nls_result(const WCHAR *s, int n, LPWSTR buf, int size, DWORD *error)
{
    return copy_nls(s, n, buf, size, error);
}

int base::copy_nls_result(const char *s, int n, LPSTR buf, int size, DWORD *error)
{
    return copy_nls(s, n, buf, size, error);
}

int base::copy_nls_text(std::u16string_view s, LPWSTR buf, int size, DWORD *error)
{
    wstring w(s);
    return copy_nls(w.c_str(), (int)w.size() + 1, buf, size, error);
}

int base::copy_nls_text(std::u16string_view s, LPSTR buf, int size, DWORD *error)
{
    std::string a = wide_to_ansi(s);
    return copy_nls(a.c_str(), (int)a.size() + 1, buf, size, error);
}
