/* The workstation: NetpGetComputerName against GetComputerNameW,
   NetWkstaUserGetInfo at levels 0, 1 and 1101 against GetUserNameW and
   each other, and NetWkstaTransportEnum's argument checks and result. */
#include <windows.h>
#include <lm.h>

#include "harness.h"
#include "local_names.h"

// Compares what netapi32 reports about the local machine and the current user with what
// GetComputerNameW and GetUserNameW say. entry_wksta looks up the netapi32 functions by name, then
// read_local_names fills the shared user_name and computer_name, and only then can the tests
// compare against them. Each test returns at once when a function it needs was not found and its
// pointer is still null. Buffers that netapi32 hands out go back through pNetApiBufferFree.
static NET_API_STATUS(WINAPI *pNetApiBufferFree)(LPVOID);
static NET_API_STATUS(WINAPI *pNetApiBufferSize)(LPVOID, LPDWORD);
static NET_API_STATUS(WINAPI *pNetpGetComputerName)(LPWSTR *);
static NET_API_STATUS(WINAPI *pNetWkstaUserGetInfo)(LMSTR, DWORD, PBYTE *);
static NET_API_STATUS(WINAPI *pNetWkstaTransportEnum)(LPWSTR, DWORD, LPBYTE *, DWORD, LPDWORD, LPDWORD, LPDWORD);

// Returns 0 only when GetUserNameW is not implemented on the platform, which makes entry_wksta
// stop before the tests. Any other failure is recorded by ok and still returns 1, so the tests run
// against whatever the buffers hold.
static int read_local_names(void)
{
    DWORD size;

    // An empty string goes in first, so that after a failed read nothing is compared with text
    // left by another test that shares the buffer.
    user_name[0] = 0;
    size = sizeof(user_name) / sizeof(user_name[0]);
    BOOL rc = GetUserNameW(user_name, &size);
    if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return 0;
    ok(rc, "User Name Retrieved\n");

    computer_name[0] = 0;
    // The size is counted in characters, here 32, and has to be set again because GetUserNameW
    // wrote its own result into it.
    size = sizeof(computer_name) / sizeof(computer_name[0]);
    ok(GetComputerNameW(computer_name, &size), "Computer Name Retrieved\n");
    return 1;
}

static void test_computer_name(void)
{
    LPWSTR name = NULL;
    NET_API_STATUS rc;

    if (!pNetpGetComputerName || !pNetApiBufferFree)
        return;

    rc = pNetpGetComputerName(&name);
    ok(rc == NERR_Success, "Computer name is retrieved\n");
    // Without success there is no string in name to compare or free.
    if (rc != NERR_Success)
        return;
    ok(!lstrcmpW(computer_name, name), "This is really computer name\n");
    pNetApiBufferFree(name);
}

// Asks for levels 0, 1 and 1101 in turn and keeps all three buffers until the end, because level 1
// is compared with level 0 and level 1101 with level 1. The pointers start as null, and a
// comparison with an earlier level is skipped when that level gave no buffer.
static void test_wksta_user_info(void)
{
    NET_API_STATUS rc;
    DWORD size;
    PWKSTA_USER_INFO_0 ui0 = NULL;
    PWKSTA_USER_INFO_1 ui1 = NULL;
    PWKSTA_USER_INFO_1101 ui1101 = NULL;
    void *p;

    if (!pNetWkstaUserGetInfo || !pNetApiBufferSize || !pNetApiBufferFree)
        return;

    rc = pNetWkstaUserGetInfo(NULL, 0, (PBYTE *)&ui0);
    ok(rc == NERR_Success, "NetWkstaUserGetInfo is successful\n");
    if (rc == NERR_Success) {
        ok(!lstrcmpW(user_name, ui0->wkui0_username), "This is really user name\n");
        /* The size is read only when the measure succeeded. */
        size = 0;
        rc = pNetApiBufferSize(ui0, &size);
        // The strings lie in the same buffer as the structure, so the buffer must hold both. A
        // name of 5 characters asks for the structure plus 10 bytes; the terminator is not
        // counted, which makes this a lower bound.
        ok(rc == NERR_Success && size >= (sizeof(WKSTA_USER_INFO_0) + lstrlenW(ui0->wkui0_username) * sizeof(WCHAR)),
           "Is allocated with NetApiBufferAllocate\n");
    }

    rc = pNetWkstaUserGetInfo(NULL, 1, (PBYTE *)&ui1);
    ok(rc == NERR_Success, "NetWkstaUserGetInfo is successful\n");
    if (rc == NERR_Success) {
        if (ui0)
            ok(!lstrcmpW(ui0->wkui0_username, ui1->wkui1_username), "the same name as returned for level 0\n");
        size = 0;
        rc = pNetApiBufferSize(ui1, &size);
        ok(rc == NERR_Success &&
               size >= (sizeof(WKSTA_USER_INFO_1) +
                        (lstrlenW(ui1->wkui1_username) + lstrlenW(ui1->wkui1_logon_domain) +
                         lstrlenW(ui1->wkui1_oth_domains) + lstrlenW(ui1->wkui1_logon_server)) *
                            sizeof(WCHAR)),
           "Is allocated with NetApiBufferAllocate\n");
    }

    rc = pNetWkstaUserGetInfo(NULL, 1101, (PBYTE *)&ui1101);
    ok(rc == NERR_Success, "NetWkstaUserGetInfo is successful\n");
    if (rc == NERR_Success) {
        if (ui1)
            ok(!lstrcmpW(ui1->wkui1_oth_domains, ui1101->wkui1101_oth_domains),
               "the same oth_domains as returned for level 1\n");
        size = 0;
        rc = pNetApiBufferSize(ui1101, &size);
        ok(rc == NERR_Success &&
               size >= (sizeof(WKSTA_USER_INFO_1101) + lstrlenW(ui1101->wkui1101_oth_domains) * sizeof(WCHAR)),
           "Is allocated with NetApiBufferAllocate\n");
    }

    pNetApiBufferFree(ui0);
    pNetApiBufferFree(ui1);
    pNetApiBufferFree(ui1101);

    // The call is expected to fail, so p is neither read nor freed.
    rc = pNetWkstaUserGetInfo(NULL, 10000, (PBYTE *)&p);
    ok(rc == ERROR_INVALID_LEVEL, "Invalid level\n");
}

