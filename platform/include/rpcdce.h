/* rpcrt4: UUIDs and the strings of the RPC run-time. */
#ifndef VORQ_RPCDCE_H
#define VORQ_RPCDCE_H

#include <windef.h>
#include <winerror.h>

VORQ_BEGIN_DECLS

#define RPC_ENTRY WINAPI
#define RPCRTAPI DECLSPEC_EXPORT

typedef long RPC_STATUS;
typedef unsigned char *RPC_CSTR;
typedef WCHAR *RPC_WSTR;

#ifndef UUID_DEFINED
#define UUID_DEFINED
typedef GUID UUID;
#endif

RPCRTAPI int RPC_ENTRY UuidEqual(UUID *, UUID *, RPC_STATUS *);
RPCRTAPI RPC_STATUS RPC_ENTRY UuidToStringA(const UUID *, RPC_CSTR *);
RPCRTAPI RPC_STATUS RPC_ENTRY UuidToStringW(const UUID *, RPC_WSTR *);
RPCRTAPI RPC_STATUS RPC_ENTRY UuidFromStringA(RPC_CSTR, UUID *);
RPCRTAPI RPC_STATUS RPC_ENTRY UuidFromStringW(RPC_WSTR, UUID *);
RPCRTAPI RPC_STATUS RPC_ENTRY RpcStringFreeA(RPC_CSTR *);
RPCRTAPI RPC_STATUS RPC_ENTRY RpcStringFreeW(RPC_WSTR *);

VORQ_END_DECLS

#endif
