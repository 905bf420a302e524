/* Creating and removing directories: the plain cases. */
#include "k32.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

BOOL WINAPI CreateDirectoryW(LPCWSTR name, LPSECURITY_ATTRIBUTES)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::parent, host);
    if (!err && mkdir(host.c_str(), 0777) != 0)
        err = errno == EEXIST ? ERROR_ALREADY_EXISTS : k32::error_from_errno(errno);
    if (err) {
        SetLastError(err);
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
    /* The drive's root is not removed. */
    if (!err && host == k32::machine_root())
        err = ERROR_ACCESS_DENIED;
    if (!err && rmdir(host.c_str()) != 0)
        err = errno == ENOTDIR ? ERROR_DIRECTORY : k32::error_from_errno(errno);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR name)
{
    k32::AnsiArg w(name);
    return RemoveDirectoryW(w.get());
}
