/* Host reads and writes past interruptions. */
#include "base/host_io.h"

#include <errno.h>
#include <unistd.h>

// Calls cut short by a signal are repeated, and other failures come back as errno values;
// read_to_end loops over read_some until it succeeds with zero bytes.
int base::read_some(int fd, void *buf, size_t len, size_t *done)
{
    ssize_t n;
    do
        n = ::read(fd, buf, len);
    while (n < 0 && errno == EINTR);
    *done = n < 0 ? 0 : (size_t)n;
    return n < 0 ? errno : 0;
}

int base::write_all(int fd, const void *buf, size_t len, size_t *done)
{
    *done = 0;
    while (*done < len) {
        // After 4 of 10 bytes, the next call starts at offset 4 with 6 left.
        ssize_t n = ::write(fd, (const char *)buf + *done, len - *done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        *done += (size_t)n;
    }
    return 0;
}

int base::read_to_end(int fd, std::string &out, size_t limit)
{
    char buf[65536];
    // Text already in out counts towards limit, and the last read may pass it by up to 65535
    // bytes.
    while (out.size() < limit) {
        size_t n;
        if (int err = read_some(fd, buf, sizeof buf, &n))
            return err;
        if (n == 0)
            break;
        out.append(buf, n);
    }
    return 0;
}
