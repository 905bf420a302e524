/* Virtual memory: reservations at the allocation granularity, pages
   committed and protected inside them.  The state of every page lives in
   the layer's own table; the host mapping only follows it.  Addresses the
   layer did not reserve are described from the host's view of the
   process. */
#include "memory/memory.h"
#include "machine/machine.h"
#include "base/errno_error.h"

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/mman.h>
#include <windows.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

using k32::allocation_granularity;
using k32::page_size;
/* The top of the address space a large-address-aware program sees. */
constexpr uintptr_t highest_address = k32::highest_user_address;

struct Allocation {
    uintptr_t base;
    SIZE_T size;
    DWORD protect;              /* as reserved */
    std::vector<DWORD> pages;   /* protection of each page, 0 while reserved */
};

std::mutex regions_lock;
/* By base; it outlives the exit of the program, for threads still at work. */
auto &regions = *new std::map<uintptr_t, Allocation>;

uintptr_t round_up(uintptr_t v, uintptr_t to) { return (v + to - 1) & ~(to - 1); }
uintptr_t round_down(uintptr_t v, uintptr_t to) { return v & ~(to - 1); }

/* Host protection of a page protection; -1 when it is not one. */
int host_protection(DWORD protect)
{
    switch (protect & ~(PAGE_GUARD | PAGE_NOCACHE)) {
    case PAGE_NOACCESS: return PROT_NONE;
    case PAGE_READONLY: return PROT_READ;
    case PAGE_READWRITE: case PAGE_WRITECOPY: return PROT_READ | PROT_WRITE;
    case PAGE_EXECUTE: return PROT_EXEC;
    case PAGE_EXECUTE_READ: return PROT_READ | PROT_EXEC;
    case PAGE_EXECUTE_READWRITE: case PAGE_EXECUTE_WRITECOPY: return PROT_READ | PROT_WRITE | PROT_EXEC;
    default: return -1;
    }
}

/* Guard pages would need a fault handler; they stay inaccessible. */
int host_protection_of_page(DWORD protect) { return protect & PAGE_GUARD ? PROT_NONE : host_protection(protect); }

Allocation *allocation_at(uintptr_t addr)
{
    auto it = regions.upper_bound(addr);
    if (it == regions.begin())
        return nullptr;
    --it;
    Allocation &a = it->second;
    return addr < a.base + a.size ? &a : nullptr;
}

/* The pages [first, first + count) of one allocation, or false. */
bool page_range(uintptr_t addr, SIZE_T size, Allocation *&a, size_t &first, size_t &count)
{
    a = allocation_at(addr);
    if (!a)
        return false;
    uintptr_t start = round_down(addr, page_size);
    uintptr_t end = size ? round_up(addr + size, page_size) : a->base + a->size;
    if (end < start || end > a->base + a->size)
        return false;
    first = (start - a->base) / page_size;
    count = (end - start) / page_size;
    return true;
}

LPVOID reserve(uintptr_t addr, SIZE_T size, DWORD protect)
{
    SIZE_T length = round_up(size, page_size);
    void *p;
    if (addr) {
        addr = round_down(addr, allocation_granularity);
        p = mmap((void *)addr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
        if (p != MAP_FAILED && (uintptr_t)p != addr) {
            munmap(p, length);
            p = MAP_FAILED;
        }
        if (p == MAP_FAILED) {
            SetLastError(ERROR_INVALID_ADDRESS);
            return nullptr;
        }
    } else if (!(p = k32::reserve_granules(length))) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    regions[(uintptr_t)p] = Allocation{(uintptr_t)p, length, protect, std::vector<DWORD>(length / page_size, 0)};
    return p;
}

bool set_pages(Allocation &a, size_t first, size_t count, DWORD protect)
{
    void *start = (void *)(a.base + first * page_size);
    if (mprotect(start, count * page_size, host_protection_of_page(protect)) != 0) {
        SetLastError(base::error_from_errno(errno));
        return false;
    }
    for (size_t i = 0; i < count; i++)
        a.pages[first + i] = protect;
    return true;
}

void decommit(Allocation &a, size_t first, size_t count)
{
    void *start = (void *)(a.base + first * page_size);
    /* Dropping the pages makes a later commit read zeros again. */
    madvise(start, count * page_size, MADV_DONTNEED);
    mprotect(start, count * page_size, PROT_NONE);
    for (size_t i = 0; i < count; i++)
        a.pages[first + i] = 0;
}

/* VirtualQuery of an address the layer did not reserve, from the host's
   list of mappings. */
void query_host(uintptr_t addr, MEMORY_BASIC_INFORMATION *info)
{
    uintptr_t page = round_down(addr, page_size);
    *info = {};
    info->BaseAddress = (PVOID)page;
    info->State = MEM_FREE;
    info->Protect = PAGE_NOACCESS;
    uintptr_t next = highest_address + 1;
    FILE *maps = fopen("/proc/self/maps", "re");
    char line[512];
    while (maps && fgets(line, sizeof line, maps)) {
        unsigned long start, end, inode;
        char perms[5];
        if (sscanf(line, "%lx-%lx %4s %*x %*x:%*x %lu", &start, &end, perms, &inode) != 4)
            continue;
        if (addr < start) {
            next = start < next ? start : next;
            continue;
        }
        if (addr >= end)
            continue;
        bool r = perms[0] == 'r', w = perms[1] == 'w', x = perms[2] == 'x';
        info->AllocationBase = (PVOID)start;
        info->State = MEM_COMMIT;
        info->Protect = x ? (w ? PAGE_EXECUTE_READWRITE : r ? PAGE_EXECUTE_READ : PAGE_EXECUTE)
                          : w ? PAGE_READWRITE : r ? PAGE_READONLY : PAGE_NOACCESS;
        info->AllocationProtect = info->Protect;
        info->Type = perms[3] == 's' ? MEM_MAPPED : inode ? MEM_IMAGE : MEM_PRIVATE;
        next = end;
        break;
    }
    if (maps)
        fclose(maps);
    info->RegionSize = next - page;
}

} // namespace

