/* Strings of the RPC run-time.  Each one handed out is remembered until it
   is freed, so that freeing another pointer, or one twice, is refused
   instead of corrupting the heap. */
#include "rpc_string.h"

#include <stdlib.h>

#include <mutex>
#include <unordered_set>

namespace {

std::mutex lock;
std::unordered_set<void *> live;

void *allocate(size_t bytes)
{
    void *p = malloc(bytes);
    if (p) {
        std::lock_guard g(lock);
        live.insert(p);
    }
    return p;
}

RPC_STATUS release(void **string)
{
    if (!string)
        return RPC_S_INVALID_ARG;
    if (!*string)
        return RPC_S_OK;
    {
        std::lock_guard g(lock);
        if (!live.erase(*string))
            return RPC_S_INVALID_ARG;
    }
    free(*string);
    *string = nullptr;
    return RPC_S_OK;
}

} // namespace

namespace rpc {

RPC_CSTR new_string_a(size_t length) { return (RPC_CSTR)allocate(length + 1); }

RPC_WSTR new_string_w(size_t length) { return (RPC_WSTR)allocate((length + 1) * sizeof(WCHAR)); }

} // namespace rpc

RPC_STATUS RPC_ENTRY RpcStringFreeA(RPC_CSTR *string) { return release((void **)string); }

RPC_STATUS RPC_ENTRY RpcStringFreeW(RPC_WSTR *string) { return release((void **)string); }
