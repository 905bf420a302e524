/* Heaps over the host allocator.  Every heap and every block is looked up
   in the layer's own tables before use, so that a stale or foreign pointer
   gets an error instead of being read. */
#include "memory/memory.h"

#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <mutex>
#include <set>
#include <unordered_map>

namespace {

/* What a block costs a bounded heap beyond its bytes, as a heap entry
   header does. */
constexpr SIZE_T block_overhead = 8;

struct Heap {
    SIZE_T maximum; /* 0: growable without bound */
    SIZE_T used = 0;
    std::unordered_map<void *, SIZE_T> blocks; /* data pointer -> size */
    explicit Heap(SIZE_T m) : maximum(m) {}
};

/* One lock serves every heap: the table of live heaps and their blocks. */
std::mutex heaps_lock;
/* Built on first use, as other initializers of the library may allocate,
   and never destroyed, for threads still at work when the program exits. */
Heap *process_heap()
{
    static Heap *heap = new Heap(0);
    return heap;
}
std::set<Heap *> &live_heaps()
{
    static auto *s = new std::set<Heap *>{process_heap()};
    return *s;
}

Heap *heap_of(HANDLE h)
{
    auto &s = live_heaps();
    return s.count((Heap *)h) ? (Heap *)h : nullptr;
}

bool fits(const Heap *heap, SIZE_T old_cost, SIZE_T size)
{
    if (size > k32::largest_block)
        return false;
    return !heap->maximum || heap->used - old_cost + size + block_overhead <= heap->maximum;
}

SIZE_T cost(SIZE_T size) { return size + block_overhead; }

} // namespace

void *k32::block_alloc(SIZE_T size, bool zero)
{
    return zero ? calloc(1, size ? size : 1) : malloc(size ? size : 1);
}

HANDLE WINAPI GetProcessHeap(void) { return process_heap(); }

HANDLE WINAPI HeapCreate(DWORD, SIZE_T initial, SIZE_T maximum)
{
    if (maximum && initial > maximum) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Heap *heap = new Heap(maximum);
    std::lock_guard g(heaps_lock);
    live_heaps().insert(heap);
    return heap;
}

BOOL WINAPI HeapDestroy(HANDLE h)
{
    Heap *heap;
    {
        std::lock_guard g(heaps_lock);
        heap = heap_of(h);
        if (!heap || heap == process_heap()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        live_heaps().erase(heap);
    }
    for (auto &[p, size] : heap->blocks)
        free(p);
    delete heap;
    return TRUE;
}

LPVOID WINAPI HeapAlloc(HANDLE h, DWORD flags, SIZE_T size)
{
    std::lock_guard g(heaps_lock);
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void *p = fits(heap, 0, size) ? k32::block_alloc(size, flags & HEAP_ZERO_MEMORY) : nullptr;
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    heap->blocks[p] = size;
    heap->used += cost(size);
    return p;
}

LPVOID WINAPI HeapReAlloc(HANDLE h, DWORD flags, LPVOID p, SIZE_T size)
{
    std::lock_guard g(heaps_lock);
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto it = p ? heap->blocks.find(p) : heap->blocks.end();
    if (it == heap->blocks.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SIZE_T old = it->second;
    if (!fits(heap, cost(old), size)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void *n = p;
    if (size > malloc_usable_size(p)) {
        /* The block has to move, which the caller may forbid. */
        if (flags & HEAP_REALLOC_IN_PLACE_ONLY)
            n = nullptr;
        else
            n = realloc(p, size);
        if (!n) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        heap->blocks.erase(it);
    }
    if ((flags & HEAP_ZERO_MEMORY) && size > old)
        memset((char *)n + old, 0, size - old);
    heap->blocks[n] = size;
    heap->used = heap->used - cost(old) + cost(size);
    return n;
}

BOOL WINAPI HeapFree(HANDLE h, DWORD, LPVOID p)
{
    std::lock_guard g(heaps_lock);
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!p)
        return TRUE;
    auto it = heap->blocks.find(p);
    if (it == heap->blocks.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    heap->used -= cost(it->second);
    heap->blocks.erase(it);
    free(p);
    return TRUE;
}

SIZE_T WINAPI HeapSize(HANDLE h, DWORD, LPCVOID p)
{
    std::lock_guard g(heaps_lock);
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return (SIZE_T)-1;
    }
    auto it = heap->blocks.find((void *)p);
    if (it == heap->blocks.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return (SIZE_T)-1;
    }
    return it->second;
}

BOOL WINAPI HeapValidate(HANDLE h, DWORD, LPCVOID p)
{
    std::lock_guard g(heaps_lock);
    Heap *heap = heap_of(h);
    if (!heap)
        return FALSE;
    return !p || heap->blocks.count((void *)p);
}
