/* Key handles: one table per process.  A handle names a key of the store
   and the rights it was opened with, and keeps where its listings of
   values and subkeys were; a key deleted meanwhile is found gone by the
   store, not here. */
#include "registry/registry.h"

#include <mutex>
#include <unordered_map>

namespace registry {
namespace {

struct entry {
    store::key_id key;
    REGSAM access;
    store::cursor listings[2]; /* by listing */
};

std::mutex table_lock;
std::unordered_map<ULONG_PTR, entry> table;
/* HKEY_CURRENT_USER, always open, for its listings. */
entry current_user_entry{store::current_user, KEY_ALL_ACCESS, {}};
/* Small values, a multiple of 4 like every handle of the platform, and far
   below the predefined keys' 0x80000000. */
ULONG_PTR next_value = 0x100;

REGSAM map_generic(REGSAM access)
{
    if (access & (GENERIC_ALL | MAXIMUM_ALLOWED))
        access |= KEY_ALL_ACCESS;
    if (access & GENERIC_READ)
        access |= KEY_READ;
    if (access & GENERIC_WRITE)
        access |= KEY_WRITE;
    if (access & GENERIC_EXECUTE)
        access |= KEY_EXECUTE;
    return access & ~(GENERIC_ALL | GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | MAXIMUM_ALLOWED);
}

/* The handle's entry, under table_lock; null for no open key handle. */
entry *find(HKEY h)
{
    if (h == HKEY_CURRENT_USER)
        return &current_user_entry;
    auto it = table.find((ULONG_PTR)h);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

DWORD key_of(HKEY h, REGSAM needed, store::key_id &key, REGSAM *granted)
{
    entry e;
    {
        std::lock_guard<std::mutex> lock(table_lock);
        entry *found = find(h);
        if (!found)
            return ERROR_INVALID_HANDLE;
        e = *found;
    }
    if ((e.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    key = e.key;
    if (granted)
        *granted = e.access;
    return 0;
}

HKEY new_handle(store::key_id key, REGSAM access)
{
    std::lock_guard<std::mutex> lock(table_lock);
    ULONG_PTR value = next_value;
    next_value += 4;
    table[value] = {key, map_generic(access), {}};
    return (HKEY)value;
}

store::cursor cursor_of(HKEY h, listing which)
{
    std::lock_guard<std::mutex> lock(table_lock);
    entry *found = find(h);
    return found ? found->listings[(int)which] : store::cursor();
}

void keep_cursor(HKEY h, listing which, const store::cursor &at)
{
    std::lock_guard<std::mutex> lock(table_lock);
    if (entry *found = find(h))
        found->listings[(int)which] = at;
}

DWORD close_handle(HKEY h)
{
    if (h == HKEY_CURRENT_USER)
        return 0;
    std::lock_guard<std::mutex> lock(table_lock);
    return table.erase((ULONG_PTR)h) ? 0 : ERROR_INVALID_HANDLE;
}

} // namespace registry
