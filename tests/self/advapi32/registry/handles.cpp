/* Handles and the errors of the registry functions: handles that are no
   open key, keys deleted under an open handle, rights a handle lacks,
   RegQueryValueExA's buffer rules and RegEnumValue's name buffer; and the
   thread's last error, which no registry call changes, whether it
   succeeds or fails. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Runs checks against one key below HKEY_CURRENT_USER, which the entry function creates and whose
// handle it passes to most helpers. The helpers put their own subkeys and values under that key
// and compare status codes, sizes and buffer contents with fixed expectations. What they leave
// behind stays visible to later ones, so names added to the shared key can affect a later
// enumeration. One helper reopens the key through this path instead of the handle, so both must
// name the same key.
static const char top_path[] = "Software\\VorqSelf\\Handles";

// The returned handle belongs to the caller, who must close it. Starting from NULL gives callers a
// value to test when creation fails and stores nothing.
static HKEY create(HKEY parent, const char *path, REGSAM access, DWORD *disposition = NULL)
{
    HKEY key = NULL;
    DWORD res = RegCreateKeyExA(parent, path, 0, NULL, 0, access, NULL, &key, disposition);
    ok(res == 0, "RegCreateKeyExA(%s): %lu\n", path, res);
    return key;
}

/* Every function refuses a handle that is no open key. */
static void test_bad_handles(HKEY closed)
{
    // The closed handle must already have been closed by the caller, or the calls below would act
    // on a live key. HKEY_LOCAL_MACHINE is expected to be refused like the others.
    const HKEY bad[] = {NULL, (HKEY)(ULONG_PTR)0x1234, closed, HKEY_LOCAL_MACHINE};
    for (HKEY h : bad) {
        HKEY key;
        char name[16], data[16];
        DWORD count = sizeof name, size = sizeof data;
        // A braced list is evaluated from left to right, so RegCloseKey comes last and cannot be
        // what makes the earlier calls fail.
        LONG res[] = {
            RegOpenKeyExA(h, "x", 0, KEY_READ, &key),
            RegCreateKeyExA(h, "x", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
            RegSetValueExA(h, "x", 0, REG_SZ, (const BYTE *)"x", 2),
            RegQueryValueExA(h, "x", NULL, NULL, (BYTE *)data, &size),
            RegEnumValueA(h, 0, name, &count, NULL, NULL, NULL, NULL),
            RegEnumKeyA(h, 0, name, sizeof name),
            RegDeleteValueA(h, "x"),
            RegDeleteKeyA(h, "x"),
            RegCloseKey(h),
        };
        int wrong = 0;
        for (LONG r : res)
            wrong += r != ERROR_INVALID_HANDLE;
        ok(wrong == 0, "handle %p: %d calls did not refuse it\n", (void *)h, wrong);
    }
}

/* A key deleted through one handle is found deleted through another, which
   still closes. */
static void test_deleted_key(HKEY top)
{
    // The second handle has to be opened before the deletion, since afterwards the name no longer
    // leads to the key.
    HKEY first = create(top, "doomed", KEY_ALL_ACCESS), second, key;
    if (!first || RegOpenKeyExA(top, "doomed", 0, KEY_ALL_ACCESS, &second))
        return;
    // The value exists before the key goes, so the later query and delete of "v" cannot fail
    // merely because the value was never there.
    RegSetValueExA(first, "v", 0, REG_SZ, (const BYTE *)"x", 2);
    ok(RegDeleteKeyA(first, NULL) == 0, "RegDeleteKeyA of the key itself failed\n");
    char name[16], data[16];
    DWORD count = sizeof name, size = sizeof data;
    LONG res[] = {
        RegSetValueExA(second, "v", 0, REG_SZ, (const BYTE *)"y", 2),
        RegQueryValueExA(second, "v", NULL, NULL, (BYTE *)data, &size),
        RegEnumValueA(second, 0, name, &count, NULL, NULL, NULL, NULL),
        RegEnumKeyA(second, 0, name, sizeof name),
        RegDeleteValueA(second, "v"),
        RegCreateKeyExA(second, "x", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL),
        RegOpenKeyExA(second, NULL, 0, KEY_READ, &key),
        RegDeleteKeyA(second, NULL),
    };
    int wrong = 0;
    for (LONG r : res)
        wrong += r != ERROR_KEY_DELETED;
    ok(wrong == 0, "%d calls on a deleted key did not say so\n", wrong);
    ok(RegCloseKey(second) == 0 && RegCloseKey(first) == 0, "handles of a deleted key do not close\n");
}

// Deletion does not recurse: a key with a subkey is refused, so the child has to go before its
// parent.
static void test_delete_refused(HKEY top)
{
    // One call makes both levels, but the handle is that of "child". It is closed at once because
    // the deletions below go by path from the top key.
    HKEY parent = create(top, "parent\\child", KEY_ALL_ACCESS);
    RegCloseKey(parent);
    DWORD res = RegDeleteKeyA(top, "parent");
    ok(res == ERROR_ACCESS_DENIED, "deleting a key with subkeys: %lu\n", res);
    res = RegDeleteKeyA(top, "missing");
    ok(res == ERROR_FILE_NOT_FOUND, "deleting a missing key: %lu\n", res);
    res = RegDeleteKeyA(HKEY_CURRENT_USER, NULL);
    ok(res == ERROR_ACCESS_DENIED, "deleting HKEY_CURRENT_USER: %lu\n", res);
    res = RegDeleteKeyA(top, "parent\\child");
    // The parent is deleted only if the child's deletion succeeded; the number printed is the
    // child's result.
    ok(res == 0 && RegDeleteKeyA(top, "parent") == 0, "deleting a path: %lu\n", res);
}

/* A handle allows what it was opened for. */
static void test_rights(HKEY top)
{
    HKEY reader, writer, key;
    RegSetValueExA(top, "v", 0, REG_SZ, (const BYTE *)"x", 2);
    // Closing the handle leaves the key in place, ready to be opened through the reader below.
    RegCloseKey(create(top, "existing", KEY_ALL_ACCESS));
    // Each handle gets a single right. The value "v" was set through the full-access handle, so a
    // refusal below comes from the missing right and not from a missing value.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, top_path, 0, KEY_QUERY_VALUE, &reader) ||
        RegOpenKeyExA(HKEY_CURRENT_USER, top_path, 0, KEY_SET_VALUE, &writer))
        return;
    char data[16], name[16];
    DWORD size = sizeof data;
    ok(RegSetValueExA(reader, "v", 0, REG_SZ, (const BYTE *)"y", 2) == ERROR_ACCESS_DENIED, "reader sets a value\n");
    ok(RegDeleteValueA(reader, "v") == ERROR_ACCESS_DENIED, "reader deletes a value\n");
    ok(RegEnumKeyA(reader, 0, name, sizeof name) == ERROR_ACCESS_DENIED, "reader lists subkeys\n");
    ok(RegQueryValueExA(writer, "v", NULL, NULL, (BYTE *)data, &size) == ERROR_ACCESS_DENIED, "writer reads\n");
    ok(RegCreateKeyExA(reader, "new", 0, NULL, 0, KEY_READ, NULL, &key, NULL) == ERROR_ACCESS_DENIED,
       "reader makes a subkey\n");
    // The same function that was refused for "new" succeeds here, because opening a subkey that
    // exists does not need the right to create one.
    DWORD res = RegCreateKeyExA(reader, "existing", 0, NULL, 0, KEY_READ, NULL, &key, NULL);
    ok(res == 0, "reader opens an existing subkey through RegCreateKeyExA: %lu\n", res);
    if (!res)
        RegCloseKey(key);
    RegCloseKey(reader);
    RegCloseKey(writer);
}

