/* Heaps over the host allocator.  Each block carries a header naming its
   heap, so that sizes and frees can be checked without trusting the
   caller's pointer blindly. */
#include "k32.h"

#include <stdlib.h>

namespace {

constexpr DWORD block_magic = 0x4b4c4248; /* "HBLK" */

struct Heap {
    DWORD flags;
    SIZE_T maximum; /* 0: growable without bound */
    SIZE_T used = 0;
    std::mutex lock;
    Heap(DWORD f, SIZE_T m) : flags(f), maximum(m) {}
};

struct alignas(16) Block {
    DWORD magic;
    Heap *heap;
    SIZE_T size;
};

Heap process_heap(HEAP_GROWABLE, 0);

Block *block_of(Heap *heap, LPCVOID p)
{
    if (!p || ((uintptr_t)p & 15))
        return nullptr;
    Block *b = (Block *)p - 1;
    if (b->magic != block_magic || b->heap != heap)
        return nullptr;
    return b;
}

Heap *heap_of(HANDLE h) { return h ? (Heap *)h : nullptr; }

bool fits(Heap *heap, SIZE_T old_size, SIZE_T new_size)
{
    if (new_size > 0x7fffffff - sizeof(Block))
        return false;
    return !heap->maximum || heap->used - old_size + new_size <= heap->maximum;
}

} // namespace

HANDLE WINAPI GetProcessHeap(void) { return &process_heap; }

HANDLE WINAPI HeapCreate(DWORD flags, SIZE_T initial, SIZE_T maximum)
{
    if (maximum && initial > maximum) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return new Heap(flags, maximum);
}

BOOL WINAPI HeapDestroy(HANDLE h)
{
    Heap *heap = heap_of(h);
    if (!heap || heap == &process_heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete heap; /* blocks still allocated from it are abandoned */
    return TRUE;
}

LPVOID WINAPI HeapAlloc(HANDLE h, DWORD flags, SIZE_T size)
{
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    std::lock_guard g(heap->lock);
    if (!fits(heap, 0, size)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block *b = (Block *)((flags & HEAP_ZERO_MEMORY) ? calloc(1, sizeof(Block) + size) : malloc(sizeof(Block) + size));
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    *b = {block_magic, heap, size};
    heap->used += size;
    return b + 1;
}

LPVOID WINAPI HeapReAlloc(HANDLE h, DWORD flags, LPVOID p, SIZE_T size)
{
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    std::lock_guard g(heap->lock);
    Block *b = block_of(heap, p);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SIZE_T old = b->size;
    if (!fits(heap, old, size) || ((flags & HEAP_REALLOC_IN_PLACE_ONLY) && size > old)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if ((flags & HEAP_REALLOC_IN_PLACE_ONLY)) {
        b->size = size;
        heap->used = heap->used - old + size;
        return p;
    }
    Block *n = (Block *)realloc(b, sizeof(Block) + size);
    if (!n) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if ((flags & HEAP_ZERO_MEMORY) && size > old)
        memset((char *)(n + 1) + old, 0, size - old);
    n->size = size;
    heap->used = heap->used - old + size;
    return n + 1;
}

BOOL WINAPI HeapFree(HANDLE h, DWORD, LPVOID p)
{
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!p)
        return TRUE;
    std::lock_guard g(heap->lock);
    Block *b = block_of(heap, p);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    heap->used -= b->size;
    b->magic = 0;
    free(b);
    return TRUE;
}

SIZE_T WINAPI HeapSize(HANDLE h, DWORD, LPCVOID p)
{
    Heap *heap = heap_of(h);
    if (!heap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return (SIZE_T)-1;
    }
    std::lock_guard g(heap->lock);
    Block *b = block_of(heap, p);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return (SIZE_T)-1;
    }
    return b->size;
}

BOOL WINAPI HeapValidate(HANDLE h, DWORD, LPCVOID p)
{
    Heap *heap = heap_of(h);
    if (!heap)
        return FALSE;
    if (!p)
        return TRUE;
    std::lock_guard g(heap->lock);
    return block_of(heap, p) != nullptr;
}
