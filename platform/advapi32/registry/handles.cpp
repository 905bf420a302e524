/* Key handles: one table per process.  A handle names a key of the store
   and the rights it was opened with; a key deleted meanwhile is found gone
   by the store, not here. */
#include "registry/registry.h"

#include <mutex>
#include <unordered_map>

namespace registry {
namespace {

struct entry {
    store::key_id key;
    REGSAM access;
};

std::mutex table_lock;
std::unordered_map<ULONG_PTR, entry> table;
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

} // namespace

DWORD key_of(HKEY h, REGSAM needed, store::key_id &key, REGSAM *granted)
{
    entry e;
    if (h == HKEY_CURRENT_USER) {
        e = {store::current_user, KEY_ALL_ACCESS};
    } else {
        std::lock_guard<std::mutex> lock(table_lock);
        auto it = table.find((ULONG_PTR)h);
        if (it == table.end())
            return ERROR_INVALID_HANDLE;
        e = it->second;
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
    table[value] = {key, map_generic(access)};
    return (HKEY)value;
}

DWORD close_handle(HKEY h)
{
    if (h == HKEY_CURRENT_USER)
        return 0;
    std::lock_guard<std::mutex> lock(table_lock);
    return table.erase((ULONG_PTR)h) ? 0 : ERROR_INVALID_HANDLE;
}

} // namespace registry
