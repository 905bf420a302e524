/* The accounts: NetUserGetInfo's argument checks and levels, names found
   without case, and the display listing read whole or in batches of any
   size, which must give each account once, in order. */
#include <windows.h>
#include <lm.h>

#include "harness.h"

// Queries the local machine's accounts, first one by one by name and level, then as a listing. The
// listing is read once in a single call to learn its length, and that count is what the batched
// readings must add up to. Result blocks are allocated by netapi32, so the tests give them back
// with NetApiBufferFree.
static void test_user_info_arguments(void)
{
    // A junk value, so that the check for NULL below proves the refused call cleared it.
    LPBYTE p = (LPBYTE)0x1234;
    ok(NetUserGetInfo(NULL, u"Guest", 0, NULL) == ERROR_INVALID_PARAMETER, "info into nothing\n");
    ok(NetUserGetInfo(NULL, NULL, 0, &p) == ERROR_INVALID_PARAMETER, "info of no user\n");
    ok(p == NULL, "a refused call left the result pointer set\n");
    // Guest exists, as the next test shows, so the level alone is the reason for the refusal.
    static const DWORD levels[] = {1, 2, 3, 11, 20, 23, 9999};
    for (DWORD level : levels)
        ok(NetUserGetInfo(NULL, u"Guest", level, &p) == ERROR_INVALID_LEVEL, "level %lu\n", level);
}

static void test_user_info_levels(void)
{
    PUSER_INFO_0 ui0 = NULL;
    PUSER_INFO_10 ui10 = NULL;
    // The lookup ignores case, but the name returned must have the account's own spelling, not the
    // caller's.
    ok(NetUserGetInfo(NULL, u"aDMINISTRATOR", 0, (LPBYTE *)&ui0) == NERR_Success, "name without case\n");
    ok(ui0 && !lstrcmpW(ui0->usri0_name, u"Administrator"), "the account's own name\n");
    NetApiBufferFree(ui0);

    ok(NetUserGetInfo(NULL, u"Guest", 10, (LPBYTE *)&ui10) == NERR_Success, "level 10 failed\n");
    if (ui10) {
        ok(!lstrcmpW(ui10->usri10_name, u"Guest"), "level 10 name\n");
        ok(ui10->usri10_comment && lstrlenW(ui10->usri10_comment) > 0, "the built-in account has a comment\n");
        ok(ui10->usri10_usr_comment && ui10->usri10_full_name, "missing texts\n");
        /* Texts lie inside the block. */
        DWORD size = 0;
        NetApiBufferSize(ui10, &size);
        // One free releases the structure and its texts together, so a text must start after the
        // structure's first byte and before the block's end.
        ok((BYTE *)ui10->usri10_full_name > (BYTE *)ui10 && (BYTE *)ui10->usri10_full_name < (BYTE *)ui10 + size,
           "a text outside its block\n");
    }
    NetApiBufferFree(ui10);

    WCHAR user[UNLEN + 1];
    // UNLEN does not count the terminating zero, hence the extra character.
    DWORD n = UNLEN + 1;
    ok(GetUserNameW(user, &n), "no user name\n");
    ok(NetUserGetInfo(NULL, user, 0, (LPBYTE *)&ui0) == NERR_Success, "the machine's user has no account\n");
    NetApiBufferFree(ui0);
}

/* Names in the order of their characters in upper case. */
static int compare_names(LPCWSTR a, LPCWSTR b)
{
    // Stops at the first difference or at a shared end. "Bob" against "bobby" gives 0 - 'B' = -66,
    // so the shorter name comes first. Raising letters to upper case, not lowering them, puts '_'
    // (95) after 'Z' (90).
    for (;; a++, b++) {
        WCHAR x = *a >= 'a' && *a <= 'z' ? *a - 32 : *a, y = *b >= 'a' && *b <= 'z' ? *b - 32 : *b;
        if (x != y || !x)
            return x - y;
    }
}

