/* WM_WINDOWPOSCHANGED's default: the window is told where its client area
   went (WM_MOVE, in its parent's client coordinates) and how big it is
   (WM_SIZE), each only when that changed. */
#include "defproc/defproc.h"

#include "message/message.h"
#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

LRESULT wm::pos_changed(HWND hwnd, const WINDOWPOS *wp)
{
    if (!wp)
        return 0;
    RECT client;
    WPARAM kind;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w)
            return 0;
        client = w->client_rect;
        kind = size_kind(w->style);
    }
    if (!(wp->flags & swp_noclientmove))
        send_message(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top), false);
    SIZE size = size_of(client);
    if (!(wp->flags & swp_noclientsize))
        send_message(hwnd, WM_SIZE, kind, MAKELPARAM(size.cx, size.cy), false);
    return 0;
}
