/* The driver directory: it exists below the system directory; the machine's
   one environment in any case, or none named (NULL or empty); other
   environments, levels and servers; and the last error, which a call that
   succeeds leaves alone. */
#include <string.h>
#include <windows.h>
#include <winspool.h>

#include "harness.h"

// Calls GetPrinterDriverDirectoryA through directory, which plants a last error first and reads it
// back at once, so that a call that leaves it alone can be told from one that sets it.
// entry_driver_directory asks for the directory without server or environment, checks that it
// exists below the system directory, and then holds the result as the reference. Each row of the
// table must either give that same path and size or fail with its own error and an empty buffer.
static BOOL directory(LPSTR server, LPSTR env, DWORD level, char *buf, DWORD size, DWORD *needed, DWORD *error)
{
    SetLastError(0xdeadbeef);
    BOOL res = GetPrinterDriverDirectoryA(server, env, level, (LPBYTE)buf, size, needed);
    *error = GetLastError();
    return res;
}

void entry_driver_directory(void)
{
    char dir[MAX_PATH], system[MAX_PATH];
    DWORD needed = 0, error;
    BOOL res = directory(NULL, NULL, 1, dir, sizeof dir, &needed, &error);
    ok(res && error == 0xdeadbeef, "GetPrinterDriverDirectoryA: %d, error %lu\n", res, error);
    ok(needed == strlen(dir) + 1, "needed %lu for %s\n", needed, dir);
    UINT n = GetSystemDirectoryA(system, MAX_PATH);
    // The separator at dir[n] stops a name that only begins like the system directory, such as
    // system32x.
    ok(!strncmp(dir, system, n) && dir[n] == '\\', "%s is not below %s\n", dir, system);
    DWORD attributes = GetFileAttributesA(dir);
    ok(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY), "%s is no directory\n", dir);

    // Two backslashes, a name of at most MAX_COMPUTERNAME_LENGTH characters and the terminator.
    char computer[MAX_COMPUTERNAME_LENGTH + 3] = "\\\\";
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameA(computer + 2, &length);
    char other[] = "\\\\OTHER", x86[] = "windows nt X86", x64[] = "Windows x64", empty[] = "";
    const struct {
        LPSTR server, env;
        DWORD level;
        DWORD error; /* 0 for success */
    } cases[] = {
        {computer, NULL, 1, 0},
        {empty, x86, 1, 0},
        {NULL, empty, 1, 0},
        {NULL, x64, 1, ERROR_INVALID_ENVIRONMENT},
        {NULL, NULL, 2, ERROR_INVALID_LEVEL},
        {NULL, NULL, 0, ERROR_INVALID_LEVEL},
        {other, NULL, 1, RPC_S_SERVER_UNAVAILABLE},
    };
    for (const auto &c : cases) {
        // Empty at first, so a failed call that wrote a path is noticed.
        char buf[MAX_PATH] = "";
        DWORD got = 0;
        BOOL res = directory(c.server, c.env, c.level, buf, sizeof buf, &got, &error);
        if (c.error == 0)
            ok(res && !strcmp(buf, dir) && got == needed, "server %s, environment %s: %s\n",
               c.server ? c.server : "(none)", c.env ? c.env : "(none)", buf);
        else
            ok(!res && error == c.error && buf[0] == 0, "server %s, environment %s, level %lu: %d, error %lu\n",
               c.server ? c.server : "(none)", c.env ? c.env : "(none)", c.level, res, error);
    }
}
