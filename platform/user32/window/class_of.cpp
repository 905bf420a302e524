/* The class functions that take a window: GetClassLong, SetClassLong and
   GetClassName.  Any value may be passed; one that is not a live window
   fails with ERROR_INVALID_WINDOW_HANDLE. */
#include "window/window.h"

#include "class/class.h"
#include "object/object.h"

#include "base/copy_out.h"

#include <winbase.h>
#include <winerror.h>

namespace {

DWORD class_long(HWND hwnd, int index, bool set, LONG value, bool ansi)
{
    DWORD error = 0, r = 0;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            error = ERROR_INVALID_WINDOW_HANDLE;
        else
            r = set ? wm::set_class_long(*w->cls, index, value, ansi, error)
                    : wm::get_class_long(*w->cls, index, ansi, error);
    }
    if (error) {
        SetLastError(error);
        return 0;
    }
    return r;
}

/* The class name, cut to what fits with its terminator. */
template <class C>
int class_name(HWND hwnd, C *buf, int size)
{
    base::wstring name;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        name = w->cls->name;
    }
    if (!buf || size <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return (int)base::copy_cut_text(base::from_wide<C>(name), buf, (size_t)size);
}

} // namespace

DWORD WINAPI GetClassLongA(HWND hwnd, int index) { return class_long(hwnd, index, false, 0, true); }
DWORD WINAPI GetClassLongW(HWND hwnd, int index) { return class_long(hwnd, index, false, 0, false); }
DWORD WINAPI SetClassLongA(HWND hwnd, int index, LONG value) { return class_long(hwnd, index, true, value, true); }
DWORD WINAPI SetClassLongW(HWND hwnd, int index, LONG value) { return class_long(hwnd, index, true, value, false); }

int WINAPI GetClassNameA(HWND hwnd, LPSTR buf, int size) { return class_name(hwnd, buf, size); }
int WINAPI GetClassNameW(HWND hwnd, LPWSTR buf, int size) { return class_name(hwnd, buf, size); }
