/* Making and removing directories, moving files and their attributes, in
   their plainest form: what watching a directory for changes is tried
   with.  The full forms of these calls replace this file. */
#include "k32.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

BOOL fail(DWORD err)
{
    SetLastError(err);
    return FALSE;
}

} // namespace

BOOL WINAPI CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES)
{
    k32::AnsiArg w(name);
    std::string host;
    if (DWORD err = k32::resolve(w.get(), k32::Lookup::parent, host))
        return fail(err);
    if (mkdir(host.c_str(), 0777) != 0)
        return fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : k32::error_from_errno(errno));
    return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR name)
{
    k32::AnsiArg w(name);
    std::string host;
    if (DWORD err = k32::resolve(w.get(), k32::Lookup::existing, host))
        return fail(err);
    if (rmdir(host.c_str()) != 0)
        return fail(errno == ENOTDIR ? ERROR_DIRECTORY
                    : errno == ENOTEMPTY || errno == EEXIST ? ERROR_DIR_NOT_EMPTY
                                                            : k32::error_from_errno(errno));
    return TRUE;
}

BOOL WINAPI MoveFileA(LPCSTR from, LPCSTR to)
{
    k32::AnsiArg wf(from), wt(to);
    std::string host_from, host_to;
    if (DWORD err = k32::resolve(wf.get(), k32::Lookup::existing, host_from))
        return fail(err);
    if (DWORD err = k32::resolve(wt.get(), k32::Lookup::parent, host_to))
        return fail(err);
    /* The target must not exist; asked of the kernel in the same step. */
    if (renameat2(AT_FDCWD, host_from.c_str(), AT_FDCWD, host_to.c_str(), RENAME_NOREPLACE) != 0)
        return fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : k32::error_from_errno(errno));
    return TRUE;
}

DWORD WINAPI GetFileAttributesA(LPCSTR name)
{
    k32::AnsiArg w(name);
    std::string host;
    struct stat st;
    if (DWORD err = k32::resolve(w.get(), k32::Lookup::existing, host)) {
        SetLastError(err);
        return INVALID_FILE_ATTRIBUTES;
    }
    if (lstat(host.c_str(), &st) != 0) {
        SetLastError(k32::error_from_errno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

/* Read-only is the only attribute the host keeps: the owner's write bit. */
BOOL WINAPI SetFileAttributesA(LPCSTR name, DWORD attributes)
{
    k32::AnsiArg w(name);
    std::string host;
    struct stat st;
    if (DWORD err = k32::resolve(w.get(), k32::Lookup::existing, host))
        return fail(err);
    if (lstat(host.c_str(), &st) != 0)
        return fail(k32::error_from_errno(errno));
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? mode & ~(mode_t)0222 : mode | S_IWUSR;
    if (chmod(host.c_str(), mode) != 0)
        return fail(k32::error_from_errno(errno));
    return TRUE;
}
