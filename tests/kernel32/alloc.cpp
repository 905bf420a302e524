/* The memory managers: a private heap of bounded size, global and local
   memory, and a committed block of virtual memory. */
#include <windows.h>

#include "harness.h"

// Four independent groups exercise the Windows heap, global, local and virtual memory calls. Each
// allocates blocks, scans zero-filled memory byte by byte, and releases what it took; the first
// three also compare reported sizes with those asked for and grow a block. A failed check does not
// end a group, so handles are tested before many uses, and the final frees pick whichever handle
// still owns the block. The groups share no variables, so entry_alloc could call them in another
// order.
static void test_Heap(void)
{
    SYSTEM_INFO sysInfo;
    ULONG memchunk;
    HANDLE heap;
    LPVOID mem1, mem1a, mem3;
    UCHAR *mem2, *mem2a;
    UINT error, i;
    DWORD dwSize;

    /* Zeroed first, so that a call that leaves the size unset is caught. */
    sysInfo.dwPageSize = 0;
    GetSystemInfo(&sysInfo);
    ok(sysInfo.dwPageSize > 0, "GetSystemInfo should return a valid page size\n");

    /* A heap of 20 pages that may grow to 50. */
    memchunk = 10 * sysInfo.dwPageSize;
    // With pages of 4096 bytes memchunk is 40960, so the heap starts at 81920 bytes and has a
    // limit of 204800.
    heap = HeapCreate(0, 2 * memchunk, 5 * memchunk);

    // Asks for one byte more than the limit of the whole heap. If a block is given all the same,
    // it is freed at once so that the later allocations have their room.
    todo_vorq {
        mem1 = HeapAlloc(heap, 0, 5 * memchunk + 1);
        ok(mem1 == NULL, "HeapCreate allocated more Ram than it should have\n");
        if (mem1)
            HeapFree(heap, 0, mem1);
    }

    mem1 = HeapAlloc(heap, 0, memchunk);
    ok(mem1 != NULL, "HeapAlloc failed\n");
    if (mem1)
        ok(HeapSize(heap, 0, mem1) >= memchunk, "HeapAlloc should return a big enough memory block\n");

    mem2 = (UCHAR *)HeapAlloc(heap, HEAP_ZERO_MEMORY, memchunk);
    ok(mem2 != NULL, "HeapAlloc failed\n");
    if (mem2) {
        ok(HeapSize(heap, 0, mem2) >= memchunk, "HeapAlloc should return a big enough memory block\n");
        // The flag gathers the result of the whole scan, so that it counts as one check and not
        // one for each byte.
        error = 0;
        for (i = 0; i < memchunk; i++)
            if (mem2[i] != 0)
                error = 1;
        ok(!error, "HeapAlloc should have zeroed out it's allocated memory\n");
    }

    // This size equals the heap's limit of 50 pages, but mem1 and mem2 already hold 20 of them, so
    // it cannot fit.
    mem3 = HeapAlloc(heap, 0, 5 * memchunk);
    ok(mem3 == NULL, "HeapAlloc should return NULL\n");
    if (mem3)
        ok(HeapFree(heap, 0, mem3), "HeapFree didn't pass successfully\n");

    // Grows the block from 10 pages to 15. The flag zeroes the added part, so the scan below
    // starts at offset memchunk and covers 5 pages.
    mem2a = (UCHAR *)HeapReAlloc(heap, HEAP_ZERO_MEMORY, mem2, memchunk + 5 * sysInfo.dwPageSize);
    ok(mem2a != NULL, "HeapReAlloc failed\n");
    if (mem2a) {
        ok(HeapSize(heap, 0, mem2a) >= memchunk + 5 * sysInfo.dwPageSize, "HeapReAlloc failed\n");
        error = 0;
        for (i = 0; i < 5 * sysInfo.dwPageSize; i++)
            if (mem2a[memchunk + i] != 0)
                error = 1;
        ok(!error, "HeapReAlloc should have zeroed out it's allocated memory\n");
    }

    // Both outcomes are accepted: the block grows where it is, or the call gives NULL and mem1
    // stays valid. Only a different address is an error.
    mem1a = HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, mem1, memchunk + sysInfo.dwPageSize);
    ok(mem1a == NULL || mem1a == mem1, "HeapReAlloc didn't honour HEAP_REALLOC_IN_PLACE_ONLY\n");

    // A failed reallocation leaves the old block allocated, so the new pointer is freed if there
    // is one and the old one otherwise. Freeing both would release the same block twice.
    ok(HeapFree(heap, 0, mem1a ? mem1a : mem1), "HeapFree failed\n");
    ok(HeapFree(heap, 0, mem2a ? mem2a : mem2), "HeapFree failed\n");

    // A request for zero bytes must still give a real block, which is then freed like the others.
    mem1 = HeapAlloc(heap, 0, 0);
    ok(mem1 != NULL, "Reserved memory\n");
    dwSize = HeapSize(heap, 0, mem1);
    ok(dwSize != (SIZE_T)-1, "The size of the 0-length buffer\n");
    ok(HeapFree(heap, 0, mem1), "Freed the 0-length buffer\n");

    ok(HeapDestroy(heap), "HeapDestroy failed\n");
}

