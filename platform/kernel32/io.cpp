/* ReadFile and WriteFile, for every object that carries bytes, and byte
   streams over host descriptors. */
#include "k32.h"

#include <errno.h>
#include <unistd.h>

DWORD k32::FdStream::read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!(access & (GENERIC_READ | FILE_READ_DATA | GENERIC_ALL)))
        return ERROR_ACCESS_DENIED;
    ssize_t n;
    do
        n = ::read(fd, buf, len);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return error_from_errno(errno);
    *done = (DWORD)n;
    if (n == 0 && len > 0 && is_pipe)
        return ERROR_BROKEN_PIPE;
    return 0;
}

DWORD k32::FdStream::write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!(access & (GENERIC_WRITE | FILE_WRITE_DATA | GENERIC_ALL)))
        return ERROR_ACCESS_DENIED;
    size_t total = 0;
    while (total < len) {
        ssize_t n = ::write(fd, (const char *)buf + total, len - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *done = (DWORD)total;
            return errno == EPIPE ? ERROR_NO_DATA : error_from_errno(errno);
        }
        total += n;
    }
    *done = (DWORD)total;
    return 0;
}

k32::FdStream::~FdStream()
{
    if (fd >= 0 && owns_fd)
        ::close(fd);
}

BOOL WINAPI ReadFile(HANDLE h, LPVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    DWORD dummy;
    if (!done)
        done = &dummy;
    *done = 0;
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    if (!buf && len) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    DWORD err = e.object->read(e.access, buf, len, done, ov);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE h, LPCVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    DWORD dummy;
    if (!done)
        done = &dummy;
    *done = 0;
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    if (!buf && len) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    DWORD err = e.object->write(e.access, buf, len, done, ov);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}
