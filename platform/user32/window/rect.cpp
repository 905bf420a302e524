/* GetWindowRect and GetClientRect.  A window keeps both rectangles in its
   parent's client coordinates; the screen's are found by adding the
   parents' client origins. */
#include "window/window.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

namespace {

POINT client_origin(const wm::Window *w)
{
    POINT at = {0, 0};
    for (size_t steps = 0; w && w->parent && steps < 0x10000; steps++) {
        at.x += w->client_rect.left;
        at.y += w->client_rect.top;
        w = wm::find_window(w->parent);
    }
    return at;
}

BOOL window_rect(HWND hwnd, RECT *rect, bool client)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!rect) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (client) {
        SIZE size = wm::size_of(w->client_rect);
        *rect = {0, 0, size.cx, size.cy};
        return TRUE;
    }
    POINT at = client_origin(w->parent ? wm::find_window(w->parent) : nullptr);
    *rect = w->window_rect;
    rect->left += at.x;
    rect->right += at.x;
    rect->top += at.y;
    rect->bottom += at.y;
    return TRUE;
}

} // namespace

BOOL WINAPI GetWindowRect(HWND hwnd, RECT *rect) { return window_rect(hwnd, rect, false); }
BOOL WINAPI GetClientRect(HWND hwnd, RECT *rect) { return window_rect(hwnd, rect, true); }
