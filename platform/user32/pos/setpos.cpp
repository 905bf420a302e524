/* SetWindowPos's engine.  In this order:
     the request is made sound: coordinates within 16 bits, a show of a
     visible window or a hide of a hidden one dropped, a z-order place the
     window already has dropped;
     WM_WINDOWPOSCHANGING (the window may change the request);
     WM_NCCALCSIZE(TRUE) when the size or the frame changes;
     the new rectangles, z-order place and visibility are applied;
     the activation of a top-level window that is visible now, unless
     SWP_NOACTIVATE;
     WM_NCPAINT and WM_ERASEBKGND for a top-level window just shown or
     given a new frame (children are painted later, by the queue);
     WM_WINDOWPOSCHANGED when anything changed, with the window's actual
     place and size and the flags telling whether the client area moved
     or changed size;
     for a hide, the focus and activation handed over;
     an overlapped window's first WM_SIZE and WM_MOVE when this call
     showed it for the first time.
   Every step after a call-out looks the window up again and stops when
   it is gone. */
#include "pos/pos.h"

#include "focus/focus.h"
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

int clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

/* The request as the window will be told of it (lock held). */
WINDOWPOS make_request(const wm::Window &w, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    SIZE size = wm::size_of(w.window_rect);
    WINDOWPOS wp = {w.handle, after, clamp(x, -32768, 32767), clamp(y, -32768, 32767), clamp(cx, 0, 32767),
                    clamp(cy, 0, 32767), flags};
    if (flags & SWP_NOMOVE) {
        wp.x = w.window_rect.left;
        wp.y = w.window_rect.top;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = size.cx;
        wp.cy = size.cy;
    }
    bool visible = w.style & WS_VISIBLE;
    if ((wp.flags & SWP_SHOWWINDOW) && visible)
        wp.flags &= ~SWP_SHOWWINDOW;
    if ((wp.flags & SWP_HIDEWINDOW) && (!visible || (wp.flags & SWP_SHOWWINDOW)))
        wp.flags &= ~SWP_HIDEWINDOW;
    if (!(wp.flags & SWP_NOZORDER) && wm::in_zorder_place(&w, after))
        wp.flags |= SWP_NOZORDER;
    return wp;
}

/* What the request changes, once the window has had its say. */
struct Change {
    RECT window, client;
    bool moved, sized;
};

Change plan(const wm::Window &w, WINDOWPOS &wp)
{
    Change c = {w.window_rect, w.client_rect, false, false};
    SIZE size = wm::size_of(w.window_rect);
    if (!(wp.flags & SWP_NOMOVE) && (wp.x != w.window_rect.left || wp.y != w.window_rect.top)) {
        c.window = {wp.x, wp.y, wp.x + size.cx, wp.y + size.cy};
        c.moved = true;
    }
    /* The window may have asked for a negative size: that is none. */
    SIZE asked = {wp.cx < 0 ? 0 : wp.cx, wp.cy < 0 ? 0 : wp.cy};
    if (!(wp.flags & SWP_NOSIZE) && (asked.cx != size.cx || asked.cy != size.cy)) {
        c.window.right = c.window.left + asked.cx;
        c.window.bottom = c.window.top + asked.cy;
        c.sized = true;
    }
    if (!c.moved)
        wp.flags |= SWP_NOMOVE;
    if (!c.sized)
        wp.flags |= SWP_NOSIZE;
    int dx = c.window.left - w.window_rect.left, dy = c.window.top - w.window_rect.top;
    c.client = {w.client_rect.left + dx, w.client_rect.top + dy, w.client_rect.right + dx, w.client_rect.bottom + dy};
    return c;
}

/* WM_NCCALCSIZE(TRUE): the window answers with its new client area. */
bool calc_client(HWND hwnd, Change &c, WINDOWPOS &wp, const RECT &old_window, const RECT &old_client)
{
    NCCALCSIZE_PARAMS params = {{c.window, old_window, old_client}, &wp};
    wm::send_message(hwnd, WM_NCCALCSIZE, TRUE, (LPARAM)&params, false);
    c.client = params.rgrc[0];
    return wm::alive(hwnd);
}

/* Applies the change (lock held); returns the client flags. */
UINT apply(wm::Window &w, const Change &c, const WINDOWPOS &wp)
{
    UINT flags = 0;
    if (c.client.left == w.client_rect.left && c.client.top == w.client_rect.top)
        flags |= wm::swp_noclientmove;
    SIZE was = wm::size_of(w.client_rect), now = wm::size_of(c.client);
    if (was.cx == now.cx && was.cy == now.cy)
        flags |= wm::swp_noclientsize;
    w.window_rect = c.window;
    w.client_rect = c.client;
    if (!(wp.flags & SWP_NOZORDER))
        wm::move_in_zorder(&w, wp.hwndInsertAfter);
    if (wp.flags & SWP_SHOWWINDOW)
        w.style |= WS_VISIBLE;
    if (wp.flags & SWP_HIDEWINDOW)
        w.style &= ~WS_VISIBLE;
    return flags;
}

