/* Icons and cursors. */
#pragma once

#include <windef.h>

namespace wm {

/* The shared icon or cursor of the system with that number (IDI_*, IDC_*),
   made on first use; NULL for a number the system has none of.  Lock
   held. */
HICON system_icon(WORD id, bool cursor);

} // namespace wm
