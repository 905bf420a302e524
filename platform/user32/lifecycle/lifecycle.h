/* Creating and destroying windows. */
#pragma once

#include <windef.h>

namespace wm {

/* Destroys a window of the calling thread and its descendants: the
   top-level windows it owns first, then WM_DESTROY to each window from the
   top down (unless send_destroy is clear, for a window whose WM_NCCREATE
   failed), then WM_NCDESTROY from the bottom up, each window freed after
   its own.  Any procedure may destroy windows meanwhile. */
void destroy_window(HWND hwnd, bool send_destroy);

} // namespace wm
