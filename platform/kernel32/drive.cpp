/* Drives of the machine: C: alone. */
#include "k32.h"

DWORD WINAPI GetLogicalDrives(void) { return 1u << ('C' - 'A'); }
