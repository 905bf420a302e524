/* Making, growing, writing and destroying pointer arrays.  A null or dead
   handle makes every function fail (FALSE) instead of being followed. */
#include "dpa/dpa.h"

#include "object/object.h"

#include <new>

namespace {

constexpr int default_grow_step = 8;

/* Capacity for at least count pointers, in whole steps. */
bool reserve(dpa::Array &a, size_t count)
{
    size_t step = (size_t)a.grow_step;
    size_t want = (count + step - 1) / step * step;
    if (want <= a.items.capacity())
        return true;
    try {
        a.items.reserve(want);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

dpa::Array *dpa::find(HDPA handle) { return (Array *)cc::find_handle(handle, cc::Kind::dpa); }

HDPA WINAPI DPA_Create(int grow_step)
{
    auto *a = new (std::nothrow) dpa::Array;
    if (!a)
        return nullptr;
    a->grow_step = grow_step > 0 ? grow_step : default_grow_step;
    HDPA h = (HDPA)cc::add_handle(cc::Kind::dpa, a);
    if (!h)
        delete a;
    return h;
}

/* The pointers are the caller's: only the array goes. */
BOOL WINAPI DPA_Destroy(HDPA handle)
{
    auto *a = (dpa::Array *)cc::remove_handle(handle, cc::Kind::dpa);
    if (!a)
        return FALSE;
    delete a;
    return TRUE;
}

/* Makes room for count pointers; the array's length stays as it is. */
BOOL WINAPI DPA_Grow(HDPA handle, int count)
{
    dpa::Array *a = dpa::find(handle);
    if (!a || count < 0)
        return FALSE;
    return reserve(*a, (size_t)count);
}

/* An index past the end lengthens the array, the new places null. */
BOOL WINAPI DPA_SetPtr(HDPA handle, int index, void *p)
{
    dpa::Array *a = dpa::find(handle);
    if (!a || index < 0)
        return FALSE;
    size_t i = (size_t)index;
    if (i >= a->items.size()) {
        if (!reserve(*a, i + 1))
            return FALSE;
        a->items.resize(i + 1, nullptr);
    }
    a->items[i] = p;
    return TRUE;
}
