/* The default procedures of an MDI frame and of its children.  The frame
   keeps its client filling its client area and passes the focus to it;
   a child asks its client to destroy it when it is closed.  The rest is
   DefWindowProc's.  The client handle a frame passes may be NULL or name
   a window that is gone: the frame then has no client. */
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

namespace {

HWND live_client(HWND client)
{
    wm::Lock lock;
    return client && wm::find_window(client) ? client : nullptr;
}

HWND parent_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->parent : nullptr;
}

/* The frame's own answers; false for a message that is DefWindowProc's. */
bool frame_message(HWND client, UINT msg, LPARAM lp)
{
    client = live_client(client);
    if (!client)
        return false;
    switch (msg) {
    case WM_SIZE:
        MoveWindow(client, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
        return true;
    case WM_SETFOCUS:
        SetFocus(client);
        return true;
    }
    return false;
}

bool child_message(HWND hwnd, UINT msg)
{
    if (msg != WM_CLOSE)
        return false;
    if (HWND client = parent_of(hwnd))
        wm::send_message(client, WM_MDIDESTROY, (WPARAM)hwnd, 0, false);
    return true;
}

} // namespace

LRESULT WINAPI DefFrameProcW(HWND hwnd, HWND client, UINT msg, WPARAM wp, LPARAM lp)
{
    return frame_message(client, msg, lp) ? 0 : DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT WINAPI DefFrameProcA(HWND hwnd, HWND client, UINT msg, WPARAM wp, LPARAM lp)
{
    return frame_message(client, msg, lp) ? 0 : DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT WINAPI DefMDIChildProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return child_message(hwnd, msg) ? 0 : DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT WINAPI DefMDIChildProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return child_message(hwnd, msg) ? 0 : DefWindowProcA(hwnd, msg, wp, lp);
}
