/* The registry's store: keys and values of HKEY_CURRENT_USER in one SQLite
   database inside the machine root, shared by every process of the machine.

   Names are UTF-16, compared without case and kept with their case; a path
   is names joined by '\' (see path.cpp for what a path may hold).  Value
   data are the bytes as given.  Every function returns a registry error
   code (0 on success), holds the store's lock for its whole run, and makes
   each change one transaction. */
#pragma once

#include <windef.h>

#include <stdint.h>

#include <string>
#include <string_view>

namespace store {

using key_id = int64_t;

/* The key that HKEY_CURRENT_USER stands for. */
constexpr key_id current_user = 1;

struct value {
    DWORD type = 0;
    std::string data;
};

/* Where a listing of a key's values or subkeys last was: the index it
   gave, the row that was, and the store's version then.  A caller keeps
   one for each listing it walks, so that the next index is one step from
   there instead of a walk from the key's first row; it is used only while
   the store is unchanged since. */
struct cursor {
    key_id key = 0;
    DWORD index = 0;
    int64_t row = 0;
    /* PRAGMA data_version, which other connections' commits change, and
       the count of this connection's own changes. */
    int64_t others = -1, own = -1;
};

/* The key at path below key from (the key itself for an empty path). */
DWORD open_key(key_id from, std::u16string_view path, key_id &key);

/* Opens the key at path below from, making what is missing.  Keys made are
   volatile when is_volatile is set; a key that is not cannot be made below
   a volatile one.  may_create is false when the caller has no right to make
   keys below from. */
DWORD create_key(key_id from, std::u16string_view path, bool is_volatile, bool may_create, key_id &key,
                 bool &created);

/* Deletes the key at path below from (from itself for an empty path); a key
   with subkeys, or the root, cannot be deleted. */
DWORD delete_key(key_id from, std::u16string_view path);

/* The name of the index-th subkey, in the order they were made; at is
   where the caller's listing was, and becomes where it is. */
DWORD subkey_name(key_id key, DWORD index, std::u16string &name, cursor &at);

/* Sets a value of the key at path below from, making the missing keys as
   create_key does, in one transaction. */
DWORD write_value(key_id from, std::u16string_view path, bool is_volatile, std::u16string_view name, DWORD type,
                  const void *data, size_t size);

DWORD set_value(key_id key, std::u16string_view name, DWORD type, const void *data, size_t size);
DWORD get_value(key_id key, std::u16string_view name, value &v);
/* The index-th value, in the order the values were first set; at as for
   subkey_name. */
DWORD value_at(key_id key, DWORD index, std::u16string &name, value &v, cursor &at);
DWORD delete_value(key_id key, std::u16string_view name);

} // namespace store
