/* The system parameters: settings kept for the process and, when a change
   asks for it, as text values under HKEY_CURRENT_USER, where the next
   process of the machine finds them.  The settings have a lock of their
   own, never held while a window procedure runs; none of these functions
   takes the window manager's lock but the broadcast. */
#pragma once

#include <windef.h>

#include "base/text.h"

#include <stddef.h>

namespace wm {

/* The settings that are numbers, each with its place in the registry
   (sysparams/settings.cpp). */
enum class Setting : int {
    beep,
    mouse_threshold1,
    mouse_threshold2,
    mouse_speed,
    keyboard_speed,
    keyboard_delay,
    screen_save_timeout,
    screen_save_active,
    icon_spacing_x,
    icon_spacing_y,
    icon_title_wrap,
    menu_drop_alignment,
    double_click_width,
    double_click_height,
    double_click_time,
    swap_buttons,
    drag_full_windows,
    show_sounds,
    hover_width,
    hover_height,
    hover_time,
    wheel_scroll_lines,
    menu_show_delay,
    count
};

/* A setting's value: read from the store on first use, its default when
   the store has none. */
int setting(Setting which);

/* Sets n settings together, each kept by its own rule (a flag as 0 or 1,
   the icon spacings at least 32).  With persist their texts are written to
   the store first; a write that fails leaves the process's values as they
   were and gives its registry error code, else 0. */
DWORD change_settings(const Setting *which, const int *values, size_t n, bool persist);
inline DWORD change_setting(Setting which, int value, bool persist) { return change_settings(&which, &value, 1, persist); }

/* The desktop wallpaper's path, "" for none: when set here, at most as
   long as the longest path the platform takes (32,767 characters). */
constexpr size_t max_wallpaper = 32767;
base::wstring wallpaper();
DWORD change_wallpaper(base::wstring_view path, bool persist);

/* The work area, the whole screen until set; it lasts for the process. */
RECT work_area();
void set_work_area(const RECT &area);

/* WM_SETTINGCHANGE with the action to every top-level window, each
   answered before the next is sent; the caller holds no lock. */
void broadcast_setting_change(UINT action);

} // namespace wm
