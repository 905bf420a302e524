/* Byte-range locks.  Host record locks cannot express the platform's
   rules (locks of one process conflict, a zero length means no bytes,
   offsets are unsigned 64-bit), so the locks of every file live here,
   keyed by device and inode, and guarded by the wait lock so that a
   blocking request waits like any other wait. */
#include "file/file.h"
#include "object/object.h"
#include "thread/thread.h"

#include <stdint.h>
#include <windows.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Range {
    k32::DiskFile *owner;
    uint64_t start, length;
    bool exclusive;
};

using FileId = std::pair<uint64_t, uint64_t>;
/* Under k32::wait_mutex; it outlives the exit of the program. */
auto &locks = *new std::map<FileId, std::vector<Range>>;

/* x < start + length, without overflow: a range may end at 2^64. */
bool before_end(uint64_t x, const Range &r) { return x < r.start || x - r.start < r.length; }

bool overlap(const Range &a, const Range &b) { return before_end(a.start, b) && before_end(b.start, a); }

bool conflicts(const std::vector<Range> &held, const Range &want)
{
    for (const Range &r : held)
        if ((r.exclusive || want.exclusive) && overlap(r, want))
            return true;
    return false;
}

uint64_t join(DWORD high, DWORD low) { return ((uint64_t)high << 32) | low; }

BOOL lock(HANDLE h, uint64_t start, uint64_t length, bool exclusive, bool wait)
{
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(h);
    if (!f)
        return FALSE;
    /* The range must end within the 64-bit file space. */
    if (length && length - 1 > UINT64_MAX - start) {
        SetLastError(ERROR_INVALID_LOCK_RANGE);
        return FALSE;
    }
    Range want{f.get(), start, length, exclusive};
    FileId id{f->dev, f->ino};
    std::unique_lock g(k32::wait_mutex);
    /* Others may drop the file's entry while this waits: look it up anew. */
    while (locks.count(id) && conflicts(locks[id], want)) {
        if (!wait) {
            SetLastError(ERROR_LOCK_VIOLATION);
            return FALSE;
        }
        k32::wait_block(g, k32::clock::time_point::max(), true);
    }
    locks[id].push_back(want);
    return TRUE;
}

/* An unlock names exactly a range the same open locked. */
BOOL unlock(HANDLE h, uint64_t start, uint64_t length)
{
    k32::Ref<k32::DiskFile> f = k32::handle_get<k32::DiskFile>(h);
    if (!f)
        return FALSE;
    std::lock_guard g(k32::wait_mutex);
    auto it = locks.find({f->dev, f->ino});
    if (it != locks.end()) {
        auto &held = it->second;
        for (auto r = held.begin(); r != held.end(); ++r) {
            if (r->owner == f.get() && r->start == start && r->length == length) {
                held.erase(r);
                if (held.empty())
                    locks.erase(it);
                k32::wait_wake();
                return TRUE;
            }
        }
    }
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
}

} // namespace

void k32::release_locks(DiskFile *file)
{
    std::lock_guard g(wait_mutex);
    auto it = locks.find({file->dev, file->ino});
    if (it == locks.end())
        return;
    auto &held = it->second;
    std::erase_if(held, [&](const Range &r) { return r.owner == file; });
    if (held.empty())
        locks.erase(it);
    wait_wake();
}

BOOL WINAPI LockFile(HANDLE h, DWORD offset_low, DWORD offset_high, DWORD length_low, DWORD length_high)
{
    return lock(h, join(offset_high, offset_low), join(length_high, length_low), true, false);
}

BOOL WINAPI UnlockFile(HANDLE h, DWORD offset_low, DWORD offset_high, DWORD length_low, DWORD length_high)
{
    return unlock(h, join(offset_high, offset_low), join(length_high, length_low));
}

BOOL WINAPI LockFileEx(HANDLE h, DWORD flags, DWORD reserved, DWORD length_low, DWORD length_high, LPOVERLAPPED ov)
{
    if (reserved || !ov || (flags & ~(LOCKFILE_FAIL_IMMEDIATELY | LOCKFILE_EXCLUSIVE_LOCK))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return lock(h, join(ov->OffsetHigh, ov->Offset), join(length_high, length_low), flags & LOCKFILE_EXCLUSIVE_LOCK,
                !(flags & LOCKFILE_FAIL_IMMEDIATELY));
}

BOOL WINAPI UnlockFileEx(HANDLE h, DWORD reserved, DWORD length_low, DWORD length_high, LPOVERLAPPED ov)
{
    if (reserved || !ov) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return unlock(h, join(ov->OffsetHigh, ov->Offset), join(length_high, length_low));
}