// Sizes are in bytes and include the terminator: "foobar" is stored as 6 + 1 = 7, so 6 is one
// short and 7 fits exactly.
static void test_query_buffers(HKEY top)
{
    RegSetValueExA(top, "text", 0, REG_SZ, (const BYTE *)"foobar", 7);
    char data[16];
    DWORD size = 0, type = 0;
    DWORD res = RegQueryValueExA(top, "text", NULL, &type, NULL, &size);
    ok(res == 0 && size == 7 && type == REG_SZ, "size asked: %lu %lu %lu\n", res, size, type);
    strcpy(data, "xxxxxxxxxx");
    size = 6;
    // Cleared so that the type left by the size query cannot satisfy the next check; a short
    // buffer must still report type and full size.
    type = 0;
    res = RegQueryValueExA(top, "text", NULL, &type, (BYTE *)data, &size);
    ok(res == ERROR_MORE_DATA && size == 7 && type == REG_SZ && !strcmp(data, "xxxxxxxxxx"),
       "short buffer: %lu %lu %lu '%s'\n", res, size, type, data);
    size = 7;
    res = RegQueryValueExA(top, "text", NULL, NULL, (BYTE *)data, &size);
    ok(res == 0 && size == 7 && !strcmp(data, "foobar"), "exact buffer: %lu %lu '%s'\n", res, size, data);
    res = RegQueryValueExA(top, "text", NULL, NULL, (BYTE *)data, NULL);
    ok(res == ERROR_INVALID_PARAMETER, "buffer without size: %lu\n", res);
    size = sizeof data;
    res = RegQueryValueExA(top, "missing", NULL, NULL, (BYTE *)data, &size);
    ok(res == ERROR_FILE_NOT_FOUND, "missing value: %lu\n", res);
    /* A wide text the ANSI code page cannot show reads as '?', one byte a
       character. */
    RegSetValueExW(top, u"wide", 0, REG_SZ, (const BYTE *)u"\u03a9", 2 * sizeof(WCHAR));
    // The stored text is two wide characters, four bytes, yet the narrow read reports 2: the '?'
    // and its terminator.
    size = sizeof data;
    res = RegQueryValueExA(top, "wide", NULL, NULL, (BYTE *)data, &size);
    ok(res == 0 && size == 2 && !strcmp(data, "?"), "wide text read narrow: %lu %lu '%s'\n", res, size, data);

    /* Data the caller cannot read is refused and stores nothing. */
    char *reserved = (char *)VirtualAlloc(NULL, 0x1000, MEM_RESERVE, PAGE_NOACCESS);
    // The page is reserved but not committed, so reading it faults. The final query finds no value
    // "bad", which shows that neither form stored anything.
    ok(RegSetValueExA(top, "bad", 0, REG_BINARY, (const BYTE *)reserved, 16) == ERROR_NOACCESS &&
           RegSetValueExW(top, u"bad", 0, REG_BINARY, (const BYTE *)reserved, 16) == ERROR_NOACCESS &&
           RegQueryValueExA(top, "bad", NULL, NULL, NULL, &size) == ERROR_FILE_NOT_FOUND,
       "data from a reserved page\n");
    VirtualFree(reserved, 0, MEM_RELEASE);

    char name[4];
    RegCloseKey(create(top, "long name", KEY_ALL_ACCESS));
    // Index 0 may be "existing", left by the rights test, or "long name"; both exceed the three
    // characters that fit beside a terminator. A shorter subkey name left in the top key could
    // break this check.
    res = RegEnumKeyA(top, 0, name, sizeof name);
    ok(res == ERROR_MORE_DATA, "RegEnumKeyA into a short buffer: %lu\n", res);
}

