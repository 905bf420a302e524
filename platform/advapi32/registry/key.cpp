/* Opening, making, closing, listing and deleting keys.  Like every registry
   function these return their error and leave the thread's last error
   alone.  A null or empty subkey names the key itself. */
#include "registry/registry.h"

#include <string.h>

#include "base/text.h"

LSTATUS WINAPI RegOpenKeyExA(HKEY hkey, LPCSTR subkey, DWORD options, REGSAM access, PHKEY result)
{
    (void)options;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    store::key_id from, key;
    if (DWORD e = registry::key_of(hkey, 0, from))
        return e;
    base::AnsiArg path(subkey);
    if (DWORD e = store::open_key(from, path.text, key))
        return e;
    *result = registry::new_handle(key, access);
    return 0;
}

/* The old form opens with every right, and gives back the handle itself
   when there is no subkey to open. */
LSTATUS WINAPI RegOpenKeyA(HKEY hkey, LPCSTR subkey, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    if (subkey && *subkey)
        return RegOpenKeyExA(hkey, subkey, 0, MAXIMUM_ALLOWED, result);
    store::key_id key;
    if (DWORD e = registry::key_of(hkey, 0, key))
        return e;
    *result = hkey;
    return 0;
}

LSTATUS WINAPI RegCreateKeyExA(HKEY hkey, LPCSTR subkey, DWORD reserved, LPSTR key_class, DWORD options,
                               REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition)
{
    (void)reserved;
    (void)key_class;
    (void)security;
    if (!subkey || !result || (options & ~REG_OPTION_VOLATILE))
        return ERROR_INVALID_PARAMETER;
    store::key_id from, key;
    REGSAM granted;
    if (DWORD e = registry::key_of(hkey, 0, from, &granted))
        return e;
    bool created;
    base::AnsiArg path(subkey);
    if (DWORD e = store::create_key(from, path.text, options & REG_OPTION_VOLATILE, granted & KEY_CREATE_SUB_KEY,
                                    key, created))
        return e;
    *result = registry::new_handle(key, access);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return 0;
}

LSTATUS WINAPI RegCloseKey(HKEY hkey) { return registry::close_handle(hkey); }

/* The key must have no subkeys.  A handle open to it stays open, and finds
   the key deleted. */
LSTATUS WINAPI RegDeleteKeyA(HKEY hkey, LPCSTR subkey)
{
    store::key_id from;
    if (DWORD e = registry::key_of(hkey, 0, from))
        return e;
    base::AnsiArg path(subkey);
    return store::delete_key(from, path.text);
}

LSTATUS WINAPI RegEnumKeyA(HKEY hkey, DWORD index, LPSTR name, DWORD size)
{
    store::key_id key;
    if (DWORD e = registry::key_of(hkey, KEY_ENUMERATE_SUB_KEYS, key))
        return e;
    if (!name)
        return ERROR_INVALID_PARAMETER;
    std::u16string wide;
    store::cursor at = registry::cursor_of(hkey, registry::listing::subkeys);
    if (DWORD e = store::subkey_name(key, index, wide, at))
        return e;
    registry::keep_cursor(hkey, registry::listing::subkeys, at);
    std::string ansi = base::wide_to_ansi(wide);
    if (ansi.size() >= size)
        return ERROR_MORE_DATA;
    memcpy(name, ansi.c_str(), ansi.size() + 1);
    return 0;
}
