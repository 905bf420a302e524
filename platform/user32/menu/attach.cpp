/* A top-level window's menu bar: SetMenu and GetMenu.  A child window's
   menu field is its id, which SetMenu never changes. */
#include "menu/menu.h"

#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu)
{
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        DWORD error = 0;
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else if (wm::is_child(w->style))
            error = ERROR_CHILD_WINDOW_MENU;
        else if (menu && !wm::find_menu(menu))
            error = ERROR_INVALID_MENU_HANDLE;
        if (error) {
            SetLastError(error);
            return FALSE;
        }
        w->id = (UINT_PTR)menu;
    }
    /* The menu bar is part of the frame: the client area is worked out
       again. */
    wm::set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

HMENU WINAPI GetMenu(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return (HMENU)w->id;
}