/* A name's count must leave room for its terminator: a count of the
   name's length, or less, gets ERROR_MORE_DATA and writes neither the
   buffer nor the count; one more writes the name and its terminator and
   nothing past them.  The buffers are filled with guard bytes. */
static void test_enum_name_buffers(HKEY top)
{
    // A key of its own holds a single value, so index 0 can only be "exact".
    HKEY key = create(top, "enum names", KEY_ALL_ACCESS);
    if (!key)
        return;
    static const char name[] = "exact";
    const DWORD len = sizeof name - 1;
    RegSetValueExA(key, name, 0, REG_SZ, (const BYTE *)"d", 2);
    static const struct {
        int extra; /* the count given, over the name's length */
        DWORD expect;
    } cases[] = {{-1, ERROR_MORE_DATA}, {0, ERROR_MORE_DATA}, {1, 0}};
    for (const auto &c : cases) {
        // For "exact" the length is 5, so the counts given are 4, 5 and 6. The -1 wraps in
        // unsigned arithmetic and still yields 4.
        const DWORD given = len + c.extra;
        /* Characters written: none, or the name and its terminator. */
        const DWORD written = c.expect ? 0 : len + 1;
        char narrow[16];
        memset(narrow, 'G', sizeof narrow);
        DWORD count = given;
        DWORD res = RegEnumValueA(key, 0, narrow, &count, NULL, NULL, NULL, NULL);
        bool kept = true;
        // After a refusal this covers the whole buffer; after success it starts at index 6, just
        // past the terminator.
        for (DWORD i = written; i < sizeof narrow; i++)
            kept = kept && narrow[i] == 'G';
        bool name_ok = !written || !memcmp(narrow, name, sizeof name);
        // On success the count comes back as 5, without the terminator, although 6 had to be
        // offered.
        ok(res == c.expect && count == (c.expect ? given : len) && kept && name_ok,
           "RegEnumValueA, count %lu: %lu, count %lu, guard %s, name %s\n", given, res, count, kept ? "kept" : "overrun",
           name_ok ? "right" : "wrong");

        WCHAR wide[16];
        for (WCHAR &w : wide)
            w = u'G';
        // Must be set again: after a successful narrow call the count is 5, which would make the
        // wide call fail.
        count = given;
        res = RegEnumValueW(key, 0, wide, &count, NULL, NULL, NULL, NULL);
        kept = true;
        for (DWORD i = written; i < sizeof wide / sizeof wide[0]; i++)
            kept = kept && wide[i] == u'G';
        // The comparison is in bytes, 12 for six wide characters, while the count passed to
        // RegEnumValueW is in characters.
        name_ok = !written || !memcmp(wide, u"exact", sizeof u"exact");
        ok(res == c.expect && count == (c.expect ? given : len) && kept && name_ok,
           "RegEnumValueW, count %lu: %lu, count %lu, guard %s, name %s\n", given, res, count, kept ? "kept" : "overrun",
           name_ok ? "right" : "wrong");
    }
    RegCloseKey(key);
}

