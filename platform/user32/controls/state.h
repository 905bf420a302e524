/* What the controls share among themselves: their own state kept with
   the window, and the notices they send their parent.  Private to
   controls/. */
#pragma once

#include "window/window.h"

namespace wm {

/* The control's state of kind T, made on first use; null for a window
   that is gone or keeps another kind (lock held). */
template <class T>
T *control_state(HWND hwnd)
{
    Window *w = find_window(hwnd);
    if (!w)
        return nullptr;
    if (!w->control)
        w->control = std::make_unique<T>();
    return dynamic_cast<T *>(w->control.get());
}

/* WM_COMMAND with the control's id and the code to the window GetParent
   names (none for a top-level control without an owner). */
void notify_parent(HWND control, WORD code);

} // namespace wm
