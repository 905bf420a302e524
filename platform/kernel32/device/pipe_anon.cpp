/* Anonymous pipes: a host pipe, one byte stream for each end. */
#include "device/device.h"
#include "object/object.h"
#include "base/errno_error.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <windows.h>

BOOL WINAPI CreatePipe(PHANDLE read_end, PHANDLE write_end, LPSECURITY_ATTRIBUTES sa, DWORD)
{
    if (!read_end || !write_end) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* The size is only a hint; the host's pipe buffer serves. */
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        SetLastError(base::error_from_errno(errno));
        return FALSE;
    }
    bool inherit = sa && sa->bInheritHandle;
    k32::Ref<k32::Object> r(new k32::FdStream(fds[0], true)), w(new k32::FdStream(fds[1], true));
    HANDLE hr = k32::handle_create(r.get(), GENERIC_READ | SYNCHRONIZE | FILE_READ_ATTRIBUTES, inherit);
    HANDLE hw = hr ? k32::handle_create(w.get(), GENERIC_WRITE | SYNCHRONIZE | FILE_READ_ATTRIBUTES, inherit) : nullptr;
    if (!hw) {
        if (hr)
            k32::handle_close(hr);
        return FALSE;
    }
    *read_end = hr;
    *write_end = hw;
    return TRUE;
}