void entry_handles(void)
{
    DWORD disposition = 0;
    HKEY top = create(HKEY_CURRENT_USER, top_path, KEY_ALL_ACCESS, &disposition);
    if (!top)
        return;
    // Holds only if the key did not exist before this run.
    ok(disposition == REG_CREATED_NEW_KEY, "disposition %lu\n", disposition);
    HKEY again = create(HKEY_CURRENT_USER, top_path, KEY_ALL_ACCESS, &disposition);
    ok(disposition == REG_OPENED_EXISTING_KEY, "disposition %lu\n", disposition);
    HKEY same;
    // No separate close for this handle, since it is the same one as the handle closed next.
    ok(!RegOpenKeyA(again, NULL, &same) && same == again, "RegOpenKeyA without a subkey gave another handle\n");
    RegCloseKey(again);

    /* Everything below runs with a marker in the last error: successes and
       failures alike leave it. */
    SetLastError(0xdeadbeef);
    // The handle was closed above and serves here only as a stale value.
    test_bad_handles(again);
    test_deleted_key(top);
    test_delete_refused(top);
    test_rights(top);
    test_query_buffers(top);
    test_enum_name_buffers(top);
    ok(GetLastError() == 0xdeadbeef, "the last error became %lu\n", GetLastError());
    RegCloseKey(top);
}
