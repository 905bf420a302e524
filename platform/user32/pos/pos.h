/* Window positions, showing and activation.  Activation lives here with
   SetWindowPos because each calls the other: activating a window brings it
   to the top through SetWindowPos, and SetWindowPos activates the window
   it shows. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* Flags the engine adds to the WINDOWPOS of WM_WINDOWPOSCHANGED when the
   client area kept its size or its place; DefWindowProc then sends no
   WM_SIZE or no WM_MOVE. */
constexpr UINT swp_noclientsize = 0x0800;
constexpr UINT swp_noclientmove = 0x1000;

/* The fixed metrics of the emulated display, which the non-client area is
   made of and GetSystemMetrics reports: a border 1 pixel, a dialog frame
   3, a sizing frame 4, a caption and a menu bar 19 each, a sunken client
   edge 2, and the smallest size a window can be dragged to. */
namespace metric {
constexpr int border = 1, dialog_frame = 3, thick_frame = 4, caption = 19, menu_bar = 19, client_edge = 2;
constexpr SIZE min_track = {112, 27};
} // namespace metric

/* The frame metrics of the emulated display and the client rectangle
   inside a window rectangle (both in one coordinate system) for a window
   of these styles, with a menu bar when menu is set. */
int frame_width(DWORD style, DWORD ex_style);
RECT client_from_window(const RECT &window, DWORD style, DWORD ex_style, bool menu);

/* What WM_GETMINMAXINFO starts from for a window of that style: the
   screen's size and a frame's width, the smallest size a frame allows. */
MINMAXINFO default_minmax(DWORD style);

/* SetWindowPos's engine, for every caller: returns false with the error
   set when the window cannot be positioned.  No lock may be held. */
bool set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);

/* A window's first WM_SIZE (kind and the client area's size) and, if the
   window is still there, WM_MOVE (the client area's place): at its
   creation for a child or popup, at its first show for an overlapped
   window. */
void send_size_and_move(HWND hwnd, const RECT &client, WPARAM kind);

/* Minimizes, maximizes or restores a window as the show command says
   (any command but these restores), SetWindowPos given the flags; false
   when the hook forbade it or the window is gone.  The window's style
   tells the state it leaves. */
bool change_state(HWND hwnd, int cmd, UINT flags);

/* WM_SIZE's kind for a window of that style: SIZE_MINIMIZED,
   SIZE_MAXIMIZED or SIZE_RESTORED. */
WPARAM size_kind(DWORD style);

/* ShowWindow's engine; returns whether the window was visible. */
bool show_window(HWND hwnd, int cmd);

/* The show at the end of CreateWindowEx for a window created with
   WS_VISIBLE. */
void show_new_window(HWND hwnd);

/* Makes hwnd (a top-level window of the calling thread; NULL for none) the
   thread's active window, with the CBT hook's HCBT_ACTIVATE, the z-order
   change and the messages to the window that loses and the one that gains
   the activation; false when the hook forbade it. */
bool activate(HWND hwnd);

/* A window is hidden, minimized or goes away: the focus leaves it (to its
   parent for a child) and, when it was active, the activation passes to
   its owner or the top other window of the thread that can take it (one
   visible, enabled and not minimized), or to none. */
void hand_over(HWND hwnd);

} // namespace wm
