/* What GetSystemInfo tells of the machine: an x86 processor set, 4 KB pages
   and the 64 KB allocation granularity of the virtual memory functions. */
#include "k32.h"

#include <unistd.h>

void WINAPI GetSystemInfo(LPSYSTEM_INFO info)
{
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    DWORD count = n < 1 ? 1 : n > 32 ? 32 : (DWORD)n;
    *info = {};
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    info->dwPageSize = 0x1000;
    info->lpMinimumApplicationAddress = (LPVOID)0x10000;
    info->lpMaximumApplicationAddress = (LPVOID)0xfffeffff;
    info->dwActiveProcessorMask = count == 32 ? 0xffffffff : (1ul << count) - 1;
    info->dwNumberOfProcessors = count;
    info->dwProcessorType = PROCESSOR_INTEL_PENTIUM;
    info->dwAllocationGranularity = 0x10000;
    info->wProcessorLevel = 6;
    info->wProcessorRevision = 0;
}
