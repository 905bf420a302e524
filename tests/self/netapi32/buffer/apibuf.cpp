/* API buffers: a pointer netapi32 did not give, or gave and took back, is
   refused by every buffer function and nothing is freed twice; sizes are
   exact and contents survive a reallocation. */
#include <string.h>
#include <windows.h>
#include <lm.h>

#include "harness.h"

// Passes the netapi32 buffer functions stray pointers, missing pointers and changing sizes. After
// a refused call the tests often look at the output variable or the block, which must be as it was
// before. A block has one owner at a time: a successful reallocation hands it to the new pointer,
// and only that one is freed.
static void test_foreign_pointers(void)
{
    char local[16];
    LPVOID p = NULL, q = (LPVOID)0x1234;
    DWORD size = 77;
    ok(NetApiBufferAllocate(16, &p) == NERR_Success, "allocate failed\n");
    ok(NetApiBufferFree(p) == NERR_Success, "free failed\n");
    // One pointer is to the stack and one to a block just freed. The free took p by value, so p
    // still holds the old address.
    void *const foreign[] = {local, p};
    for (void *f : foreign) {
        ok(NetApiBufferFree(f) == ERROR_INVALID_PARAMETER, "free of %p\n", f);
        ok(NetApiBufferSize(f, &size) == ERROR_INVALID_PARAMETER && size == 77, "size of %p\n", f);
        ok(NetApiBufferReallocate(f, 32, &q) == ERROR_INVALID_PARAMETER && q == (LPVOID)0x1234,
           "reallocation of %p\n", f);
        // A new size of 0 asks for the block to be released, which for p would be a second free.
        ok(NetApiBufferReallocate(f, 0, &q) == ERROR_INVALID_PARAMETER, "release of %p\n", f);
    }
}

static void test_missing_pointers(void)
{
    LPVOID p = NULL;
    DWORD size;
    // NULL is the exception among pointers that were not allocated: freeing it succeeds.
    ok(NetApiBufferFree(NULL) == NERR_Success, "free of nothing\n");
    ok(NetApiBufferAllocate(16, NULL) == ERROR_INVALID_PARAMETER, "allocation into nothing\n");
    ok(NetApiBufferAllocate(16, &p) == NERR_Success, "allocate failed\n");
    ok(NetApiBufferSize(p, NULL) == ERROR_INVALID_PARAMETER, "size into nothing\n");
    ok(NetApiBufferSize(NULL, &size) == ERROR_INVALID_PARAMETER, "size of nothing\n");
    // A refused reallocation must leave the old block alive, as the size check and the free below
    // still use p.
    ok(NetApiBufferReallocate(p, 32, NULL) == ERROR_INVALID_PARAMETER, "reallocation into nothing\n");
    ok(NetApiBufferSize(p, &size) == NERR_Success && size == 16, "the block changed: %lu\n", size);
    ok(NetApiBufferFree(p) == NERR_Success, "free failed\n");
}

static void test_sizes_and_contents(void)
{
    LPVOID p = NULL, q = NULL;
    DWORD size;
    ok(NetApiBufferAllocate(10, &p) == NERR_Success, "allocate failed\n");
    ok(NetApiBufferSize(p, &size) == NERR_Success && size == 10, "size %lu\n", size);
    memcpy(p, "0123456789", 10);
    // The block may move, so from here on q is used and p is stale.
    ok(NetApiBufferReallocate(p, 100000, &q) == NERR_Success, "grow failed\n");
    ok(NetApiBufferSize(q, &size) == NERR_Success && size == 100000, "grown size %lu\n", size);
    ok(!memcmp(q, "0123456789", 10), "the contents were lost\n");
    // The same variable can be source and result, because the old pointer is passed by value
    // before the new one is stored.
    ok(NetApiBufferReallocate(q, 4, &q) == NERR_Success, "shrink failed\n");
    ok(NetApiBufferSize(q, &size) == NERR_Success && size == 4 && !memcmp(q, "0123", 4), "shrunk to %lu\n", size);
    ok(NetApiBufferFree(q) == NERR_Success, "free failed\n");

    /* Blocks of 0 bytes are blocks of their own. */
    ok(NetApiBufferAllocate(0, &p) == NERR_Success && NetApiBufferAllocate(0, &q) == NERR_Success,
       "allocations of 0 bytes failed\n");
    // Distinct addresses let each empty block be freed on its own.
    ok(p && q && p != q, "blocks of 0 bytes %p and %p\n", p, q);
    ok(NetApiBufferFree(p) == NERR_Success && NetApiBufferFree(q) == NERR_Success, "free failed\n");
}

void entry_buffer(void)
{
    test_foreign_pointers();
    test_missing_pointers();
    test_sizes_and_contents();
}
