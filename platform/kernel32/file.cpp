/* Disk files and CreateFile, which hands names in other namespaces to their
   openers. */
#include "k32.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// Opens disk files and carries out the handle calls on them: reading, writing, seeking, sizing,
// truncating, flushing, as well as deletion by name. CreateFileW offers a name to the registered
// openers in turn and falls back to open_disk_file, which resolves the path and wraps the host
// descriptor in a File. The access asked for stays with the handle and is checked again on each
// read and write. The list is built on first use, so registering works even during static
// initialisation.
std::vector<k32::Opener> &openers()
{
    static std::vector<k32::Opener> list;
    return list;
}

bool can_read(DWORD access) { return access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA); }
bool can_write(DWORD access) { return access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA); }

// Owns its descriptor and closes it when the last reference goes. Handles to the same File share
// one host file position.
struct File : k32::Object {
    int fd;
    std::string host;
    File(int f, std::string h) : fd(f), host(std::move(h)) {}
    ~File() override { ::close(fd); }
    DWORD file_type() override { return FILE_TYPE_DISK; }
    int host_fd() override { return fd; }

    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override
    {
        if (!can_read(access))
            return ERROR_ACCESS_DENIED;
        // With an OVERLAPPED the offset comes from the caller and the file position stays put;
        // without one the read starts at the position and advances it.
        ssize_t n = ov ? pread(fd, buf, len, offset_of(ov)) : ::read(fd, buf, len);
        if (n < 0)
            return k32::error_from_errno(errno);
        *done = (DWORD)n;
        // End of file is an error only for reads at an explicit offset; a plain read succeeds with
        // a count of 0.
        if (ov && n == 0 && len)
            return ERROR_HANDLE_EOF;
        return 0;
    }

    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override
    {
        if (!can_write(access))
            return ERROR_ACCESS_DENIED;
        ssize_t n = ov ? pwrite(fd, buf, len, offset_of(ov)) : ::write(fd, buf, len);
        if (n < 0)
            return k32::error_from_errno(errno);
        *done = (DWORD)n;
        return 0;
    }

    // Widened before the shift, or the high half would be lost: OffsetHigh 1 and Offset 0x10 give
    // 0x100000010.
    static off_t offset_of(const OVERLAPPED *ov) { return (off_t)(((uint64_t)ov->OffsetHigh << 32) | ov->Offset); }
};

HANDLE open_disk_file(const k32::OpenRequest &req)
{
    std::string host;
    DWORD err = k32::resolve(k32::wstring(req.name).c_str(), k32::Lookup::parent, host);
    if (err) {
        SetLastError(err);
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    // Noted before the open, which may create the file; the last error set at the end depends on
    // it.
    bool exists = stat(host.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // A symbolic link as the last component makes the open fail with ELOOP, reported as access
    // denied.
    int flags = O_CLOEXEC | O_NOFOLLOW;
    bool r = can_read(req.access), w = can_write(req.access);
    // Access with neither read nor write bits, such as attributes only, still needs a descriptor
    // and gets a read-only one.
    flags |= r && w ? O_RDWR : w ? O_WRONLY : O_RDONLY;
    switch (req.creation) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
        if (!w) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        flags |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Truncating needs a writable descriptor. CREATE_ALWAYS with GENERIC_READ alone thus opens
    // O_RDWR, while File::write still refuses because the handle keeps the access requested.
    if ((flags & O_TRUNC) && !w)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    int fd = ::open(host.c_str(), flags, 0666);
    if (fd < 0) {
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : k32::error_from_errno(errno));
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = k32::handle_create(new File(fd, host), req.access, req.sa && req.sa->bInheritHandle);
    if (!h)
        return INVALID_HANDLE_VALUE;
    /* Opening over an existing file says so, as the platform does. */
    SetLastError(exists && (req.creation == CREATE_ALWAYS || req.creation == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                         : ERROR_SUCCESS);
    return h;
}

} // namespace

void k32::register_opener(Opener opener) { openers().push_back(opener); }

HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD creation,
                          DWORD flags, HANDLE)
{
    if (!name || !*name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    k32::OpenRequest req{name, access, share, sa, creation, flags};
    for (k32::Opener o : openers()) {
        HANDLE h;
        // An opener returning true has claimed the name, and its handle is returned as it is,
        // failure included.
        if (o(req, &h))
            return h;
    }
    return open_disk_file(req);
}

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD creation,
                          DWORD flags, HANDLE tmpl)
{
    k32::AnsiArg w(name);
    return CreateFileW(w.get(), access, share, sa, creation, flags, tmpl);
}

DWORD WINAPI GetFileType(HANDLE h)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FILE_TYPE_UNKNOWN;
    SetLastError(ERROR_SUCCESS);
    return e.object->file_type();
}

DWORD WINAPI GetFileSize(HANDLE h, LPDWORD high)
{
    k32::Ref<File> f = k32::handle_get<File>(h);
    struct stat st;
    if (!f || fstat(f->fd, &st) != 0) {
        // errno means something only if fstat ran, that is, if the handle gave a File.
        if (f)
            SetLastError(k32::error_from_errno(errno));
        return INVALID_FILE_SIZE;
    }
    if (high)
        *high = (DWORD)((uint64_t)st.st_size >> 32);
    // A low half of 0xFFFFFFFF equals INVALID_FILE_SIZE, as for a size of 0x1FFFFFFFF; the cleared
    // last error tells the caller it is a success.
    SetLastError(ERROR_SUCCESS);
    return (DWORD)st.st_size;
}

DWORD WINAPI SetFilePointer(HANDLE h, LONG low, PLONG high, DWORD method)
{
    k32::Ref<File> f = k32::handle_get<File>(h);
    if (!f)
        return INVALID_SET_FILE_POINTER;
    // Without high, low is signed: -10 moves back ten bytes. With high, low is the unsigned lower
    // half: high 0 and low -10 give 4294967286, high -1 and low -10 give -10.
    int64_t distance = high ? (int64_t)(((uint64_t)(DWORD)*high << 32) | (DWORD)low) : low;
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    off_t pos = lseek(f->fd, distance, whence);
    if (pos < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    if (high)
        *high = (LONG)((uint64_t)pos >> 32);
    SetLastError(ERROR_SUCCESS);
    return (DWORD)pos;
}

BOOL WINAPI SetEndOfFile(HANDLE h)
{
    DWORD access;
    k32::Ref<File> f = k32::handle_get<File>(h, &access);
    if (!f)
        return FALSE;
    if (!can_write(access)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The new end is the current position, so callers seek first; a position past the old end
    // extends the file with zeros.
    off_t pos = lseek(f->fd, 0, SEEK_CUR);
    if (pos < 0 || ftruncate(f->fd, pos) != 0) {
        SetLastError(k32::error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE h)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    // The object's own flush comes before the fsync, and its error ends the call. A negative
    // host_fd means there is no descriptor to sync.
    if (DWORD err = e.object->flush()) {
        SetLastError(err);
        return FALSE;
    }
    int fd = e.object->host_fd();
    if (fd >= 0)
        fsync(fd);
    return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR name)
{
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    struct stat st;
    // lstat doesn't follow links, so a link to a directory is deleted as a link. If lstat fails,
    // unlink runs anyway and supplies the error.
    if (lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(host.c_str()) != 0) {
        SetLastError(k32::error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR name)
{
    k32::AnsiArg w(name);
    return DeleteFileW(w.get());
}
