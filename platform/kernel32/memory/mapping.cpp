/* File mappings and their views.  A mapping of a file holds its own
   descriptor of the file and grows the file to the mapping's size, as the
   platform does; one without a file is backed by anonymous memory.  Views
   are kept in a table, so that only what was mapped here is unmapped. */
#include "memory/memory.h"
#include "file/file.h"
#include "machine/machine.h"
#include "object/object.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>
#include <windows.h>

#include <map>
#include <mutex>

namespace {

constexpr uint64_t largest_view = 0x7fff0000;

struct Mapping : k32::NamedObject {
    int fd;
    uint64_t size;
    DWORD protect; /* PAGE_* without SEC_* */
    Mapping(int f, uint64_t s, DWORD p) : fd(f), size(s), protect(p) {}
    ~Mapping() override { close(fd); }
};

struct View {
    SIZE_T length;
    k32::Ref<Mapping> mapping;
};

/* The tables outlive the exit of the program, for threads still at work. */
k32::NameTable &names = *new k32::NameTable;
std::mutex views_lock;
auto &views = *new std::map<uintptr_t, View>;

HANDLE fail(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

bool writable(DWORD protect) { return protect == PAGE_READWRITE || protect == PAGE_EXECUTE_READWRITE; }

bool valid_protect(DWORD protect)
{
    switch (protect) {
    case PAGE_READONLY: case PAGE_READWRITE: case PAGE_WRITECOPY:
    case PAGE_EXECUTE_READ: case PAGE_EXECUTE_READWRITE: case PAGE_EXECUTE_WRITECOPY:
        return true;
    default:
        return false;
    }
}

/* Grows a file to a mapping's size.  The platform allocates the space at
   once, so growth that the disk cannot hold is refused here even where the
   host would make a sparse file. */
DWORD grow(int fd, uint64_t size)
{
    struct stat64 st;
    struct statvfs64 vfs;
    if (fstat64(fd, &st) != 0 || fstatvfs64(fd, &vfs) != 0)
        return base::error_from_errno(errno);
    if (size <= (uint64_t)st.st_size)
        return 0;
    if (size - st.st_size > (uint64_t)vfs.f_bavail * vfs.f_frsize)
        return ERROR_DISK_FULL;
    if (ftruncate64(fd, (off64_t)size) != 0)
        return errno == EFBIG || errno == EINVAL ? ERROR_DISK_FULL : base::error_from_errno(errno);
    return 0;
}

/* The descriptor behind a new mapping of a file: its size is settled. */
int file_backing(HANDLE file, DWORD protect, uint64_t &size, DWORD *error)
{
    DWORD access;
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(file, &access);
    if (!f) {
        *error = ERROR_INVALID_HANDLE;
        return -1;
    }
    if (!k32::can_read(access) || (writable(protect) && !k32::can_write(access))) {
        *error = ERROR_ACCESS_DENIED;
        return -1;
    }
    struct stat64 st;
    if (fstat64(f->fd, &st) != 0) {
        *error = base::error_from_errno(errno);
        return -1;
    }
    if (!size)
        size = st.st_size;
    /* Nothing to map at the file's own size. */
    if (!size) {
        *error = ERROR_FILE_INVALID;
        return -1;
    }
    if (size > (uint64_t)st.st_size && !writable(protect)) {
        *error = ERROR_NOT_ENOUGH_MEMORY;
        return -1;
    }
    *error = grow(f->fd, size);
    return *error ? -1 : fcntl(f->fd, F_DUPFD_CLOEXEC, 0);
}

/* Anonymous backing, charged against memory and swap as committed
   memory is. */
int memory_backing(uint64_t size, DWORD *error)
{
    struct sysinfo si;
    if (!size) {
        *error = ERROR_INVALID_PARAMETER;
        return -1;
    }
    if (sysinfo(&si) != 0 || size > ((uint64_t)si.totalram + si.totalswap) * si.mem_unit) {
        *error = ERROR_NOT_ENOUGH_MEMORY;
        return -1;
    }
    int fd = memfd_create("mapping", MFD_CLOEXEC);
    if (fd < 0 || ftruncate64(fd, (off64_t)size) != 0) {
        *error = base::error_from_errno(errno);
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

} // namespace

HANDLE WINAPI CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES sa, DWORD protect, DWORD size_high,
                                 DWORD size_low, LPCWSTR name)
{
    DWORD page = protect & 0xff;
    if (!valid_protect(page))
        return fail(ERROR_INVALID_PARAMETER);
    bool inherit = sa && sa->bInheritHandle;
    bool named = name && *name;
    k32::Ref<Mapping> m; /* outlives the lock */
    std::lock_guard g(names.lock);
    if (named && (m = names.find(name))) {
        HANDLE h = k32::handle_create(m.get(), FILE_MAP_ALL_ACCESS, inherit);
        if (h)
            SetLastError(ERROR_ALREADY_EXISTS);
        return h;
    }
    uint64_t size = ((uint64_t)size_high << 32) | size_low;
    DWORD err;
    int fd = file == INVALID_HANDLE_VALUE ? memory_backing(size, &err) : file_backing(file, page, size, &err);
    if (fd < 0)
        return fail(err);
    m = new Mapping(fd, size, page);
    HANDLE h = k32::handle_create(m.get(), FILE_MAP_ALL_ACCESS, inherit);
    if (!h)
        return nullptr;
    if (named)
        names.add(m.get(), name);
    SetLastError(ERROR_SUCCESS);
    return h;
}

HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES sa, DWORD protect, DWORD size_high,
                                 DWORD size_low, LPCSTR name)
{
    base::AnsiArg w(name);
    return CreateFileMappingW(file, sa, protect, size_high, size_low, w.get());
}

LPVOID WINAPI MapViewOfFile(HANDLE handle, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T length)
{
    k32::Ref<Mapping> m = k32::handle_get<Mapping>(handle);
    if (!m)
        return nullptr;
    uint64_t offset = ((uint64_t)offset_high << 32) | offset_low;
    if (offset % k32::allocation_granularity) {
        SetLastError(ERROR_MAPPED_ALIGNMENT);
        return nullptr;
    }
    /* FILE_MAP_COPY is also the query right inside FILE_MAP_ALL_ACCESS,
       which writes: only without the write right does it ask for a copy. */
    bool write = access & FILE_MAP_WRITE, copy = (access & FILE_MAP_COPY) && !write;
    if ((write && !writable(m->protect)) || offset >= m->size || (length && length > m->size - offset)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    uint64_t span = length ? length : m->size - offset;
    if (span > largest_view) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    int prot = PROT_READ | (write || copy ? PROT_WRITE : 0) | (access & FILE_MAP_EXECUTE ? PROT_EXEC : 0);
    /* Views start at the allocation granularity: the view takes the place
       of address space reserved there. */
    SIZE_T len = (SIZE_T)span;
    void *area = k32::reserve_granules(len);
    if (!area) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void *p = mmap64(area, len, prot, (copy ? MAP_PRIVATE : MAP_SHARED) | MAP_FIXED, m->fd, (off64_t)offset);
    if (p == MAP_FAILED) {
        int err = errno;
        munmap(area, len);
        SetLastError(base::error_from_errno(err));
        return nullptr;
    }
    std::lock_guard g(views_lock);
    views[(uintptr_t)p] = View{len, m};
    return p;
}

BOOL WINAPI UnmapViewOfFile(LPCVOID addr)
{
    std::lock_guard g(views_lock);
    auto it = views.upper_bound((uintptr_t)addr);
    if (it == views.begin() || (uintptr_t)addr >= std::prev(it)->first + std::prev(it)->second.length) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return FALSE;
    }
    --it;
    munmap((void *)it->first, it->second.length);
    views.erase(it);
    return TRUE;
}
