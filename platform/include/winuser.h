/* user32: windows. */
#ifndef VORQ_WINUSER_H
#define VORQ_WINUSER_H

#include <windef.h>

/* ---- show states (ShowWindow, STARTUPINFO) ---- */
#define SW_SHOWNORMAL 1

#endif
