/* Heaps, global memory and virtual memory: values that name nothing, the
   life of movable blocks, bounded heaps and page states. */
#include <string.h>
#include <windows.h>

#include "harness.h"

/* Values that no allocation returned, or no longer owns. */
static void test_bad_values(void)
{
    // Two plain numbers, a stack address and three blocks already freed. The allocation calls in
    // the loop are expected to fail; one that succeeded could reuse a freed address and make that
    // value valid again.
    int on_stack;
    HGLOBAL freed_fixed = GlobalAlloc(GMEM_FIXED, 16);
    HGLOBAL freed_movable = GlobalAlloc(GMEM_MOVEABLE, 16);
    void *freed_heap = HeapAlloc(GetProcessHeap(), 0, 16);
    GlobalFree(freed_fixed);
    GlobalFree(freed_movable);
    HeapFree(GetProcessHeap(), 0, freed_heap);
    void *values[] = {(void *)1, (void *)0xdeadbeef, &on_stack, freed_fixed, freed_movable, freed_heap};

    for (void *v : values) {
        SetLastError(0);
        // A discarded block also has size 0, so the error code is what marks a value as unknown.
        ok(GlobalSize(v) == 0 && GetLastError() == ERROR_INVALID_HANDLE, "GlobalSize(%p)\n", v);
        ok(GlobalLock(v) == NULL, "GlobalLock(%p)\n", v);
        ok(!GlobalUnlock(v), "GlobalUnlock(%p)\n", v);
        ok(GlobalReAlloc(v, 32, GMEM_MOVEABLE) == NULL, "GlobalReAlloc(%p)\n", v);
        ok(GlobalHandle(v) == NULL, "GlobalHandle(%p)\n", v);
        // GlobalFree returns its argument on failure and NULL on success, the reverse of
        // HeapFree's sense.
        ok(GlobalFree(v) == v && GetLastError() == ERROR_INVALID_HANDLE, "GlobalFree(%p)\n", v);
        ok(HeapSize(GetProcessHeap(), 0, v) == (SIZE_T)-1, "HeapSize(%p)\n", v);
        ok(!HeapFree(GetProcessHeap(), 0, v), "HeapFree(%p)\n", v);
        ok(HeapReAlloc(GetProcessHeap(), 0, v, 32) == NULL, "HeapReAlloc(%p)\n", v);
        /* As a heap handle. */
        SetLastError(0);
        ok(HeapAlloc(v, 0, 16) == NULL && GetLastError() == ERROR_INVALID_HANDLE, "HeapAlloc on heap %p\n", v);
        ok(!HeapDestroy(v), "HeapDestroy(%p)\n", v);
    }
    // NULL is not a bad value when freeing: both functions report success.
    ok(GlobalFree(NULL) == NULL, "GlobalFree(NULL)\n");
    ok(HeapFree(GetProcessHeap(), 0, NULL), "HeapFree(NULL)\n");
    ok(!HeapDestroy(GetProcessHeap()), "the process heap was destroyed\n");

    // Destroying the heap takes its block along, so afterwards both the handle and p are stale.
    HANDLE heap = HeapCreate(0, 0, 0);
    void *p = HeapAlloc(heap, 0, 100);
    ok(HeapDestroy(heap), "HeapDestroy\n");
    ok(HeapAlloc(heap, 0, 16) == NULL, "a destroyed heap allocates\n");
    ok(HeapSize(heap, 0, p) == (SIZE_T)-1, "a destroyed heap knows its block\n");
}

// Byte i is i * 7 modulo 256: offsets 0, 1 and 2 hold 0, 7 and 14, and offset 37 holds 3 (259 -
// 256). The pattern repeats after 256 bytes, so contents shifted by less do not match.
static void fill(void *p, SIZE_T n)
{
    for (SIZE_T i = 0; i < n; i++)
        ((BYTE *)p)[i] = (BYTE)(i * 7);
}

// Checks the first n bytes; after a growth the callers pass the old size, as the added bytes have
// no pattern.
static BOOL filled(const void *p, SIZE_T n)
{
    for (SIZE_T i = 0; i < n; i++)
        if (((const BYTE *)p)[i] != (BYTE)(i * 7))
            return FALSE;
    return TRUE;
}

