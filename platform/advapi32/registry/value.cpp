/* Setting, reading and deleting values.  A null or empty name is the key's
   default value. */
#include "registry/registry.h"

#include "base/text.h"
#include "kernel32/layer.h"

namespace {

std::u16string_view name_of(LPCWSTR name) { return name ? std::u16string_view(name, base::wlen(name)) : u""; }

/* The key a handle may set values of, when the caller's data can be read:
   nothing of a bad buffer reaches the store. */
DWORD key_to_set(HKEY hkey, const BYTE *data, DWORD size, store::key_id &key)
{
    if (DWORD e = registry::key_of(hkey, KEY_SET_VALUE, key))
        return e;
    return kernel32::caller_can_read(data, size) ? 0 : ERROR_NOACCESS;
}

} // namespace

LSTATUS WINAPI RegSetValueExW(HKEY hkey, LPCWSTR name, DWORD reserved, DWORD type, const BYTE *data, DWORD size)
{
    (void)reserved;
    store::key_id key;
    if (DWORD e = key_to_set(hkey, data, size, key))
        return e;
    return store::set_value(key, name_of(name), type, data, size);
}

LSTATUS WINAPI RegSetValueExA(HKEY hkey, LPCSTR name, DWORD reserved, DWORD type, const BYTE *data, DWORD size)
{
    (void)reserved;
    store::key_id key;
    if (DWORD e = key_to_set(hkey, data, size, key))
        return e;
    base::AnsiArg wide_name(name);
    std::string bytes = registry::wide_data(type, data, size);
    return store::set_value(key, wide_name.text, type, bytes.data(), bytes.size());
}

LSTATUS WINAPI RegQueryValueExA(HKEY hkey, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size)
{
    store::key_id key;
    if (DWORD e = registry::key_of(hkey, KEY_QUERY_VALUE, key))
        return e;
    if (reserved || (data && !size))
        return ERROR_INVALID_PARAMETER;
    base::AnsiArg wide_name(name);
    store::value v;
    if (DWORD e = store::get_value(key, wide_name.text, v))
        return e;
    if (type)
        *type = v.type;
    return registry::copy_data(registry::ansi_data(v), data, size);
}

LSTATUS WINAPI RegDeleteValueA(HKEY hkey, LPCSTR name)
{
    store::key_id key;
    if (DWORD e = registry::key_of(hkey, KEY_SET_VALUE, key))
        return e;
    base::AnsiArg wide_name(name);
    return store::delete_value(key, wide_name.text);
}
