/* What the memory functions share: the host blocks behind heaps and global
   memory, and address space for mapped views; and what the other areas
   ask of memory: whether a caller's buffer can be used. */
#pragma once

#include <windef.h>

#include <stddef.h>

namespace k32 {

/* Blocks of heaps and of global memory come from the host allocator; a
   block of no bytes still gets an address of its own (heap.cpp).  Larger
   blocks than largest_block do not fit the host's signed sizes. */
inline constexpr SIZE_T largest_block = 0x7fff0000;
void *block_alloc(SIZE_T size, bool zero);
/* Reserves inaccessible address space for len bytes (whole pages) at a
   multiple of the allocation granularity; null when the host has no room
   (virtual.cpp). */
void *reserve_granules(SIZE_T len);

/* Whether every byte of a caller's buffer can be read, or written, without
   a fault (probe.cpp).  A call that hands a caller's buffer to the host or
   to another process asks first, and fails with ERROR_NOACCESS, having
   done nothing, when the answer is no.  An empty buffer always can. */
bool caller_can_read(const void *p, size_t len);
bool caller_can_write(void *p, size_t len);

} // namespace k32
