/* The user-object handle table (windows, menus, icons and cursors, hooks)
   and the one lock of the window manager. */
#pragma once

#include <windef.h>

namespace wm {

/* Holds the window manager's lock for its scope.  The lock guards every
   table of user32; it is never held while a window procedure, a hook or
   any other callback runs: take what the call needs, let go, call, and
   look every handle up again afterwards, since the callee may have
   destroyed it.  It is not recursive. */
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
};

/* Starts the window manager on the first Lock: registers the system
   classes and makes the desktop window (window/desktop.cpp), so that both
   exist before any caller can see the tables. */
void start();

enum class Kind : unsigned char { none, window, menu, icon, hook };

/* All three with the lock held.  add_handle gives NULL when the table is
   full; find_handle gives the live object of that kind behind a value, or
   null for any other value (stale, of another kind, or made up). */
HANDLE add_handle(Kind kind, void *object);
void *find_handle(HANDLE handle, Kind kind);
void remove_handle(HANDLE handle);

} // namespace wm
