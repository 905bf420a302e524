/* The dialog manager: the keyboard's way through a dialog's controls. */
#pragma once

#include <windef.h>

namespace wm {

/* GetNextDlgTabItem's (tab) and GetNextDlgGroupItem's answer. */
HWND next_dialog_item(HWND dialog, HWND control, bool back, bool tab);

} // namespace wm
