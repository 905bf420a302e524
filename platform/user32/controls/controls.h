/* The window procedures of the system's controls, which the system class
   table names. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* The MDI client: makes and destroys the MDI children of its frame. */
LRESULT CALLBACK mdi_client_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

} // namespace wm
