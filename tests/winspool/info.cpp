/* Printer information: the default printer's name with missing, short and
   exact buffers, and the printer-driver directory with buffers of the size
   needed, twice that, one byte less, and missing pointers. */
#include <windows.h>
#include <winspool.h>

#include "harness.h"

// Checks the size contract of two winspool calls that fill a caller's buffer. Each test first
// obtains the size the call reports, then repeats the call with other buffers and counts and
// compares the result, the size and, for most failures, the last error with that reference. The
// first successful call therefore has to come before the rest, and a test that gets no reference
// returns early. The default-printer function is looked up at run time, while the driver directory
// function is called directly.
static void test_GetDefaultPrinter(void)
{
    BOOL retval;
    // Goes in as the capacity of buffer and comes back as the size needed, terminator included: a
    // printer named "PDF" would turn 1000 into 4. Every later size check compares with it.
    DWORD exact = 1000;
    DWORD size;
    DWORD error;
    char buffer[1000] = "";

    // This finds only a module already loaded in the process and adds no reference, so nothing has
    // to be freed.
    HMODULE module = GetModuleHandleA("winspool.drv");
    if (!module) {
        ok(0, "GetModuleHandleA(\"winspool.drv\") failed\n");
        return;
    }
    BOOL(WINAPI * func)(LPSTR, LPDWORD) = (BOOL(WINAPI *)(LPSTR, LPDWORD))GetProcAddress(module, "GetDefaultPrinterA");
    if (!func)
        return;

    /* Only a failure says that no default printer is set, and only the
       error of this very call. */
    SetLastError(0);
    retval = func(buffer, &exact);
    if (!retval && GetLastError() == ERROR_FILE_NOT_FOUND) {
        ok(0, "this test requires a default printer to be set\n");
        return;
    }
    if (!retval || !exact || !*buffer) {
        ok(0,
           "function call GetDefaultPrinterA failed unexpected!\n"
           "function returned %s\n"
           "returned buffer size 0x%08lx\n"
           "returned buffer content %s\n",
           retval ? "true" : "false", exact, buffer);
        return;
    }

    SetLastError(0);
    retval = func(NULL, NULL);
    // Saved before any check runs, because later API calls may overwrite the thread's last error.
    error = GetLastError();
    ok(!retval, "function result wrong! False expected\n");
    ok(error == ERROR_INVALID_PARAMETER, "Last error wrong! ERROR_INVALID_PARAMETER expected, got 0x%08lx\n", error);

    SetLastError(0);
    retval = func(buffer, NULL);
    error = GetLastError();
    ok(!retval, "function result wrong! False expected\n");
    ok(error == ERROR_INVALID_PARAMETER, "Last error wrong! ERROR_INVALID_PARAMETER expected, got 0x%08lx\n", error);

    SetLastError(0);
    // The count is both input and output, so it is set again before each call.
    size = 0;
    retval = func(NULL, &size);
    error = GetLastError();
    ok(!retval, "function result wrong! False expected\n");
    ok(error == ERROR_INSUFFICIENT_BUFFER, "Last error wrong! ERROR_INSUFFICIENT_BUFFER expected, got 0x%08lx\n",
       error);
    ok(size == exact, "Parameter size wrong! %ld expected got %ld\n", exact, size);

    SetLastError(0);
    // A count that is large enough does not make up for the missing buffer: the call must still
    // fail and replace 1000 with the size needed.
    size = 1000;
    retval = func(NULL, &size);
    error = GetLastError();
    ok(!retval, "function result wrong! False expected\n");
    ok(error == ERROR_INSUFFICIENT_BUFFER, "Last error wrong! ERROR_INSUFFICIENT_BUFFER expected, got 0x%08lx\n",
       error);
    ok(size == exact, "Parameter size wrong! %ld expected got %ld\n", exact, size);

    size = 0;
    retval = func(buffer, &size);
    error = GetLastError();
    ok(!retval, "function result wrong! False expected\n");
    ok(error == ERROR_INSUFFICIENT_BUFFER, "Last error wrong! ERROR_INSUFFICIENT_BUFFER expected, got 0x%08lx\n",
       error);
    ok(size == exact, "Parameter size wrong! %ld expected got %ld\n", exact, size);

    // The boundary case: a count with no byte to spare must succeed and come back unchanged.
    size = exact;
    retval = func(buffer, &size);
    ok(retval, "function result wrong! True expected\n");
    ok(size == exact, "Parameter size wrong! %ld expected got %ld\n", exact, size);
}

