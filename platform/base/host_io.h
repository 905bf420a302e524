/* Reads and writes on host descriptors past interruptions.  Each returns 0
   or an errno value. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace base {

/* One read(); *done gets what it read. */
int read_some(int fd, void *buf, size_t len, size_t *done);
/* The whole buffer; *done counts what was written before an error. */
int write_all(int fd, const void *buf, size_t len, size_t *done);
/* To the end of the descriptor, or until limit bytes or more are in;
   appends to out. */
int read_to_end(int fd, std::string &out, size_t limit = SIZE_MAX);

} // namespace base
