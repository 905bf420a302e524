/* SystemParametersInfoA/W: each action reads or changes one setting.  A
   change is saved in the registry with SPIF_UPDATEINIFILE and told to
   every top-level window with SPIF_SENDCHANGE, once per call, even when
   the value stays the same; a read tells nobody.  Values are taken as
   given, but for the rules of their own (flags, the icon spacings); a
   pvParam that cannot be read or written is refused. */
#include "sysparams/sysparams.h"

#include "window/window.h"

#include "kernel32/layer.h"

#include <winbase.h>
#include <winerror.h>
#include <winuser.h>

#include <stdint.h>

namespace {

using wm::Setting;

/* The actions that read an integer into pvParam and set one from uiParam;
   a get of 0 is an action that only sets. */
struct Plain {
    UINT get, set;
    Setting setting;
};

constexpr Plain plain[] = {
    {SPI_GETBEEP, SPI_SETBEEP, Setting::beep},
    {SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED, Setting::keyboard_speed},
    {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT, Setting::screen_save_timeout},
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE, Setting::screen_save_active},
    {SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY, Setting::keyboard_delay},
    {SPI_GETICONTITLEWRAP, SPI_SETICONTITLEWRAP, Setting::icon_title_wrap},
    {SPI_GETMENUDROPALIGNMENT, SPI_SETMENUDROPALIGNMENT, Setting::menu_drop_alignment},
    {0, SPI_SETDOUBLECLKWIDTH, Setting::double_click_width},
    {0, SPI_SETDOUBLECLKHEIGHT, Setting::double_click_height},
    {0, SPI_SETDOUBLECLICKTIME, Setting::double_click_time},
    {0, SPI_SETMOUSEBUTTONSWAP, Setting::swap_buttons},
    {SPI_GETDRAGFULLWINDOWS, SPI_SETDRAGFULLWINDOWS, Setting::drag_full_windows},
    {SPI_GETSHOWSOUNDS, SPI_SETSHOWSOUNDS, Setting::show_sounds},
    {SPI_GETMOUSEHOVERWIDTH, SPI_SETMOUSEHOVERWIDTH, Setting::hover_width},
    {SPI_GETMOUSEHOVERHEIGHT, SPI_SETMOUSEHOVERHEIGHT, Setting::hover_height},
    {SPI_GETMOUSEHOVERTIME, SPI_SETMOUSEHOVERTIME, Setting::hover_time},
    {SPI_GETWHEELSCROLLLINES, SPI_SETWHEELSCROLLLINES, Setting::wheel_scroll_lines},
    {SPI_GETMENUSHOWDELAY, SPI_SETMENUSHOWDELAY, Setting::menu_show_delay},
};

constexpr Setting mouse[3] = {Setting::mouse_threshold1, Setting::mouse_threshold2, Setting::mouse_speed};

/* What an action did: an error code, 0 on success, and whether it was a
   change that SPIF_SENDCHANGE tells. */
struct Outcome {
    DWORD error;
    bool changed;
};

constexpr Outcome done = {0, false};

Outcome changed(DWORD error) { return {error, error == 0}; }

/* pvParam as an action reads or writes it: a null one is a bad parameter,
   one that cannot be read or written all through is refused with
   ERROR_NOACCESS before anything is read, changed or stored. */
DWORD buffer_error(const void *pv, size_t size, bool write)
{
    if (!pv)
        return ERROR_INVALID_PARAMETER;
    bool can = write ? kernel32::caller_can_write(const_cast<void *>(pv), size) : kernel32::caller_can_read(pv, size);
    return can ? 0 : ERROR_NOACCESS;
}

/* The length of a caller's text of at most max characters (max + 1 when
   it is longer), or false when it runs into memory that cannot be read.
   Each page is asked about as the text reaches it: the host's pages are
   4 KB, and a character is asked about when its last byte opens one. */
template <class C>
bool caller_text_length(const C *text, size_t max, size_t &n)
{
    constexpr uintptr_t page = 0x1000;
    for (n = 0; n <= max; n++) {
        uintptr_t last = (uintptr_t)(text + n) + sizeof(C) - 1;
        if ((n == 0 || (last & (page - 1)) < sizeof(C)) && !kernel32::caller_can_read(text + n, sizeof(C)))
            return false;
        if (!text[n])
            break;
    }
    return true;
}

Outcome read_int(void *out, int value)
{
    if (DWORD error = buffer_error(out, sizeof(int), true))
        return {error, false};
    *(int *)out = value;
    return done;
}

const Plain *find_plain(UINT action)
{
    for (const Plain &p : plain)
        if (action == p.set || (p.get && action == p.get))
            return &p;
    return nullptr;
}

