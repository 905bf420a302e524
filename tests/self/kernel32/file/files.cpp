/* Disk files: sharing against deletes and moves, read-only and hidden
   files, locks between two opens, moves that must not replace, searches,
   mapped views, the null device, names that are not valid UTF-16, what
   each disposition does, and seeks before the start. */
#include <string.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <chrono>
#include <thread>

#include "harness.h"

// Runs Win32 file calls on small files, mostly in the current directory, and checks the result,
// the last error and what the file holds afterwards. Tests make their files with put, which
// replaces what is there and closes its unshared handle before returning, and read them back with
// get. They run one after another from the entry at the end and remove what they made, so none
// depends on another's files. Only the lock test starts a second thread.
static void put(const char *name, const char *text, DWORD attributes = 0)
{
    HANDLE h = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, attributes, NULL);
    DWORD n;
    ok(h != INVALID_HANDLE_VALUE && WriteFile(h, text, strlen(text), &n, NULL), "cannot write %s\n", name);
    CloseHandle(h);
}

/* The file's contents, or "?" when it cannot be read. */
static const char *get(const char *name)
{
    // One buffer serves every call, so a result holds only until the next get. Two calls in one
    // condition work because each strcmp is done before the next call begins.
    static char buf[256];
    DWORD n = 0;
    HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                           OPEN_EXISTING, 0, NULL);
    // One byte is kept back for the terminator, so at most 255 bytes of a longer file come back.
    if (h == INVALID_HANDLE_VALUE || !ReadFile(h, buf, sizeof buf - 1, &n, NULL))
        strcpy(buf, "?");
    else
        buf[n] = 0;
    CloseHandle(h);
    return buf;
}

