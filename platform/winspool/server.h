/* The print server a call names. */
#pragma once

#include <windows.h>

namespace spool {

/* Whether a server name means this machine: none, an empty one, or "\\"
   and the computer name.  No other server is reachable. */
bool is_local_server(LPCSTR name);

} // namespace spool
