/* The default printer: its name as the setting gives it (the argument, if
   any; "(none)" when the machine has none), the buffer rules, and the last
   error, which a call that succeeds leaves alone. */
#include <string.h>
#include <windows.h>
#include <winspool.h>

#include "harness.h"

void entry_printer(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    /* Not 0, so a name whose terminator is not written is caught; the last
       byte stays 0 for the messages that print it. */
    char name[256];
    memset(name, '#', sizeof name - 1);
    name[sizeof name - 1] = 0;
    DWORD size = sizeof name;
    SetLastError(0xdeadbeef);
    BOOL res = GetDefaultPrinterA(name, &size);
    DWORD error = GetLastError();
    if (argc > 2 && !strcmp(argv[2], "(none)")) {
        /* The machine has no default printer. */
        ok(!res && error == ERROR_FILE_NOT_FOUND, "no printer: %d, error %lu\n", res, error);
        size = 0;
        SetLastError(0xdeadbeef);
        ok(!GetDefaultPrinterA(NULL, &size) && GetLastError() == ERROR_FILE_NOT_FOUND && size == 0,
           "no printer, no buffer: error %lu, size %lu\n", GetLastError(), size);
        return;
    }
    ok(res && error == 0xdeadbeef, "GetDefaultPrinterA: %d, error %lu\n", res, error);
    ok(size == strlen(name) + 1, "size %lu for \"%s\"\n", size, name);
    if (argc > 2)
        ok(!strcmp(name, argv[2]), "printer \"%s\", \"%s\" expected\n", name, argv[2]);

    /* One character short: nothing is written, the size needed comes back. */
    DWORD needed = size;
    char small[256];
    memset(small, '#', sizeof small);
    size = needed - 1;
    SetLastError(0xdeadbeef);
    ok(!GetDefaultPrinterA(small, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER && size == needed,
       "short buffer: error %lu, size %lu\n", GetLastError(), size);
    ok(small[0] == '#', "a short buffer was written\n");
    SetLastError(0xdeadbeef);
    ok(!GetDefaultPrinterA(small, NULL) && GetLastError() == ERROR_INVALID_PARAMETER, "no size: error %lu\n",
       GetLastError());
}
