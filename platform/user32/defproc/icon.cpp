/* A window's icons, as WM_SETICON sets them; an unknown kind has none. */
#include "defproc/defproc.h"

#include "object/object.h"
#include "window/window.h"

namespace {

// Points into the window itself, so it is used only under the caller's lock.
HICON *slot(wm::Window &w, WPARAM kind)
{
    return kind == ICON_BIG ? &w.icon_big : kind == ICON_SMALL ? &w.icon_small : nullptr;
}

} // namespace

LRESULT wm::set_icon(HWND hwnd, WPARAM kind, HICON icon)
{
    Lock lock;
    Window *w = find_window(hwnd);
    HICON *s = w ? slot(*w, kind) : nullptr;
    if (!s)
        return 0;
    // Saved before the overwrite: the replaced handle is returned, not destroyed.
    HICON old = *s;
    *s = icon;
    return (LRESULT)old;
}

LRESULT wm::get_icon(HWND hwnd, WPARAM kind)
{
    Lock lock;
    Window *w = find_window(hwnd);
    HICON *s = w ? slot(*w, kind) : nullptr;
    // Zero answers alike for an unset icon, an unknown kind and a window not found.
    return s ? (LRESULT)*s : 0;
}
