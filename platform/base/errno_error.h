/* The platform's error code for a host errno value. */
#pragma once

#include <windef.h>

namespace base {

/* ERROR_GEN_FAILURE for a value the platform has no code of its own for. */
DWORD error_from_errno(int err);

} // namespace base
