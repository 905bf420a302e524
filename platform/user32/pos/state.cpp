/* Minimizing, maximizing and restoring, in this order:
     the CBT hook's HCBT_MINMAX with the show command (non-zero forbids);
     for a maximize, WM_GETMINMAXINFO, which gives the maximized place and
     size (the screen's for a top-level window, the parent's client area
     for a child, each with the frame just outside);
     the new state in the style, the window's normal place kept on the way
     out of the normal state and taken back by a restore;
     SetWindowPos to the new place with the frame changed, and to the top
     of the window's siblings.
   A minimized window is a small bar: off the screen for a top-level
   window, at the bottom left of the parent's client area for a child. */
#include "pos/pos.h"

#include "hook/hook.h"
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

namespace {

constexpr SIZE minimized_size = {160, 24};
constexpr POINT minimized_top_level = {-32000, -32000};

/* The state a show command asks for, as the style bits it leaves. */
DWORD state_of(int cmd)
{
    switch (cmd) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return WS_MINIMIZE;
    case SW_MAXIMIZE:
        return WS_MAXIMIZE;
    }
    return 0;
}

/* WM_GETMINMAXINFO's starting values for this window (lock held). */
MINMAXINFO start_values(const wm::Window &w)
{
    MINMAXINFO info = wm::default_minmax(w.style);
    wm::Window *parent = wm::find_window(w.parent);
    if (wm::is_child(w.style) && parent) {
        SIZE area = wm::size_of(parent->client_rect);
        int frame = wm::frame_width(w.style, w.ex_style);
        info.ptMaxSize = {area.cx + 2 * frame, area.cy + 2 * frame};
        info.ptMaxPosition = {-frame, -frame};
    }
    return info;
}

RECT maximized_rect(HWND hwnd)
{
    MINMAXINFO info;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return {};
        info = start_values(*w);
    }
    wm::send_message(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&info, false);
    return {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
            info.ptMaxPosition.y + info.ptMaxSize.y};
}

/* Where a minimized window goes (lock held). */
RECT minimized_rect(const wm::Window &w)
{
    POINT at = minimized_top_level;
    wm::Window *parent = wm::find_window(w.parent);
    if (wm::is_child(w.style) && parent)
        at = {0, wm::size_of(parent->client_rect).cy - minimized_size.cy};
    return {at.x, at.y, at.x + minimized_size.cx, at.y + minimized_size.cy};
}

} // namespace

WPARAM wm::size_kind(DWORD style)
{
    return (style & WS_MINIMIZE) ? SIZE_MINIMIZED : (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

bool wm::change_state(HWND hwnd, int cmd, UINT flags)
{
    if (call_cbt(HCBT_MINMAX, (WPARAM)hwnd, cmd))
        return false;
    DWORD state = state_of(cmd);
    RECT target = {};
    if (state == WS_MAXIMIZE) {
        target = maximized_rect(hwnd);
        if (!alive(hwnd))
            return false;
    }
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return false;
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
            w->normal_rect = w->window_rect;
        if (state == WS_MINIMIZE)
            target = minimized_rect(*w);
        else if (!state)
            target = w->normal_rect;
        w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    }
    SIZE size = wm::size_of(target);
    return set_window_pos(hwnd, HWND_TOP, target.left, target.top, size.cx, size.cy, flags | SWP_FRAMECHANGED);
}
