/* Painting: the window manager draws nothing, so no window ever needs a
   WM_PAINT, and UpdateWindow sends none. */
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

BOOL WINAPI UpdateWindow(HWND hwnd)
{
    wm::Lock lock;
    if (!wm::find_window(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}
