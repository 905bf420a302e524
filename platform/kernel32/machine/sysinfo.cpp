/* What the machine is: its processors, page size and address space. */
#include "machine/machine.h"
#include "object/object.h"

#include <sched.h>
#include <string.h>
#include <unistd.h>
#include <windows.h>

namespace {

struct Processors {
    DWORD count;
    DWORD_PTR system_mask;
    DWORD_PTR process_mask;
};

/* Read once, at first use: later the calling thread's own mask may differ
   from what the process was given. */
const Processors &processors()
{
    static const Processors p = [] {
        Processors r{};
        long online = sysconf(_SC_NPROCESSORS_ONLN);
        r.count = online < 1 ? 1 : online > 32 ? 32 : (DWORD)online;
        r.system_mask = r.count == 32 ? ~(DWORD_PTR)0 : (((DWORD_PTR)1 << r.count) - 1);
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0)
            for (DWORD i = 0; i < r.count; i++)
                if (CPU_ISSET(i, &set))
                    r.process_mask |= (DWORD_PTR)1 << i;
        if (!r.process_mask)
            r.process_mask = r.system_mask;
        return r;
    }();
    return p;
}

[[maybe_unused]] const Processors &at_load = processors();

} // namespace

DWORD_PTR k32::process_affinity() { return processors().process_mask; }
DWORD k32::processor_count() { return processors().count; }

void WINAPI GetSystemInfo(LPSYSTEM_INFO info)
{
    if (!info)
        return;
    memset(info, 0, sizeof *info);
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    info->dwPageSize = k32::page_size;
    info->lpMinimumApplicationAddress = (LPVOID)0x10000;
    /* The host gives a 32-bit process nearly 4 GB, and VirtualAlloc may
       hand out addresses above 2 GB. */
    info->lpMaximumApplicationAddress = (LPVOID)k32::highest_user_address;
    info->dwActiveProcessorMask = processors().system_mask;
    info->dwNumberOfProcessors = processors().count;
    info->dwProcessorType = PROCESSOR_INTEL_PENTIUM;
    info->dwAllocationGranularity = k32::allocation_granularity;
    info->wProcessorLevel = 6;
}

BOOL WINAPI GetProcessAffinityMask(HANDLE process, PDWORD_PTR process_mask, PDWORD_PTR system_mask)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(process, &e))
        return FALSE;
    if (e.object.get() != k32::current_process_object().get()) {
        SetLastError(ERROR_INVALID_HANDLE); /* other processes keep their own */
        return FALSE;
    }
    if (!process_mask || !system_mask) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    *process_mask = processors().process_mask;
    *system_mask = processors().system_mask;
    return TRUE;
}
