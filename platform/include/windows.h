/* The platform's umbrella header. */
#ifndef VORQ_WINDOWS_H
#define VORQ_WINDOWS_H

#include <stdarg.h>
#include <windef.h>
#include <winbase.h>
#include <winerror.h>
#include <winnls.h>
#include <wincon.h>
#include <wingdi.h>
#include <winuser.h>
#include <winreg.h>

#endif
