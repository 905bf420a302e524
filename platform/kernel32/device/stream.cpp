/* Byte streams over host descriptors: standard streams, anonymous pipes. */
#include "device/device.h"
#include "object/object.h"
#include "base/errno_error.h"
#include "base/host_io.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

// Moves bytes between callers and a host descriptor, checking the handle's access first and
// turning errno into Win32 codes. The object closes its descriptor only if it owns it. A maker
// registered at static initialisation rebuilds such streams from inherited records.
DWORD k32::FdStream::read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!can_read(access))
        return ERROR_ACCESS_DENIED;
    size_t n;
    if (int err = base::read_some(fd, buf, len, &n))
        return base::error_from_errno(err);
    *done = (DWORD)n;
    // Zero bytes from a pipe mean every writer has closed; other descriptors report end of file as
    // success with a count of 0.
    if (n == 0 && len > 0 && is_pipe)
        return ERROR_BROKEN_PIPE;
    return 0;
}

DWORD k32::FdStream::write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!(access & (GENERIC_WRITE | FILE_WRITE_DATA | GENERIC_ALL)))
        return ERROR_ACCESS_DENIED;
    size_t total;
    // The count is stored even on failure, so a partial write shows.
    int err = base::write_all(fd, buf, len, &total);
    *done = (DWORD)total;
    if (err)
        return err == EPIPE ? ERROR_NO_DATA : base::error_from_errno(err);
    return 0;
}

k32::FdStream::~FdStream()
{
    if (fd >= 0 && owns_fd)
        ::close(fd);
}

namespace {

/* Objects with a host descriptor and no kind of their own. */
k32::Object *make_stream(const k32::InheritedObject &rec)
{
    if (rec.fds.size() != 1)
        return nullptr;
    struct stat st;
    // A failed fstat counts as not a pipe.
    bool pipe = fstat(rec.fds[0], &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
    return new k32::FdStream(rec.fds[0], pipe);
}

k32::ObjectMakerRegistration stream_maker("stream", make_stream);

} // namespace
