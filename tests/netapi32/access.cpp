/* User accounts: NetUserGetInfo of "Administrator" at levels 0 and 10 with
   its error cases, and the display-information listing, which must hold
   "Administrator" and "Guest" once each.  netapi32 is loaded at run time. */
#include <windows.h>
#include <lm.h>

#include "harness.h"
#include "local_names.h"

// entry_access looks up four netapi32 functions, then reads the local user and computer names into
// these globals; if user names are not implemented, the tests are not run. The account checks
// follow, each skipping itself when a function it needs was not found. Buffers filled by netapi32
// are allocated by the library and go back through NetApiBufferFree.
WCHAR user_name[UNLEN + 1];
WCHAR computer_name[32];

static const WCHAR sAdminUserName[] = u"Administrator";
static const WCHAR sGuestUserName[] = u"Guest";
static const WCHAR sNonexistentUser[] = u"Nonexistent User";
static const WCHAR sBadNetPath[] = u"\\\\Ba  path";
// Without the source escapes this is a single backslash, and the next name is two: prefixes with
// no server name after them.
static const WCHAR sInvalidName[] = u"\\";
static const WCHAR sInvalidName2[] = u"\\\\";
static const WCHAR sEmptyStr[] = u"";

// Null until entry_access fills them. Each test checks the ones it uses before its first call.
static NET_API_STATUS(WINAPI *pNetApiBufferFree)(LPVOID);
static NET_API_STATUS(WINAPI *pNetApiBufferSize)(LPVOID, LPDWORD);
static NET_API_STATUS(WINAPI *pNetQueryDisplayInformation)(LPCWSTR, DWORD, DWORD, DWORD, DWORD, LPDWORD, PVOID *);
static NET_API_STATUS(WINAPI *pNetUserGetInfo)(LPCWSTR, LPCWSTR, DWORD, LPBYTE *);

// Returns 0 only when GetUserNameW is not implemented. Other failures are reported through ok and
// the run goes on.
static int read_local_names(void)
{
    DWORD size;

    user_name[0] = 0;
    // The size is in characters, not bytes, and the call overwrites it, so it is set anew for the
    // computer name.
    size = sizeof(user_name) / sizeof(user_name[0]);
    BOOL rc = GetUserNameW(user_name, &size);
    if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return 0;
    ok(rc, "User Name Retrieved\n");

    computer_name[0] = 0;
    size = sizeof(computer_name) / sizeof(computer_name[0]);
    ok(GetComputerNameW(computer_name, &size), "Computer Name Retrieved\n");
    return 1;
}

static void test_user_info(void)
{
    PUSER_INFO_0 ui0 = NULL;
    PUSER_INFO_10 ui10 = NULL;
    NET_API_STATUS rc;
    DWORD size;
    void *p;

    /* The buffers are measured and freed through netapi32 too. */
    if (!pNetUserGetInfo || !pNetApiBufferSize || !pNetApiBufferFree)
        return;

    // A NULL server name means the local machine.
    rc = pNetUserGetInfo(NULL, sAdminUserName, 0, (LPBYTE *)&ui0);
    ok(rc == NERR_Success, "NetUserGetInfo: rc=%ld\n", rc);
    if (rc == NERR_Success) {
        ok(!lstrcmpW(sAdminUserName, ui0->usri0_name), "This is really user name\n");
        /* The size is read only when the measure succeeded. */
        size = 0;
        rc = pNetApiBufferSize(ui0, &size);
        // The name is stored in the same block as the structure. "Administrator" has 13
        // characters, so with its terminator it needs 28 bytes beyond the structure. The block may
        // be larger, hence the >= test.
        ok(rc == NERR_Success && size >= (sizeof(USER_INFO_0) + (lstrlenW(ui0->usri0_name) + 1) * sizeof(WCHAR)),
           "Is allocated with NetApiBufferAllocate\n");
    }

    rc = pNetUserGetInfo(NULL, sAdminUserName, 10, (LPBYTE *)&ui10);
    ok(rc == NERR_Success, "NetUserGetInfo: rc=%ld\n", rc);
    if (rc == NERR_Success) {
        ok(!lstrcmpW(sAdminUserName, ui10->usri10_name), "This is really user name\n");
        size = 0;
        rc = pNetApiBufferSize(ui10, &size);
        // Level 10 carries four strings, and each adds its length plus one for the terminator.
        ok(rc == NERR_Success &&
               size >= (sizeof(USER_INFO_10) +
                        (lstrlenW(ui10->usri10_name) + 1 + lstrlenW(ui10->usri10_comment) + 1 +
                         lstrlenW(ui10->usri10_usr_comment) + 1 + lstrlenW(ui10->usri10_full_name) + 1) *
                            sizeof(WCHAR)),
           "Is allocated with NetApiBufferAllocate\n");
    }

    // Freed only now because the names compared above lie inside these blocks.
    pNetApiBufferFree(ui0);
    pNetApiBufferFree(ui10);

    // The calls expected to fail hand out no buffer, so p is not freed after them.
    rc = pNetUserGetInfo(NULL, sAdminUserName, 10000, (LPBYTE *)&p);
    ok(rc == ERROR_INVALID_LEVEL, "Invalid Level: rc=%ld\n", rc);

    rc = pNetUserGetInfo(NULL, sNonexistentUser, 0, (LPBYTE *)&p);
    ok(rc == NERR_UserNotFound, "Invalid User Name: rc=%ld\n", rc);

    todo_vorq {
        rc = pNetUserGetInfo(sBadNetPath, sAdminUserName, 0, (LPBYTE *)&p);
        ok(rc == ERROR_BAD_NETPATH || rc == ERROR_NETWORK_UNREACHABLE, "Bad Network Path: rc=%ld\n", rc);
    }
    rc = pNetUserGetInfo(sEmptyStr, sAdminUserName, 0, (LPBYTE *)&p);
    ok(rc == ERROR_BAD_NETPATH || rc == NERR_Success, "Bad Network Path: rc=%ld\n", rc);
    // Two outcomes are accepted, and only success leaves a buffer to free.
    if (rc == NERR_Success)
        pNetApiBufferFree(p);
    rc = pNetUserGetInfo(sInvalidName, sAdminUserName, 0, (LPBYTE *)&p);
    ok(rc == ERROR_INVALID_NAME, "Invalid Server Name: rc=%ld\n", rc);
    rc = pNetUserGetInfo(sInvalidName2, sAdminUserName, 0, (LPBYTE *)&p);
    ok(rc == ERROR_INVALID_NAME, "Invalid Server Name: rc=%ld\n", rc);
}

