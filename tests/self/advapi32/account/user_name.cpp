/* GetUserNameA and GetUserNameW: the size counts the terminator both on
   success and when the buffer is short, a short or missing buffer is
   never written, and a call that succeeds leaves the last error alone. */
#include <string.h>
#include <windows.h>

#include "harness.h"

void entry_user_name(void)
{
    WCHAR name[300];
    DWORD size = 300;
    SetLastError(0xdeadbeef);
    ok(GetUserNameW(name, &size) && GetLastError() == 0xdeadbeef, "GetUserNameW: error %lu\n", GetLastError());
    ok(size == (DWORD)lstrlenW(name) + 1 && size > 1, "size %lu for %d characters\n", size, lstrlenW(name));
    DWORD needed = size;

    const struct {
        bool buffer;
        DWORD size;
        DWORD error;
    } cases[] = {
        {true, 0, ERROR_INSUFFICIENT_BUFFER},
        {false, 0, ERROR_INSUFFICIENT_BUFFER},
        {true, needed - 1, ERROR_INSUFFICIENT_BUFFER},
        {false, 300, ERROR_INVALID_PARAMETER},
    };
    for (const auto &c : cases) {
        WCHAR buf[300];
        buf[0] = u'#';
        size = c.size;
        SetLastError(0xdeadbeef);
        BOOL res = GetUserNameW(c.buffer ? buf : NULL, &size);
        ok(!res && GetLastError() == c.error, "size %lu: %d, error %lu\n", c.size, res, GetLastError());
        ok(c.error != ERROR_INSUFFICIENT_BUFFER || size == needed, "short buffer: size %lu, %lu needed\n", size,
           needed);
        ok(buf[0] == u'#', "a refused call wrote the buffer\n");
    }
    SetLastError(0xdeadbeef);
    ok(!GetUserNameW(name, NULL) && GetLastError() == ERROR_INVALID_PARAMETER, "no size: error %lu\n",
       GetLastError());

    /* The narrow form is the same name. */
    char narrow[300];
    size = 300;
    ok(GetUserNameA(narrow, &size) && size == strlen(narrow) + 1, "GetUserNameA: size %lu\n", size);
    WCHAR wide[300];
    MultiByteToWideChar(CP_ACP, 0, narrow, -1, wide, 300);
    ok(!lstrcmpW(wide, name), "the narrow name is another\n");
    size = 1;
    ok(!GetUserNameA(narrow, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER && size == needed,
       "GetUserNameA short: size %lu\n", size);
}