/* The listing in batches of `requested` entries or `preferred` bytes. */
static void check_listing(DWORD requested, DWORD preferred, DWORD whole)
{
    DWORD index = 0, seen = 0, calls = 0;
    // The empty string sorts before any real name, so the first entry passes the order check.
    WCHAR last[UNLEN + 1] = u"";
    NET_API_STATUS rc;
    do {
        DWORD count = 0;
        PNET_DISPLAY_USER users = NULL;
        // ERROR_MORE_DATA leads to another round from the new index. The limit of 100 rounds turns
        // a listing that never ends into a failure instead of a hang.
        rc = NetQueryDisplayInformation(NULL, 1, index, requested, preferred, &count, (PVOID *)&users);
        ok((rc == NERR_Success || rc == ERROR_MORE_DATA) && count > 0, "batch %lu: %lu, %lu entries\n", calls, rc,
           count);
        ok(count <= requested, "batch %lu: %lu entries, %lu asked\n", calls, count, requested);
        for (DWORD i = 0; i < count; i++) {
            // Strictly less also rules out duplicates, and since last outlives the batch, a repeat
            // across two batches is caught too.
            ok(compare_names(last, users[i].usri1_name) < 0, "entries out of order\n");
            lstrcpynW(last, users[i].usri1_name, UNLEN + 1);
            // Indexes run on across batches: the first entry of a batch read from index 2 must
            // name 3 as the next.
            ok(users[i].usri1_next_index == index + i + 1, "next index %lu\n", users[i].usri1_next_index);
        }
        // An empty batch has no last entry to read the index from.
        if (count)
            index = users[count - 1].usri1_next_index;
        seen += count;
        NetApiBufferFree(users);
    } while (rc == ERROR_MORE_DATA && ++calls < 100);
    // With one entry a batch, the limit of rounds means this can hold only for up to 100 accounts.
    ok(seen == whole, "%lu entries in batches of %lu/%lu, %lu whole\n", seen, requested, preferred, whole);
}

static void test_display(void)
{
    DWORD count = 0, whole;
    PVOID p = NULL;
    ok(NetQueryDisplayInformation(NULL, 1, 0, 1000, MAX_PREFERRED_LENGTH, &count, &p) == NERR_Success,
       "the whole listing failed\n");
    whole = count;
    ok(whole >= 2, "only %lu accounts\n", whole);
    NetApiBufferFree(p);

    check_listing(1, MAX_PREFERRED_LENGTH, whole);
    check_listing(2, MAX_PREFERRED_LENGTH, whole);
    // One byte is too little for an entry, yet each batch must still bring at least one, or the
    // reading would never advance.
    check_listing(1000, 1, whole);

    // Indexes start at 0, so whole is the first one past the end: a success with no entries and a
    // cleared pointer, not an error.
    p = (PVOID)0x1234;
    ok(NetQueryDisplayInformation(NULL, 1, whole, 1000, MAX_PREFERRED_LENGTH, &count, &p) == NERR_Success &&
           count == 0 && p == NULL,
       "a listing past the end: %lu entries\n", count);
    ok(NetQueryDisplayInformation(NULL, 2, 0, 1000, MAX_PREFERRED_LENGTH, &count, &p) == ERROR_INVALID_LEVEL,
       "level 2\n");
    ok(NetQueryDisplayInformation(NULL, 1, 0, 0, MAX_PREFERRED_LENGTH, &count, &p) == ERROR_INVALID_PARAMETER,
       "no entries asked\n");
    ok(NetQueryDisplayInformation(NULL, 1, 0, 10, MAX_PREFERRED_LENGTH, NULL, &p) == ERROR_INVALID_PARAMETER,
       "count into nothing\n");
    ok(NetQueryDisplayInformation(NULL, 1, 0, 10, MAX_PREFERRED_LENGTH, &count, NULL) == ERROR_INVALID_PARAMETER,
       "listing into nothing\n");
}

void entry_accounts(void)
{
    test_user_info_arguments();
    test_user_info_levels();
    test_display();
}
