/* Global and local memory: fixed blocks, whose handle is their address, and
   movable blocks, whose handle names a slot of the layer and whose data may
   move, be locked and be discarded.  Local memory is global memory under a
   second name, as on the 32-bit platform.  Handles and pointers are looked
   up in the tables below and never read. */
#include "memory/memory.h"

#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <windows.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Block {
    void *data;    /* nullptr when discarded */
    SIZE_T size;
    bool movable;
    int locks = 0;
    HGLOBAL handle; /* the data pointer itself for fixed blocks */
};

std::mutex table_lock;
/* The tables outlive the exit of the program, for threads still at work. */
auto &by_handle = *new std::unordered_map<HGLOBAL, Block *>;
auto &by_data = *new std::unordered_map<void *, Block *>;

/* Movable handles are addresses in a range the layer keeps unmapped, so
   that no data pointer can ever equal one.  Slots are taken round-robin to
   put off the reuse of a freed handle. */
constexpr size_t slot_count = 1 << 16;
constexpr size_t slot_size = 8;
char *slot_base;
auto &slot_used = *new std::vector<bool>;
size_t slot_next;

HGLOBAL take_slot()
{
    if (!slot_base) {
        void *p = mmap(nullptr, slot_count * slot_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED)
            return nullptr;
        slot_base = (char *)p;
        slot_used.assign(slot_count, false);
    }
    for (size_t i = 0; i < slot_count; i++) {
        size_t s = (slot_next + i) % slot_count;
        if (!slot_used[s]) {
            slot_used[s] = true;
            slot_next = s + 1;
            return slot_base + s * slot_size;
        }
    }
    return nullptr;
}

void give_slot(HGLOBAL h) { slot_used[((char *)h - slot_base) / slot_size] = false; }

Block *lookup(HGLOBAL h)
{
    auto it = h ? by_handle.find(h) : by_handle.end();
    if (it == by_handle.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

/* Resizes the data of a block, moving it only when allowed; zero fills the
   growth on request.  False leaves the block as it was. */
bool resize(Block *b, SIZE_T size, bool may_move, bool zero)
{
    void *p = b->data;
    if (!p) {
        p = k32::block_alloc(size, zero);
    } else if (size > malloc_usable_size(p)) {
        p = may_move ? realloc(p, size) : nullptr;
        if (p && zero)
            memset((char *)p + b->size, 0, size - b->size);
    } else if (zero && size > b->size) {
        memset((char *)p + b->size, 0, size - b->size);
    }
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    if (p != b->data) {
        by_data.erase(b->data);
        by_data[p] = b;
        if (!b->movable) {
            by_handle.erase(b->handle);
            b->handle = p;
            by_handle[p] = b;
        }
    }
    b->data = p;
    b->size = size;
    return true;
}

/* GMEM_MODIFY: a fixed block becomes movable under a new handle. */
HGLOBAL modify(Block *b, UINT flags)
{
    if (b->movable || !(flags & GMEM_MOVEABLE))
        return b->handle;
    HGLOBAL h = take_slot();
    if (!h) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    by_handle.erase(b->handle);
    b->movable = true;
    b->handle = h;
    by_handle[h] = b;
    return h;
}

} // namespace

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T size)
{
    if (size > k32::largest_block) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard g(table_lock);
    bool movable = flags & GMEM_MOVEABLE;
    /* A movable block of no bytes starts out discarded. */
    void *data = movable && !size ? nullptr : k32::block_alloc(size, flags & GMEM_ZEROINIT);
    HGLOBAL h = movable ? take_slot() : data;
    if ((!data && size) || !h) {
        free(data);
        if (h && movable)
            give_slot(h);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block *b = new Block{data, size, movable, 0, h};
    by_handle[h] = b;
    if (data)
        by_data[data] = b;
    return h;
}

LPVOID WINAPI GlobalLock(HGLOBAL h)
{
    std::lock_guard g(table_lock);
    Block *b = lookup(h);
    if (!b)
        return nullptr;
    if (!b->data) {
        SetLastError(ERROR_DISCARDED);
        return nullptr;
    }
    if (b->movable && b->locks < GMEM_LOCKCOUNT)
        b->locks++;
    return b->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL h)
{
    std::lock_guard g(table_lock);
    Block *b = lookup(h);
    if (!b)
        return FALSE;
    if (!b->locks) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--b->locks)
        return TRUE;
    /* Unlocked now: the result alone cannot tell this from a failure. */
    SetLastError(NO_ERROR);
    return FALSE;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL h, SIZE_T size, UINT flags)
{
    std::lock_guard g(table_lock);
    Block *b = lookup(h);
    if (!b)
        return nullptr;
    if (flags & GMEM_MODIFY)
        return modify(b, flags);
    if (size > k32::largest_block) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (b->movable && !size) {
        /* Discarding: only an unlocked block gives up its data. */
        if (b->locks) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        if (b->data) {
            by_data.erase(b->data);
            free(b->data);
        }
        b->data = nullptr;
        b->size = 0;
        return b->handle;
    }
    /* A movable block moves under its handle unless it is locked; a fixed
       one moves only when the caller accepts a new address. */
    bool may_move = (flags & GMEM_MOVEABLE) || (b->movable && !b->locks);
    if (!resize(b, size, may_move, flags & GMEM_ZEROINIT))
        return nullptr;
    return b->handle;
}

SIZE_T WINAPI GlobalSize(HGLOBAL h)
{
    std::lock_guard g(table_lock);
    Block *b = lookup(h);
    return b ? b->size : 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL h)
{
    if (!h)
        return nullptr;
    std::lock_guard g(table_lock);
    Block *b = lookup(h);
    if (!b)
        return h;
    by_handle.erase(b->handle);
    if (b->data) {
        by_data.erase(b->data);
        free(b->data);
    }
    if (b->movable)
        give_slot(b->handle);
    delete b;
    return nullptr;
}

HGLOBAL WINAPI GlobalHandle(LPCVOID p)
{
    std::lock_guard g(table_lock);
    auto it = by_data.find((void *)p);
    if (it != by_data.end())
        return it->second->handle;
    /* A handle names itself. */
    Block *b = lookup((HGLOBAL)p);
    return b ? b->handle : nullptr;
}

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T size) { return GlobalAlloc(flags, size); }
LPVOID WINAPI LocalLock(HLOCAL h) { return GlobalLock(h); }
BOOL WINAPI LocalUnlock(HLOCAL h) { return GlobalUnlock(h); }
HLOCAL WINAPI LocalReAlloc(HLOCAL h, SIZE_T size, UINT flags) { return GlobalReAlloc(h, size, flags); }
SIZE_T WINAPI LocalSize(HLOCAL h) { return GlobalSize(h); }
HLOCAL WINAPI LocalFree(HLOCAL h) { return GlobalFree(h); }
HLOCAL WINAPI LocalHandle(LPCVOID p) { return GlobalHandle(p); }
