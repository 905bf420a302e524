/* Change notifications: a change between the signal and the re-arm counts
   for the next round, and changes the filter does not name do not
   signal. */
#include <windows.h>

#include "harness.h"

// Watches a new directory under the temp path for file name changes and checks when the handle is
// signalled. The signal stays set until FindNextChangeNotification, so the order of change, wait
// and re-arm decides what each wait proves.
void entry_notify(void)
{
    char dir[MAX_PATH], path[MAX_PATH];
    HANDLE change, file;

    GetTempPathA(MAX_PATH, dir);
    lstrcatA(dir, "layer_threads_notify");
    ok(CreateDirectoryA(dir, NULL), "CreateDirectoryA %lu\n", GetLastError());

    change = FindFirstChangeNotificationA(dir, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    ok(change != INVALID_HANDLE_VALUE, "FindFirstChangeNotificationA %lu\n", GetLastError());
    lstrcpyA(path, dir);
    lstrcatA(path, "\\sub");
    ok(CreateDirectoryA(path, NULL), "CreateDirectoryA %lu\n", GetLastError());
    // A new subdirectory changes a directory name, which this filter leaves out, so the wait must
    // run its full 200 ms.
    ok(WaitForSingleObject(change, 200) == WAIT_TIMEOUT, "directory signalled a file watch\n");

    lstrcpyA(path, dir);
    lstrcatA(path, "\\a");
    file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    CloseHandle(file);
    ok(WaitForSingleObject(change, 5000) == WAIT_OBJECT_0, "file creation missed\n");
    ok(WaitForSingleObject(change, 0) == WAIT_OBJECT_0, "signal did not last until re-armed\n");

    // The delete happens while the handle is still signalled from the creation. The wait after the
    // re-arm can therefore succeed only if the change was remembered.
    ok(DeleteFileA(path), "DeleteFileA %lu\n", GetLastError());
    ok(FindNextChangeNotification(change), "FindNextChangeNotification %lu\n", GetLastError());
    ok(WaitForSingleObject(change, 5000) == WAIT_OBJECT_0, "change before the re-arm lost\n");
    ok(FindNextChangeNotification(change), "FindNextChangeNotification %lu\n", GetLastError());
    ok(WaitForSingleObject(change, 200) == WAIT_TIMEOUT, "signalled without a change\n");
    ok(FindCloseChangeNotification(change), "FindCloseChangeNotification %lu\n", GetLastError());

    lstrcpyA(path, dir);
    lstrcatA(path, "\\sub");
    RemoveDirectoryA(path);
    ok(RemoveDirectoryA(dir), "RemoveDirectoryA %lu\n", GetLastError());
}
