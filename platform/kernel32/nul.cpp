/* The null device "nul": reads find nothing, writes vanish.  It is the
   host's null device, so that a child that inherits it gets one too. */
#include "k32.h"

#include <errno.h>
#include <fcntl.h>

bool k32::is_nul_device(wstring_view name)
{
    /* In the device namespace only the whole name counts, so that pipes
       and mailslots may be called anything. */
    if (name.size() >= 4 && is_path_sep(name[0]) && is_path_sep(name[1]))
        return name.size() == 7 && (name[2] == '.' || name[2] == '?') && is_path_sep(name[3]) &&
               equal_nocase(name.substr(4), u"NUL");
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    size_t sep = name.find_last_of(u"\\/:");
    wstring_view last = sep == wstring_view::npos ? name : name.substr(sep + 1);
    last = last.substr(0, last.find('.'));
    while (!last.empty() && last.back() == ' ')
        last.remove_suffix(1);
    return equal_nocase(last, u"NUL");
}

static bool open_nul(const k32::OpenRequest &req, HANDLE *result)
{
    if (!k32::is_nul_device(req.name))
        return false;
    *result = INVALID_HANDLE_VALUE;
    int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(k32::error_from_errno(errno));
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
