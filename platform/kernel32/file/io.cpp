/* ReadFile and WriteFile, for every object that carries bytes. */
#include "machine/machine.h"
#include "object/object.h"

#include <windows.h>

/* What ReadFile and WriteFile share: the count starts at zero, the handle
   and then the buffer are checked, and the object moves the bytes.  A
   buffer that cannot be read (for a write) or written (for a read) whole
   moves nothing. */
template <class Move>
static BOOL transfer(HANDLE h, const void *buf, DWORD len, LPDWORD done, bool reading, Move move)
{
    DWORD dummy;
    if (!done)
        done = &dummy;
    *done = 0;
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    if (reading ? !k32::caller_can_write(const_cast<void *>(buf), len) : !k32::caller_can_read(buf, len)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (DWORD err = move(*e.object, e.access, done)) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI ReadFile(HANDLE h, LPVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    return transfer(h, buf, len, done, true,
                    [&](k32::Object &o, DWORD access, DWORD *n) { return o.read(access, buf, len, n, ov); });
}

BOOL WINAPI WriteFile(HANDLE h, LPCVOID buf, DWORD len, LPDWORD done, LPOVERLAPPED ov)
{
    return transfer(h, buf, len, done, false,
                    [&](k32::Object &o, DWORD access, DWORD *n) { return o.write(access, buf, len, n, ov); });
}
