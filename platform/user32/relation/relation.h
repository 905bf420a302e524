/* Changing a window's relations: SetParent's engine and GWL_HWNDPARENT. */
#pragma once

#include <windef.h>

namespace wm {

/* SetParent: moves a window under another parent (NULL: the desktop),
   hiding it meanwhile when it is visible; its style and owner stay.
   Returns the old parent, or NULL with the error set. */
HWND set_parent(HWND hwnd, HWND parent);

/* SetWindowLong(GWL_HWNDPARENT): a top-level window gets the value as its
   owner and the old owner is returned; any other window is moved under the
   value as by set_parent and the old parent is returned. */
HWND set_parent_long(HWND hwnd, HWND value);

} // namespace wm
