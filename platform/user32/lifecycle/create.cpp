/* CreateWindowEx.  A window with WS_EX_MDICHILD first takes the rules of
   an MDI child (mdichild.cpp); then the window is made and linked, and
   told of its creation in the documented order:
     HCBT_CREATEWND    the CBT hook, with the window's style the one asked
                       for but WS_VISIBLE; non-zero ends the creation
     WM_GETMINMAXINFO  for a window with a thick frame or an overlapped one
     WM_NCCREATE       FALSE fails the creation
     WM_NCCALCSIZE     wParam FALSE: the client area
     WM_CREATE         -1 fails the creation
     the start state   WS_MINIMIZE or WS_MAXIMIZE taken (pos/state.cpp)
     WM_SIZE, WM_MOVE  child and popup windows only; an overlapped window
                       gets them at its first show
     WM_PARENTNOTIFY   for a child, to its parent and on up
     the show          when WS_VISIBLE was asked for (and the window did
                       not make itself visible meanwhile).
   Every step looks the window up again: a procedure may destroy it, and
   then CreateWindowEx returns NULL. */
#include "lifecycle/lifecycle.h"

#include "lifecycle/mdichild.h"

#include "class/class.h"
#include "hook/hook.h"
#include "message/convert.h"
#include "message/message.h"
#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

/* Where an overlapped window with CW_USEDEFAULT goes. */
constexpr POINT default_position = {24, 24};

/* CW_USEDEFAULT: an overlapped window gets a default position (y is then
   ignored) and a default size of three quarters of the screen (cy is then
   ignored); a child or popup gets 0 for both. */
void apply_defaults(CREATESTRUCTW &cs)
{
    bool overlapped = !(cs.style & (WS_CHILD | WS_POPUP));
    if (cs.x == CW_USEDEFAULT) {
        cs.x = overlapped ? default_position.x : 0;
        cs.y = overlapped ? default_position.y : 0;
    }
    if (cs.cx == CW_USEDEFAULT) {
        SIZE screen = wm::screen_size();
        cs.cx = overlapped ? screen.cx * 3 / 4 : 0;
        cs.cy = overlapped ? screen.cy * 3 / 4 : 0;
    }
    if (cs.cx < 0)
        cs.cx = 0;
    if (cs.cy < 0)
        cs.cy = 0;
}

/* Makes the window object and links it into the tree (lock held).
   Returns an error code, 0 on success. */
DWORD make_window(CREATESTRUCTW &cs, HWND &hwnd)
{
    ATOM atom = cs.lpszClass ? wm::class_atom(cs.lpszClass, false) : 0;
    wm::Class *cls = atom ? wm::find_class_for_window(atom, cs.hInstance) : nullptr;
    if (!cls)
        return ERROR_CANNOT_FIND_WND_CLASS;
    bool child = wm::is_child(cs.style);
    wm::Window *given = nullptr;
    if (cs.hwndParent && !(given = wm::find_window(cs.hwndParent)))
        return ERROR_INVALID_WINDOW_HANDLE;
    if (child && !given)
        return ERROR_TLW_WITH_WSCHILD;
    if (!child && cs.hMenu && !wm::find_handle(cs.hMenu, wm::Kind::menu))
        return ERROR_INVALID_MENU_HANDLE;
    wm::Window *top = wm::desktop();
    DWORD error;
    wm::Window *w = wm::new_window(cls, error);
    if (!w)
        return error;
    /* The thread can be sent messages from now on; its windows go when
       it ends. */
    wm::ensure_queue();
    wm::watch_thread_end();
    w->thread = GetCurrentThreadId();
    w->style = cs.style & ~WS_VISIBLE;
    w->ex_style = cs.dwExStyle;
    w->id = (UINT_PTR)cs.hMenu;
    w->instance = cs.hInstance;
    /* A top-level window's owner is the root of the window given. */
    wm::set_owner(w, !child && given && given != top ? wm::root_of(given->handle) : nullptr);
    w->window_rect = {cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    w->client_rect = w->window_rect;
    w->size_move_pending = !(cs.style & (WS_CHILD | WS_POPUP));
    wm::link_window(w, child ? given : top, child);
    hwnd = w->handle;
    return 0;
}

RECT window_rect_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->window_rect : RECT{};
}

/* The creation's size within the window's tracking limits. */
void track_limits(HWND hwnd, CREATESTRUCTW &cs, CREATESTRUCTA *acs)
{
    MINMAXINFO info = wm::default_minmax(cs.style);
    wm::send_message(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&info, false);
    int cx = cs.cx, cy = cs.cy;
    if (cx > info.ptMaxTrackSize.x) cx = info.ptMaxTrackSize.x;
    if (cy > info.ptMaxTrackSize.y) cy = info.ptMaxTrackSize.y;
    if (cx < info.ptMinTrackSize.x) cx = info.ptMinTrackSize.x;
    if (cy < info.ptMinTrackSize.y) cy = info.ptMinTrackSize.y;
    cs.cx = cx;
    cs.cy = cy;
    if (acs) {
        acs->cx = cx;
        acs->cy = cy;
    }
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd)) {
        w->window_rect.right = w->window_rect.left + cx;
        w->window_rect.bottom = w->window_rect.top + cy;
        w->client_rect = w->window_rect;
    }
}

