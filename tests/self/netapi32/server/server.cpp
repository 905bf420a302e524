/* Server names: this machine in each of its forms, names that are none,
   and other servers, which cannot be reached.  Each function that takes a
   server answers the same. */
#include <windows.h>
#include <lm.h>

#include "harness.h"

// Puts three netapi32 calls with different signatures behind one shape, a server name in and a
// status out, so that entry_server can run them from one array of function pointers. Each wrapper
// hands its result buffer straight back, since only the status is compared.
static NET_API_STATUS user_info(LPCWSTR server)
{
    LPBYTE p = NULL;
    NET_API_STATUS rc = NetUserGetInfo(server, u"Guest", 0, &p);
    NetApiBufferFree(p);
    return rc;
}

static NET_API_STATUS display(LPCWSTR server)
{
    DWORD count;
    PVOID p = NULL;
    NET_API_STATUS rc = NetQueryDisplayInformation(server, 1, 0, 100, MAX_PREFERRED_LENGTH, &count, &p);
    NetApiBufferFree(p);
    return rc;
}

static NET_API_STATUS transports(LPCWSTR server)
{
    LPBYTE p = NULL;
    DWORD read, total;
    NET_API_STATUS rc = NetWkstaTransportEnum((LMSTR)server, 0, &p, MAX_PREFERRED_LENGTH, &read, &total, NULL);
    NetApiBufferFree(p);
    return rc;
}

void entry_server(void)
{
    WCHAR computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD n = MAX_COMPUTERNAME_LENGTH + 1;
    ok(GetComputerNameW(computer, &n), "no computer name: %lu\n", GetLastError());
    // Room for the two backslashes, the longest name and the terminator; lstrcatW appends after
    // the backslashes already there.
    WCHAR unc[MAX_COMPUTERNAME_LENGTH + 3] = u"\\\\", lower[MAX_COMPUTERNAME_LENGTH + 1];
    lstrcatW(unc, computer);
    lstrcpyW(lower, computer);
    // Lowers ASCII capitals only, so digits and hyphens stay: 'Q' (81) plus 32 gives 'q' (113).
    for (WCHAR *c = lower; *c; c++)
        if (*c >= 'A' && *c <= 'Z')
            *c += 'a' - 'A';

    // Not static, because three rows point at the local arrays filled above. Malformed names
    // expect ERROR_INVALID_NAME; well-formed names of other machines expect ERROR_BAD_NETPATH.
    const struct {
        LPCWSTR server;
        NET_API_STATUS expected;
    } cases[] = {
        {NULL, NERR_Success},
        {u"", NERR_Success},
        {unc, NERR_Success},
        {computer, NERR_Success},
        {lower, NERR_Success},
        {u"\\", ERROR_INVALID_NAME},
        {u"\\\\", ERROR_INVALID_NAME},
        {u"\\\\\\", ERROR_INVALID_NAME},
        {u"\\\\\\OTHER", ERROR_INVALID_NAME},
        {u"\\OTHER", ERROR_INVALID_NAME},
        {u"\\\\OTHER\\SHARE", ERROR_INVALID_NAME},
        {u"\\\\OTHER", ERROR_BAD_NETPATH},
        {u"OTHER", ERROR_BAD_NETPATH},
        {u"\\\\Ba  path", ERROR_BAD_NETPATH},
    };
    // The position here is the call number in the failure message, and the inner loop's bound of 3
    // must follow this array's length.
    NET_API_STATUS (*const calls[])(LPCWSTR) = {user_info, display, transports};
    for (const auto &c : cases) {
        char name[64];
        // The text "(null)" is for the message only; the calls still get the null pointer.
        WideCharToMultiByte(CP_ACP, 0, c.server ? c.server : u"(null)", -1, name, sizeof name, NULL, NULL);
        for (int i = 0; i < 3; i++) {
            NET_API_STATUS rc = calls[i](c.server);
            ok(rc == c.expected, "server %s, call %d: %lu, %lu expected\n", name, i, rc, c.expected);
        }
    }
}
