/* Icons and cursors. */
#pragma once

#include <windef.h>

namespace wm {

/* The size of the system's icons and cursors (SM_CXICON, SM_CXCURSOR):
   what LoadIcon and LoadCursor give, and LoadImage for a size of 0. */
constexpr int system_image_size = 32;

/* The shared icon or cursor of the system with that number (IDI_*, IDC_*),
   made on first use; NULL for a number the system has none of.  Lock
   held. */
HICON system_icon(WORD id, bool cursor);

} // namespace wm
