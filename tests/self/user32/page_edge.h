/* Bytes that end where an unreadable page begins, for the tests of calls
   that must read no further than they are allowed to. */
#pragma once

#include <string.h>
#include <windows.h>

/* Copies len bytes to the end of a readable page followed by a page of no
   access, and gives where they start.  The pages are made once and kept. */
inline const void *at_page_edge(const void *bytes, size_t len)
{
    static BYTE *edge;
    if (!edge) {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        BYTE *pages = (BYTE *)VirtualAlloc(NULL, 2 * si.dwPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD old;
        if (!pages || !VirtualProtect(pages + si.dwPageSize, si.dwPageSize, PAGE_NOACCESS, &old))
            return NULL;
        edge = pages + si.dwPageSize;
    }
    memcpy(edge - len, bytes, len);
    return edge - len;
}
