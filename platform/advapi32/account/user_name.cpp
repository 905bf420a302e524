/* GetUserName: the machine's user, whom kernel32 knows. */
#include <windows.h>

#include <string.h>

#include "base/text.h"
#include "kernel32/layer.h"

namespace {

/* The size counts characters with the terminator, on success as on a short
   buffer. */
template <class C> BOOL copy_user_name(const std::basic_string<C> &name, C *buf, LPDWORD size)
{
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD needed = name.size() + 1;
    if (*size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!buf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    memcpy(buf, name.c_str(), needed * sizeof(C));
    *size = needed;
    return TRUE;
}

} // namespace

BOOL WINAPI GetUserNameW(LPWSTR buf, LPDWORD size) { return copy_user_name(kernel32::user_name(), buf, size); }

BOOL WINAPI GetUserNameA(LPSTR buf, LPDWORD size)
{
    return copy_user_name(base::wide_to_ansi(kernel32::user_name()), buf, size);
}
