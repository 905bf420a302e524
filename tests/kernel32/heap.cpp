/* Zero sizes and null pointers: the process heap, and global and local
   reallocation. */
#include <windows.h>

#include "harness.h"

// The handles pass from step to step: each reallocation's result replaces gbl or lcl, so the size
// and free checks depend on the step before them.
void entry_heap(void)
{
    void *mem;
    HGLOBAL gbl;
    HLOCAL lcl;
    SIZE_T size;

    /* A block of no bytes still exists; it is kept to the end. */
    mem = HeapAlloc(GetProcessHeap(), 0, 0);
    ok(mem != NULL, "memory not allocated for size 0\n");

    // Unlike realloc in C, HeapReAlloc does not treat a null block as a request for a new one, so
    // the expected result is null.
    mem = HeapReAlloc(GetProcessHeap(), 0, NULL, 10);
    ok(mem == NULL, "memory allocated by HeapReAlloc\n");

    gbl = GlobalAlloc(GMEM_MOVEABLE, 0);
    ok(gbl != NULL, "global memory not allocated for size 0\n");

    gbl = GlobalReAlloc(gbl, 10, GMEM_MOVEABLE);
    ok(gbl != NULL, "Can't realloc global memory\n");
    size = GlobalSize(gbl);
    // The heap may round a block up, so a request for 10 bytes may report 10 to 16.
    ok(size >= 10 && size <= 16, "Memory not resized to size 10, instead size=%ld\n", size);

    // Shrinking to zero must still return a handle, since the size check and GlobalFree below use
    // it.
    todo_vorq {
        gbl = GlobalReAlloc(gbl, 0, GMEM_MOVEABLE);
        ok(gbl != NULL, "GlobalReAlloc should not fail on size 0\n");
    }

    size = GlobalSize(gbl);
    ok(size == 0, "Memory not resized to size 0, instead size=%ld\n", size);
    // GlobalFree returns NULL on success and the handle itself on failure.
    ok(GlobalFree(gbl) == NULL, "Memory not freed\n");
    size = GlobalSize(gbl);
    ok(size == 0, "Memory should have been freed, size=%ld\n", size);

    gbl = GlobalReAlloc(0, 10, GMEM_MOVEABLE);
    ok(gbl == NULL, "global realloc allocated memory\n");

    /* The same for local memory. */
    lcl = LocalAlloc(LMEM_MOVEABLE, 0);
    ok(lcl != NULL, "local memory not allocated for size 0\n");

    lcl = LocalReAlloc(lcl, 10, LMEM_MOVEABLE);
    ok(lcl != NULL, "Can't realloc local memory\n");
    size = LocalSize(lcl);
    ok(size >= 10 && size <= 16, "Memory not resized to size 10, instead size=%ld\n", size);

    todo_vorq {
        lcl = LocalReAlloc(lcl, 0, LMEM_MOVEABLE);
        ok(lcl != NULL, "LocalReAlloc should not fail on size 0\n");
    }

    size = LocalSize(lcl);
    ok(size == 0, "Memory not resized to size 0, instead size=%ld\n", size);
    ok(LocalFree(lcl) == NULL, "Memory not freed\n");
    size = LocalSize(lcl);
    ok(size == 0, "Memory should have been freed, size=%ld\n", size);

    // As with global memory, a null handle gives no new block.
    lcl = LocalReAlloc(0, 10, LMEM_MOVEABLE);
    ok(lcl == NULL, "local realloc allocated memory\n");
}
