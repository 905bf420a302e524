/* API buffers: allocation, measure, reallocation from and to nothing, and
   a buffer of size 0. */
#include <windows.h>
#include <lm.h>

#include "harness.h"

// Takes one buffer pointer through the netapi32 buffer calls and checks the status, and where it
// matters the size, after each step. entry_apibuf looks the four functions up by name and then
// runs test_api_buffers, which does nothing unless all four were found. A pointer stays null when
// the library or the export is missing.
static NET_API_STATUS(WINAPI *pNetApiBufferAllocate)(DWORD, LPVOID *);
static NET_API_STATUS(WINAPI *pNetApiBufferFree)(LPVOID);
static NET_API_STATUS(WINAPI *pNetApiBufferReallocate)(LPVOID, DWORD, LPVOID *);
static NET_API_STATUS(WINAPI *pNetApiBufferSize)(LPVOID, LPDWORD);

static void test_api_buffers(void)
{
    DWORD dwSize;
    LPVOID p;

    if (!pNetApiBufferAllocate || !pNetApiBufferFree || !pNetApiBufferReallocate || !pNetApiBufferSize)
        return;

    ok(pNetApiBufferAllocate(1024, &p) == NERR_Success, "Reserved memory\n");
    ok(pNetApiBufferSize(p, &dwSize) == NERR_Success, "Got size\n");
    // The check is a lower bound, which leaves the library free to round 1024 up.
    ok(dwSize >= 1024, "The size is correct\n");

    // The new address overwrites the old one in p, since the buffer may have moved and the old
    // address must not be used again.
    ok(pNetApiBufferReallocate(p, 1500, &p) == NERR_Success, "Reallocated\n");
    ok(pNetApiBufferSize(p, &dwSize) == NERR_Success, "Got size\n");
    ok(dwSize >= 1500, "The size is correct\n");

    ok(pNetApiBufferFree(p) == NERR_Success, "Freed\n");

    /* A null buffer has no size. */
    ok(pNetApiBufferSize(NULL, &dwSize) == ERROR_INVALID_PARAMETER, "Error for NULL pointer\n");

    /* Reallocation from nothing, and to nothing. */
    ok(pNetApiBufferReallocate(NULL, 1500, &p) == NERR_Success, "Reallocate with OldBuffer = NULL failed\n");
    ok(p != NULL, "No memory got allocated\n");
    pNetApiBufferFree(p);

    ok(pNetApiBufferAllocate(1024, &p) == NERR_Success, "Memory not reserved\n");
    // A new size of 0 frees the buffer and sets p to null, so no NetApiBufferFree follows.
    ok(pNetApiBufferReallocate(p, 0, &p) == NERR_Success, "Not freed\n");
    ok(p == NULL, "Pointer not cleared\n");

    /* A buffer of size 0 is a buffer too. */
    ok(pNetApiBufferAllocate(0, &p) == NERR_Success, "Reserved memory\n");
    ok(pNetApiBufferSize(p, &dwSize) == NERR_Success, "Got size\n");
    // The size only has to be something other than the all-ones value; it need not be 0.
    ok(dwSize != 0xFFFFFFFF, "The size of the 0-length buffer\n");
    ok(pNetApiBufferFree(p) == NERR_Success, "Freed\n");
}

void entry_apibuf(void)
{
    HMODULE hnetapi32 = LoadLibraryA("netapi32.dll");
    if (hnetapi32) {
        pNetApiBufferAllocate =
            (NET_API_STATUS(WINAPI *)(DWORD, LPVOID *))GetProcAddress(hnetapi32, "NetApiBufferAllocate");
        pNetApiBufferFree = (NET_API_STATUS(WINAPI *)(LPVOID))GetProcAddress(hnetapi32, "NetApiBufferFree");
        pNetApiBufferReallocate =
            (NET_API_STATUS(WINAPI *)(LPVOID, DWORD, LPVOID *))GetProcAddress(hnetapi32, "NetApiBufferReallocate");
        pNetApiBufferSize = (NET_API_STATUS(WINAPI *)(LPVOID, LPDWORD))GetProcAddress(hnetapi32, "NetApiBufferSize");
    }
    if (!pNetApiBufferSize)
        trace("It appears there is no netapi32 functionality on this platform\n");
    test_api_buffers();
}