// One zeroed block passes through three stages: fixed, made moveable, then doubled in size. mem2
// follows its handle until mem2b takes over.
static void test_Global(void)
{
    ULONG memchunk = 100000;
    HGLOBAL mem1, mem2, mem2a, mem2b;
    UCHAR *mem2ptr;
    UINT error, i;

    // Gives the last error a known start, as checks below print it or compare it with 0.
    SetLastError(0);

    mem1 = GlobalAlloc(GMEM_FIXED, memchunk);
    ok(mem1 != NULL, "GlobalAlloc failed\n");
    if (mem1)
        ok(GlobalSize(mem1) >= memchunk, "GlobalAlloc should return a big enough memory block\n");

    // Without GMEM_MOVEABLE the memory is fixed and its handle is the address itself, which is why
    // GlobalLock is expected to return the same value.
    mem2 = GlobalAlloc(GMEM_ZEROINIT, memchunk);
    ok(mem2 != NULL, "GlobalAlloc failed: error=%ld\n", GetLastError());
    if (mem2) {
        ok(GlobalSize(mem2) >= memchunk, "GlobalAlloc should return a big enough memory block\n");
        mem2ptr = (UCHAR *)GlobalLock(mem2);
        ok(mem2ptr == mem2, "GlobalLock should have returned the same memory as was allocated\n");
        if (mem2ptr) {
            error = 0;
            for (i = 0; i < memchunk; i++)
                if (mem2ptr[i] != 0)
                    error = 1;
            ok(!error, "GlobalAlloc should have zeroed out it's allocated memory\n");
        }
    }

    // With GMEM_MODIFY only the attributes change and the size argument is ignored, so the 0 does
    // not shrink the block.
    mem2a = GlobalReAlloc(mem2, 0, GMEM_MODIFY | GMEM_MOVEABLE);
    ok(mem2a != NULL, "GlobalReAlloc failed to convert FIXED to MOVEABLE: error=%ld\n", GetLastError());
    if (mem2a)
        mem2 = mem2a;

    // The lock raises the count to 1 and the unlock brings it back to 0, which GlobalUnlock
    // reports as FALSE with a last error of 0. For fixed memory it returns TRUE, so this result
    // shows that the block is now moveable.
    mem2ptr = (UCHAR *)GlobalLock(mem2a);
    ok(mem2ptr != NULL && !GlobalUnlock(mem2a) && GetLastError() == 0,
       "Converting from FIXED to MOVEABLE didn't REALLY work\n");

    // Grows the block from 100000 bytes to 200000; the scan reads the added half, bytes 100000 to
    // 199999.
    mem2b = GlobalReAlloc(mem2, 2 * memchunk, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ok(mem2b != NULL, "GlobalReAlloc failed\n");
    if (mem2b) {
        ok(GlobalSize(mem2b) >= 2 * memchunk, "GlobalReAlloc failed\n");
        mem2ptr = (UCHAR *)GlobalLock(mem2b);
        ok(mem2ptr != NULL, "GlobalLock Failed\n");
        if (mem2ptr) {
            error = 0;
            for (i = 0; i < memchunk; i++)
                if (mem2ptr[memchunk + i] != 0)
                    error = 1;
            ok(!error, "GlobalReAlloc should have zeroed out it's allocated memory\n");

            ok(GlobalHandle(mem2ptr) == mem2b, "GlobalHandle didn't return the correct memory handle\n");

            /* The block is locked: it may not be discarded. */
            mem2a = GlobalReAlloc(mem2b, 0, GMEM_MOVEABLE);
            ok(mem2a == NULL, "Discarded memory we shouldn't have\n");
            ok(!GlobalUnlock(mem2b) && GetLastError() == 0, "GlobalUnlock Failed\n");
        }
    }

    if (mem1)
        ok(GlobalFree(mem1) == NULL, "GlobalFree failed\n");
    // GlobalFree returns NULL on success. mem2a is no use here, since the discard attempt above
    // overwrote it; mem2 still holds the handle if the growth failed.
    ok(GlobalFree(mem2b ? mem2b : mem2) == NULL, "GlobalFree failed\n");
}

static void test_Local(void)
{
    ULONG memchunk = 100000;
    HLOCAL mem1, mem2, mem2a;
    UCHAR *mem2ptr;
    UINT error, i;
    BOOL rc;
    DWORD err;

    mem1 = LocalAlloc(LMEM_FIXED, memchunk);
    ok(mem1 != NULL, "LocalAlloc failed: error=%ld\n", GetLastError());
    if (mem1)
        ok(LocalSize(mem1) >= memchunk, "LocalAlloc should return a big enough memory block\n");

    // A moveable block's handle is not its address, so the pointer has to come from LocalLock and
    // is only checked for not being NULL.
    mem2 = LocalAlloc(LMEM_ZEROINIT | LMEM_MOVEABLE, memchunk);
    ok(mem2 != NULL, "LocalAlloc failed: error=%ld\n", GetLastError());
    if (mem2) {
        ok(LocalSize(mem2) >= memchunk, "LocalAlloc should return a big enough memory block\n");
        mem2ptr = (UCHAR *)LocalLock(mem2);
        ok(mem2ptr != NULL, "LocalLock: error=%ld\n", GetLastError());
        if (mem2ptr) {
            error = 0;
            for (i = 0; i < memchunk; i++)
                if (mem2ptr[i] != 0)
                    error = 1;
            ok(!error, "LocalAlloc should have zeroed out it's allocated memory\n");
            // LocalUnlock returns FALSE both on failure and when the last lock is released. The
            // last error tells them apart, so it is cleared just before the call.
            SetLastError(0);
            rc = LocalUnlock(mem2);
            err = GetLastError();
            ok(!rc && err == 0, "LocalUnlock Failed: rc=%d err=%ld\n", rc, err);
        }
    }
    // LocalFree returns NULL on success and the handle on failure, so mem2 is empty again before
    // it takes the second block.
    mem2 = LocalFree(mem2);
    ok(mem2 == NULL, "LocalFree failed: %p\n", mem2);

    mem2 = LocalAlloc(LMEM_ZEROINIT | LMEM_MOVEABLE, memchunk);
    ok(mem2 != NULL, "LocalAlloc failed to create moveable memory, error=%ld\n", GetLastError());

    mem2a = LocalReAlloc(mem2, 2 * memchunk, LMEM_ZEROINIT | LMEM_MOVEABLE);
    ok(mem2a != NULL, "LocalReAlloc failed, error=%ld\n", GetLastError());
    if (mem2a) {
        ok(LocalSize(mem2a) >= 2 * memchunk, "LocalReAlloc failed\n");
        mem2ptr = (UCHAR *)LocalLock(mem2a);
        ok(mem2ptr != NULL, "LocalLock Failed\n");
        if (mem2ptr) {
            error = 0;
            for (i = 0; i < memchunk; i++)
                if (mem2ptr[memchunk + i] != 0)
                    error = 1;
            ok(!error, "LocalReAlloc should have zeroed out it's allocated memory\n");

            ok(LocalHandle(mem2ptr) == mem2a, "LocalHandle didn't return the correct memory handle\n");

            /* The block is locked: it may not be discarded. */
            mem2 = LocalReAlloc(mem2a, 0, LMEM_MOVEABLE);
            ok(mem2 == NULL, "Discarded memory we shouldn't have\n");
            SetLastError(0);
            ok(!LocalUnlock(mem2a) && GetLastError() == 0, "LocalUnlock Failed\n");
        }
    }

    if (mem1)
        ok(LocalFree(mem1) == NULL, "LocalFree failed\n");
    // After a successful growth mem2a owns the block, and the refused discard has set mem2 to
    // NULL. If the growth failed, mem2a is NULL and mem2 still holds the original handle.
    ok(LocalFree(mem2a ? mem2a : mem2) == NULL, "LocalFree failed\n");
}

static void test_Virtual(void)
{
    SYSTEM_INFO sysInfo;
    ULONG memchunk;
    UCHAR *mem1;
    UINT error, i;

    sysInfo.dwPageSize = 0;
    GetSystemInfo(&sysInfo);
    ok(sysInfo.dwPageSize > 0, "GetSystemInfo should return a valid page size\n");

    memchunk = 10 * sysInfo.dwPageSize;
    // With no address given, MEM_COMMIT reserves and commits the range in one call. Committed
    // pages start out zeroed, which the scan confirms.
    mem1 = (UCHAR *)VirtualAlloc(NULL, memchunk, MEM_COMMIT, PAGE_READWRITE);
    ok(mem1 != NULL, "VirtualAlloc failed\n");
    if (mem1) {
        error = 0;
        for (i = 0; i < memchunk; i++)
            if (mem1[i] != 0)
                error = 1;
        ok(!error, "VirtualAlloc did not initialize memory to '0's\n");
        // A step of 100 is smaller than a page, so each page is written to: 410 writes for 40960
        // bytes. A page that refused the write would raise an exception, so merely reaching the ok
        // below is the check.
        for (i = 0; i < memchunk; i += 100)
            mem1[i] = 'a';
        ok(1, "Virtual memory was not writable\n");
    }
    // MEM_RELEASE needs the base address and a size of 0, and gives back the whole range.
    ok(VirtualFree(mem1, 0, MEM_RELEASE), "VirtualFree failed\n");
}

void entry_alloc(void)
{
    test_Heap();
    test_Global();
    test_Local();
    test_Virtual();
}
