/* The machine's names agree wherever they are reported: GetUserNameW and
   GetComputerNameW, the workstation's user and computer, and the accounts.
   Arguments: the user and computer names the settings give, when given. */
#include <windows.h>
#include <lm.h>

#include "harness.h"

extern "C" NET_API_STATUS WINAPI NetpGetComputerName(LPWSTR *);

static bool same(LPCWSTR a, const char *b)
{
    WCHAR w[UNLEN + 1];
    MultiByteToWideChar(CP_ACP, 0, b, -1, w, UNLEN + 1);
    return !lstrcmpW(a, w);
}

void entry_names(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    WCHAR user[UNLEN + 1], computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD n = UNLEN + 1;
    ok(GetUserNameW(user, &n), "no user name\n");
    n = MAX_COMPUTERNAME_LENGTH + 1;
    ok(GetComputerNameW(computer, &n), "no computer name\n");
    if (argc > 2)
        ok(same(user, argv[2]), "the user is not %s\n", argv[2]);
    if (argc > 3)
        ok(same(computer, argv[3]), "the computer is not %s\n", argv[3]);

    /* A computer name in its NetBIOS form. */
    bool form = n > 0 && n <= MAX_COMPUTERNAME_LENGTH;
    for (DWORD i = 0; i < n; i++)
        form = form && !(computer[i] >= 'a' && computer[i] <= 'z') && computer[i] != '.';
    ok(form, "computer name of %lu characters not in its form\n", n);

    PWKSTA_USER_INFO_0 ui0 = NULL;
    ok(NetWkstaUserGetInfo(NULL, 0, (LPBYTE *)&ui0) == NERR_Success && !lstrcmpW(ui0->wkui0_username, user),
       "another workstation user\n");
    NetApiBufferFree(ui0);
    LPWSTR name = NULL;
    ok(NetpGetComputerName(&name) == NERR_Success && !lstrcmpW(name, computer), "another computer\n");
    NetApiBufferFree(name);

    /* The user has one account, whatever its name. */
    DWORD count = 0, found = 0;
    PNET_DISPLAY_USER users = NULL;
    ok(NetQueryDisplayInformation(NULL, 1, 0, 1000, MAX_PREFERRED_LENGTH, &count, (PVOID *)&users) == NERR_Success,
       "listing failed\n");
    for (DWORD i = 0; i < count; i++)
        found += CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, users[i].usri1_name, -1, user, -1) == CSTR_EQUAL;
    ok(found == 1, "the user is listed %lu times among %lu\n", found, count);
    NetApiBufferFree(users);
}
