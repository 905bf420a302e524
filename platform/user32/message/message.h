/* Sending messages to window procedures.  No lock is held while a
   procedure runs; callers look their handles up again afterwards. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* Sends a message to a window's procedure and returns its result; the text
   the message carries (lParam of WM_SETTEXT and WM_GETTEXT, the strings of
   a CREATESTRUCT) is ANSI when ansi is set.  A value that is not a live
   window gets nothing and gives 0 with ERROR_INVALID_WINDOW_HANDLE. */
LRESULT send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi);

/* Calls a procedure of the given width with a message whose text is in the
   caller's width: the one place where messages cross between A and W. */
LRESULT call_procedure(WNDPROC proc, bool proc_ansi, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi);

} // namespace wm
