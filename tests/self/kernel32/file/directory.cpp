/* Creating and removing directories: the names refused, and the machine's
   root as the top of every path. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Creates and removes directories under the Windows temp directory and at the drive's root,
// checking each result together with the last error. Two tables hold the refused calls, one for
// creation and one for removal. Between them a directory is made with a file inside, which the
// removal table relies on and the steps after it take down again.
void entry_directory(void)
{
    char cwd[MAX_PATH];
    static const struct {
        const char *name;
        DWORD error;
    } refused[] = {
        {"C:\\windows\\temp\\a<b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a|b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a\"b", ERROR_INVALID_NAME},
        {"C:\\windows\\temp\\a\tb", ERROR_INVALID_NAME},
        {"C:\\windows\\te:mp\\ab", ERROR_INVALID_NAME},
        {"C:\\windows\\missing\\ab", ERROR_PATH_NOT_FOUND},
        {"D:\\ab", ERROR_PATH_NOT_FOUND},
        {"c:/", ERROR_ACCESS_DENIED},
    };
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        // A value no row expects, so a refusal that sets no last error cannot pass on the code
        // left by the row before.
        SetLastError(0xdeadbeef);
        BOOL r = CreateDirectoryA(refused[i].name, NULL);
        ok(!r && GetLastError() == refused[i].error, "CreateDirectoryA(%s): %d error %lu\n", refused[i].name, r,
           GetLastError());
    }

    ok(CreateDirectoryA("C:\\windows\\temp\\full", NULL) == TRUE, "could not create a directory\n");
    // The file keeps full from being empty and gives the removal table a path that exists but
    // names no directory.
    HANDLE h = CreateFileA("C:\\windows\\temp\\full\\file", GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
    ok(h != INVALID_HANDLE_VALUE, "could not create a file\n");
    CloseHandle(h);
    static const struct {
        const char *name;
        DWORD error;
    } not_removed[] = {
        {"C:\\windows\\temp\\full", ERROR_DIR_NOT_EMPTY},
        {"C:\\windows\\temp\\full\\file", ERROR_DIRECTORY},
        {"C:\\windows\\temp\\none", ERROR_FILE_NOT_FOUND},
        {"C:\\", ERROR_ACCESS_DENIED},
        {"", ERROR_PATH_NOT_FOUND},
    };
    for (size_t i = 0; i < sizeof(not_removed) / sizeof(not_removed[0]); i++) {
        SetLastError(0xdeadbeef);
        BOOL r = RemoveDirectoryA(not_removed[i].name);
        ok(!r && GetLastError() == not_removed[i].error, "RemoveDirectoryA(%s): %d error %lu\n", not_removed[i].name,
           r, GetLastError());
    }
    // full has to be empty before the removal below can succeed.
    DeleteFileA("C:\\windows\\temp\\full\\file");
    /* Names compare without case. */
    ok(RemoveDirectoryA("c:\\WINDOWS\\Temp\\FULL") == TRUE, "could not remove the directory without case\n");

    /* Climbing from the system directory ends at the drive's root. */
    ok(SetCurrentDirectoryA("C:\\windows\\system32") && SetCurrentDirectoryA("..\\..\\..\\..\\.."),
       "could not climb\n");
    GetCurrentDirectoryA(MAX_PATH, cwd);
    ok(!strcmp(cwd, "C:\\"), "climbed to %s\n", cwd);
    ok(CreateDirectoryA("..\\..\\made", NULL) == TRUE && RemoveDirectoryA("C:\\made") == TRUE,
       "a directory above the root was not made at the root\n");
}
