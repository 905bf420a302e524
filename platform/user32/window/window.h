/* Window objects and the window tree.  Every function here runs with the
   window manager's lock held and sends no message. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "base/text.h"

#include <stdint.h>

#include <memory>
#include <vector>

namespace wm {

struct Class;
struct Window;

/* A parent's children in z-order, the top first, linked through the
   children themselves: a window finds its neighbours, and leaves the list,
   in constant time.  It iterates as the children's handles. */
struct ChildList {
    Window *first = nullptr, *last = nullptr;

    struct iterator {
        Window *at;
        HWND operator*() const;
        iterator &operator++();
        bool operator!=(const iterator &other) const { return at != other.at; }
    };
    iterator begin() const { return {first}; }
    iterator end() const { return {nullptr}; }
    bool empty() const { return !first; }
    HWND front() const;
    HWND back() const;
    /* The handles as they are now, for a walk that lets go of the lock. */
    std::vector<HWND> handles() const;
};

/* What a system control keeps of its own (controls/), freed with its
   window; the control finds its own kind by dynamic_cast, so a procedure
   called for another control's window never reads that one's state. */
struct ControlState {
    virtual ~ControlState() = default;
};

struct Window {
    HWND handle;
    Class *cls;
    DWORD thread;                /* 0 for the desktop, which belongs to none */
    HWND parent;                 /* the real parent; NULL only for the desktop */
    HWND owner;                  /* as given, normalised at creation; may go stale */
    ChildList children;
    Window *above, *below;       /* the siblings next to it in its parent's z-order */
    uint64_t order;              /* its place among them: a higher window has a smaller one */
    Window *first_owned;         /* the windows whose owner is this one */
    Window *prev_owned, *next_owned; /* the others of its owner's, while the owner lives */
    DWORD style;
    DWORD ex_style;
    UINT_PTR id;                 /* a child's id, a top-level window's menu */
    HINSTANCE instance;
    WNDPROC proc;
    bool proc_ansi;
    LONG_PTR user_data;
    std::vector<BYTE> extra;
    base::wstring text;
    HICON icon_big, icon_small;  /* WM_SETICON's, none until set (the class's are not these) */
    RECT window_rect;            /* both in the parent's client coordinates */
    RECT client_rect;
    RECT normal_rect;            /* where a minimized or maximized window goes back to */
    bool destroying;
    bool size_move_pending;      /* an overlapped window's first WM_SIZE and WM_MOVE wait for its first show */
    struct {
        UINT def_id;             /* DM_SETDEFID's id, 0 for none */
        HWND saved_focus;        /* the control that had the focus when the dialog was deactivated */
    } dialog;                    /* DefDlgProc's state, there from the window's first message */
    struct {
        HMENU window_menu;       /* the frame's Window menu, from the CLIENTCREATESTRUCT */
        UINT first_child_id;     /* the id of the first MDI child; each next one gets the next id */
    } mdi;                       /* an MDI client's state */
    std::unique_ptr<ControlState> control;
};

inline HWND ChildList::iterator::operator*() const { return at->handle; }
inline ChildList::iterator &ChildList::iterator::operator++()
{
    at = at->below;
    return *this;
}
inline HWND ChildList::front() const { return first ? first->handle : nullptr; }
inline HWND ChildList::back() const { return last ? last->handle : nullptr; }

/* The live window behind a value, null for any other. */
Window *find_window(HWND handle);
/* Whether a value names a live window: the one function here that takes
   the lock itself, for the engines' checks after each call-out. */
bool alive(HWND handle);

/* The desktop window "#32769", made when the window manager starts, with
   the screen's size, which is fixed (and may be read without the lock). */
Window *desktop();
SIZE screen_size();

/* The shell window, NULL once it is destroyed or no longer top-level.  It stays
   at the bottom of the desktop's children: no z-order move takes it from
   there, and the bottom place for any other window is just above it. */
HWND shell_window();

/* The width and height of a rectangle. */
inline SIZE size_of(const RECT &r) { return {r.right - r.left, r.bottom - r.top}; }

/* A child window is WS_CHILD without WS_POPUP; everything else is
   top-level, a child of the desktop. */
inline bool is_child(DWORD style) { return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD; }

/* The ancestor just below the desktop (GA_ROOT); the window itself when it
   is top-level. */
HWND root_of(HWND handle);

/* A new window object under its class, with a handle and zeroed extra
   bytes, linked nowhere yet; null, with the error code, when the extra
   bytes cannot be had or the handle table is full. */
Window *new_window(Class *cls, DWORD &error);
/* Unlinks from its parent and its owner, releases the handle and the
   class's count, and frees; the windows it owned keep a stale owner.  Its
   children must be freed before it. */
void delete_window(Window *w);

/* Sets the owner field, and keeps the window in the list of its owner's
   owned windows while that owner lives. */
void set_owner(Window *w, HWND owner);
/* Whether a window is above another among the same parent's children. */
inline bool higher(const Window *a, const Window *b) { return a->order < b->order; }

/* The z-order of a parent's children: link puts a window on top of its
   band (the topmost band for WS_EX_TOPMOST top-level windows) or at the
   bottom; unlink takes it out. */
void link_window(Window *w, Window *parent, bool bottom);
void unlink_window(Window *w);
/* Whether the window sits where SetWindowPos's insert-after value asks
   (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling), and
   moving it there.  A value that names no sibling asks for nothing. */
bool in_zorder_place(const Window *w, HWND after);
void move_in_zorder(Window *w, HWND after);

/* Whether a window is a descendant of another (or the window itself). */
bool is_inside(HWND hwnd, HWND ancestor);

/* WS_VISIBLE on the window and on every parent up to the desktop. */
bool is_visible(const Window *w);

/* GetParent's answer: the owner of a WS_POPUP window, the parent of a
   WS_CHILD one, else nothing. */
HWND parent_or_owner(const Window *w);

/* A value of GetWindowLong and the store of SetWindowLong (the extra bytes
   from 0 and the GWL_ values but GWL_HWNDPARENT's store), lock held; error
   is set to the error code of a failure, else left alone; store returns
   the previous value. */
LONG get_window_long(const Window &w, int index, DWORD &error);
LONG store_window_long(Window &w, int index, LONG value, bool ansi, DWORD &error);

} // namespace wm
