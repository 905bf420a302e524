/* Files replaced whole, and the directory lock their writers share. */
#include "base/replace_file.h"
#include "base/host_io.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace {

/* The directory of a path, with its slash, and the name in it. */
void split(const std::string &path, std::string &dir, std::string &name)
{
    size_t slash = path.rfind('/');
    dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

/* A name beside the file that no other writer picks at the same time:
   ".<name>.<writer's process id>.<count>.<time>", all in hexadecimal. */
std::string temp_name(const std::string &path, unsigned attempt)
{
    static std::atomic<unsigned> counter;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::string dir, name;
    split(path, dir, name);
    char tail[48];
    snprintf(tail, sizeof tail, ".%x.%x.%lx", (unsigned)getpid(), counter++ + attempt, (unsigned long)t.tv_nsec);
    return dir + "." + name + tail;
}

} // namespace

base::Replacement::Replacement(const std::string &path, unsigned mode) : path_(path)
{
    for (unsigned attempt = 0; attempt < 100; attempt++) {
        temp_ = temp_name(path, attempt);
        fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd_ >= 0 || errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        error_ = errno;
        temp_.clear();
    }
}

base::Replacement::~Replacement()
{
    if (fd_ >= 0)
        close(fd_);
    if (!temp_.empty())
        unlink(temp_.c_str());
}

int base::Replacement::commit(std::string_view data, bool replace)
{
    if (fd_ < 0)
        return error_;
    size_t done;
    int err = write_all(fd_, data.data(), data.size(), &done);
    /* On the disk before the name points at it, so that not even a crash
       of the host leaves the name on an empty file. */
    if (!err && fdatasync(fd_) != 0)
        err = errno;
    if (close(fd_) != 0 && !err)
        err = errno;
    fd_ = -1;
    if (err)
        return err;
    if (replace ? rename(temp_.c_str(), path_.c_str()) != 0
                : link(temp_.c_str(), path_.c_str()) != 0 && errno != EEXIST)
        return errno;
    if (replace)
        temp_.clear();
    return 0;
}

void base::remove_stale_replacements(const std::string &path)
{
    std::string dir, name;
    split(path, dir, name);
    std::string prefix = "." + name + ".";
    DIR *d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return;
    while (struct dirent *e = readdir(d)) {
        unsigned pid, count;
        unsigned long ns;
        char end;
        if (strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0 ||
            sscanf(e->d_name + prefix.size(), "%x.%x.%lx%c", &pid, &count, &ns, &end) != 3)
            continue;
        if (kill((pid_t)pid, 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

base::DirectoryLock::DirectoryLock(const std::string &dir)
{
    fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    while (flock(fd_, LOCK_EX) != 0)
        if (errno != EINTR) {
            error_ = errno;
            break;
        }
}

base::DirectoryLock::~DirectoryLock()
{
    if (fd_ >= 0)
        close(fd_);
}
