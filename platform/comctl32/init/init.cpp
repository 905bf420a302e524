/* InitCommonControls(Ex): registers the classes of the controls this
   library has (the tab control) as global classes of comctl32, once for
   as long as they stay registered.  The caller's last error is kept. */
#include <commctrl.h>
#include <winbase.h>

#include "tab/tab.h"

#include <mutex>

namespace {

std::mutex init_lock;

void register_classes(DWORD classes)
{
    static const HINSTANCE module = GetModuleHandleA("comctl32.dll");
    std::lock_guard g(init_lock);
    DWORD error = GetLastError();
    if (classes & ICC_TAB_CLASSES)
        tab::register_class(module);
    SetLastError(error);
}

} // namespace

void WINAPI InitCommonControls(void) { register_classes(ICC_WIN95_CLASSES); }

/* Classes this library does not have are passed over. */
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX *init)
{
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    register_classes(init->dwICC);
    return TRUE;
}
