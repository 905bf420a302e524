/* SetWindowLong.  A new style or extended style is announced to the window
   before (WM_STYLECHANGING, which may alter it) and after
   (WM_STYLECHANGED), WS_EX_TOPMOST kept as it was; GWL_HWNDPARENT changes
   the window's relations; the other values are stored as they are. */
#include "relation/relation.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

DWORD &style_field(wm::Window &w, int index) { return index == GWL_STYLE ? w.style : w.ex_style; }

LONG set_style(HWND hwnd, int index, LONG value, bool ansi)
{
    STYLESTRUCT change;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        /* The desktop's styles never change. */
        if (w == wm::desktop()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        change = {style_field(*w, index), (DWORD)value};
    }
    DWORD old = change.styleOld;
    wm::send_message(hwnd, WM_STYLECHANGING, index, (LPARAM)&change, ansi);
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return old;
        /* Only SetWindowPos moves a window into or out of the topmost
           band: the bit stays as it is. */
        if (index == GWL_EXSTYLE)
            change.styleNew = (change.styleNew & ~WS_EX_TOPMOST) | (w->ex_style & WS_EX_TOPMOST);
        style_field(*w, index) = change.styleNew;
    }
    change.styleOld = old;
    wm::send_message(hwnd, WM_STYLECHANGED, index, (LPARAM)&change, ansi);
    return old;
}

LONG store(HWND hwnd, int index, LONG value, bool ansi)
{
    DWORD error = 0;
    LONG old = 0;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else
            old = wm::store_window_long(*w, index, value, ansi, error);
    }
    if (error) {
        SetLastError(error);
        return 0;
    }
    return old;
}

LONG set_window_long(HWND hwnd, int index, LONG value, bool ansi)
{
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return set_style(hwnd, index, value, ansi);
    case GWL_HWNDPARENT:
        return (LONG)(LONG_PTR)wm::set_parent_long(hwnd, (HWND)(LONG_PTR)value);
    }
    return store(hwnd, index, value, ansi);
}

} // namespace

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) { return set_window_long(hwnd, index, value, true); }
LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value) { return set_window_long(hwnd, index, value, false); }
