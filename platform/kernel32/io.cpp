/* ReadFile and WriteFile, for every object that carries bytes; byte
   streams over host descriptors, and the host I/O beneath them. */
#include "k32.h"

#include <errno.h>
#include <unistd.h>

int k32::read_some(int fd, void *buf, size_t len, size_t *done)
{
    ssize_t n;
    do
        n = ::read(fd, buf, len);
    while (n < 0 && errno == EINTR);
    *done = n < 0 ? 0 : (size_t)n;
    return n < 0 ? errno : 0;
}

int k32::write_all(int fd, const void *buf, size_t len, size_t *done)
{
    *done = 0;
    while (*done < len) {
        ssize_t n = ::write(fd, (const char *)buf + *done, len - *done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        *done += (size_t)n;
    }
    return 0;
}

int k32::read_to_end(int fd, std::string &out, size_t limit)
{
    char buf[65536];
    while (out.size() < limit) {
        size_t n;
        if (int err = read_some(fd, buf, sizeof buf, &n))
            return err;
        if (n == 0)
            break;
        out.append(buf, n);
    }
    return 0;
}

DWORD k32::FdStream::read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!can_read(access))
        return ERROR_ACCESS_DENIED;
    size_t n;
    if (int err = read_some(fd, buf, len, &n))
        return error_from_errno(err);
    *done = (DWORD)n;
    if (n == 0 && len > 0 && is_pipe)
        return ERROR_BROKEN_PIPE;
    return 0;
}

DWORD k32::FdStream::write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!(access & (GENERIC_WRITE | FILE_WRITE_DATA | GENERIC_ALL)))
        return ERROR_ACCESS_DENIED;
    size_t total;
    int err = write_all(fd, buf, len, &total);
    *done = (DWORD)total;
    if (err)
        return err == EPIPE ? ERROR_NO_DATA : error_from_errno(err);
    return 0;
}

k32::FdStream::~FdStream()
{
    if (fd >= 0 && owns_fd)
        ::close(fd);
}

/* What ReadFile and WriteFile share: the count starts at zero, the handle
   and then the buffer are checked, and the object moves the bytes. */
template <class Move>
static BOOL transfer(HANDLE h, const void *buf, DWORD len, LPDWORD done, Move move)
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
    if (DWORD err = move(*e.object, e.access, done)) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI ReadFile(HANDLE h, LPVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    return transfer(h, buf, len, done,
                    [&](k32::Object &o, DWORD access, DWORD *n) { return o.read(access, buf, len, n, ov); });
}

BOOL WINAPI WriteFile(HANDLE h, LPCVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    return transfer(h, buf, len, done,
                    [&](k32::Object &o, DWORD access, DWORD *n) { return o.write(access, buf, len, n, ov); });
}
