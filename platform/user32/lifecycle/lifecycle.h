/* Creating and destroying windows. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* Destroys a window of the calling thread and its descendants: the
   top-level windows it owns first, then WM_DESTROY to each window from the
   top down (unless send_destroy is clear, for a window whose WM_NCCREATE
   failed), then WM_NCDESTROY from the bottom up, each window freed after
   its own.  Any procedure may destroy windows meanwhile.  DestroyWindow
   runs the steps before (the hook, the notice, the hide, the hand-over). */
void destroy_window(HWND hwnd, bool send_destroy);

/* Frees a window and everything under it without a message (a creation
   the CBT hook refused). */
void discard_window(HWND hwnd);

/* Creates an MDI child of an MDI client from its creation record (what
   WM_MDICREATE carries), which the child finds in its CREATESTRUCT's
   lpCreateParams; NULL with the error set when it cannot be made. */
HWND create_mdi_child(HWND client, const MDICREATESTRUCTW &record);

/* Arms the calling thread's end: its windows are then discarded. */
void watch_thread_end();

/* WM_PARENTNOTIFY(event) about a child to its parent, and on up while the
   window reached is itself a child that takes notices; none for a window
   with WS_EX_NOPARENTNOTIFY. */
void notify_parents(HWND hwnd, UINT event);

} // namespace wm
