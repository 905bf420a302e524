/* Disk files and CreateFile, which hands names in other namespaces to their
   openers.  Every open of a disk file is registered under the file's device
   and inode, so that the sharing each open grants is enforced on the
   others; host permissions cannot do this within one process, nor for a
   privileged user. */
#include "file/file.h"
#include "object/object.h"
#include "path/path.h"
#include "base/errno_error.h"
#include "base/host_io.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// A static inside the function is built on the first call, so an opener can be registered during
// static initialisation, whichever source is initialised first.
std::vector<k32::Opener> &openers()
{
    static std::vector<k32::Opener> list;
    return list;
}

/* What an open does with the data, for the sharing rules. */
constexpr DWORD read_rights = GENERIC_READ | GENERIC_EXECUTE | GENERIC_ALL | FILE_READ_DATA | FILE_EXECUTE;
constexpr DWORD write_rights = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;
// GENERIC_ALL is in all three sets, so such an open needs read, write and delete sharing from
// every other counted open of the file.
constexpr DWORD delete_rights = GENERIC_ALL | DELETE;

/* Attributes a new file takes from CreateFile's flags. */
constexpr DWORD creation_attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

using FileId = std::pair<uint64_t, uint64_t>;
// Guards the map and the lists in it; the listed pointers are used only while it is held.
std::mutex opens_lock;
/* It outlives the exit of the program, for threads still at work. */
auto &opens = *new std::map<FileId, std::vector<k32::DiskFile *>>;

/* Opens that touch no data (attributes only) neither check nor count. */
bool uses_data(DWORD access) { return access & (read_rights | write_rights | delete_rights); }

// True if access wants something that share does not grant. Reading and writing against
// FILE_SHARE_READ alone is denied: the read part passes, the write part does not.
bool denied(DWORD access, DWORD share)
{
    return ((access & read_rights) && !(share & FILE_SHARE_READ)) ||
           ((access & write_rights) && !(share & FILE_SHARE_WRITE)) ||
           ((access & delete_rights) && !(share & FILE_SHARE_DELETE));
}

/* Registers an open unless an earlier open of the file refuses to share
   with it, or it refuses to share with an earlier one. */
bool register_open(k32::DiskFile *f)
{
    if (!uses_data(f->access))
        return true;
    std::lock_guard g(opens_lock);
    auto &list = opens[{f->dev, f->ino}];
    for (k32::DiskFile *o : list) {
        // The test runs both ways. If the first open reads and grants FILE_SHARE_READ, a second
        // that writes is refused by the first half, however much it shares itself; a second that
        // reads but shares nothing is refused by the other half.
        if (denied(f->access, o->share) || denied(o->access, f->share)) {
            if (list.empty())
                opens.erase({f->dev, f->ino});
            return false;
        }
    }
    // The list holds a plain pointer and no reference, so the entry must be gone before the object
    // is; the destructor sees to that.
    list.push_back(f);
    return true;
}

// May be called twice for one open, at the last handle's close and again from the destructor, and
// for opens that were refused or not counted. A file or pointer that is not listed is simply
// passed over.
void unregister_open(k32::DiskFile *f)
{
    std::lock_guard g(opens_lock);
    auto it = opens.find({f->dev, f->ino});
    if (it == opens.end())
        return;
    auto &list = it->second;
    std::erase(list, f);
    if (list.empty())
        opens.erase(it);
}

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// OffsetHigh 1 and Offset 0x10 give 0x100000010.
off64_t offset_of(const OVERLAPPED *ov) { return (off64_t)(((uint64_t)ov->OffsetHigh << 32) | ov->Offset); }