static void test_transport_enum(void)
{
    LPBYTE bufPtr;
    NET_API_STATUS apiReturn;
    DWORD entriesRead, totalEntries;

    if (!pNetWkstaTransportEnum || !pNetApiBufferFree)
        return;

    // Both the level and the null pointers can be refused, and either may be reported first, so
    // two error codes pass.
    apiReturn = pNetWkstaTransportEnum(NULL, 1, NULL, MAX_PREFERRED_LENGTH, NULL, &totalEntries, NULL);
    ok(apiReturn == ERROR_INVALID_LEVEL || apiReturn == ERROR_INVALID_PARAMETER,
       "NetWkstaTransportEnum returned %ld\n", apiReturn);

    /* Without the entries-read pointer; a machine without a network
       answers this first and has nothing more to show. */
    apiReturn = pNetWkstaTransportEnum(NULL, 0, NULL, MAX_PREFERRED_LENGTH, NULL, &totalEntries, NULL);
    if (apiReturn == ERROR_NETWORK_UNREACHABLE)
        return;

    ok(apiReturn == STATUS_ACCESS_VIOLATION || apiReturn == ERROR_INVALID_PARAMETER,
       "NetWkstaTransportEnum returned %ld\n", apiReturn);

    /* Without the buffer and both counts. */
    apiReturn = pNetWkstaTransportEnum(NULL, 0, NULL, MAX_PREFERRED_LENGTH, NULL, NULL, NULL);
    ok(apiReturn == STATUS_ACCESS_VIOLATION || apiReturn == RPC_X_NULL_REF_POINTER,
       "NetWkstaTransportEnum returned %ld\n", apiReturn);

    /* Without the total count. */
    apiReturn = pNetWkstaTransportEnum(NULL, 0, &bufPtr, MAX_PREFERRED_LENGTH, &entriesRead, NULL, NULL);
    ok(apiReturn == RPC_X_NULL_REF_POINTER, "null pointer\n");

    /* With everything: the transports themselves. */
    apiReturn = pNetWkstaTransportEnum(NULL, 0, &bufPtr, MAX_PREFERRED_LENGTH, &entriesRead, &totalEntries, NULL);
    ok(apiReturn == NERR_Success || apiReturn == ERROR_NETWORK_UNREACHABLE, "NetWkstaTransportEnum returned %ld\n",
       apiReturn);
    if (apiReturn == NERR_Success) {
        ok(bufPtr != NULL, "got data back\n");
        ok(entriesRead > 0, "read at least one transport\n");
        ok(totalEntries > 0, "at least one transport\n");
        pNetApiBufferFree(bufPtr);
    }
}

void entry_wksta(void)
{
    HMODULE hnetapi32 = LoadLibraryA("netapi32.dll");
    if (hnetapi32) {
        pNetApiBufferFree = (NET_API_STATUS(WINAPI *)(LPVOID))GetProcAddress(hnetapi32, "NetApiBufferFree");
        pNetApiBufferSize = (NET_API_STATUS(WINAPI *)(LPVOID, LPDWORD))GetProcAddress(hnetapi32, "NetApiBufferSize");
        pNetpGetComputerName = (NET_API_STATUS(WINAPI *)(LPWSTR *))GetProcAddress(hnetapi32, "NetpGetComputerName");
        pNetWkstaUserGetInfo =
            (NET_API_STATUS(WINAPI *)(LMSTR, DWORD, PBYTE *))GetProcAddress(hnetapi32, "NetWkstaUserGetInfo");
        pNetWkstaTransportEnum =
            (NET_API_STATUS(WINAPI *)(LPWSTR, DWORD, LPBYTE *, DWORD, LPDWORD, LPDWORD, LPDWORD))GetProcAddress(
                hnetapi32, "NetWkstaTransportEnum");
    }
    // This is only a note: the tests check their own pointers and skip themselves.
    if (!pNetApiBufferSize)
        trace("It appears there is no netapi32 functionality on this platform\n");

    if (!read_local_names())
        return;
    test_computer_name();
    test_wksta_user_info();
    test_transport_enum();
}
