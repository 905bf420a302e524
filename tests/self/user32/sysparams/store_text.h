/* The settings' texts in the registry, read and written as any program
   would, for the tests of the system parameters. */
#pragma once

#include <string.h>
#include <windows.h>

#include <string>

/* The text of a value under HKEY_CURRENT_USER, "<missing>" when the key or
   the value is not there. */
inline std::string store_text(const char *key, const char *name)
{
    HKEY hkey;
    if (RegOpenKeyA(HKEY_CURRENT_USER, key, &hkey))
        return "<missing>";
    char data[600];
    DWORD size = sizeof data - 1, type;
    LSTATUS r = RegQueryValueExA(hkey, name, NULL, &type, (BYTE *)data, &size);
    RegCloseKey(hkey);
    if (r)
        return "<missing>";
    data[size < sizeof data ? size : sizeof data - 1] = 0;
    return data;
}

/* Puts a value there, making the key when missing; false on failure. */
inline bool put_store_value(const char *key, const char *name, DWORD type, const void *data, DWORD size)
{
    HKEY hkey;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hkey, NULL))
        return false;
    LSTATUS r = RegSetValueExA(hkey, name, 0, type, (const BYTE *)data, size);
    RegCloseKey(hkey);
    return r == 0;
}

inline bool put_store_text(const char *key, const char *name, const char *text)
{
    return put_store_value(key, name, REG_SZ, text, (DWORD)strlen(text) + 1);
}
