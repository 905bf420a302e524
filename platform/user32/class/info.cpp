/* GetClassInfo: the class an instance selects, reported with that instance
   (user32's reported as NULL); the result is the class atom. */
#include "class/class.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

namespace {

// Whatever is read from the class is copied while the lock is held; the atom alone leaves that
// block and decides the result. lpszClassName is left to the two callers, which hold the name in
// the caller's width.
template <class WC>
BOOL class_info(HINSTANCE instance, LPCWSTR name, WC *out, bool ansi)
{
    ATOM atom = 0;
    {
        wm::Lock lock;
        // Looked up without adding, so a query for an unknown name never grows the atom table.
        ATOM wanted = name ? wm::class_atom(name, false) : 0;
        const wm::Class *c = wanted ? wm::find_class_for_info(wanted, instance) : nullptr;
        if (c && out) {
            out->style = c->style;
            out->lpfnWndProc = c->proc;
            out->cbClsExtra = c->class_extra_size;
            out->cbWndExtra = c->window_extra;
            out->hInstance = instance == wm::user32_module() ? nullptr : instance;
            out->hIcon = c->icon;
            out->hCursor = c->cursor;
            out->hbrBackground = c->background;
            using Text = decltype(out->lpszMenuName);
            // A text is handed out as a pointer into the class's own record, so it holds only
            // while the class stays registered and its menu name unchanged.
            if (!c->menu.present)
                out->lpszMenuName = nullptr;
            else if (c->menu.number)
                out->lpszMenuName = (Text)c->menu.number;
            else if (ansi)
                out->lpszMenuName = (Text)c->menu.ansi.c_str();
            else
                out->lpszMenuName = (Text)c->menu.wide.c_str();
        }
        if (c)
            atom = c->atom;
    }
    if (!atom) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Tested after the class, so a null structure gives ERROR_NOACCESS only when the class exists.
    if (!out) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    return atom;
}

} // namespace

BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR name, WNDCLASSW *out)
{
    BOOL r = class_info(instance, name, out, false);
    if (r)
        out->lpszClassName = name;
    return r;
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA *out)
{
    base::AnsiName wide(name);
    BOOL r = class_info(instance, wide.get(), out, true);
    if (r)
        out->lpszClassName = name;
    return r;
}