HANDLE fail(DWORD error)
{
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

/* Refusals of an open of an existing file that host permissions do not
   make for a privileged user: writing, truncating or deleting a read-only
   file, and replacing a hidden or system file by one that is not. */
DWORD check_existing(int fd, const k32::OpenRequest &req, bool truncate)
{
    DWORD attributes = k32::fd_attributes(fd);
    if ((attributes & FILE_ATTRIBUTE_READONLY) && (k32::can_write(req.access) || truncate || (req.access & delete_rights)))
        return ERROR_ACCESS_DENIED;
    // With CREATE_ALWAYS the caller must repeat the hidden and system bits the file has. A hidden
    // file opened with only FILE_ATTRIBUTE_NORMAL leaves kept = HIDDEN and flags & kept = 0, so it
    // is refused; a file with neither bit gives 0 == 0 and passes.
    DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (req.creation == CREATE_ALWAYS && (req.flags & kept) != kept)
        return ERROR_ACCESS_DENIED;
    return 0;
}

/* Opens or creates the host file as the disposition asks; *created tells
   which happened. */
int open_host(const std::string &host, const k32::OpenRequest &req, bool truncate, bool *created, DWORD *error)
{
    bool r = k32::can_read(req.access), w = k32::can_write(req.access);
    int mode = w ? (r ? O_RDWR : O_WRONLY) : O_RDONLY;
    // ftruncate needs a writable descriptor, so CREATE_ALWAYS with GENERIC_READ alone still opens
    // O_RDWR. The caller gains nothing by it, because read and write test the access passed to
    // them and not the descriptor's mode.
    if (truncate && !w)
        mode = O_RDWR;
    // O_TRUNC is left out on purpose: the attributes and the sharing have to be checked before any
    // data is lost. O_NOFOLLOW makes the open fail if the last component is a symbolic link.
    int flags = mode | O_CLOEXEC | O_NOFOLLOW | O_LARGEFILE;
    int fd = -1;
    *created = false;
    if (req.creation == CREATE_NEW || req.creation == CREATE_ALWAYS || req.creation == OPEN_ALWAYS) {
        // O_EXCL makes success mean that this very call made the file, which a separate look
        // beforehand could not tell. For CREATE_ALWAYS and OPEN_ALWAYS, EEXIST is no error and
        // leads to the plain open below.
        fd = ::open(host.c_str(), flags | O_CREAT | O_EXCL, 0666);
        *created = fd >= 0;
        if (fd < 0 && (errno != EEXIST || req.creation == CREATE_NEW)) {
            *error = errno == EEXIST ? ERROR_FILE_EXISTS : base::error_from_errno(errno);
            return -1;
        }
    }
    if (fd < 0)
        fd = ::open(host.c_str(), flags);
    if (fd < 0)
        *error = base::error_from_errno(errno);
    return fd;
}

HANDLE open_disk_file(const k32::OpenRequest &req)
{
    // The range test relies on the dispositions being consecutive, from CREATE_NEW (1) to
    // TRUNCATE_EXISTING (5).
    if (req.creation < CREATE_NEW || req.creation > TRUNCATE_EXISTING ||
        (req.share & ~(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)))
        return fail(ERROR_INVALID_PARAMETER);
    bool truncate = req.creation == CREATE_ALWAYS || req.creation == TRUNCATE_EXISTING;
    if (req.creation == TRUNCATE_EXISTING && !k32::can_write(req.access))
        return fail(ERROR_INVALID_PARAMETER);
    std::string host;
    base::wstring full;
    DWORD err = k32::resolve(base::wstring(req.name).c_str(), k32::Lookup::parent, host, &full);
    if (err)
        return fail(err);
    struct stat64 st;
    // A failing lstat64 is no error here, as the file may be about to be created.
    if (lstat64(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return fail(ERROR_ACCESS_DENIED);
    /* Only a directory is named with a separator at the end. */
    if (full.back() == '\\')
        return fail(ERROR_INVALID_NAME);

    bool created;
    int fd = open_host(host, req, truncate, &created, &err);
    if (fd < 0)
        return fail(err);
    // st is filled again from the descriptor, so the device and inode registered below belong to
    // the file actually opened, even if the name has come to mean another since the lstat64.
    if (fstat64(fd, &st) != 0 || S_ISDIR(st.st_mode))
        err = ERROR_ACCESS_DENIED;
    else if (!created)
        err = check_existing(fd, req, truncate);
    if (err) {
        ::close(fd);
        // Up to here nothing owns the descriptor, hence the close by hand; from the next step on
        // the DiskFile closes it in its destructor.
        return fail(err);
    }
    auto *file = new k32::DiskFile(fd, st.st_dev, st.st_ino, req.access, req.share);
    k32::Ref<k32::DiskFile> keep(file);
    if (!register_open(file))
        return fail(ERROR_SHARING_VIOLATION);

    // Truncation waits until register_open has agreed, or an open refused for sharing would
    // already have emptied the file. Attributes are set for a new file and for CREATE_ALWAYS; an
    // existing file opened by OPEN_ALWAYS or TRUNCATE_EXISTING keeps its own.
    if (truncate && !created && ftruncate64(fd, 0) != 0)
        err = base::error_from_errno(errno);
    else if (created || req.creation == CREATE_ALWAYS)
        err = k32::set_fd_attributes(fd, (req.flags & creation_attributes) | FILE_ATTRIBUTE_ARCHIVE);
    HANDLE h = err ? nullptr : k32::handle_create(file, req.access, req.sa && req.sa->bInheritHandle);
    if (!h) {
        // Only a file made by this call is removed again; one that was there before stays.
        if (created)
            unlink(host.c_str());
        return fail(err ? err : GetLastError());
    }
    /* Opening over an existing file says so, as the platform does. */
    SetLastError(!created && (req.creation == CREATE_ALWAYS || req.creation == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                          : ERROR_SUCCESS);
    return h;
}

} // namespace

k32::DiskFile::~DiskFile()
{
    // Needed here as well as in last_handle_closed, for a file that failed to get a handle and so
    // had none to close.
    unregister_open(this);
    ::close(fd);
}

void k32::DiskFile::last_handle_closed()
{
    // Sharing ends with the last handle, though a reference may keep the object alive a little
    // longer. The descriptor stays open until the destructor, so a call still using the object
    // does not lose it midway.
    unregister_open(this);
    release_locks(this);
}

/* An OVERLAPPED offset on a handle without overlapped I/O positions the
   file first, so the file pointer ends behind the bytes moved. */
DWORD k32::DiskFile::read(DWORD acc, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov)
{
    if (!can_read(acc))
        return ERROR_ACCESS_DENIED;
    // Seek and transfer must be one step, because all users of the descriptor share one file
    // position; SetFilePointer and SetEndOfFile take the same lock.
    std::lock_guard g(io_lock);
    if (ov && lseek64(fd, offset_of(ov), SEEK_SET) < 0)
        return base::error_from_errno(errno);
    size_t n;
    if (int err = base::read_some(fd, buf, len, &n))
        return base::error_from_errno(err);
    *done = (DWORD)n;
    if (ov) {
        // Reading at the end of the file is an error only with an OVERLAPPED; without one the call
        // succeeds with *done = 0. A request for 0 bytes is not taken for the end.
        ov->Internal = n == 0 && len ? STATUS_END_OF_FILE : 0;
        ov->InternalHigh = (ULONG_PTR)n;
        if (n == 0 && len)
            return ERROR_HANDLE_EOF;
    }
    return 0;
}

DWORD k32::DiskFile::write(DWORD acc, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov)
{
    if (!can_write(acc))
        return ERROR_ACCESS_DENIED;
    std::lock_guard g(io_lock);
    if (ov && lseek64(fd, offset_of(ov), SEEK_SET) < 0)
        return base::error_from_errno(errno);
    size_t total;
    // The count is stored before the error is looked at, so the caller also gets it when the write
    // fails.
    int err = base::write_all(fd, buf, len, &total);
    *done = (DWORD)total;
    if (err)
        return err == EFBIG ? ERROR_DISK_FULL : base::error_from_errno(err);
    if (ov) {
        ov->Internal = 0;
        ov->InternalHigh = total;
    }
    return 0;
}

// One open that does not grant FILE_SHARE_DELETE is enough to block. Opens for attributes only are
// not in the list and so do not count.
bool k32::delete_blocked(uint64_t dev, uint64_t ino)
{
    std::lock_guard g(opens_lock);
    auto it = opens.find({dev, ino});
    if (it == opens.end())
        return false;
    for (DiskFile *o : it->second)
        if (!(o->share & FILE_SHARE_DELETE))
            return true;
    return false;
}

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
        // An opener that returns true has dealt with the name, and its result is final, even if
        // that is a failure. Openers are asked in the order of registration, and the disk comes
        // last.
        if (o(req, &h))
            return h;
    }
    return open_disk_file(req);
}

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD creation,
                          DWORD flags, HANDLE tmpl)
{
    base::AnsiArg w(name);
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
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(h);
    struct stat64 st;
    if (!f || fstat64(f->fd, &st) != 0) {
        if (f)
            SetLastError(base::error_from_errno(errno));
        return INVALID_FILE_SIZE;
    }
    if (high)
        *high = (DWORD)((uint64_t)st.st_size >> 32);
    // A low half of 0xFFFFFFFF equals INVALID_FILE_SIZE, so the cleared error code is what marks
    // success: a size of 0x1FFFFFFFF returns 0xFFFFFFFF with *high = 1.
    SetLastError(ERROR_SUCCESS);
    return (DWORD)st.st_size;
}

