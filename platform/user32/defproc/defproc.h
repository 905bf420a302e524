/* The default procedures' parts, shared by DefWindowProc and DefDlgProc.
   All take the message in its wide form. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* The non-client messages: WM_NCCALCSIZE (frame, caption and menu bar;
   all of a minimized window), WM_NCACTIVATE and WM_NCPAINT (which read
   the caption's text). */
LRESULT nc_calc_size(HWND hwnd, WPARAM wp, LPARAM lp);
LRESULT nc_activate(HWND hwnd, WPARAM wp);
LRESULT nc_paint(HWND hwnd);

/* WM_WINDOWPOSCHANGED: WM_MOVE, then WM_SIZE, for a client area that
   moved or changed size. */
LRESULT pos_changed(HWND hwnd, const WINDOWPOS *wp);

/* WM_SETICON (returns the icon replaced) and WM_GETICON: a window's big
   and small icons, each none until it is set. */
LRESULT set_icon(HWND hwnd, WPARAM kind, HICON icon);
LRESULT get_icon(HWND hwnd, WPARAM kind);

/* WM_ERASEBKGND with the class brush, and the brush of WM_CTLCOLOR*. */
LRESULT erase_background(HWND hwnd);
LRESULT control_colour(UINT msg);

} // namespace wm