// Reads the account list in batches. The two flags live outside the loop, so a name repeated in a
// later batch is caught as well as one within the same batch.
static void test_display_information(void)
{
    NET_API_STATUS rc;
    DWORD count, i;
    PNET_DISPLAY_USER buffer, entry;
    BOOL hasAdmin = FALSE;
    BOOL hasGuest = FALSE;
    DWORD index = 0;

    if (!pNetQueryDisplayInformation || !pNetApiBufferFree)
        return;

    do {
        DWORD start = index;
        count = 0;
        buffer = NULL;
        // Level 1 lists users and matches the NET_DISPLAY_USER entries read below. At most 1000
        // entries are asked for per call, with no limit on bytes.
        rc = pNetQueryDisplayInformation(NULL, 1, index, 1000, MAX_PREFERRED_LENGTH, &count, (PVOID *)&buffer);
        ok(rc == NERR_Success || rc == ERROR_MORE_DATA, "Information Retrieved\n");
        // ERROR_MORE_DATA still delivers a valid batch; after any other error there are no entries
        // to read.
        if (rc != NERR_Success && rc != ERROR_MORE_DATA)
            break;
        for (entry = buffer, i = 0; i < count; i++, entry++) {
            if (!lstrcmpW(entry->usri1_name, sAdminUserName)) {
                ok(!hasAdmin, "One admin user\n");
                ok(entry->usri1_flags & UF_SCRIPT, "UF_SCRIPT flag is set\n");
                ok(entry->usri1_flags & UF_NORMAL_ACCOUNT, "UF_NORMAL_ACCOUNT flag is set\n");
                hasAdmin = TRUE;
            } else if (!lstrcmpW(entry->usri1_name, sGuestUserName)) {
                ok(!hasGuest, "One guest record\n");
                ok(entry->usri1_flags & UF_SCRIPT, "UF_SCRIPT flag is set\n");
                ok(entry->usri1_flags & UF_NORMAL_ACCOUNT, "UF_NORMAL_ACCOUNT flag is set\n");
                hasGuest = TRUE;
            }
            // After the loop this holds the last entry's value, which is where the next call goes
            // on. An empty batch leaves it unchanged and so ends the listing.
            index = entry->usri1_next_index;
        }
        // The entries and their names belong to this buffer, so nothing may point into it past
        // this line.
        pNetApiBufferFree(buffer);
        /* A batch that does not move on would be asked for forever. */
        if (index == start)
            break;
    } while (rc == ERROR_MORE_DATA);

    // Checked only after the whole listing, since either account may be in any batch.
    ok(hasAdmin, "Has Administrator account\n");
    ok(hasGuest, "Has Guest account\n");
}

void entry_access(void)
{
    HMODULE hnetapi32 = LoadLibraryA("netapi32.dll");
    if (hnetapi32) {
        pNetApiBufferFree = (NET_API_STATUS(WINAPI *)(LPVOID))GetProcAddress(hnetapi32, "NetApiBufferFree");
        pNetApiBufferSize = (NET_API_STATUS(WINAPI *)(LPVOID, LPDWORD))GetProcAddress(hnetapi32, "NetApiBufferSize");
        pNetQueryDisplayInformation =
            (NET_API_STATUS(WINAPI *)(LPCWSTR, DWORD, DWORD, DWORD, DWORD, LPDWORD, PVOID *))GetProcAddress(
                hnetapi32, "NetQueryDisplayInformation");
        pNetUserGetInfo =
            (NET_API_STATUS(WINAPI *)(LPCWSTR, LPCWSTR, DWORD, LPBYTE *))GetProcAddress(hnetapi32, "NetUserGetInfo");
    }
    // This only prints a note; the tests below decide for themselves whether they can run.
    if (!pNetApiBufferSize)
        trace("It appears there is no netapi32 functionality on this platform\n");

    if (!read_local_names())
        return;
    test_user_info();
    test_display_information();
}
