/* The server a call names: this machine or none at all. */
#pragma once

#include <windows.h>
#include <lm.h>

namespace netapi {

/* NERR_Success when the name means this machine (none, an empty one, or
   the computer name with or without "\\" before it); ERROR_INVALID_NAME
   when it is no server name; else ERROR_BAD_NETPATH, as for a server that
   cannot be found: no call goes to a network. */
NET_API_STATUS check_server(LPCWSTR name);

} // namespace netapi
