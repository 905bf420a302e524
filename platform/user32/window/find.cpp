/* FindWindowA/W: the first top-level window, in z-order, of a class and
   with a title, either left out (NULL) to match any.  Titles compare
   without case and are the windows' own texts: no message is sent. */
#include "window/window.h"

#include "base/case.h"
#include "class/class.h"
#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

namespace {

HWND find(LPCWSTR class_name, LPCWSTR title)
{
    wm::Lock lock;
    ATOM atom = 0;
    if (class_name) {
        atom = wm::class_atom(class_name, false);
        if (!atom) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
    }
    for (HWND hwnd : wm::desktop()->children) {
        wm::Window *w = wm::find_window(hwnd);
        if (!w || (atom && w->cls->atom != atom))
            continue;
        if (!title || base::equal_nocase(w->text, title))
            return hwnd;
    }
    return nullptr;
}

} // namespace

HWND WINAPI FindWindowW(LPCWSTR class_name, LPCWSTR title) { return find(class_name, title); }

HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR title)
{
    base::AnsiName wide_class(class_name);
    base::AnsiArg wide_title(title);
    return find(wide_class.get(), wide_title.get());
}