// One movable block is locked, grown, discarded and given data again under an unchanged handle.
// The fixed block that follows is named by its address, so moving it gives it a new name.
static void test_movable(void)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
    // The locks are taken inside the checks, here and on the next line, so the count runs 1, 2,
    // then 1 and 0 with the unlocks.
    ok(h != NULL && GlobalLock(h) != h, "a movable handle is its own address\n");
    ok(GlobalLock(h) != NULL, "second lock\n");
    ok(GlobalUnlock(h), "one lock is left\n");
    // The unlock that reaches zero returns FALSE just as a failed one does. The last error tells
    // them apart: NO_ERROR here, ERROR_NOT_LOCKED on the call after it.
    SetLastError(0xdeadbeef);
    ok(!GlobalUnlock(h) && GetLastError() == NO_ERROR, "last unlock: %ld\n", GetLastError());
    ok(!GlobalUnlock(h) && GetLastError() == ERROR_NOT_LOCKED, "unlock of an unlocked block: %ld\n", GetLastError());

    /* Growth keeps the contents wherever the data goes. */
    fill(GlobalLock(h), 100);
    // Unlocked before growing, so that the data may move; the pointer is then fetched again.
    GlobalUnlock(h);
    ok(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE) == h, "growth changed the handle\n");
    void *p = GlobalLock(h);
    ok(filled(p, 100), "growth lost the contents\n");
    ok(GlobalHandle(p) == h, "GlobalHandle of the moved data\n");
    GlobalUnlock(h);

    /* Discarded, then given data again. */
    ok(GlobalReAlloc(h, 0, GMEM_MOVEABLE) == h && GlobalSize(h) == 0, "discard\n");
    SetLastError(0);
    // The handle outlives its data: the lock fails as discarded, not as an invalid handle.
    ok(GlobalLock(h) == NULL && GetLastError() == ERROR_DISCARDED, "lock of a discarded block\n");
    ok(GlobalReAlloc(h, 10, GMEM_MOVEABLE) == h && GlobalSize(h) == 10, "realloc of a discarded block\n");
    ok(GlobalFree(h) == NULL, "GlobalFree\n");

    /* A fixed block moves only when allowed; a refusal loses nothing. */
    BYTE *f = (BYTE *)GlobalAlloc(GMEM_FIXED, 64);
    fill(f, 64);
    // Without GMEM_MOVEABLE the block may grow only where it stands, and 64 bytes are not expected
    // to reach 1 MB there.
    ok(GlobalReAlloc(f, 1 << 20, 0) == NULL && GlobalSize(f) == 64 && filled(f, 64),
       "a fixed block grew out of place\n");
    BYTE *g = (BYTE *)GlobalReAlloc(f, 1 << 20, GMEM_MOVEABLE);
    ok(g != NULL && GlobalSize(g) == 1 << 20 && filled(g, 64), "a fixed block did not move\n");
    // Growth in place is allowed too; if the block did move, f must no longer be known.
    ok(g == f || GlobalSize(f) == 0, "the old address still names a block\n");
    ok(GlobalFree(g) == NULL, "GlobalFree\n");
}

static void test_bounded_heap(void)
{
    HANDLE heap = HeapCreate(0, 0, 0x10000);
    void *blocks[64];
    int n = 0;
    // The index is tested before the store, which keeps a heap that ignores its bound from running
    // past the array.
    while (n < 64 && (blocks[n] = HeapAlloc(heap, 0, 0x1000)))
        n++;
    // Sixteen blocks of 0x1000 would be exactly 0x10000, so fewer than 16 means the heap's own
    // bookkeeping counts against the bound.
    ok(n > 0 && n < 16, "a heap of 64 KB gave %d blocks of 4 KB\n", n);
    SetLastError(0);
    ok(HeapAlloc(heap, 0, 0x1000) == NULL && GetLastError() == ERROR_NOT_ENOUGH_MEMORY, "full heap\n");

    /* A refused growth leaves the block as it was. */
    fill(blocks[0], 0x1000);
    ok(HeapReAlloc(heap, 0, blocks[0], 0x8000) == NULL, "growth past the bound\n");
    ok(HeapSize(heap, 0, blocks[0]) == 0x1000 && filled(blocks[0], 0x1000), "refused growth changed the block\n");

    // The heap was full, so the next allocation can succeed only in the room this block gives
    // back.
    ok(HeapFree(heap, 0, blocks[1]), "HeapFree\n");
    ok(HeapAlloc(heap, 0, 0x1000) != NULL, "freed room is not reused\n");
    ok(HeapDestroy(heap), "HeapDestroy\n");
}

// The 0xcc fill makes fields that VirtualQuery leaves unwritten fail the callers' comparisons, as
// its result is not looked at.
static void query(void *p, MEMORY_BASIC_INFORMATION *info)
{
    memset(info, 0xcc, sizeof *info);
    VirtualQuery(p, info, sizeof *info);
}

