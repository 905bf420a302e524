/* netapi32: the buffers in which the network management functions return
   their results. */
#ifndef VORQ_LMAPIBUF_H
#define VORQ_LMAPIBUF_H

#include <lmcons.h>

VORQ_BEGIN_DECLS

NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetApiBufferAllocate(DWORD, LPVOID *);
NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetApiBufferFree(LPVOID);
NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetApiBufferReallocate(LPVOID, DWORD, LPVOID *);
NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetApiBufferSize(LPVOID, LPDWORD);

VORQ_END_DECLS

#endif
