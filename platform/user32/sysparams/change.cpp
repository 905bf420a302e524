/* Telling the windows of a changed setting: WM_SETTINGCHANGE to each
   top-level window in z-order, sent (to another thread's window through
   that thread's queue), so that every window has seen it when the change
   returns.  Windows made or destroyed meanwhile are not waited for. */
#include "sysparams/sysparams.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>

#include <vector>

void wm::broadcast_setting_change(UINT action)
{
    std::vector<HWND> windows;
    {
        Lock lock;
        windows = desktop()->children.handles();
    }
    /* The change has succeeded: what a send reports of a window gone
       meanwhile is not the caller's error. */
    DWORD error = GetLastError();
    for (HWND hwnd : windows)
        send_message(hwnd, WM_SETTINGCHANGE, action, 0, false);
    SetLastError(error);
}
