/* MessageBeep: the emulated machine has no sound device, so no sound is
   played, whatever the beep setting says, and the call succeeds. */
#include <winuser.h>

BOOL WINAPI MessageBeep(UINT type)
{
    (void)type;
    return TRUE;
}
