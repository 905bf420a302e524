/* The workstation: NetWkstaUserGetInfo's levels and argument checks,
   NetpGetComputerName, and the one transport with its resume handle. */
#include <windows.h>
#include <lm.h>

#include "harness.h"

// Asks netapi32 about the workstation, bad arguments as well as good ones, and holds the names it
// returns against GetComputerNameW. entry_wksta runs two test functions that share nothing. The
// prototype is written out here with C linkage, so that the linker looks for the undecorated name.
extern "C" NET_API_STATUS WINAPI NetpGetComputerName(LPWSTR *);

static void test_user_info(void)
{
    // A junk address, so that the null found after the refused call below must have been written
    // by that call.
    LPBYTE p = (LPBYTE)0x1234;
    ok(NetWkstaUserGetInfo(NULL, 0, NULL) == ERROR_INVALID_PARAMETER, "info into nothing\n");
    ok(NetWkstaUserGetInfo((LMSTR)u"x", 0, &p) == ERROR_INVALID_PARAMETER && p == NULL, "reserved argument\n");
    static const DWORD levels[] = {2, 10, 1100, 1102};
    for (DWORD level : levels)
        ok(NetWkstaUserGetInfo(NULL, level, &p) == ERROR_INVALID_LEVEL, "level %lu\n", level);

    WCHAR computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD n = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(computer, &n);
    // Null until the call fills it, so a failed call skips the field checks.
    PWKSTA_USER_INFO_1 ui1 = NULL;
    ok(NetWkstaUserGetInfo(NULL, 1, (LPBYTE *)&ui1) == NERR_Success, "level 1 failed\n");
    if (ui1) {
        // Domain and server both equal the computer name only for a local account; a logon through
        // a domain controller would fail these two checks.
        ok(!lstrcmpW(ui1->wkui1_logon_domain, computer), "logged on to another domain\n");
        ok(!lstrcmpW(ui1->wkui1_logon_server, computer), "logged on by another server\n");
        ok(!lstrcmpW(ui1->wkui1_oth_domains, u""), "other domains\n");
    }
    NetApiBufferFree(ui1);

    LPWSTR name = NULL;
    ok(NetpGetComputerName(NULL) == ERROR_INVALID_PARAMETER, "computer name into nothing\n");
    ok(NetpGetComputerName(&name) == NERR_Success && !lstrcmpW(name, computer), "another computer name\n");
    // The caller owns the name, and its release is checked too: the block must be one that
    // NetApiBufferFree accepts.
    ok(NetApiBufferFree(name) == NERR_Success, "the name's block was not netapi32's\n");
}

static void test_transports(void)
{
    LPBYTE p = NULL;
    // Both counts start at 99, so a 1 found later was stored by the call; resume 0 asks for the
    // first entry onward.
    DWORD read = 99, total = 99, resume = 0;
    ok(NetWkstaTransportEnum(NULL, 0, &p, MAX_PREFERRED_LENGTH, &read, &total, &resume) == NERR_Success,
       "enumeration failed\n");
    ok(read == 1 && total == 1 && resume == 0, "read %lu, total %lu, resume %lu\n", read, total, resume);
    if (p) {
        PWKSTA_TRANSPORT_INFO_0 t = (PWKSTA_TRANSPORT_INFO_0)p;
        ok(!lstrcmpW(t->wkti0_transport_name, u"\\Device\\NullTransport"), "another transport\n");
        // Twelve characters are six address bytes at two hexadecimal digits each, with no
        // separators.
        ok(lstrlenW(t->wkti0_transport_address) == 12, "address of %d digits\n", lstrlenW(t->wkti0_transport_address));
        ok(!t->wkti0_wan_ish, "a wide-area transport\n");
    }
    NetApiBufferFree(p);

    /* Past the last entry there is nothing more. */
    resume = 1;
    // Junk again, to show that an empty result still overwrites the pointer with null.
    p = (LPBYTE)0x1234;
    ok(NetWkstaTransportEnum(NULL, 0, &p, MAX_PREFERRED_LENGTH, &read, &total, &resume) == NERR_Success,
       "enumeration past the end failed\n");
    // With one entry already taken, none is read, yet total still counts the whole list (1) and
    // the handle returns to 0.
    ok(p == NULL && read == 0 && total == 1 && resume == 0, "past the end: %p, %lu, %lu, %lu\n", (void *)p, read,
       total, resume);

    ok(NetWkstaTransportEnum(NULL, 1, &p, MAX_PREFERRED_LENGTH, &read, &total, NULL) == ERROR_INVALID_LEVEL,
       "level 1\n");
    ok(NetWkstaTransportEnum(NULL, 0, NULL, MAX_PREFERRED_LENGTH, &read, &total, NULL) == ERROR_INVALID_PARAMETER,
       "enumeration into nothing\n");
    // A missing total has its own status, unlike the missing buffer just above.
    ok(NetWkstaTransportEnum(NULL, 0, &p, MAX_PREFERRED_LENGTH, &read, NULL, NULL) == RPC_X_NULL_REF_POINTER,
       "no total\n");
}

void entry_wksta(void)
{
    test_user_info();
    test_transports();
}