/* Maps a granule more than asked and trims, for an aligned base.  A size
   for which that sum wraps around fits no address space. */
void *k32::reserve_granules(SIZE_T len)
{
    if (len > SIZE_MAX - allocation_granularity - page_size)
        return nullptr;
    SIZE_T length = round_up(len, page_size), span = length + allocation_granularity;
    void *p = mmap(nullptr, span, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    uintptr_t start = round_up((uintptr_t)p, allocation_granularity);
    if (start > (uintptr_t)p)
        munmap(p, start - (uintptr_t)p);
    uintptr_t tail = start + length, end = (uintptr_t)p + span;
    if (end > tail)
        munmap((void *)tail, end - tail);
    return (void *)start;
}

LPVOID WINAPI VirtualAlloc(LPVOID addr, SIZE_T size, DWORD type, DWORD protect)
{
    DWORD kind = type & ~MEM_TOP_DOWN;
    if (!size || !(kind & (MEM_COMMIT | MEM_RESERVE)) || (kind & ~(MEM_COMMIT | MEM_RESERVE)) ||
        host_protection(protect) < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (size > highest_address || (uintptr_t)addr > highest_address - size) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard g(regions_lock);
    uintptr_t at = (uintptr_t)addr;
    /* A commit at no address reserves its pages too. */
    if (!at)
        kind |= MEM_RESERVE;
    if (kind & MEM_RESERVE) {
        /* A new reservation starts at its granule and covers the pages
           up to the end of the request. */
        SIZE_T span = size + (at ? at - round_down(at, allocation_granularity) : 0);
        LPVOID base = reserve(at, span, protect);
        if (!base)
            return nullptr;
        at = at ? at : (uintptr_t)base;
        if (!(kind & MEM_COMMIT))
            return base;
    }
    Allocation *a;
    size_t first, count;
    if (!page_range(at, size, a, first, count)) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return nullptr;
    }
    /* Pages committed before keep their contents. */
    if (!set_pages(*a, first, count, protect))
        return nullptr;
    return (LPVOID)(a->base + first * page_size);
}

BOOL WINAPI VirtualFree(LPVOID addr, SIZE_T size, DWORD type)
{
    if ((type != MEM_DECOMMIT && type != MEM_RELEASE) || (type == MEM_RELEASE && size)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard g(regions_lock);
    uintptr_t at = (uintptr_t)addr;
    if (type == MEM_RELEASE) {
        auto it = regions.find(at);
        if (it == regions.end()) {
            SetLastError(allocation_at(at) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_ADDRESS);
            return FALSE;
        }
        munmap(addr, it->second.size);
        regions.erase(it);
        return TRUE;
    }
    Allocation *a;
    size_t first, count;
    if (!page_range(at, size, a, first, count)) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return FALSE;
    }
    decommit(*a, first, count);
    return TRUE;
}

BOOL WINAPI VirtualProtect(LPVOID addr, SIZE_T size, DWORD protect, PDWORD old)
{
    if (host_protection(protect) < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!old) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    std::lock_guard g(regions_lock);
    Allocation *a;
    size_t first, count;
    if (!size || !page_range((uintptr_t)addr, size, a, first, count)) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return FALSE;
    }
    /* Only committed pages have a protection to change. */
    for (size_t i = 0; i < count; i++) {
        if (!a->pages[first + i]) {
            SetLastError(ERROR_INVALID_ADDRESS);
            return FALSE;
        }
    }
    DWORD previous = a->pages[first];
    if (!set_pages(*a, first, count, protect))
        return FALSE;
    *old = previous;
    return TRUE;
}

SIZE_T WINAPI VirtualQuery(LPCVOID addr, PMEMORY_BASIC_INFORMATION info, SIZE_T length)
{
    if (!info || length < sizeof *info) {
        SetLastError(info ? ERROR_BAD_LENGTH : ERROR_NOACCESS);
        return 0;
    }
    if ((uintptr_t)addr > highest_address) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard g(regions_lock);
    Allocation *a = allocation_at((uintptr_t)addr);
    if (!a) {
        query_host((uintptr_t)addr, info);
        return sizeof *info;
    }
    /* A region is the run of pages in the same state from the address on. */
    size_t first = (round_down((uintptr_t)addr, page_size) - a->base) / page_size, last = first;
    while (last < a->pages.size() && a->pages[last] == a->pages[first])
        last++;
    info->BaseAddress = (PVOID)(a->base + first * page_size);
    info->AllocationBase = (PVOID)a->base;
    info->AllocationProtect = a->protect;
    info->RegionSize = (last - first) * page_size;
    info->State = a->pages[first] ? MEM_COMMIT : MEM_RESERVE;
    info->Protect = a->pages[first];
    info->Type = MEM_PRIVATE;
    return sizeof *info;
}
