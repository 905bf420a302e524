/* What the memory functions share: the host blocks behind heaps and global
   memory, and address space for mapped views. */
#pragma once

#include <windef.h>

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

} // namespace k32