// One reservation of three pages serves most of the steps, each starting from the state the last
// one left; after its release the same address is asked for again.
static void test_pages(void)
{
    MEMORY_BASIC_INFORMATION info;
    DWORD old;
    BYTE *base = (BYTE *)VirtualAlloc(NULL, 0x3000, MEM_RESERVE, PAGE_READWRITE);
    // Reservations start on a 64 KB boundary, so the low 16 bits are zero.
    ok(base != NULL && ((ULONG_PTR)base & 0xffff) == 0, "reservation at %p\n", base);
    // The commit is widened to whole pages: 0x10 bytes at +0x1800 lie in the page from +0x1000 to
    // +0x1fff, and that page's start is returned.
    ok(VirtualAlloc(base + 0x1800, 0x10, MEM_COMMIT, PAGE_READWRITE) == base + 0x1000, "commit of the middle page\n");

    /* Three regions: reserved, committed, reserved. */
    static const struct {
        DWORD offset, size, state, protect;
    } regions[] = {
        {0, 0x1000, MEM_RESERVE, 0},
        {0x1000, 0x1000, MEM_COMMIT, PAGE_READWRITE},
        {0x2000, 0x1000, MEM_RESERVE, 0},
    };
    for (const auto &r : regions) {
        // Asking 0x10 bytes into a region shows that the answer is rounded down, +0x1010 giving
        // +0x1000.
        query(base + r.offset + 0x10, &info);
        ok(info.BaseAddress == base + r.offset && info.AllocationBase == base && info.RegionSize == r.size &&
               info.State == r.state && info.Protect == r.protect,
           "region at +%lx: %p %lx %lx %lx\n", r.offset, info.BaseAddress, info.RegionSize, info.State, info.Protect);
    }

    /* A decommitted page reads zeros when committed again. */
    base[0x1000] = 0x55;
    ok(VirtualFree(base + 0x1000, 0x1000, MEM_DECOMMIT), "decommit\n");
    VirtualAlloc(base + 0x1000, 0x1000, MEM_COMMIT, PAGE_READWRITE);
    ok(base[0x1000] == 0, "recommitted page kept its data\n");

    /* A protection change over reserved pages changes nothing. */
    SetLastError(0);
    // The range covers the committed page and the reserved one after it. The query below shows
    // that the first page was not changed before the call failed.
    ok(!VirtualProtect(base + 0x1000, 0x2000, PAGE_READONLY, &old) && GetLastError() == ERROR_INVALID_ADDRESS,
       "protect over reserved pages\n");
    query(base + 0x1000, &info);
    ok(info.Protect == PAGE_READWRITE, "protection changed to %lx\n", info.Protect);

    SetLastError(0);
    // A release takes the reservation's own base. An address inside it is a bad parameter, while a
    // base already released is an invalid address.
    ok(!VirtualFree(base + 0x1000, 0, MEM_RELEASE) && GetLastError() == ERROR_INVALID_PARAMETER,
       "release inside the reservation: %ld\n", GetLastError());
    ok(VirtualFree(base, 0, MEM_RELEASE), "release\n");
    SetLastError(0);
    ok(!VirtualFree(base, 0, MEM_RELEASE) && GetLastError() == ERROR_INVALID_ADDRESS, "second release\n");
    query(base, &info);
    ok(info.State == MEM_FREE, "released memory is %lx\n", info.State);

    /* Memory the layer did not reserve is described as the host has it. */
    int on_stack = 0;
    query(&on_stack, &info);
    ok(info.State == MEM_COMMIT && info.Protect == PAGE_READWRITE, "stack: %lx %lx\n", info.State, info.Protect);

    /* Nearly all of the address space is more than any reservation gets. */
    SetLastError(0);
    ok(VirtualAlloc(NULL, 0xffff8000, MEM_RESERVE, PAGE_NOACCESS) == NULL && GetLastError() == ERROR_NOT_ENOUGH_MEMORY,
       "a reservation of nearly 4 GB: %ld\n", GetLastError());

    /* A reservation at a chosen address. */
    BYTE *again = (BYTE *)VirtualAlloc(base, 0x1000, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    // Something else may have taken the range since the release, so NULL is accepted, but another
    // address is not.
    ok(again == NULL || again == base, "reservation at %p gave %p\n", base, again);
    if (again) {
        ok(VirtualAlloc(base, 0x1000, MEM_RESERVE, PAGE_READWRITE) == NULL, "two reservations at one address\n");
        VirtualFree(again, 0, MEM_RELEASE);
    }
}

// The groups share no blocks or heaps of their own making; each creates what it tests.
void entry_memory(void)
{
    test_bad_values();
    test_movable();
    test_bounded_heap();
    test_pages();
}
