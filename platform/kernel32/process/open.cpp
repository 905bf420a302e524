/* OpenProcess.  Every process of the emulated machine is a host process,
   named by its host id; the layer can give a handle to the running
   process itself, and knows no other by id (children are reached through
   the handles CreateProcess gave). */
#include "object/object.h"

#include <windows.h>

HANDLE WINAPI OpenProcess(DWORD access, BOOL inherit, DWORD id)
{
    if (id == 0 || id != GetCurrentProcessId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return k32::handle_create(k32::current_process_object().get(), access, inherit);
}
