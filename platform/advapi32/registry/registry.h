/* What the registry functions share: key handles with their listings,
   and value data in the width of the A functions. */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "store/store.h"

namespace registry {

/* The key a handle stands for, when the handle grants every right of
   needed: ERROR_INVALID_HANDLE for a value that is no open key handle,
   ERROR_ACCESS_DENIED for a right it lacks.  HKEY_CURRENT_USER is always
   open with every right; the machine has no other predefined key. */
DWORD key_of(HKEY h, REGSAM needed, store::key_id &key, REGSAM *granted = nullptr);
/* A new handle to the key, granting access with its generic rights mapped
   to the key's own.  Handle values are never used twice in a process. */
HKEY new_handle(store::key_id key, REGSAM access);
DWORD close_handle(HKEY h);

/* Where the handle's listing of values or of subkeys was (see
   store::cursor); keep_cursor records where it is now.  A closed handle
   has none and keeps none. */
enum class listing { values, subkeys };
store::cursor cursor_of(HKEY h, listing which);
void keep_cursor(HKEY h, listing which, const store::cursor &at);

/* The store holds text types in UTF-16; the A functions give and take them
   in the ANSI code page, byte for byte as the caller's size says. */
std::string wide_data(DWORD type, const BYTE *data, DWORD size);
std::string ansi_data(const store::value &v);

/* Data out to a caller: *size gets the size of the data; a buffer too small
   for it is left alone and gets ERROR_MORE_DATA.  A null buffer asks only
   the size; a null size asks nothing. */
DWORD copy_data(std::string_view bytes, LPBYTE data, LPDWORD size);

} // namespace registry
