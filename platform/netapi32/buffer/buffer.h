/* The buffers area: the blocks netapi32 returns, which NetApiBufferFree
   takes back. */
#pragma once

#include <windows.h>
#include <lm.h>

#include <initializer_list>
#include <string_view>

namespace netapi {

/* A block of that many bytes, as NetApiBufferAllocate gives it. */
NET_API_STATUS allocate(DWORD bytes, void **block);

/* A result is one block: its records first, then the texts they point to.
   text_bytes is the room the texts take with their terminators; put_text
   copies one at `at`, moves `at` past it and returns where it went. */
size_t text_bytes(std::initializer_list<std::u16string_view> texts);
LPWSTR put_text(LPWSTR &at, std::u16string_view text);

} // namespace netapi
