/* rpcrt4: the RPC run-time's public header. */
#ifndef VORQ_RPC_H
#define VORQ_RPC_H

#include <windows.h>
#include <rpcdce.h>

#endif
