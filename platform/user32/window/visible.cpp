/* Visibility: a window is visible when it and every parent up to the
   desktop have WS_VISIBLE (owners play no part). */
#include "window/window.h"

#include "object/object.h"

bool wm::is_visible(const Window *w)
{
    for (size_t steps = 0; w && steps < 0x10000; steps++) {
        if (!(w->style & WS_VISIBLE))
            return false;
        if (!w->parent)
            return true;
        w = find_window(w->parent);
    }
    return false;
}

BOOL WINAPI IsWindowVisible(HWND hwnd)
{
    wm::Lock lock;
    return wm::is_visible(wm::find_window(hwnd));
}
