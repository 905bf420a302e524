/* Whether a caller's buffer can be read or written, asked before the
   buffer goes to the host or to another process, so that a bad buffer is
   refused before anything happens rather than half copied.

   As the platform probes a caller's buffer, one byte of each page is read
   and, for a buffer to be written, written back: here through a pipe of
   the process's own, so that the host's kernel meets a fault instead of
   the program. */
#include "machine/machine.h"
#include "layer.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdint.h>
#include <sys/uio.h>
#include <unistd.h>

#include <mutex>

namespace {

std::mutex probe_lock;
int probe_pipe[2] = {-1, -1};

/* A forked child makes a pipe of its own rather than share its parent's. */
void forget_pipe()
{
    close(probe_pipe[0]);
    close(probe_pipe[1]);
    probe_pipe[0] = probe_pipe[1] = -1;
}

template <class Call>
ssize_t again(Call call)
{
    ssize_t n;
    do
        n = call();
    while (n < 0 && errno == EINTR);
    return n;
}

/* Empties the pipe of what a probe left in it. */
void drain(size_t n)
{
    char scratch[512];
    while (n) {
        ssize_t got = again([&] { return read(probe_pipe[0], scratch, n < sizeof scratch ? n : sizeof scratch); });
        if (got <= 0)
            return;
        n -= (size_t)got;
    }
}

/* Puts one byte of each page of [start, end) into the pipe and takes it
   out again: back into the page when it must be writable. */
bool probe_pages(uintptr_t start, uintptr_t end, bool write)
{
    struct iovec iov[IOV_MAX];
    uintptr_t at = start;
    while (at < end) {
        int n = 0;
        for (; n < IOV_MAX && at < end; n++) {
            iov[n] = {(void *)at, 1};
            uintptr_t next = (at & ~(k32::page_size - 1)) + k32::page_size;
            at = next > at ? next : end; /* past the last page of the address space */
        }
        ssize_t in = again([&] { return writev(probe_pipe[1], iov, n); });
        if (in != n) {
            drain(in > 0 ? (size_t)in : 0);
            return false;
        }
        if (!write) {
            drain((size_t)n);
            continue;
        }
        ssize_t back = again([&] { return readv(probe_pipe[0], iov, n); });
        if (back != n) {
            drain((size_t)(back > 0 ? n - back : n));
            return false;
        }
    }
    return true;
}

bool probe(const void *p, size_t len, bool write)
{
    if (!len)
        return true;
    uintptr_t start = (uintptr_t)p, end = start + len;
    if (!p || end < start)
        return false;
    std::lock_guard g(probe_lock);
    if (probe_pipe[0] < 0) {
        /* Without a pipe (no descriptor left) nothing can be asked, and the
           host call must tell. */
        if (pipe2(probe_pipe, O_CLOEXEC) != 0)
            return true;
        static bool registered = pthread_atfork(nullptr, nullptr, forget_pipe) == 0;
        (void)registered;
    }
    return probe_pages(start, end, write);
}

} // namespace

bool k32::caller_can_read(const void *p, size_t len) { return probe(p, len, false); }
bool k32::caller_can_write(void *p, size_t len) { return probe(p, len, true); }

bool kernel32::caller_can_read(const void *p, size_t len) { return k32::caller_can_read(p, len); }
bool kernel32::caller_can_write(void *p, size_t len) { return k32::caller_can_write(p, len); }