static void test_GetPrinterDriverDirectory(void)
{
    LPBYTE buffer = NULL;
    DWORD cbBuf = 0, pcbNeeded = 0;
    BOOL res;
    DWORD error;

    // Asks only for the size, so the result is ignored and cbBuf alone decides whether to go on.
    GetPrinterDriverDirectoryA(NULL, NULL, 1, NULL, 0, &cbBuf);
    /* Without a size to go on there is nothing to compare with. */
    if (cbBuf == 0)
        return;
    // Twice the size, so that the call offering cbBuf * 2 describes memory that is really there.
    buffer = (LPBYTE)HeapAlloc(GetProcessHeap(), 0, cbBuf * 2);
    if (buffer == NULL)
        return;

    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, buffer, cbBuf, &pcbNeeded);
    ok(res, "expected result != 0, got %d\n", res);
    ok(cbBuf == pcbNeeded, "pcbNeeded set to %ld instead of %ld\n", pcbNeeded, cbBuf);

    // Spare room must not change the reported size: with 60 bytes needed and 120 offered,
    // pcbNeeded is still 60.
    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, buffer, cbBuf * 2, &pcbNeeded);
    ok(res, "expected result != 0, got %d\n", res);
    ok(cbBuf == pcbNeeded, "pcbNeeded set to %ld instead of %ld\n", pcbNeeded, cbBuf);

    // One byte short, 59 where 60 are needed, must fail and still report 60.
    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, buffer, cbBuf - 1, &pcbNeeded);
    error = GetLastError();
    ok(!res, "expected result == 0, got %d\n", res);
    ok(cbBuf == pcbNeeded, "pcbNeeded set to %ld instead of %ld\n", pcbNeeded, cbBuf);
    ok(error == ERROR_INSUFFICIENT_BUFFER, "last error set to %ld instead of ERROR_INSUFFICIENT_BUFFER\n", error);

    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, NULL, cbBuf, &pcbNeeded);
    error = GetLastError();
    // Two pairs of result and error are accepted; a mixture of them fails the check.
    ok((!res && error == ERROR_INVALID_USER_BUFFER) || (res && error == ERROR_INVALID_PARAMETER),
       "expected either result == 0 and last error == ERROR_INVALID_USER_BUFFER "
       "or result != 0 and last error == ERROR_INVALID_PARAMETER "
       "got result %d and last error == %ld\n",
       res, error);

    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, buffer, cbBuf, NULL);
    error = GetLastError();
    // After a success the last error is not looked at; only a failure has to carry this code.
    ok(res || (error == RPC_X_NULL_REF_POINTER),
       "expected either result == 0 and last error == RPC_X_NULL_REF_POINTER "
       "or result != 0 got result %d and last error == %ld\n",
       res, error);

    res = GetPrinterDriverDirectoryA(NULL, NULL, 1, NULL, cbBuf, NULL);
    error = GetLastError();
    ok((!res && error == RPC_X_NULL_REF_POINTER) || (res && error == ERROR_INVALID_PARAMETER),
       "expected either result == 0 and last error == RPC_X_NULL_REF_POINTER "
       "or result != 0 and last error == ERROR_INVALID_PARAMETER "
       "got result %d and last error == %ld\n",
       res, error);

    HeapFree(GetProcessHeap(), 0, buffer);
}

// The tests share no state, so an early return from the first does not keep the second from
// running.
void entry_info(void)
{
    test_GetDefaultPrinter();
    test_GetPrinterDriverDirectory();
}