Outcome mouse_values(UINT action, void *pv, bool persist)
{
    if (DWORD error = buffer_error(pv, 3 * sizeof(int), action == SPI_GETMOUSE))
        return {error, false};
    int *values = (int *)pv;
    if (action == SPI_SETMOUSE)
        return changed(wm::change_settings(mouse, values, 3, persist));
    for (int i = 0; i < 3; i++)
        values[i] = wm::setting(mouse[i]);
    return done;
}

/* With pvParam the spacing is read, without it set from uiParam. */
Outcome icon_spacing(Setting which, UINT ui, void *pv, bool persist)
{
    if (pv)
        return read_int(pv, wm::setting(which));
    return changed(wm::change_setting(which, (int)ui, persist));
}

/* A new work area lies within the screen and is not empty. */
Outcome set_work_area(const void *pv)
{
    if (DWORD error = buffer_error(pv, sizeof(RECT), false))
        return {error, false};
    RECT r = *(const RECT *)pv;
    SIZE screen = wm::screen_size();
    if (r.left < 0 || r.top < 0 || r.right > screen.cx || r.bottom > screen.cy || r.left >= r.right ||
        r.top >= r.bottom)
        return {ERROR_INVALID_PARAMETER, false};
    wm::set_work_area(r);
    return changed(0);
}

Outcome get_work_area(void *pv)
{
    if (DWORD error = buffer_error(pv, sizeof(RECT), true))
        return {error, false};
    *(RECT *)pv = wm::work_area();
    return done;
}

/* The path with its terminator, in the caller's width, into a buffer of
   uiParam characters; one too small gets nothing, so that no caller keeps a
   path cut short. */
template <class C>
Outcome get_wallpaper(UINT size, void *pv)
{
    if (!pv)
        return {ERROR_INVALID_PARAMETER, false};
    std::basic_string<C> path = base::from_wide<C>(wm::wallpaper());
    if (path.size() >= size)
        return {ERROR_INSUFFICIENT_BUFFER, false};
    if (DWORD error = buffer_error(pv, (path.size() + 1) * sizeof(C), true))
        return {error, false};
    C *out = (C *)pv;
    path.copy(out, path.size());
    out[path.size()] = 0;
    return done;
}

/* A null path is the default wallpaper, which is none. */
template <class C>
Outcome set_wallpaper(const void *pv, bool persist)
{
    base::wstring path;
    if (pv) {
        const C *text = (const C *)pv;
        size_t n;
        if (!caller_text_length(text, wm::max_wallpaper, n))
            return {ERROR_NOACCESS, false};
        if (n > wm::max_wallpaper)
            return {ERROR_INVALID_PARAMETER, false};
        path = base::to_wide(std::basic_string_view<C>(text, n));
    }
    return changed(wm::change_wallpaper(path, persist));
}

template <class C>
Outcome perform(UINT action, UINT ui, void *pv, bool persist)
{
    if (const Plain *p = find_plain(action)) {
        if (action == p->set)
            return changed(wm::change_setting(p->setting, (int)ui, persist));
        return read_int(pv, wm::setting(p->setting));
    }
    switch (action) {
    case SPI_GETMOUSE:
    case SPI_SETMOUSE:
        return mouse_values(action, pv, persist);
    case SPI_ICONHORIZONTALSPACING:
        return icon_spacing(Setting::icon_spacing_x, ui, pv, persist);
    case SPI_ICONVERTICALSPACING:
        return icon_spacing(Setting::icon_spacing_y, ui, pv, persist);
    case SPI_GETFASTTASKSWITCH:
        /* Always on: the setting is gone from the platform. */
        return read_int(pv, TRUE);
    case SPI_GETWORKAREA:
        return get_work_area(pv);
    case SPI_SETWORKAREA:
        return set_work_area(pv);
    case SPI_GETDESKWALLPAPER:
        return get_wallpaper<C>(ui, pv);
    case SPI_SETDESKWALLPAPER:
        return set_wallpaper<C>(pv, persist);
    }
    return {ERROR_INVALID_SPI_VALUE, false};
}

template <class C>
BOOL system_parameters(UINT action, UINT ui, void *pv, UINT flags)
{
    Outcome r = perform<C>(action, ui, pv, flags & SPIF_UPDATEINIFILE);
    if (r.error) {
        SetLastError(r.error);
        return FALSE;
    }
    if (r.changed && (flags & SPIF_SENDCHANGE))
        wm::broadcast_setting_change(action);
    return TRUE;
}

} // namespace

BOOL WINAPI SystemParametersInfoA(UINT action, UINT ui, PVOID pv, UINT flags)
{
    return system_parameters<char>(action, ui, pv, flags);
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT ui, PVOID pv, UINT flags)
{
    return system_parameters<char16_t>(action, ui, pv, flags);
}
