/* A focus change and its two messages.  The new focus is recorded first,
   so that GetFocus inside WM_KILLFOCUS already names it; a window that
   takes the focus elsewhere meanwhile, or is destroyed, ends the change. */
#include "focus/focus.h"

#include "message/message.h"
#include "object/object.h"

HWND wm::change_focus(HWND hwnd)
{
    HWND old;
    {
        Lock lock;
        InputState &state = input_state();
        old = live(state.focus);
        if (old == hwnd)
            return old;
        state.focus = hwnd;
    }
    if (old)
        send_message(old, WM_KILLFOCUS, (WPARAM)hwnd, 0, false);
    {
        Lock lock;
        InputState &state = input_state();
        if (!hwnd || state.focus != hwnd || !live(hwnd))
            return old;
    }
    send_message(hwnd, WM_SETFOCUS, (WPARAM)old, 0, false);
    return old;
}
