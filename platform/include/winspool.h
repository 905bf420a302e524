/* winspool.drv: the print spooler's printers and drivers. */
#ifndef VORQ_WINSPOOL_H
#define VORQ_WINSPOOL_H

#include <windef.h>

VORQ_BEGIN_DECLS

#define WINSPOOLAPI DECLSPEC_EXPORT

WINSPOOLAPI BOOL WINAPI GetDefaultPrinterA(LPSTR, LPDWORD);
WINSPOOLAPI BOOL WINAPI GetPrinterDriverDirectoryA(LPSTR, LPSTR, DWORD, LPBYTE, DWORD, LPDWORD);

VORQ_END_DECLS

#endif
