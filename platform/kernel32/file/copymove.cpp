/* CopyFile and MoveFile.  A copy opens both files through CreateFile, so
   that the sharing of open files holds for it; a move never replaces an
   existing file. */
#include "file/file.h"
#include "machine/machine.h"
#include "object/object.h"
#include "path/path.h"
#include "base/errno_error.h"
#include "base/host_io.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>

namespace {

BOOL fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

/* The bytes and the times of one host file onto another; an error code. */
DWORD copy_data(int from, int to)
{
    char buf[65536];
    for (;;) {
        size_t n, written;
        if (int err = base::read_some(from, buf, sizeof buf, &n))
            return base::error_from_errno(err);
        if (n == 0)
            break;
        if (int err = base::write_all(to, buf, n, &written))
            return err == EFBIG ? ERROR_DISK_FULL : base::error_from_errno(err);
    }
    struct stat64 st;
    if (fstat64(from, &st) == 0) {
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(to, times);
    }
    return 0;
}

/* The last component of a full path as the caller spelled it, in the
   form a host name takes. */
std::string last_name(base::wstring full)
{
    while (!full.empty() && (full.back() == '\\' || full.back() == '.' || full.back() == ' '))
        full.pop_back();
    return base::wide_to_host_name(full.substr(full.rfind('\\') + 1));
}

bool same_file(const struct stat64 &a, const struct stat64 &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

DWORD rename_new(const std::string &from, const std::string &to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EEXIST)
        return ERROR_ALREADY_EXISTS;
    if (errno != EINVAL)
        return base::error_from_errno(errno);
    /* A file system that cannot refuse by itself: look first. */
    struct stat64 st;
    if (lstat64(to.c_str(), &st) == 0)
        return ERROR_ALREADY_EXISTS;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : base::error_from_errno(errno);
}

} // namespace

BOOL WINAPI CopyFileW(LPCWSTR source, LPCWSTR dest, BOOL fail_if_exists)
{
    DWORD saved = GetLastError();
    HANDLE in = CreateFileW(source, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE)
        return FALSE;
    k32::Ref<k32::DiskFile> from = k32::handle_get<k32::DiskFile>(in);
    if (!from) {
        CloseHandle(in);
        return fail(ERROR_ACCESS_DENIED);
    }
    /* A read-only or hidden file in the way is not replaced. */
    HANDLE out = CreateFileW(dest, GENERIC_WRITE, 0, nullptr, fail_if_exists ? CREATE_NEW : CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        CloseHandle(in);
        return fail(err);
    }
    k32::Ref<k32::DiskFile> to = k32::handle_get<k32::DiskFile>(out);
    DWORD err = to ? copy_data(from->fd, to->fd) : ERROR_ACCESS_DENIED;
    if (!err) {
        DWORD attributes = k32::fd_attributes(from->fd) & ~(FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_DIRECTORY);
        err = k32::set_fd_attributes(to->fd, attributes | FILE_ATTRIBUTE_ARCHIVE);
    }
    CloseHandle(in);
    CloseHandle(out);
    if (err) {
        /* No half copy stays behind. */
        DeleteFileW(dest);
        return fail(err);
    }
    SetLastError(saved);
    return TRUE;
}

BOOL WINAPI CopyFileA(LPCSTR source, LPCSTR dest, BOOL fail_if_exists)
{
    base::AnsiArg s(source), d(dest);
    return CopyFileW(s.get(), d.get(), fail_if_exists);
}

BOOL WINAPI MoveFileW(LPCWSTR source, LPCWSTR dest)
{
    std::string from, to;
    base::wstring full_to;
    DWORD err = k32::resolve(source, k32::Lookup::existing, from);
    if (!err)
        err = k32::resolve(dest, k32::Lookup::parent, to, &full_to);
    if (err)
        return fail(err);
    struct stat64 st_from, st_to;
    if (lstat64(from.c_str(), &st_from) != 0)
        return fail(base::error_from_errno(errno));
    /* The machine's root stays where it is. */
    if (from == k32::machine_root())
        return fail(ERROR_ACCESS_DENIED);
    if (k32::delete_blocked(st_from.st_dev, st_from.st_ino))
        return fail(ERROR_SHARING_VIOLATION);
    if (lstat64(to.c_str(), &st_to) == 0) {
        /* The destination found is the source itself: a new spelling of
           its name. */
        if (!same_file(st_from, st_to) || to != from)
            return fail(ERROR_ALREADY_EXISTS);
        to = to.substr(0, to.rfind('/') + 1) + last_name(full_to);
        if (to == from)
            return TRUE;
        if (rename(from.c_str(), to.c_str()) != 0)
            return fail(base::error_from_errno(errno));
        return TRUE;
    }
    err = rename_new(from, to);
    return err ? fail(err) : TRUE;
}

BOOL WINAPI MoveFileA(LPCSTR source, LPCSTR dest)
{
    base::AnsiArg s(source), d(dest);
    return MoveFileW(s.get(), d.get());
}
