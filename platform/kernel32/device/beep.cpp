/* Beep: the emulated machine has no speaker, so the tone is not played and
   the call succeeds at once, as it would once the tone ended. */
#include <windows.h>

BOOL WINAPI Beep(DWORD frequency, DWORD duration)
{
    (void)frequency;
    (void)duration;
    return TRUE;
}
