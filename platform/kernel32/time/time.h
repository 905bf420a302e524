/* FILETIME values, which count 100 ns intervals since 1601-01-01, and the
   host's clock in them. */
#pragma once

#include <windef.h>

#include <stdint.h>

namespace k32 {

FILETIME to_filetime(uint64_t v);
/* A host time, seconds and nanoseconds since 1970, as such a count. */
uint64_t filetime_from_unix(int64_t sec, long nsec);
/* The host's clock now; the machine's clock (GetSystemTime) may be set
   apart from it. */
uint64_t host_filetime();

} // namespace k32
