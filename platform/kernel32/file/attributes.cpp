/* File attributes.  Read-only is the file's own mode, so that it lasts and
   other programs see it; hidden, system, archive and the rest are kept in
   an extended attribute of the file.  A file without one reads back as
   archive only, a directory as directory only. */
#include "file/file.h"
#include "path/path.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <windows.h>

#include <string>

namespace {

const char stored_name[] = "user.vorq.attributes";

/* What the extended attribute holds; read-only and directory are not
   stored, they come from the file itself. */
constexpr DWORD stored_mask = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

DWORD combine(const struct stat64 &st, ssize_t got, DWORD stored)
{
    bool dir = S_ISDIR(st.st_mode);
    DWORD a = got == sizeof stored ? stored & stored_mask : dir ? 0 : FILE_ATTRIBUTE_ARCHIVE;
    if (dir)
        a |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

bool no_store(int err) { return err == ENOTSUP || err == EOPNOTSUPP; }

/* The mode for a read-only state: no write permission at all, or the
   owner's back. */
mode_t mode_for(mode_t mode, DWORD attributes)
{
    mode &= 07777;
    return attributes & FILE_ATTRIBUTE_READONLY ? mode & ~0222 : mode | S_IWUSR;
}

/* The default needs no extended attribute; a file system without them
   keeps only read-only. */
template <class Set, class Remove>
DWORD store(const struct stat64 &st, DWORD attributes, Set set, Remove remove)
{
    DWORD value = attributes & stored_mask;
    DWORD fallback = S_ISDIR(st.st_mode) ? 0 : FILE_ATTRIBUTE_ARCHIVE;
    int r = value == fallback ? remove() : set(value);
    if (r != 0 && errno != ENODATA && !no_store(errno))
        return base::error_from_errno(errno);
    return 0;
}

} // namespace

DWORD k32::path_attributes(const std::string &host)
{
    struct stat64 st;
    if (lstat64(host.c_str(), &st) != 0) {
        SetLastError(base::error_from_errno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD stored = 0;
    ssize_t got = lgetxattr(host.c_str(), stored_name, &stored, sizeof stored);
    return combine(st, got, stored);
}

DWORD k32::fd_attributes(int fd)
{
    struct stat64 st;
    if (fstat64(fd, &st) != 0) {
        SetLastError(base::error_from_errno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD stored = 0;
    ssize_t got = fgetxattr(fd, stored_name, &stored, sizeof stored);
    return combine(st, got, stored);
}

DWORD k32::set_path_attributes(const std::string &host, DWORD attributes)
{
    struct stat64 st;
    if (lstat64(host.c_str(), &st) != 0)
        return base::error_from_errno(errno);
    /* Extended attributes need write permission: the mode comes last. */
    const char *p = host.c_str();
    if (chmod(p, (st.st_mode & 07777) | S_IWUSR) != 0)
        return base::error_from_errno(errno);
    DWORD err = store(
        st, attributes, [&](DWORD v) { return lsetxattr(p, stored_name, &v, sizeof v, 0); },
        [&] { return lremovexattr(p, stored_name); });
    if (chmod(p, mode_for(st.st_mode, attributes)) != 0 && !err)
        err = base::error_from_errno(errno);
    return err;
}

DWORD k32::set_fd_attributes(int fd, DWORD attributes)
{
    struct stat64 st;
    if (fstat64(fd, &st) != 0)
        return base::error_from_errno(errno);
    if (fchmod(fd, (st.st_mode & 07777) | S_IWUSR) != 0)
        return base::error_from_errno(errno);
    DWORD err = store(
        st, attributes, [&](DWORD v) { return fsetxattr(fd, stored_name, &v, sizeof v, 0); },
        [&] { return fremovexattr(fd, stored_name); });
    if (fchmod(fd, mode_for(st.st_mode, attributes)) != 0 && !err)
        err = base::error_from_errno(errno);
    return err;
}

DWORD WINAPI GetFileAttributesW(LPCWSTR name)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host);
    if (err) {
        SetLastError(err);
        return INVALID_FILE_ATTRIBUTES;
    }
    return k32::path_attributes(host);
}

DWORD WINAPI GetFileAttributesA(LPCSTR name)
{
    base::AnsiArg w(name);
    return GetFileAttributesW(w.get());
}

BOOL WINAPI SetFileAttributesW(LPCWSTR name, DWORD attributes)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host);
    if (!err)
        err = k32::set_path_attributes(host, attributes);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI SetFileAttributesA(LPCSTR name, DWORD attributes)
{
    base::AnsiArg w(name);
    return SetFileAttributesW(w.get(), attributes);
}
