/* GetComputerNameA and GetComputerNameW: on success the size is the length
   without the terminator; a short buffer fails with ERROR_BUFFER_OVERFLOW
   and gets the size needed with it, and is never written.  The argument,
   when given, is the name the setting must give. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// The first GetComputerNameW call, with a buffer of full size, sets the length that later checks
// measure against: the refused sizes, the missing size pointer and the narrow form. The narrow
// name is widened again and compared with the wide one, and the optional argument is checked last.
void entry_computer_name(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    WCHAR name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    SetLastError(0xdeadbeef);
    ok(GetComputerNameW(name, &size) && GetLastError() == 0xdeadbeef, "GetComputerNameW: error %lu\n",
       GetLastError());
    DWORD length = lstrlenW(name);
    ok(size == length && length > 0 && length <= MAX_COMPUTERNAME_LENGTH, "size %lu for %lu characters\n", size,
       length);

    // The sizes follow from the name: with 5 characters, 5 is one short because the terminator
    // needs a sixth place. A null buffer with size 6 claims enough room, so it is a bad parameter
    // and not an overflow.
    const struct {
        bool buffer;
        DWORD size;
        DWORD error;
    } cases[] = {
        {true, length, ERROR_BUFFER_OVERFLOW},
        {true, 0, ERROR_BUFFER_OVERFLOW},
        {false, 0, ERROR_BUFFER_OVERFLOW},
        {false, length + 1, ERROR_INVALID_PARAMETER},
    };
    for (const auto &c : cases) {
        WCHAR buf[MAX_COMPUTERNAME_LENGTH + 1];
        buf[0] = u'#';
        // Set afresh for each case, since the call writes the needed size back through the
        // pointer.
        size = c.size;
        SetLastError(0xdeadbeef);
        BOOL res = GetComputerNameW(c.buffer ? buf : NULL, &size);
        ok(!res && GetLastError() == c.error, "size %lu: %d, error %lu\n", c.size, res, GetLastError());
        ok(c.error != ERROR_BUFFER_OVERFLOW || size == length + 1, "short buffer: size %lu\n", size);
        ok(buf[0] == u'#', "a refused call wrote the buffer\n");
    }
    SetLastError(0xdeadbeef);
    ok(!GetComputerNameW(name, NULL) && GetLastError() == ERROR_INVALID_PARAMETER, "no size: error %lu\n",
       GetLastError());

    char narrow[MAX_COMPUTERNAME_LENGTH + 1];
    size = sizeof narrow;
    ok(GetComputerNameA(narrow, &size) && size == length, "GetComputerNameA: size %lu\n", size);
    WCHAR wide[MAX_COMPUTERNAME_LENGTH + 1];
    MultiByteToWideChar(CP_ACP, 0, narrow, -1, wide, MAX_COMPUTERNAME_LENGTH + 1);
    ok(!lstrcmpW(wide, name), "the narrow name is another\n");
    // The comparison below still reads the narrow name after this refused call.
    size = length;
    ok(!GetComputerNameA(narrow, &size) && GetLastError() == ERROR_BUFFER_OVERFLOW && size == length + 1,
       "GetComputerNameA short: size %lu\n", size);
    if (argc > 2)
        ok(!strcmp(narrow, argv[2]), "computer %s, %s expected\n", narrow, argv[2]);
}
