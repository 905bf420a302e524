/* The keyboard focus and the active window of each thread. */
#pragma once

#include <windef.h>

namespace wm {

/* A thread's active window and focus window, lock held.  A value may name
   a window that is gone: read them through live(). */
struct InputState {
    HWND active;
    HWND focus;
};
InputState &input_state(); /* of the calling thread */
HWND live(HWND hwnd);      /* the value when it names a live window, else NULL */

/* The thread that gets the keyboard's input: the one that last activated
   a window, until its active window goes.  Lock held; 0 for none. */
DWORD foreground_thread();
/* A thread's active window changed to hwnd (lock held). */
void note_activation(HWND hwnd);
/* Another thread's state; null when it has none (lock held). */
const InputState *input_state_of(DWORD thread);
/* A thread ends: its state goes (lock held). */
void forget_input_state(DWORD thread);

/* Moves the calling thread's focus to hwnd (NULL: to no window):
   WM_KILLFOCUS to the window that loses it, then WM_SETFOCUS to the one
   that gets it.  Calls no hook (SetFocus calls HCBT_SETFOCUS before) and
   activates nothing.  Returns the window that had the focus.  No lock
   may be held. */
HWND change_focus(HWND hwnd);

} // namespace wm