bool calc_client(HWND hwnd)
{
    RECT r = window_rect_of(hwnd);
    wm::send_message(hwnd, WM_NCCALCSIZE, FALSE, (LPARAM)&r, false);
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (w)
        w->client_rect = r;
    return w != nullptr;
}

void size_and_move(HWND hwnd)
{
    RECT client;
    WPARAM kind;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return;
        client = w->client_rect;
        kind = wm::size_kind(w->style);
    }
    wm::send_size_and_move(hwnd, client, kind);
}

/* A window made minimized (which wins) or maximized takes that state
   after WM_CREATE, from the place it was made at; false when it is gone. */
bool take_start_state(HWND hwnd, DWORD style)
{
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return false;
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    }
    wm::change_state(hwnd, (style & WS_MINIMIZE) ? SW_MINIMIZE : SW_MAXIMIZE, SWP_NOACTIVATE);
    return wm::alive(hwnd);
}

/* The CBT hook may refuse the window, or move it: the window is placed
   where the structure says afterwards. */
bool hook_allows(HWND hwnd, CREATESTRUCTW &cs)
{
    CBT_CREATEWNDW info = {&cs, HWND_TOP};
    if (wm::call_cbt(HCBT_CREATEWND, (WPARAM)hwnd, (LPARAM)&info)) {
        wm::discard_window(hwnd);
        return false;
    }
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w)
        return false;
    if (cs.cx < 0)
        cs.cx = 0;
    if (cs.cy < 0)
        cs.cy = 0;
    w->window_rect = w->client_rect = {cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    return true;
}

/* record: WM_MDICREATE's creation record of an MDI child, else NULL. */
HWND create_window(CREATESTRUCTW &cs, CREATESTRUCTA *acs, const MDICREATESTRUCTW *record = nullptr)
{
    HWND hwnd = nullptr;
    DWORD error = 0;
    wm::MdiRecords records;
    {
        wm::Lock lock;
        if (cs.dwExStyle & WS_EX_MDICHILD)
            error = wm::prepare_mdi_child(cs, acs, records, record);
        if (!error) {
            apply_defaults(cs);
            error = make_window(cs, hwnd);
        }
    }
    if (error) {
        SetLastError(error);
        return nullptr;
    }
    if (!hook_allows(hwnd, cs))
        return nullptr;
    if (acs) {
        acs->x = cs.x;
        acs->y = cs.y;
        acs->cx = cs.cx;
        acs->cy = cs.cy;
    }
    bool ansi = acs != nullptr;
    LPARAM create_struct = ansi ? (LPARAM)acs : (LPARAM)&cs;
    bool child = wm::is_child(cs.style);

    if ((cs.style & WS_THICKFRAME) || !(cs.style & (WS_CHILD | WS_POPUP)))
        track_limits(hwnd, cs, acs);
    if (!wm::alive(hwnd))
        return nullptr;
    if (!wm::send_message(hwnd, WM_NCCREATE, 0, create_struct, ansi)) {
        wm::destroy_window(hwnd, false);
        return nullptr;
    }
    if (!wm::alive(hwnd) || !calc_client(hwnd))
        return nullptr;
    if (wm::send_message(hwnd, WM_CREATE, 0, create_struct, ansi) == -1) {
        wm::destroy_window(hwnd, true);
        return nullptr;
    }
    if (!wm::alive(hwnd))
        return nullptr;
    if ((cs.style & (WS_MINIMIZE | WS_MAXIMIZE)) && !take_start_state(hwnd, cs.style))
        return nullptr;
    if (cs.style & (WS_CHILD | WS_POPUP))
        size_and_move(hwnd);
    if (child && wm::alive(hwnd))
        wm::notify_parents(hwnd, WM_CREATE);
    if ((cs.style & WS_VISIBLE) && wm::alive(hwnd))
        wm::show_new_window(hwnd);
    return wm::alive(hwnd) ? hwnd : nullptr;
}

} // namespace

HWND wm::create_mdi_child(HWND client, const MDICREATESTRUCTW &record)
{
    CREATESTRUCTW cs = {(LPVOID)&record, (HINSTANCE)record.hOwner, nullptr,  client,           record.cy,
                        record.cx,       record.y,                 record.x, (LONG)record.style, record.szTitle,
                        record.szClass,  WS_EX_MDICHILD};
    return create_window(cs, nullptr, &record);
}

HWND WINAPI CreateWindowExW(DWORD ex_style, LPCWSTR cls, LPCWSTR name, DWORD style, int x, int y, int cx, int cy,
                            HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    CREATESTRUCTW cs = {param, instance, menu, parent, cy, cx, y, x, (LONG)style, name, cls, ex_style};
    return create_window(cs, nullptr);
}

HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int cx, int cy,
                            HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    CREATESTRUCTA acs = {param, instance, menu, parent, cy, cx, y, x, (LONG)style, name, cls, ex_style};
    wm::ConvertedText wide_name(name, true), wide_cls(cls, true);
    CREATESTRUCTW cs = {param, instance, menu, parent, cy, cx, y, x, (LONG)style,
                        (LPCWSTR)wide_name.pointer, (LPCWSTR)wide_cls.pointer, ex_style};
    return create_window(cs, &acs);
}