static void test_delete_sharing(void)
{
    put("shared.txt", "data");
    // This open shares reading only. Deleting and moving both need delete access to the file, so
    // both must be refused while it lasts.
    HANDLE h = CreateFileA("shared.txt", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    SetLastError(0);
    ok(!DeleteFileA("shared.txt") && GetLastError() == ERROR_SHARING_VIOLATION, "delete of an open file: %ld\n",
       GetLastError());
    SetLastError(0);
    ok(!MoveFileA("shared.txt", "moved.txt") && GetLastError() == ERROR_SHARING_VIOLATION,
       "move of an open file: %ld\n", GetLastError());
    /* Opens that touch no data take no part. */
    HANDLE a = CreateFileA("shared.txt", 0, 0, NULL, OPEN_EXISTING, 0, NULL);
    ok(a != INVALID_HANDLE_VALUE, "open without access\n");
    CloseHandle(a);
    CloseHandle(h);
    ok(!strcmp(get("shared.txt"), "data"), "the refusals changed the file\n");

    // With deletion shared, DeleteFileA succeeds although h is open. The name is looked up only
    // after h is closed, because a deleted file may stay until its last handle goes.
    h = CreateFileA("shared.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
    ok(DeleteFileA("shared.txt"), "delete while shared for deletion: %ld\n", GetLastError());
    CloseHandle(h);
    ok(GetFileAttributesA("shared.txt") == INVALID_FILE_ATTRIBUTES, "the file outlived its delete\n");
}

static void test_attributes(void)
{
    // The read-only attribute binds later opens, not the handle that creates the file, so put can
    // still write the text.
    put("ro.txt", "keep", FILE_ATTRIBUTE_READONLY);
    // The archive bit was not asked for; creating a file adds it.
    ok(GetFileAttributesA("ro.txt") == (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE), "attributes %lx\n",
       GetFileAttributesA("ro.txt"));
    /* Refused whoever runs the program. */
    static const struct {
        DWORD access, creation;
    } refused[] = {
        {GENERIC_WRITE, OPEN_EXISTING},
        {GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS},
        {GENERIC_READ, CREATE_ALWAYS},
        {GENERIC_WRITE, TRUNCATE_EXISTING},
        {DELETE, OPEN_EXISTING},
    };
    // Every row would write to, replace or delete the file. The CREATE_ALWAYS row asks only for
    // GENERIC_READ and is refused all the same, since replacing the file destroys its contents.
    for (const auto &r : refused) {
        SetLastError(0);
        HANDLE h = CreateFileA("ro.txt", r.access, 0, NULL, r.creation, 0, NULL);
        ok(h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED, "read-only file opened %lx/%lu\n",
           r.access, r.creation);
        CloseHandle(h);
    }
    ok(!strcmp(get("ro.txt"), "keep"), "a read-only file changed\n");
    ok(SetFileAttributesA("ro.txt", FILE_ATTRIBUTE_NORMAL), "SetFileAttributes\n");
    // FILE_ATTRIBUTE_NORMAL stands for no other attribute, so the archive bit has to be gone as
    // well as the read-only one.
    ok(GetFileAttributesA("ro.txt") == FILE_ATTRIBUTE_NORMAL, "normal reads back as %lx\n",
       GetFileAttributesA("ro.txt"));
    // This works only because the read-only attribute was cleared above; DeleteFileA refuses a
    // read-only file.
    ok(DeleteFileA("ro.txt"), "DeleteFile\n");

    /* A hidden file is replaced only by a hidden one. */
    put("hidden.txt", "x", FILE_ATTRIBUTE_HIDDEN);
    ok(GetFileAttributesA("hidden.txt") == (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE), "hidden: %lx\n",
       GetFileAttributesA("hidden.txt"));
    SetLastError(0);
    HANDLE h = CreateFileA("hidden.txt", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok(h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED, "hidden file replaced\n");
    h = CreateFileA("hidden.txt", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, NULL);
    // Replacing an existing file succeeds and still leaves ERROR_ALREADY_EXISTS, so a valid handle
    // and a nonzero last error belong together here.
    ok(h != INVALID_HANDLE_VALUE && GetLastError() == ERROR_ALREADY_EXISTS, "hidden file not replaced\n");
    CloseHandle(h);
    ok(GetFileAttributesA(".") == FILE_ATTRIBUTE_DIRECTORY, "directory: %lx\n", GetFileAttributesA("."));
    DeleteFileA("hidden.txt");
}

static void test_locks(void)
{
    put("locks.txt", "0123456789");
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // Locks belong to the open, not to the process or thread, so two opens in one program can
    // conflict. Each must share reading and writing, or the second open would fail.
    HANDLE h1 = CreateFileA("locks.txt", GENERIC_READ | GENERIC_WRITE, share, NULL, OPEN_EXISTING, 0, NULL);
    HANDLE h2 = CreateFileA("locks.txt", GENERIC_READ | GENERIC_WRITE, share, NULL, OPEN_EXISTING, 0, NULL);
    ok(LockFile(h1, 0, 0, 10, 0), "LockFile\n");
    SetLastError(0);
    ok(!LockFile(h2, 5, 0, 1, 0) && GetLastError() == ERROR_LOCK_VIOLATION, "second open locked a locked byte\n");
    SetLastError(0);
    // The range is exactly the one h1 locked, so only the handle differs and the refusal must come
    // from ownership.
    ok(!UnlockFile(h2, 0, 0, 10, 0) && GetLastError() == ERROR_NOT_LOCKED, "another open's lock released\n");
    SetLastError(0);
    // The two halves make a length of 2^64 - 1. Starting at byte 2, the range would end at 2^64 +
    // 1, beyond what an offset can hold.
    ok(!LockFile(h1, 2, 0, 0xffffffff, 0xffffffff) && GetLastError() == ERROR_INVALID_LOCK_RANGE,
       "a range past 2^64: %ld\n", GetLastError());

    /* A waiting lock is granted when the holder lets go. */
    std::atomic<int> granted{0};
    // Bytes 2 and 3 lie inside the ten that h1 holds. Without LOCKFILE_FAIL_IMMEDIATELY the call
    // blocks, so granted stays 0 until it returns, then becomes 1 for success or -1 for failure.
    std::thread waiter([&] {
        OVERLAPPED ov = {};
        ov.Offset = 2;
        granted = LockFileEx(h2, LOCKFILE_EXCLUSIVE_LOCK, 0, 2, 0, &ov) ? 1 : -1;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ok(granted == 0, "a conflicting lock did not wait\n");
    ok(UnlockFile(h1, 0, 0, 10, 0), "UnlockFile\n");
    // The join has to come after the unlock above, or it would wait for a thread that is itself
    // waiting for h1's lock.
    waiter.join();
    ok(granted == 1, "the waiting lock was not granted\n");

    /* Closing an open drops its locks. */
    CloseHandle(h2);
    // The same two bytes the waiter locked through h2, so success shows that closing h2 released
    // them.
    ok(LockFile(h1, 2, 0, 2, 0), "a closed open's lock is still held\n");
    CloseHandle(h1);
    DeleteFileA("locks.txt");
}

static void test_moves(void)
{
    put("one.txt", "one");
    put("two.txt", "two");
    SetLastError(0);
    ok(!MoveFileA("one.txt", "two.txt") && GetLastError() == ERROR_ALREADY_EXISTS, "move onto a file\n");
    ok(!strcmp(get("one.txt"), "one") && !strcmp(get("two.txt"), "two"), "a refused move changed the files\n");
    SetLastError(0);
    ok(!MoveFileA("none.txt", "three.txt") && GetLastError() == ERROR_FILE_NOT_FOUND, "move of nothing\n");

    /* A new spelling of the same name. */
    ok(MoveFileA("one.txt", "ONE.Txt"), "case rename: %ld\n", GetLastError());
    WIN32_FIND_DATAA fd;
    // The search uses the old spelling and finds the file without regard to case, while cFileName
    // gives the spelling stored on disk.
    HANDLE f = FindFirstFileA("one.txt", &fd);
    ok(f != INVALID_HANDLE_VALUE && !strcmp(fd.cFileName, "ONE.Txt"), "renamed to %s\n", fd.cFileName);
    FindClose(f);

    ok(CreateDirectoryA("dir1", NULL) && MoveFileA("dir1", "dir2"), "directory move\n");
    ok(GetFileAttributesA("dir2") == FILE_ATTRIBUTE_DIRECTORY, "moved directory\n");

    /* Copies keep the contents and the read-only attribute, and do not
       replace a read-only file. */
    SetFileAttributesA("two.txt", FILE_ATTRIBUTE_READONLY);
    // TRUE forbids replacing a file, which does no harm here because copy.txt does not exist yet.
    ok(CopyFileA("two.txt", "copy.txt", TRUE), "CopyFile: %ld\n", GetLastError());
    ok(!strcmp(get("copy.txt"), "two") && (GetFileAttributesA("copy.txt") & FILE_ATTRIBUTE_READONLY),
       "copy lost data or attributes\n");
    SetLastError(0);
    // FALSE allows replacing, so the refusal can come only from the read-only attribute that
    // copy.txt took over from two.txt.
    ok(!CopyFileA("ONE.Txt", "copy.txt", FALSE) && GetLastError() == ERROR_ACCESS_DENIED,
       "copy replaced a read-only file: %ld\n", GetLastError());
    ok(!strcmp(get("copy.txt"), "two"), "refused copy changed the file\n");

    // Both files are still read-only, and the deletes below would fail without this.
    SetFileAttributesA("two.txt", 0);
    SetFileAttributesA("copy.txt", 0);
    DeleteFileA("ONE.Txt");
    DeleteFileA("two.txt");
    DeleteFileA("copy.txt");
    RemoveDirectoryA("dir2");
}

static int count_matches(const char *pattern, DWORD *error)
{
    WIN32_FIND_DATAA fd;
    int n = 0;
    SetLastError(0);
    // The last error is stored straight after this call, before FindNextFileA ends the listing and
    // sets a code of its own.
    HANDLE h = FindFirstFileA(pattern, &fd);
    *error = GetLastError();
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    // FindFirstFileA has already delivered the first match, so it is counted before the next one
    // is asked for.
    do
        n++;
    while (FindNextFileA(h, &fd));
    FindClose(h);
    return n;
}

static void test_find(void)
{
    CreateDirectoryA("find", NULL);
    put("find\\a.txt", "");
    put("find\\b.dat", "");
    put("find\\noext", "");
    CreateDirectoryA("find\\sub", NULL);
    // The six are ".", "..", a.txt, b.dat, noext and sub. "*.*" gives six too, as it also takes
    // names without a dot, and "?.DAT" finds b.dat because case does not matter. A missing
    // directory gives a different error from a pattern without matches.
    static const struct {
        const char *pattern;
        int count;
        DWORD error;
    } cases[] = {
        {"find\\*", 6, 0}, /* with "." and ".." */
        {"find\\*.*", 6, 0},
        {"find\\*.txt", 1, 0},
        {"find\\?.DAT", 1, 0},
        {"find\\NOEXT", 1, 0},
        {"find\\x*", 0, ERROR_FILE_NOT_FOUND},
        {"find\\", 0, ERROR_FILE_NOT_FOUND},
        {"nodir\\*", 0, ERROR_PATH_NOT_FOUND},
    };
    for (const auto &c : cases) {
        DWORD error;
        int n = count_matches(c.pattern, &error);
        // The last error is compared only for rows that expect no match; after a successful search
        // it is merely printed.
        ok(n == c.count && (c.count || error == c.error), "%s: %d matches, error %ld\n", c.pattern, n, error);
    }
    DeleteFileA("find\\a.txt");
    DeleteFileA("find\\b.dat");
    DeleteFileA("find\\noext");
    RemoveDirectoryA("find\\sub");
    RemoveDirectoryA("find");
}

static void test_mapping(void)
{
    put("map.txt", "hello");
    HANDLE f = CreateFileA("map.txt", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    // A size of zero takes the file's current size, five bytes here.
    HANDLE m = CreateFileMappingA(f, NULL, PAGE_READWRITE, 0, 0, NULL);
    char *view = (char *)MapViewOfFile(m, FILE_MAP_WRITE, 0, 0, 0);
    // Views start on a multiple of 64 KB, so the low 16 bits of the address must be zero.
    ok(view && ((ULONG_PTR)view & 0xffff) == 0 && !memcmp(view, "hello", 5), "view %p\n", view);
    if (view)
        view[0] = 'J';
    ok(UnmapViewOfFile(view), "UnmapViewOfFile\n");
    SetLastError(0);
    ok(!UnmapViewOfFile(view) && GetLastError() == ERROR_INVALID_ADDRESS, "second unmap\n");
    SetLastError(0);
    // 0x1000 is a whole page but not a multiple of the 64 KB granularity, which view offsets must
    // keep to.
    ok(!MapViewOfFile(m, FILE_MAP_READ, 0, 0x1000, 0) && GetLastError() == ERROR_MAPPED_ALIGNMENT,
       "view at an unaligned offset\n");
    CloseHandle(m);

    /* A mapping larger than the file grows it. */
    m = CreateFileMappingA(f, NULL, PAGE_READWRITE, 0, 0x2000, NULL);
    ok(m && GetFileSize(f, NULL) == 0x2000, "file of %lu bytes\n", GetFileSize(f, NULL));
    CloseHandle(m);
    CloseHandle(f);
    // The file is now 0x2000 bytes long, so only its first five are compared. They show that the
    // write through the view reached the file and that growing it kept them.
    ok(!memcmp(get("map.txt"), "Jello", 5), "the view's write was lost\n");

    f = CreateFileA("map.txt", GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    SetLastError(0);
    // The mapping asks for write access that the file handle was not opened with.
    ok(!CreateFileMappingA(f, NULL, PAGE_READWRITE, 0, 0, NULL) && GetLastError() == ERROR_ACCESS_DENIED,
       "writable mapping of a read-only handle\n");
    CloseHandle(f);
    DeleteFileA("map.txt");

    /* Two handles of one named memory mapping see the same bytes. */
    HANDLE a = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 0x1000, "self-map");
    HANDLE b = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 0x1000, "SELF-MAP");
    ok(a && b && GetLastError() == ERROR_ALREADY_EXISTS, "named mapping\n");
    char *va = (char *)MapViewOfFile(a, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    char *vb = (char *)MapViewOfFile(b, FILE_MAP_READ, 0, 0, 0);
    ok(va && vb, "views of a memory mapping\n");
    // The text is written through one view and read through the other, which is mapped for reading
    // only.
    if (va && vb) {
        strcpy(va, "shared");
        ok(!strcmp(vb, "shared"), "views do not share\n");
    }
    UnmapViewOfFile(va);
    UnmapViewOfFile(vb);
    CloseHandle(a);
    CloseHandle(b);
}

static void test_nul(void)
{
    // The device is recognised as a bare name, with an extension, behind a directory and in the
    // device namespace.
    static const char *names[] = {"nul", "NUL.txt", "C:\\work\\nul", "\\\\.\\nul"};
    for (const char *name : names) {
        HANDLE h = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
        DWORD n = 1;
        char c;
        ok(h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_CHAR, "%s is no device\n", name);
        // The order matters: the write must report its one byte, and the read after it must
        // succeed with a count of 0, which is how end of file looks.
        ok(WriteFile(h, "x", 1, &n, NULL) && n == 1 && ReadFile(h, &c, 1, &n, NULL) && n == 0,
           "%s does not swallow and stay empty\n", name);
        CloseHandle(h);
    }
    ok(GetFileAttributesA("nul.txt") == INVALID_FILE_ATTRIBUTES, "the device became a file\n");
}

/* Lone surrogates are names of their own: each is its own file, and a
   listing gives every name back as it was made. */
static void test_unpaired_surrogates(void)
{
    // U+FFFD is in the list because a lossy conversion turns lone surrogates into it. Such names
    // would then collide, and CREATE_NEW would fail on the second. The fourth name is a valid
    // pair, the fifth the same two units reversed.
    static const WCHAR *const names[] = {u"\xd800", u"\xdc00", u"\xfffd", u"\xd800\xdc00", u"\xdc00\xd800", u"a\xdbff"};
    const int count = sizeof names / sizeof names[0];
    ok(CreateDirectoryA("wide", NULL), "cannot create wide\n");
    for (int i = 0; i < count; i++) {
        std::u16string path = std::u16string(u"wide\\") + names[i];
        HANDLE h = CreateFileW((LPCWSTR)path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
        DWORD n;
        char mark = (char)('0' + i);
        ok(h != INVALID_HANDLE_VALUE && WriteFile(h, &mark, 1, &n, NULL), "name %d: error %lu\n", i, GetLastError());
        CloseHandle(h);
    }
    // Reading starts only once all files exist. Each holds the digit of its index, '0' to '5', so
    // a wrong digit tells which other name was opened.
    for (int i = 0; i < count; i++) {
        std::u16string path = std::u16string(u"wide\\") + names[i];
        HANDLE h = CreateFileW((LPCWSTR)path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
        char mark = 0;
        DWORD n = 0;
        ReadFile(h, &mark, 1, &n, NULL);
        CloseHandle(h);
        ok(n == 1 && mark == '0' + i, "name %d opened the file of name %c\n", i, mark);
    }
    WIN32_FIND_DATAW fd;
    int seen = 0, dots = 0;
    HANDLE h = FindFirstFileW(u"wide\\*", &fd);
    do {
        bool known = false;
        for (int i = 0; i < count; i++)
            known = known || std::u16string(fd.cFileName) == names[i];
        // None of the names made here starts with a dot, so this counts just "." and "..".
        dots += fd.cFileName[0] == '.';
        seen += known;
    } while (h != INVALID_HANDLE_VALUE && FindNextFileW(h, &fd));
    FindClose(h);
    ok(seen == count && dots == 2, "the listing gave back %d of %d names\n", seen, count);
    for (int i = 0; i < count; i++) {
        std::u16string path = std::u16string(u"wide\\") + names[i];
        ok(DeleteFileW((LPCWSTR)path.c_str()), "cannot delete name %d\n", i);
    }
    // Removing a directory succeeds only when it is empty, so this also proves that every file was
    // really deleted.
    ok(RemoveDirectoryA("wide"), "a name was left behind\n");
}

/* What each disposition does with a file that is there and one that is
   not, and the last error it leaves on success. */
static void test_dispositions(void)
{
    static const struct {
        DWORD creation, access;
        bool exists;
        DWORD error;        /* the last error, on success too */
        const char *after;  /* the file's contents after, or "?" for none */
    } cases[] = {
        {CREATE_NEW, GENERIC_WRITE, true, ERROR_FILE_EXISTS, "old"},
        {CREATE_NEW, GENERIC_WRITE, false, 0, ""},
        {CREATE_ALWAYS, GENERIC_WRITE, true, ERROR_ALREADY_EXISTS, ""},
        {CREATE_ALWAYS, GENERIC_WRITE, false, 0, ""},
        {OPEN_ALWAYS, GENERIC_READ, true, ERROR_ALREADY_EXISTS, "old"},
        {OPEN_ALWAYS, GENERIC_READ, false, 0, ""},
        {OPEN_EXISTING, GENERIC_READ, false, ERROR_FILE_NOT_FOUND, "?"},
        {TRUNCATE_EXISTING, GENERIC_WRITE, true, 0, ""},
        {TRUNCATE_EXISTING, GENERIC_READ, true, ERROR_INVALID_PARAMETER, "old"},
        {TRUNCATE_EXISTING, GENERIC_WRITE, false, ERROR_FILE_NOT_FOUND, "?"},
    };
    for (const auto &c : cases) {
        DeleteFileA("disposition.txt");
        if (c.exists)
            put("disposition.txt", "old");
        // The rows that expect 0 show that success clears the last error, which a starting value
        // of 0 could not tell from leaving it alone.
        SetLastError(0xdeadbeef);
        HANDLE h = CreateFileA("disposition.txt", c.access, 0, NULL, c.creation, 0, NULL);
        DWORD error = GetLastError();
        // ERROR_ALREADY_EXISTS accompanies a successful open. So CREATE_ALWAYS on an existing file
        // expects a handle, while CREATE_NEW with ERROR_FILE_EXISTS expects none.
        bool fails = c.error && c.error != ERROR_ALREADY_EXISTS;
        ok((h == INVALID_HANDLE_VALUE) == fails && error == c.error, "disposition %lu, %s: handle %p, error %lu\n",
           c.creation, c.exists ? "existing" : "new", h, error);
        // The handle shares nothing, so it must be closed before get can open the file.
        CloseHandle(h);
        ok(!strcmp(get("disposition.txt"), c.after), "disposition %lu, %s: contents '%s'\n", c.creation,
           c.exists ? "existing" : "new", get("disposition.txt"));
    }
    DeleteFileA("disposition.txt");
}

/* A seek before the start of the file fails and leaves the pointer. */
static void test_negative_seek(void)
{
    put("seek.txt", "0123456789");
    HANDLE h = CreateFileA("seek.txt", GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    static const struct {
        LONG distance;
        DWORD method;
    } cases[] = {{-1, FILE_BEGIN}, {-6, FILE_CURRENT}, {-11, FILE_END}, {(LONG)0x80000000, FILE_CURRENT}};
    // From position 5 in a file of 10 bytes, the first three rows all aim at -1: 0 - 1, 5 - 6 and
    // 10 - 11. The last is the lowest 32-bit distance, -2^31.
    for (const auto &c : cases) {
        // Starting at 5 rather than 0 makes a pointer wrongly moved to the start visible in the
        // check below.
        SetFilePointer(h, 5, NULL, FILE_BEGIN);
        SetLastError(0);
        DWORD r = SetFilePointer(h, c.distance, NULL, c.method);
        ok(r == INVALID_SET_FILE_POINTER && GetLastError() == ERROR_NEGATIVE_SEEK, "seek %ld from %lu: %lu, error %lu\n",
           c.distance, c.method, r, GetLastError());
        ok(SetFilePointer(h, 0, NULL, FILE_CURRENT) == 5, "seek %ld from %lu moved the pointer\n", c.distance,
           c.method);
    }
    /* To the start itself is no error. */
    ok(SetFilePointer(h, -10, NULL, FILE_END) == 0, "seek to the start\n");
    CloseHandle(h);
    DeleteFileA("seek.txt");
}

void entry_files(void)
{
    test_dispositions();
    test_negative_seek();
    test_delete_sharing();
    test_attributes();
    test_locks();
    test_moves();
    test_find();
    test_mapping();
    test_nul();
    test_unpaired_surrogates();
}
