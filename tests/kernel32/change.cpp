/* Directory change notifications: bad arguments, then one watch per kind of
   change, each waited for by a worker thread while the main thread makes
   the change. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Each watch runs in the same three steps: start_watch opens a notification handle and gives it to
// a new thread, the main thread makes one change on disk, and finish_watch joins the thread and
// reads its exit code as the verdict. The worker owns the notification handle and closes it. The
// steps of the test build on each other, since each leaves the files and directories under the
// names that the next one expects, and the last ones empty and remove the working directory.
static DWORD WINAPI watch_thread_proc(LPVOID arg)
{
    HANDLE change = (HANDLE)arg;
    DWORD r, code;

    r = WaitForSingleObject(change, 100);
    // Re-arming the watch succeeds only on a live handle, so its non-zero result doubles as the
    // exit code for "change seen". A wait that runs out after 100 ms gives 0 instead.
    code = r == WAIT_OBJECT_0 ? FindNextChangeNotification(change) : 0;
    // Runs after a timeout as well, so the handle is released on both paths.
    ok(FindCloseChangeNotification(change) != 0, "FindCloseChangeNotification error: %ld\n", GetLastError());
    ExitThread(code);
}

static HANDLE start_watch(const char *path, BOOL subtree, DWORD filter)
{
    HANDLE change, thread;
    DWORD id;

    // The watch is opened here, before the thread exists and before the caller makes its change. A
    // change made while the worker has yet to start waiting therefore still signals the handle.
    change = FindFirstChangeNotificationA(path, subtree, filter);
    ok(change != INVALID_HANDLE_VALUE, "FindFirstChangeNotification error: %ld\n", GetLastError());
    thread = CreateThread(NULL, 0, watch_thread_proc, change, 0, &id);
    ok(thread != NULL, "CreateThread error: %ld\n", GetLastError());
    return thread;
}

/* The worker's verdict: non-zero when the notification came. */
static DWORD finish_watch(HANDLE thread)
{
    // Starting from 0 makes a failed GetExitCodeThread count as a missed notification.
    DWORD r, code = 0;

    // The worker gives up after 100 ms, so five seconds is ample. A thread still running would
    // report STILL_ACTIVE, which is non-zero, so it is the check on this wait that tells that case
    // from a real notification.
    r = WaitForSingleObject(thread, 5000);
    ok(r == WAIT_OBJECT_0, "WaitForSingleObject status %ld error %ld\n", r, GetLastError());
    ok(GetExitCodeThread(thread, &code) != 0, "Could not retrieve thread exit code\n");
    return code;
}

