/* The handle table.  A handle is (generation << 16) | (slot << 2) | 2: a
   slot's generation grows each time the slot is used again, and a slot
   whose generation is spent is retired, so no value ever names two objects
   in one process.  Handles are never multiples of four nor odd, so a
   made-up value (20, 0x12345678, 0xdeadbeef, 0x87654321) never names an
   object; bit 30 stays clear, which keeps them apart from gdi32's. */
#include "object/object.h"

#include <stdint.h>

#include <deque>
#include <vector>

namespace {

constexpr unsigned max_slots = 0x4000;
constexpr unsigned max_generation = 0x3fff;

struct Slot {
    void *object;
    wm::Kind kind;
    unsigned generation;
};

/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::vector<Slot> &slots = *new std::vector<Slot>(1); /* slot 0 is never used */
std::deque<unsigned> &free_slots = *new std::deque<unsigned>; /* oldest first, so a value lives long */

HANDLE encode(unsigned slot, unsigned generation)
{
    return (HANDLE)((uintptr_t)generation << 16 | (uintptr_t)slot << 2 | 2);
}

Slot *decode(HANDLE handle)
{
    uintptr_t v = (uintptr_t)handle;
    if ((v & 3) != 2 || v >> 16 > max_generation)
        return nullptr;
    unsigned slot = (v & 0xffff) >> 2;
    if (slot == 0 || slot >= slots.size() || slots[slot].generation != v >> 16)
        return nullptr;
    return &slots[slot];
}

} // namespace

HANDLE wm::add_handle(Kind kind, void *object)
{
    unsigned slot;
    if (!free_slots.empty()) {
        slot = free_slots.front();
        free_slots.pop_front();
    } else if (slots.size() < max_slots) {
        slot = slots.size();
        slots.push_back({nullptr, Kind::none, 0});
    } else {
        return nullptr;
    }
    Slot &s = slots[slot];
    s.object = object;
    s.kind = kind;
    s.generation++;
    return encode(slot, s.generation);
}

void *wm::find_handle(HANDLE handle, Kind kind)
{
    Slot *s = decode(handle);
    return s && s->kind == kind ? s->object : nullptr;
}

void wm::remove_handle(HANDLE handle)
{
    Slot *s = decode(handle);
    if (!s || s->kind == Kind::none)
        return;
    s->object = nullptr;
    s->kind = Kind::none;
    if (s->generation < max_generation)
        free_slots.push_back(s - slots.data());
}
