/* Creating and removing directories. */
#include "k32.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

BOOL WINAPI CreateDirectoryW(LPCWSTR name, LPSECURITY_ATTRIBUTES)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::parent, host);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    if (mkdir(host.c_str(), 0777) != 0) {
        SetLastError(k32::error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES sa)
{
    k32::AnsiArg w(name);
    return CreateDirectoryW(w.get(), sa);
}

BOOL WINAPI RemoveDirectoryW(LPCWSTR name)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    struct stat st;
    if (lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }
    if (rmdir(host.c_str()) != 0) {
        SetLastError(k32::error_from_errno(errno));
        return FALSE;
    }
    /* Only now: a directory that stays keeps the aliases of its entries. */
    k32::short_names_forget(st.st_dev, st.st_ino);
    return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR name)
{
    k32::AnsiArg w(name);
    return RemoveDirectoryW(w.get());
}
