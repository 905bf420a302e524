/* The values GetClassLong and SetClassLong reach.  GCL_STYLE changes the
   style bits alone: the class stays local or global as registered. */
#include "class/class.h"

#include <winbase.h>
#include <winerror.h>

#include <string.h>

namespace {

// All four bytes of the LONG must fit: with 8 extra bytes, index 4 is accepted (4 + 4 = 8) and 5
// refused (9). The bound is the real size of the bytes, not class_extra_size, which GCL_CBCLSEXTRA
// can change.
bool extra_range(const wm::Class &c, int index)
{
    return index >= 0 && (size_t)index + sizeof(LONG) <= c.extra.size();
}

DWORD menu_value(const wm::Class &c, bool ansi)
{
    if (!c.menu.present)
        return 0;
    if (c.menu.number)
        return c.menu.number;
    return ansi ? (DWORD)(ULONG_PTR)c.menu.ansi.c_str() : (DWORD)(ULONG_PTR)c.menu.wide.c_str();
}

void set_menu_value(wm::Class &c, LONG value, bool ansi)
{
    // Clearing first drops the number and both texts, so a value of 0 leaves no menu name and a
    // number never stands beside an old text.
    c.menu = {};
    if (!value)
        return;
    c.menu.present = true;
    if (IS_INTRESOURCE(value)) {
        c.menu.number = (ULONG_PTR)value;
    } else if (ansi) {
        // The caller's text is copied, then converted, so that a later query in either width finds
        // its own form.
        c.menu.ansi = (const char *)value;
        c.menu.wide = base::ansi_to_wide(c.menu.ansi);
    } else {
        c.menu.wide = (LPCWSTR)value;
        c.menu.ansi = base::wide_to_ansi(c.menu.wide);
    }
}

} // namespace

DWORD wm::get_class_long(const Class &c, int index, bool ansi, DWORD &error)
{
    if (index >= 0) {
        if (!extra_range(c, index)) {
            error = ERROR_INVALID_INDEX;
            return 0;
        }
        DWORD v;
        // Copied bytewise because the index need not be a multiple of four.
        memcpy(&v, &c.extra[index], sizeof v);
        return v;
    }
    switch (index) {
    case GCL_MENUNAME: return menu_value(c, ansi);
    case GCL_HBRBACKGROUND: return (DWORD)(ULONG_PTR)c.background;
    case GCL_HCURSOR: return (DWORD)(ULONG_PTR)c.cursor;
    case GCL_HICON: return (DWORD)(ULONG_PTR)c.icon;
    case GCL_HICONSM: return (DWORD)(ULONG_PTR)c.icon_small;
    case GCL_HMODULE: return (DWORD)(ULONG_PTR)c.instance;
    case GCL_CBWNDEXTRA: return c.window_extra;
    case GCL_CBCLSEXTRA: return c.class_extra_size;
    case GCL_WNDPROC: return (DWORD)(ULONG_PTR)c.proc;
    case GCL_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    }
    error = ERROR_INVALID_INDEX;
    return 0;
}

DWORD wm::set_class_long(Class &c, int index, LONG value, bool ansi, DWORD &error)
{
    // Read before the switch overwrites it. For a bad extra-byte index this call has already set
    // error and given 0, so the branch below need only skip the write.
    DWORD old = get_class_long(c, index, ansi, error);
    if (index >= 0) {
        if (extra_range(c, index))
            memcpy(&c.extra[index], &value, sizeof value);
        return old;
    }
    switch (index) {
    case GCL_MENUNAME: set_menu_value(c, value, ansi); break;
    case GCL_HBRBACKGROUND: c.background = (HBRUSH)(LONG_PTR)value; break;
    case GCL_HCURSOR: c.cursor = (HCURSOR)(LONG_PTR)value; break;
    case GCL_HICON: c.icon = (HICON)(LONG_PTR)value; break;
    case GCL_HICONSM: c.icon_small = (HICON)(LONG_PTR)value; break;
    case GCL_HMODULE: c.instance = (HINSTANCE)(LONG_PTR)value; break;
    /* Windows made before keep their extra bytes; the class's own stay as
       many as registered, whatever size is reported. */
    case GCL_CBWNDEXTRA: c.window_extra = value < 0 ? 0 : value; break;
    case GCL_CBCLSEXTRA: c.class_extra_size = value; break;
    case GCL_WNDPROC:
        c.proc = (WNDPROC)(LONG_PTR)value;
        // The procedure takes the width of the call that sets it, as it does at registration.
        c.proc_ansi = ansi;
        break;
    case GCL_STYLE: c.style = value; break;
    // GCW_ATOM also ends here: it can be read but not set.
    default: error = ERROR_INVALID_INDEX; return 0;
    }
    return old;
}
