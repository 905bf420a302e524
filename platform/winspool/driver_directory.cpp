/* The printer-driver directory of the machine's one environment, "Windows
   NT x86": the system directory's spool\drivers\w32x86, made when first
   asked for. */
#include <windows.h>
#include <winspool.h>

#include <string.h>

#include "base/case.h"
#include "base/text.h"
#include "server.h"

namespace {

const char16_t environment[] = u"Windows NT x86";

/* Made once, as the system's own tree; the caller's last error stays. */
std::u16string driver_directory()
{
    static const std::u16string dir = [] {
        DWORD error = GetLastError();
        WCHAR system[MAX_PATH];
        UINT n = GetSystemDirectoryW(system, MAX_PATH);
        std::u16string d(system, n < MAX_PATH ? n : 0);
        for (const char16_t *part : {u"\\spool", u"\\drivers", u"\\w32x86"}) {
            d += part;
            CreateDirectoryW((LPCWSTR)d.c_str(), NULL);
        }
        SetLastError(error);
        return d;
    }();
    return dir;
}

DWORD check_arguments(LPSTR server, LPSTR env, DWORD level)
{
    if (!spool::is_local_server(server))
        return RPC_S_SERVER_UNAVAILABLE;
    if (env && *env && !base::equal_nocase(base::ansi_to_wide(env), environment))
        return ERROR_INVALID_ENVIRONMENT;
    if (level != 1)
        return ERROR_INVALID_LEVEL;
    return 0;
}

} // namespace

/* The size needed is reported whenever it can be known, also with a buffer
   too short or missing. */
BOOL WINAPI GetPrinterDriverDirectoryA(LPSTR server, LPSTR env, DWORD level, LPBYTE buf, DWORD size,
                                       LPDWORD needed)
{
    if (!needed) {
        SetLastError(RPC_X_NULL_REF_POINTER);
        return FALSE;
    }
    if (DWORD error = check_arguments(server, env, level)) {
        SetLastError(error);
        return FALSE;
    }
    std::string text = base::wide_to_ansi(driver_directory());
    *needed = text.size() + 1;
    if (size < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!buf) {
        SetLastError(ERROR_INVALID_USER_BUFFER);
        return FALSE;
    }
    memcpy(buf, text.c_str(), *needed);
    return TRUE;
}
