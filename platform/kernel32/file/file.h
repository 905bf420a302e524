/* Opening names (CreateFile and the openers of other namespaces), disk
   files with their sharing and locks, and file attributes. */
#pragma once

#include "object/object.h"

#include <stdint.h>

#include <mutex>
#include <string>
#include <string_view>

namespace k32 {

/* What CreateFile was asked for. */
struct OpenRequest {
    std::u16string_view name; /* as the caller gave it */
    DWORD access;
    DWORD share;
    LPSECURITY_ATTRIBUTES sa;
    DWORD creation;
    DWORD flags;         /* attributes and FILE_FLAG_* */
};

/* Names outside the file system (devices, pipes, mailslots) belong to the
   files that implement them: an opener returns false for a name it does not
   own, else true with *result set (INVALID_HANDLE_VALUE and the last error
   on failure).  Openers register from a static initializer. */
using Opener = bool (*)(const OpenRequest &req, HANDLE *result);
void register_opener(Opener opener);
struct OpenerRegistration {
    explicit OpenerRegistration(Opener opener) { register_opener(opener); }
};

/* An open disk file.  Opens of one file (device and inode) check each
   other's access and sharing, and share its byte-range locks, across the
   process. */
struct DiskFile : Object {
    int fd;
    uint64_t dev, ino;
    DWORD access, share;
    std::mutex io_lock; /* a file position moved and used in one step */
    DiskFile(int f, uint64_t d, uint64_t i, DWORD a, DWORD s) : fd(f), dev(d), ino(i), access(a), share(s) {}
    ~DiskFile() override;
    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD file_type() override { return FILE_TYPE_DISK; }
    int host_fd() override { return fd; }
    void last_handle_closed() override;
};

/* Whether an open of the file without FILE_SHARE_DELETE stands in the way
   of deleting or renaming it. */
bool delete_blocked(uint64_t dev, uint64_t ino);
/* Drops the byte-range locks an open holds (lock.cpp). */
void release_locks(DiskFile *file);

/* Attributes of a host file (FILE_ATTRIBUTE_*): read-only from its mode,
   the others kept with the file.  path_attributes returns
   INVALID_FILE_ATTRIBUTES with the last error set. */
DWORD path_attributes(const std::string &host);
DWORD fd_attributes(int fd);
/* Stores attributes on a file: an error code, 0 on success. */
DWORD set_path_attributes(const std::string &host, DWORD attributes);
DWORD set_fd_attributes(int fd, DWORD attributes);

} // namespace k32
