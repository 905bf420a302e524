/* The desktop window: the root of the tree, of class "#32769", with the
   fixed size of the emulated screen.  It belongs to no thread and its style
   does not change.  Beside it, the shell window: one top-level window that
   the shell names, kept at the bottom of the z-order; the desktop starts
   without one. */
#include "window/window.h"

#include "class/class.h"
#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

namespace {
constexpr SIZE screen = {1024, 768};
wm::Window *top;
HWND shell;
}

SIZE wm::screen_size() { return screen; }

void wm::start()
{
    register_system_classes();
    DWORD error; /* the first window: there is room for it */
    top = new_window(find_class_for_window(class_atom(u"#32769", false), nullptr), error);
    top->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    top->window_rect = top->client_rect = {0, 0, screen.cx, screen.cy};
    top->instance = user32_module();
}

wm::Window *wm::desktop() { return top; }

HWND wm::shell_window()
{
    /* A shell window that is gone, or has been moved under another
       window, is forgotten. */
    Window *w = find_window(shell);
    if (!w || w->parent != top->handle)
        shell = nullptr;
    return shell;
}

HWND WINAPI GetDesktopWindow(void)
{
    wm::Lock lock;
    return wm::desktop()->handle;
}

BOOL WINAPI IsWindow(HWND handle)
{
    wm::Lock lock;
    return wm::find_window(handle) != nullptr;
}

HWND WINAPI GetShellWindow(void)
{
    wm::Lock lock;
    return wm::shell_window();
}

/* Only while there is no shell window, and never a topmost one; the new
   shell window goes to the bottom of the z-order and stays there. */
BOOL WINAPI SetShellWindow(HWND hwnd)
{
    DWORD error = 0;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else if (wm::shell_window())
            error = ERROR_ACCESS_DENIED;
        else if (w->parent != top->handle || (w->ex_style & WS_EX_TOPMOST))
            error = ERROR_INVALID_PARAMETER;
        if (!error) {
            wm::move_in_zorder(w, HWND_BOTTOM);
            shell = hwnd;
            return TRUE;
        }
    }
    SetLastError(error);
    return FALSE;
}
