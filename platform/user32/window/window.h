/* Window objects and the window tree.  Every function here runs with the
   window manager's lock held and sends no message. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "base/text.h"

#include <vector>

namespace wm {

struct Class;

struct Window {
    HWND handle;
    Class *cls;
    DWORD thread;                /* 0 for the desktop, which belongs to none */
    HWND parent;                 /* the real parent; NULL only for the desktop */
    HWND owner;                  /* as given, normalised at creation; may go stale */
    std::vector<HWND> children;  /* the top of the z-order first */
    DWORD style;
    DWORD ex_style;
    UINT_PTR id;                 /* a child's id, a top-level window's menu */
    HINSTANCE instance;
    WNDPROC proc;
    bool proc_ansi;
    LONG_PTR user_data;
    std::vector<BYTE> extra;
    base::wstring text;
    RECT window_rect;            /* both in the parent's client coordinates */
    RECT client_rect;
    bool destroying;
    bool size_move_pending;      /* an overlapped window's first WM_SIZE and WM_MOVE wait for its first show */
};

/* The live window behind a value, null for any other. */
Window *find_window(HWND handle);

/* The desktop window "#32769", made when the window manager starts, with
   the screen's size, which is fixed (and may be read without the lock). */
Window *desktop();
SIZE screen_size();

/* A child window is WS_CHILD without WS_POPUP; everything else is
   top-level, a child of the desktop. */
inline bool is_child(DWORD style) { return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD; }

/* The ancestor just below the desktop (GA_ROOT); the window itself when it
   is top-level. */
HWND root_of(HWND handle);

/* A new window object under its class, with a handle and zeroed extra
   bytes, linked nowhere yet; null when the handle table is full. */
Window *new_window(Class *cls);
/* Unlinks, releases the handle and the class's count, and frees. */
void delete_window(Window *w);

/* The z-order of a parent's children: link puts a window on top of its
   band (the topmost band for WS_EX_TOPMOST top-level windows) or at the
   bottom; unlink takes it out. */
void link_window(Window *w, Window *parent, bool bottom);
void unlink_window(Window *w);

} // namespace wm
