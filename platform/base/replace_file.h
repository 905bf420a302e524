/* Files that are rewritten whole, such as profiles and the layer's own
   tables: a new file beside the old one is renamed over it, so that a
   reader, or a process killed at any moment, finds the old content or the
   new, never a part of either.  Writers that read, change and write a file
   take turns under a lock on its directory. */
#pragma once

#include <string>
#include <string_view>

namespace base {

/* The new version of one file, made beside it when constructed; the
   caller may set more on fd() (mode, attributes) before committing.
   Uncommitted, it leaves nothing behind. */
class Replacement {
public:
    /* mode: permissions of a new file, before the umask. */
    explicit Replacement(const std::string &path, unsigned mode = 0666);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    /* -1 when the new file could not be made (error() says why). */
    int fd() const { return fd_; }
    int error() const { return error_; }
    /* Writes the data and puts the file in place: over the old file, or,
       when replace is false, only where there is none yet (an existing
       file is kept, and that is no error).  Returns 0 or an errno value. */
    int commit(std::string_view data, bool replace = true);

private:
    std::string path_, temp_;
    int fd_ = -1;
    int error_ = 0;
};

/* Removes the new versions of the file at path that writers killed before
   they committed left beside it (those of processes that still run are
   kept). */
void remove_stale_replacements(const std::string &path);

/* An exclusive lock on a host directory while the object lives. */
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string &dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock &) = delete;
    DirectoryLock &operator=(const DirectoryLock &) = delete;
    /* 0, or the errno value of a directory that could not be locked. */
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace base
