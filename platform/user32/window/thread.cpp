/* Which thread and process a window belongs to.  Every window lives in
   this process; the desktop belongs to no thread of it. */
#include "window/window.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

DWORD WINAPI GetWindowThreadProcessId(HWND hwnd, LPDWORD process)
{
    DWORD thread;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        thread = w->thread;
    }
    if (process)
        *process = GetCurrentProcessId();
    return thread;
}
