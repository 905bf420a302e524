/* The emulated machine: its root and Windows directories, its processors
   and address space, and the process's environment block. */
#pragma once

#include <windef.h>

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>

namespace k32 {

/* Host directory of drive C:, created with the Windows tree on first use. */
const std::string &machine_root();
/* Windows forms of the machine's directories, without trailing backslash. */
const std::u16string &windows_dir();
const std::u16string &system_dir();
const std::u16string &temp_dir();

/* The top of the address space the host gives a 32-bit process; its stack
   lies just below, so every address up to here can be asked about. */
inline constexpr uintptr_t highest_user_address = 0xffffdfff;
/* Pages, and the granularity at which address space is handed out. */
inline constexpr uintptr_t page_size = 0x1000;
inline constexpr uintptr_t allocation_granularity = 0x10000;

/* Whether every byte of a caller's buffer can be read, or written, without
   a fault (probe.cpp).  A call that hands a caller's buffer to the host or
   to another process asks first, and fails with ERROR_NOACCESS, having
   done nothing, when the answer is no.  An empty buffer always can. */
bool caller_can_read(const void *p, size_t len);
bool caller_can_write(void *p, size_t len);

/* The processors the process may run on, one bit each (the first 32), and
   how many the machine has. */
DWORD_PTR process_affinity();
DWORD processor_count();

/* The process's environment block; names compare without case. */
bool env_get(std::u16string_view name, std::u16string &value);
void env_set(std::u16string_view name, const WCHAR *value);
/* The block as "name=value\0...\0\0". */
std::u16string env_block();
void env_replace(std::u16string_view block);

} // namespace k32
