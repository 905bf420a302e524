/* The strings the RPC run-time hands out, which RpcStringFree takes back. */
#pragma once

#include <windows.h>
#include <rpcdce.h>

#include <stddef.h>

namespace rpc {

/* Room for `length` characters and a terminating zero, or null when the
   memory is not there. */
RPC_CSTR new_string_a(size_t length);
RPC_WSTR new_string_w(size_t length);

} // namespace rpc