static void test_FindFirstChangeNotificationA(void)
{
    char workdir[MAX_PATH], dirname1[MAX_PATH], dirname2[MAX_PATH];
    char filename1[MAX_PATH], filename2[MAX_PATH];
    char buffer[2048];
    HANDLE change, file, thread;
    DWORD attributes, count;
    BOOL ret;

    memset(buffer, 0, sizeof(buffer));

    change = FindFirstChangeNotificationA("not-a-file", FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ok(change == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND,
       "FindFirstChangeNotification error: %ld\n", GetLastError());
    // A null handle is refused by both the re-arming and the closing call, with the same error.
    ok(FindNextChangeNotification(NULL) == 0 && GetLastError() == ERROR_INVALID_HANDLE,
       "FindNextChangeNotification error: %ld\n", GetLastError());
    ok(FindCloseChangeNotification(NULL) == 0 && GetLastError() == ERROR_INVALID_HANDLE,
       "FindCloseChangeNotification error: %ld\n", GetLastError());

    ret = GetTempPathA(MAX_PATH, workdir);
    ok(ret != 0, "GetTempPathA error: %ld\n", GetLastError());
    // GetTempPathA returns a path that ends in a backslash, so the name can be appended directly.
    lstrcatA(workdir, "testFileChangeNotification");
    ret = CreateDirectoryA(workdir, NULL);
    ok(ret != 0, "CreateDirectoryA error: %ld\n", GetLastError());

    // With 0 as the unique number, the call picks a free name and also creates the file, which
    // CREATE_ALWAYS below then opens and truncates.
    ret = GetTempFileNameA(workdir, "FCN", 0, filename1);
    ok(ret != 0, "GetTempFileNameA error: %ld\n", GetLastError());
    file = CreateFileA(filename1, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok(file != INVALID_HANDLE_VALUE, "CreateFileA error: %ld\n", GetLastError());
    // The file was opened with no sharing, so it could not be renamed later while this handle
    // stayed open.
    ret = CloseHandle(file);
    ok(ret != 0, "CloseHandle error: %ld\n", GetLastError());

    /* A file is no directory to watch. */
    change = FindFirstChangeNotificationA(filename1, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ok(change == INVALID_HANDLE_VALUE && (GetLastError() == ERROR_DIRECTORY || GetLastError() == ERROR_FILE_NOT_FOUND),
       "FindFirstChangeNotification error: %ld\n", GetLastError());

    // All names grow from the one temporary path and so stay inside workdir: for a file X.tmp they
    // are X.tmpdir, X.tmpdirnew and X.tmpnew.
    lstrcpyA(dirname1, filename1);
    lstrcatA(dirname1, "dir");
    lstrcpyA(dirname2, dirname1);
    lstrcatA(dirname2, "new");
    lstrcpyA(filename2, filename1);
    lstrcatA(filename2, "new");

    ret = CreateDirectoryA(dirname1, NULL);
    ok(ret != 0, "CreateDirectoryA error: %ld\n", GetLastError());

    /* The watched directory itself goes: what the watch says is not fixed. */
    thread = start_watch(dirname1, FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    ret = RemoveDirectoryA(dirname1);
    ok(ret != 0, "RemoveDirectoryA error: %ld\n", GetLastError());
    // The verdict is dropped, but the join still matters: the worker has closed its handle on the
    // directory before the same name is created again.
    finish_watch(thread);
    ok(TRUE, "You'll never read this\n");

    // From here on the parent directory is watched, and dirname1 is free to be created again.
    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    ret = CreateDirectoryA(dirname1, NULL);
    ok(ret != 0, "CreateDirectoryA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    // A rename inside the watched directory counts as a change of directory names.
    ret = MoveFileA(dirname1, dirname2);
    ok(ret != 0, "MoveFileA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    ret = RemoveDirectoryA(dirname2);
    ok(ret != 0, "RemoveDirectoryA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    // Renames the file that was closed above; filename2 is the name the remaining steps use.
    ret = MoveFileA(filename1, filename2);
    ok(ret != 0, "MoveFileA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ret = DeleteFileA(filename2);
    ok(ret != 0, "DeleteFileA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    // Creates the name that was just deleted, so this is a new file and not a truncation.
    file = CreateFileA(filename2, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok(file != INVALID_HANDLE_VALUE, "CreateFileA error: %ld\n", GetLastError());
    ret = CloseHandle(file);
    ok(ret != 0, "CloseHandle error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    attributes = GetFileAttributesA(filename2);
    ok(attributes != INVALID_FILE_ATTRIBUTES, "GetFileAttributesA error: %ld\n", GetLastError());

    /* The file is not read-only, so this sets what it has. */
    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_ATTRIBUTES);
    // The mask keeps only the read-only bit, so a file without that bit is given 0.
    ret = SetFileAttributesA(filename2, attributes & FILE_ATTRIBUTE_READONLY);
    ok(ret != 0, "SetFileAttributesA error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_LAST_WRITE);
    // Truncates the file and then writes 2048 zero bytes.
    file = CreateFileA(filename2, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok(file != INVALID_HANDLE_VALUE, "CreateFileA error: %ld\n", GetLastError());
    ret = WriteFile(file, buffer, sizeof(buffer), &count, NULL);
    ok(ret != 0 && count == sizeof(buffer), "WriteFile error: %ld\n", GetLastError());
    ret = CloseHandle(file);
    ok(ret != 0, "CloseHandle error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    thread = start_watch(workdir, FALSE, FILE_NOTIFY_CHANGE_SIZE);
    file = CreateFileA(filename2, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok(file != INVALID_HANDLE_VALUE, "CreateFileA error: %ld\n", GetLastError());
    // Half the buffer takes the file from 2048 to 1024 bytes, so its final size differs from the
    // one it had when the watch began.
    ret = WriteFile(file, buffer, sizeof(buffer) / 2, &count, NULL);
    ok(ret != 0 && count == sizeof(buffer) / 2, "WriteFileA error: %ld\n", GetLastError());
    ret = CloseHandle(file);
    ok(ret != 0, "CloseHandle error: %ld\n", GetLastError());
    ok(finish_watch(thread) != 0, "Missed notification\n");

    // RemoveDirectoryA needs an empty directory, and this is the last entry left in it.
    ret = DeleteFileA(filename2);
    ok(ret != 0, "DeleteFileA error: %ld\n", GetLastError());
    ret = RemoveDirectoryA(workdir);
    ok(ret != 0, "RemoveDirectoryA error: %ld\n", GetLastError());
}

void entry_change(void) { test_FindFirstChangeNotificationA(); }
