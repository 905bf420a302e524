/* The process's handle table and the life of objects. */
#include "object/object.h"

#include <stdint.h>
#include <windows.h>

#include <mutex>
#include <utility>
#include <vector>

// Open handles live in one vector guarded by table_lock, and handle values convert to slots and
// back. An entry owns a counted reference to its object, while the separate handles count tells
// when the last handle goes, which can be before the object ends. Look-ups copy the entry out, so
// the object stays alive for the caller even if another thread closes the handle meanwhile.
DWORD k32::Object::read(DWORD, void *, DWORD, DWORD *, OVERLAPPED *) { return ERROR_INVALID_HANDLE; }
DWORD k32::Object::write(DWORD, const void *, DWORD, DWORD *, OVERLAPPED *) { return ERROR_INVALID_HANDLE; }

void k32::object_ref(Object *o) { o->refs.fetch_add(1, std::memory_order_relaxed); }

void k32::object_unref(Object *o)
{
    if (o->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete o;
}

bool k32::object_ref_live(Object *o)
{
    long n = o->refs.load();
    // A count of 0 means that deletion has begun and cannot be undone, so the count is raised only
    // from above 0; a failed exchange reloads n and the loop tests it again.
    while (n > 0)
        if (o->refs.compare_exchange_weak(n, n + 1))
            return true;
    return false;
}

namespace {

/* Slot i holds handle value 4 * (i + 1). */
std::mutex table_lock;
std::vector<k32::HandleEntry> table;
constexpr size_t max_handles = 1 << 20;

size_t slot_of(HANDLE h)
{
    uintptr_t v = (uintptr_t)h;
    // 4 gives slot 0 and 12 gives slot 2; 0, 6 and the pseudo-handles (-1 and -2, low bits set)
    // give SIZE_MAX, which open_entry finds beyond the table.
    if (v == 0 || (v & 3) || v / 4 > max_handles)
        return SIZE_MAX;
    return v / 4 - 1;
}

HANDLE value_of(size_t slot) { return (HANDLE)(uintptr_t)(4 * (slot + 1)); }

/* The entry of an open handle, with table_lock held; else null with
   ERROR_INVALID_HANDLE set. */
k32::HandleEntry *open_entry(HANDLE h)
{
    size_t slot = slot_of(h);
    if (slot >= table.size() || !table[slot].object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &table[slot];
}

// Needs table_lock held. Growing may move the entries, so a pointer from open_entry is good only
// while that lock is held.
bool install(size_t slot, k32::Object *o, DWORD access, DWORD flags)
{
    if (slot >= table.size())
        table.resize(slot + 1);
    if (table[slot].object)
        return false;
    table[slot] = {k32::Ref<k32::Object>(o), access, flags};
    o->handles.fetch_add(1);
    return true;
}

} // namespace

HANDLE k32::handle_create(Object *o, DWORD access, bool inherit)
{
    std::lock_guard g(table_lock);
    // The lowest free slot wins, so a closed value can soon be given out again: with 4 and 12
    // open, the next handle is 8.
    size_t slot = 0;
    while (slot < table.size() && table[slot].object)
        slot++;
    if (slot >= max_handles) {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return nullptr;
    }
    install(slot, o, access, inherit ? HANDLE_FLAG_INHERIT : 0);
    return value_of(slot);
}

bool k32::handle_create_at(HANDLE h, Object *o, DWORD access, DWORD flags)
{
    size_t slot = slot_of(h);
    if (slot == SIZE_MAX)
        return false;
    std::lock_guard g(table_lock);
    return install(slot, o, access, flags);
}

namespace {

/* The running process as its pseudo-handle shows it: never signaled. */
struct Process : k32::Object {
    bool waitable() const override { return true; }
    bool signaled() override { return false; }
};

// Null before any static initializer runs, so a source provided from one is not overwritten later.
k32::CurrentObject thread_source;

} // namespace

k32::Ref<k32::Object> k32::current_process_object()
{
    static Process *self = [] {
        auto *p = new Process;
        object_ref(p); /* lives as long as the process */
        return p;
    }();
    return Ref<Object>(self);
}

void k32::provide_current_thread(CurrentObject source) { thread_source = source; }

bool k32::handle_lookup(HANDLE h, HandleEntry *out)
{
    if (h == current_process_handle) {
        *out = {current_process_object(), PROCESS_ALL_ACCESS, 0};
        return true;
    }
    if (h == current_thread_handle) {
        *out = {thread_source(), THREAD_ALL_ACCESS, 0};
        return true;
    }
    std::lock_guard g(table_lock);
    HandleEntry *e = open_entry(h);
    if (e)
        *out = *e;
    return e != nullptr;
}

bool k32::handle_close(HANDLE h)
{
    Ref<Object> o;
    {
        std::lock_guard g(table_lock);
        HandleEntry *e = open_entry(h);
        if (!e)
            return false;
        // The reference moves out to be dropped after the lock. A named object's destructor takes
        // its name table's lock, which CreateEventW holds while handle_create waits for
        // table_lock, so destroying the object here could deadlock.
        o = std::move(e->object);
        *e = {};
    }
    if (o->handles.fetch_sub(1) == 1)
        o->last_handle_closed();
    return true;
}

void k32::handle_enumerate(void (*cb)(HANDLE, const HandleEntry &, void *), void *ctx)
{
    // The copies keep the objects alive, and with the lock released the callback may itself use
    // the handle functions.
    std::vector<std::pair<HANDLE, HandleEntry>> copy;
    {
        std::lock_guard g(table_lock);
        for (size_t i = 0; i < table.size(); i++)
            if (table[i].object)
                copy.emplace_back(value_of(i), table[i]);
    }
    for (auto &[h, e] : copy)
        cb(h, e, ctx);
}

BOOL WINAPI CloseHandle(HANDLE h)
{
    if (h == k32::current_process_handle || h == k32::current_thread_handle)
        return TRUE;
    return k32::handle_close(h) ? TRUE : FALSE;
}

static bool is_current_process(HANDLE process)
{
    if (process == k32::current_process_handle)
        return true;
    // A duplicate of the pseudo-handle is an ordinary table handle to the same object, so objects
    // are compared, not values.
    k32::HandleEntry e;
    return k32::handle_lookup(process, &e) && e.object.get() == k32::current_process_object().get();
}

BOOL WINAPI DuplicateHandle(HANDLE src_process, HANDLE src, HANDLE dst_process, LPHANDLE dst, DWORD access,
                            BOOL inherit, DWORD options)
{
    if (!is_current_process(src_process) || !is_current_process(dst_process)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    k32::HandleEntry e;
    if (!k32::handle_lookup(src, &e))
        return FALSE;
    DWORD new_access = (options & DUPLICATE_SAME_ACCESS) ? e.access : access;
    HANDLE h = nullptr;
    if (dst) {
        h = k32::handle_create(e.object.get(), new_access, inherit);
        if (!h)
            return FALSE;
        *dst = h;
    }
    // Closing comes after the new handle is made, so that a move through dst does not drop the
    // handle count to 0 and run last_handle_closed.
    if (options & DUPLICATE_CLOSE_SOURCE)
        CloseHandle(src);
    return TRUE;
}

BOOL WINAPI GetHandleInformation(HANDLE h, LPDWORD flags)
{
    std::lock_guard g(table_lock);
    k32::HandleEntry *e = open_entry(h);
    if (!e)
        return FALSE;
    if (flags)
        *flags = e->flags;
    return TRUE;
}

BOOL WINAPI SetHandleInformation(HANDLE h, DWORD mask, DWORD flags)
{
    std::lock_guard g(table_lock);
    k32::HandleEntry *e = open_entry(h);
    if (!e)
        return FALSE;
    // Bits outside mask stay: flags 3 with mask 1 and new flags 0 become 2.
    e->flags = (e->flags & ~mask) | (flags & mask);
    return TRUE;
}
