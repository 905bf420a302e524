/* Showing a window. */
#include "pos/pos.h"

#include "object/object.h"
#include "window/window.h"

void wm::show_new_window(HWND hwnd)
{
    Lock lock;
    if (Window *w = find_window(hwnd))
        w->style |= WS_VISIBLE;
}