/* A top-level window just shown or given a new frame draws its frame and
   background at once. */
void paint_now(HWND hwnd)
{
    wm::send_message(hwnd, WM_NCPAINT, 1, 0, false);
    if (wm::alive(hwnd))
        wm::send_message(hwnd, WM_ERASEBKGND, 0, 0, false);
}

/* The first WM_SIZE and WM_MOVE of an overlapped window, held back since
   its creation, once it is visible. */
void first_size_and_move(HWND hwnd)
{
    RECT client;
    WPARAM kind;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w || !w->size_move_pending || !(w->style & WS_VISIBLE))
            return;
        w->size_move_pending = false;
        client = w->client_rect;
        kind = wm::size_kind(w->style);
    }
    wm::send_size_and_move(hwnd, client, kind);
}

DWORD check_window(const wm::Window *w)
{
    if (!w)
        return ERROR_INVALID_WINDOW_HANDLE;
    if (w == wm::desktop())
        return ERROR_ACCESS_DENIED;
    /* The engine runs on the window's own thread (SetWindowPos has it
       run there). */
    if (w->thread != GetCurrentThreadId())
        return ERROR_WINDOW_OF_OTHER_THREAD;
    return 0;
}

} // namespace

void wm::send_size_and_move(HWND hwnd, const RECT &client, WPARAM kind)
{
    SIZE size = size_of(client);
    send_message(hwnd, WM_SIZE, kind, MAKELPARAM(size.cx, size.cy), false);
    if (alive(hwnd))
        send_message(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top), false);
}

bool wm::set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    WINDOWPOS wp;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (DWORD error = check_window(w)) {
            SetLastError(error);
            return false;
        }
        /* A child has no topmost band. */
        if (is_child(w->style) && (after == HWND_TOPMOST || after == HWND_NOTOPMOST))
            after = HWND_TOP;
        wp = make_request(*w, after, x, y, cx, cy, flags);
    }
    if (!(wp.flags & SWP_NOSENDCHANGING))
        send_message(hwnd, WM_WINDOWPOSCHANGING, 0, (LPARAM)&wp, false);

    Change c;
    RECT old_window, old_client;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return false;
        old_window = w->window_rect;
        old_client = w->client_rect;
        c = plan(*w, wp);
    }
    if ((c.sized || (wp.flags & SWP_FRAMECHANGED)) && !calc_client(hwnd, c, wp, old_window, old_client))
        return false;

    UINT client_flags;
    bool activate_it, paint_it;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return false;
        client_flags = apply(*w, c, wp);
        bool top_level = !is_child(w->style);
        activate_it = top_level && !(wp.flags & SWP_NOACTIVATE) && (w->style & WS_VISIBLE) && !w->destroying;
        paint_it = top_level && is_visible(w) && (wp.flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED));
    }
    bool changed = (wp.flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER)) != (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER) ||
                   (wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
    if (activate_it)
        activate(hwnd);
    if (paint_it && wm::alive(hwnd))
        paint_now(hwnd);
    if (changed && wm::alive(hwnd)) {
        SIZE size = size_of(c.window);
        WINDOWPOS done = wp;
        done.x = c.window.left;
        done.y = c.window.top;
        done.cx = size.cx;
        done.cy = size.cy;
        done.flags |= client_flags;
        send_message(hwnd, WM_WINDOWPOSCHANGED, 0, (LPARAM)&done, false);
    }
    if (wp.flags & SWP_HIDEWINDOW)
        hand_over(hwnd);
    if (wp.flags & SWP_SHOWWINDOW)
        first_size_and_move(hwnd);
    return wm::alive(hwnd);
}

namespace {

/* A window of another thread is positioned by its own thread, as a
   message sent to it, while the caller waits. */
BOOL set_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    auto position = [=] { return (LRESULT)wm::set_window_pos(hwnd, after, x, y, cx, cy, flags); };
    return wm::run_on_window_thread(hwnd, position) != 0;
}

} // namespace

/* The place in the z-order is a window or one of the HWND_ values; with
   SWP_NOZORDER it is not looked at. */
BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    if (!(flags & SWP_NOZORDER) && after != HWND_TOP && after != HWND_BOTTOM && after != HWND_TOPMOST &&
        after != HWND_NOTOPMOST && !wm::alive(after)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return set_pos(hwnd, after, x, y, cx, cy, flags);
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint)
{
    return set_pos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}
