/* The handle table.  Values count up in steps of four from 5, so none is
   null, none is a pointer-aligned address, and none comes back after its
   object is gone; when the count is spent, creation fails. */
#include "object/object.h"

#include <stdint.h>

#include <mutex>
#include <unordered_map>

namespace {

struct Entry {
    cc::Kind kind;
    void *object;
};

std::mutex table_lock;
/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::unordered_map<uintptr_t, Entry> &table = *new std::unordered_map<uintptr_t, Entry>;
uintptr_t last_value = 1;

constexpr uintptr_t last_possible = UINTPTR_MAX - 3;

} // namespace

void *cc::add_handle(Kind kind, void *object)
{
    std::lock_guard g(table_lock);
    if (last_value >= last_possible)
        return nullptr;
    try {
        table.emplace(last_value + 4, Entry{kind, object});
    } catch (...) {
        return nullptr; /* no memory for the entry */
    }
    last_value += 4;
    return (void *)last_value;
}

void *cc::find_handle(const void *handle, Kind kind)
{
    std::lock_guard g(table_lock);
    auto i = table.find((uintptr_t)handle);
    return i != table.end() && i->second.kind == kind ? i->second.object : nullptr;
}

void *cc::remove_handle(const void *handle, Kind kind)
{
    std::lock_guard g(table_lock);
    auto i = table.find((uintptr_t)handle);
    if (i == table.end() || i->second.kind != kind)
        return nullptr;
    void *object = i->second.object;
    table.erase(i);
    return object;
}
