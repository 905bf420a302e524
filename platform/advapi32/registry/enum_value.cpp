/* Listing a key's values by index.  The two widths fill short buffers
   differently, and callers rely on each:
   - A: unless the name (with its terminator) and the data both fit,
     neither buffer nor the name's count is written;
   - W: a name that does not fit stops the call before anything is written;
     a name that fits is written, and then the data only if it fits.
   Both report the data's size and the type in every case. */
#include "registry/registry.h"

#include <string.h>

#include "base/text.h"

namespace {

/* The arguments both widths refuse: a name buffer is required, the
   reserved argument must be null, and data needs a size. */
bool arguments_valid(const void *name, LPDWORD count, LPDWORD reserved, LPBYTE data, LPDWORD size)
{
    return name && count && !reserved && (!data || size);
}

/* The index-th value of the handle's key, once the handle is known good
   and the arguments valid; its type goes out at once. */
DWORD indexed_value(HKEY hkey, DWORD index, bool valid, std::u16string &name, store::value &v, LPDWORD type)
{
    store::key_id key;
    if (DWORD e = registry::key_of(hkey, KEY_QUERY_VALUE, key))
        return e;
    if (!valid)
        return ERROR_INVALID_PARAMETER;
    store::cursor at = registry::cursor_of(hkey, registry::listing::values);
    if (DWORD e = store::value_at(key, index, name, v, at))
        return e;
    registry::keep_cursor(hkey, registry::listing::values, at);
    if (type)
        *type = v.type;
    return 0;
}

} // namespace

LSTATUS WINAPI RegEnumValueA(HKEY hkey, DWORD index, LPSTR name, LPDWORD count, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD size)
{
    std::u16string wide_name;
    store::value v;
    if (DWORD e = indexed_value(hkey, index, arguments_valid(name, count, reserved, data, size), wide_name, v, type))
        return e;
    std::string ansi_name = base::wide_to_ansi(wide_name);
    std::string bytes = registry::ansi_data(v);
    bool name_fits = *count > ansi_name.size();
    bool data_fits = !data || *size >= bytes.size();
    if (!name_fits || !data_fits) {
        if (size)
            *size = (DWORD)bytes.size();
        return ERROR_MORE_DATA;
    }
    memcpy(name, ansi_name.c_str(), ansi_name.size() + 1);
    *count = (DWORD)ansi_name.size();
    return registry::copy_data(bytes, data, size);
}

LSTATUS WINAPI RegEnumValueW(HKEY hkey, DWORD index, LPWSTR name, LPDWORD count, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD size)
{
    std::u16string wide_name;
    store::value v;
    if (DWORD e = indexed_value(hkey, index, arguments_valid(name, count, reserved, data, size), wide_name, v, type))
        return e;
    if (*count <= wide_name.size()) {
        if (size)
            *size = (DWORD)v.data.size();
        return ERROR_MORE_DATA;
    }
    memcpy(name, wide_name.c_str(), (wide_name.size() + 1) * sizeof(WCHAR));
    *count = (DWORD)wide_name.size();
    return registry::copy_data(v.data, data, size);
}
