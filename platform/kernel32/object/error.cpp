/* The last error, one value per thread, through which every area reports;
   and the error mode. */
#include <windows.h>

static thread_local DWORD last_error __attribute__((tls_model("initial-exec")));

DWORD WINAPI GetLastError(void) { return last_error; }
void WINAPI SetLastError(DWORD e) { last_error = e; }

static UINT error_mode;
UINT WINAPI SetErrorMode(UINT mode)
{
    UINT old = error_mode;
    error_mode = mode;
    return old;
}