DWORD WINAPI SetFilePointer(HANDLE h, LONG low, PLONG high, DWORD method)
{
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(h);
    if (!f)
        return INVALID_SET_FILE_POINTER;
    // Without high, low is a signed distance: -16 moves back 16 bytes. With high, low is only the
    // unsigned lower half: *high = -1 and low = -16 also give -16, but *high = 0 and low = -16
    // give 4294967280 forward.
    int64_t distance = high ? (int64_t)(((uint64_t)(DWORD)*high << 32) | (DWORD)low) : low;
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    std::lock_guard g(f->io_lock);
    off64_t pos = lseek64(f->fd, distance, whence);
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
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(h, &access);
    if (!f)
        return FALSE;
    if (!k32::can_write(access)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::lock_guard g(f->io_lock);
    // The file pointer becomes the size and does not move. At position 100, a file of 500 bytes is
    // cut to 100, and one of 40 grows to 100 with zeros.
    off64_t pos = lseek64(f->fd, 0, SEEK_CUR);
    if (pos < 0 || ftruncate64(f->fd, pos) != 0) {
        SetLastError(base::error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI FlushFileBuffers(HANDLE h)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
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
    /* A device is not a file, whatever the directory holds. */
    if (name && *name && k32::is_nul_device(name)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string host;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    struct stat64 st;
    if (lstat64(host.c_str(), &st) != 0) {
        SetLastError(base::error_from_errno(errno));
        return FALSE;
    }
    /* unlink() would ignore the read-only attribute. */
    if (S_ISDIR(st.st_mode) || (k32::path_attributes(host) & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The host would let an open file be unlinked, so the refusal has to come from the registered
    // opens.
    if (k32::delete_blocked(st.st_dev, st.st_ino)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    if (unlink(host.c_str()) != 0) {
        SetLastError(base::error_from_errno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR name)
{
    base::AnsiArg w(name);
    return DeleteFileW(w.get());
}
