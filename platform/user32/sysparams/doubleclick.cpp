/* The double-click time.  SetDoubleClickTime changes it for the running
   session only: the registry keeps what SystemParametersInfo last saved.
   A time of 0 stands for the default, 500 ms. */
#include "sysparams/sysparams.h"

#include <winuser.h>

UINT WINAPI GetDoubleClickTime(void)
{
    int time = wm::setting(wm::Setting::double_click_time);
    return time ? (UINT)time : 500;
}

BOOL WINAPI SetDoubleClickTime(UINT time)
{
    wm::change_setting(wm::Setting::double_click_time, (int)time, false);
    return TRUE;
}
