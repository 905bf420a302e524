/* The null device "nul": reads find nothing, writes vanish.  It is the
   host's null device, so that a child that inherits it gets one too. */
#include "device/device.h"
#include "file/file.h"
#include "object/object.h"
#include "path/path.h"
#include "base/errno_error.h"

#include <errno.h>
#include <fcntl.h>
#include <windows.h>

static bool open_nul(const k32::OpenRequest &req, HANDLE *result)
{
    if (!k32::is_nul_device(req.name))
        return false;
    *result = INVALID_HANDLE_VALUE;
    int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(base::error_from_errno(errno));
        return true;
    }
    HANDLE h = k32::handle_create(new k32::FdStream(fd, false), req.access, req.sa && req.sa->bInheritHandle);
    if (h) {
        SetLastError(ERROR_SUCCESS);
        *result = h;
    }
    return true;
}

static k32::OpenerRegistration nul_opener(open_nul);
