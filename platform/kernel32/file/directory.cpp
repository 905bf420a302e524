/* Creating and removing directories. */
#include "path/path.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>

namespace {

/* Resolves a directory name for creation or removal: NULL and "" name no
   path, wildcards and the other reserved characters no valid name, and a
   drive root can be neither made nor removed. */
DWORD directory_target(LPCWSTR name, k32::Lookup mode, std::string &host)
{
    if (!name || !*name)
        return ERROR_PATH_NOT_FOUND;
    base::wstring full;
    DWORD err;
    if (!k32::full_path(name, full, &err))
        return err;
    size_t start = full.size() >= 2 && full[1] == ':' ? 2 : 0;
    for (size_t i = start; i < full.size(); i++)
        if (k32::is_reserved_name_char(full[i]) || full[i] == ':')
            return ERROR_INVALID_NAME;
    if (full.size() == 3 && full[1] == ':')
        return ERROR_ACCESS_DENIED;
    return k32::host_path(full, mode, host);
}

} // namespace

BOOL WINAPI CreateDirectoryW(LPCWSTR name, LPSECURITY_ATTRIBUTES)
{
    std::string host;
    DWORD err = directory_target(name, k32::Lookup::parent, host);
    if (!err && mkdir(host.c_str(), 0777) != 0)
        err = base::error_from_errno(errno);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES sa)
{
    base::AnsiArg w(name);
    return CreateDirectoryW(w.get(), sa);
}

BOOL WINAPI RemoveDirectoryW(LPCWSTR name)
{
    std::string host;
    DWORD err = directory_target(name, k32::Lookup::existing, host);
    struct stat st;
    if (!err && (lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
        err = ERROR_DIRECTORY;
    if (!err && rmdir(host.c_str()) != 0)
        err = base::error_from_errno(errno);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    /* Only now: a directory that stays keeps the aliases of its entries. */
    k32::short_names_forget(st.st_dev, st.st_ino);
    return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR name)
{
    base::AnsiArg w(name);
    return RemoveDirectoryW(w.get());
}
