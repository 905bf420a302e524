/* The API buffers.  Every block handed out is remembered with its size
   until it is freed, so that a pointer netapi32 did not give, or one freed
   already, is refused instead of corrupting the heap. */
#include "buffer/buffer.h"

#include <stdlib.h>

#include <mutex>
#include <unordered_map>

namespace {

std::mutex lock;
std::unordered_map<void *, DWORD> blocks;

bool size_of(void *p, DWORD *size)
{
    std::lock_guard g(lock);
    auto it = blocks.find(p);
    if (it == blocks.end())
        return false;
    *size = it->second;
    return true;
}

} // namespace

/* A block of 0 bytes is a real one: it has an address of its own. */
NET_API_STATUS netapi::allocate(DWORD bytes, void **block)
{
    if (!block)
        return ERROR_INVALID_PARAMETER;
    void *p = malloc(bytes ? bytes : 1);
    if (!p)
        return ERROR_NOT_ENOUGH_MEMORY;
    std::lock_guard g(lock);
    blocks[p] = bytes;
    *block = p;
    return NERR_Success;
}

NET_API_STATUS NET_API_FUNCTION NetApiBufferAllocate(DWORD bytes, LPVOID *block)
{
    return netapi::allocate(bytes, block);
}

NET_API_STATUS NET_API_FUNCTION NetApiBufferFree(LPVOID block)
{
    if (!block)
        return NERR_Success;
    {
        std::lock_guard g(lock);
        if (!blocks.erase(block))
            return ERROR_INVALID_PARAMETER;
    }
    free(block);
    return NERR_Success;
}

/* A null block is allocated anew; a size of 0 frees the block. */
NET_API_STATUS NET_API_FUNCTION NetApiBufferReallocate(LPVOID old, DWORD bytes, LPVOID *block)
{
    if (!block)
        return ERROR_INVALID_PARAMETER;
    if (!old)
        return netapi::allocate(bytes, block);
    std::unique_lock g(lock);
    if (!blocks.count(old))
        return ERROR_INVALID_PARAMETER;
    if (bytes == 0) {
        blocks.erase(old);
        g.unlock();
        free(old);
        *block = nullptr;
        return NERR_Success;
    }
    void *p = realloc(old, bytes);
    if (!p)
        return ERROR_NOT_ENOUGH_MEMORY;
    blocks.erase(old);
    blocks[p] = bytes;
    *block = p;
    return NERR_Success;
}

NET_API_STATUS NET_API_FUNCTION NetApiBufferSize(LPVOID block, LPDWORD bytes)
{
    DWORD size;
    if (!block || !bytes || !size_of(block, &size))
        return ERROR_INVALID_PARAMETER;
    *bytes = size;
    return NERR_Success;
}
