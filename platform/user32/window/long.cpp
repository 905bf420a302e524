/* The window's long values: the extra bytes from offset 0 and the GWL_
   values, GetWindowLong, and IsWindowUnicode, the width of the procedure
   that GWL_WNDPROC holds.  Storing a value sends no message here:
   SetWindowLong, which tells the window of a new style and can change its
   parent, is an entry of relation/. */
#include "window/window.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

#include <string.h>

namespace {

bool extra_range(const wm::Window &w, int index)
{
    return index >= 0 && (size_t)index + sizeof(LONG) <= w.extra.size();
}

} // namespace

LONG wm::get_window_long(const Window &w, int index, DWORD &error)
{
    if (index >= 0) {
        if (!extra_range(w, index)) {
            error = ERROR_INVALID_INDEX;
            return 0;
        }
        LONG v;
        memcpy(&v, &w.extra[index], sizeof v);
        return v;
    }
    switch (index) {
    case GWL_WNDPROC: return (LONG)(LONG_PTR)w.proc;
    case GWL_HINSTANCE: return (LONG)(LONG_PTR)w.instance;
    case GWL_HWNDPARENT:
        return (LONG)(LONG_PTR)(w.parent == wm::desktop()->handle ? w.owner : w.parent);
    case GWL_ID: return (LONG)w.id;
    case GWL_STYLE: return (LONG)w.style;
    case GWL_EXSTYLE: return (LONG)w.ex_style;
    case GWL_USERDATA: return (LONG)w.user_data;
    }
    error = ERROR_INVALID_INDEX;
    return 0;
}

LONG wm::store_window_long(Window &w, int index, LONG value, bool ansi, DWORD &error)
{
    LONG old = get_window_long(w, index, error);
    if (index >= 0) {
        if (extra_range(w, index))
            memcpy(&w.extra[index], &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWL_WNDPROC:
        w.proc = (WNDPROC)(LONG_PTR)value;
        w.proc_ansi = ansi;
        break;
    case GWL_HINSTANCE: w.instance = (HINSTANCE)(LONG_PTR)value; break;
    case GWL_ID: w.id = (UINT_PTR)value; break;
    case GWL_STYLE: w.style = value; break;
    case GWL_EXSTYLE: w.ex_style = value; break;
    case GWL_USERDATA: w.user_data = value; break;
    default: error = ERROR_INVALID_INDEX; return 0;
    }
    return old;
}

namespace {

LONG window_long(HWND hwnd, int index)
{
    DWORD error = 0;
    LONG r = 0;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else
            r = wm::get_window_long(*w, index, error);
    }
    if (error) {
        SetLastError(error);
        return 0;
    }
    return r;
}

} // namespace

/* Both widths give the raw procedure: there are no thunks. */
LONG WINAPI GetWindowLongA(HWND hwnd, int index) { return window_long(hwnd, index); }
LONG WINAPI GetWindowLongW(HWND hwnd, int index) { return window_long(hwnd, index); }

/* A window is Unicode when its procedure takes wide text: the class's
   width, or the width of the SetWindowLong that last set the procedure. */
BOOL WINAPI IsWindowUnicode(HWND hwnd)
{
    {
        wm::Lock lock;
        if (wm::Window *w = wm::find_window(hwnd))
            return !w->proc_ansi;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
}
