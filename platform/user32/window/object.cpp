/* Window objects: made and freed under the lock, found through the handle
   table. */
#include "window/window.h"

#include "class/class.h"
#include "object/object.h"

#include <winerror.h>

wm::Window *wm::find_window(HWND handle)
{
    return (Window *)find_handle(handle, Kind::window);
}

bool wm::alive(HWND handle)
{
    Lock lock;
    return find_window(handle) != nullptr;
}

wm::Window *wm::new_window(Class *cls, DWORD &error)
{
    Window *w = new Window{};
    if (!make_extra(w->extra, cls->window_extra)) {
        delete w;
        error = ERROR_NOT_ENOUGH_MEMORY;
        return nullptr;
    }
    w->handle = (HWND)add_handle(Kind::window, w);
    if (!w->handle) {
        delete w;
        error = ERROR_NO_MORE_USER_HANDLES;
        return nullptr;
    }
    w->cls = cls;
    w->proc = cls->proc;
    w->proc_ansi = cls->proc_ansi;
    cls->windows++;
    return w;
}

void wm::delete_window(Window *w)
{
    unlink_window(w);
    set_owner(w, nullptr);
    remove_handle(w->handle);
    w->cls->windows--;
    delete w;
}
