/* The GDI handle table.  A handle is (generation << 16) | (slot << 2) | 2
   with bit 30 set: never a multiple of four or an odd number, so a made-up
   value (20, 0x12345678, 0xdeadbeef) never names an object, and never a
   value of user32's table, whose handles leave bit 30 clear. */
#include "object/object.h"

#include "gdi32/layer.h"

#include <stdint.h>

#include <mutex>
#include <vector>

namespace {

constexpr uintptr_t gdi_bit = 0x40000000;
constexpr unsigned max_slots = 0x4000;
constexpr unsigned max_generation = 0x3fff;

struct Slot {
    gdi::Object object;
    unsigned generation;
    bool live;
};

std::mutex table_lock;
/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::vector<Slot> &slots = *new std::vector<Slot>(1); /* slot 0 is never used */

HGDIOBJ encode(unsigned slot, unsigned generation)
{
    return (HGDIOBJ)(gdi_bit | (uintptr_t)generation << 16 | (uintptr_t)slot << 2 | 2);
}

Slot *decode(HGDIOBJ handle)
{
    uintptr_t v = (uintptr_t)handle;
    if ((v & 3) != 2 || !(v & gdi_bit))
        return nullptr;
    unsigned slot = (v & 0xffff) >> 2, generation = (v >> 16) & max_generation;
    if (slot == 0 || slot >= slots.size())
        return nullptr;
    Slot &s = slots[slot];
    return s.live && s.generation == generation ? &s : nullptr;
}

} // namespace

HGDIOBJ gdi::add_object(const Object &object)
{
    std::lock_guard g(table_lock);
    if (slots.size() >= max_slots)
        return nullptr;
    slots.push_back({object, 1, true});
    return encode(slots.size() - 1, 1);
}

bool gdi::find_object(HGDIOBJ handle, Object &object)
{
    std::lock_guard g(table_lock);
    Slot *s = decode(handle);
    if (s)
        object = s->object;
    return s != nullptr;
}

DWORD gdi32::object_type(HGDIOBJ handle)
{
    gdi::Object o;
    return gdi::find_object(handle, o) ? o.type : 0;
}
