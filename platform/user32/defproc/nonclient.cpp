/* The non-client area's messages.  Nothing is drawn; reading the caption
   is what drawing it would do, so a window with a caption is asked for
   its text when its frame is painted or changes activation while
   visible. */
#include "defproc/defproc.h"

#include "menu/menu.h"
#include "message/message.h"
#include "object/object.h"
#include "pos/pos.h"
#include "window/window.h"

namespace {

bool has_caption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

void read_caption(HWND hwnd)
{
    WCHAR text[256];
    wm::send_message(hwnd, WM_GETTEXT, 256, (LPARAM)text, false);
}

} // namespace

LRESULT wm::nc_calc_size(HWND hwnd, WPARAM wp, LPARAM lp)
{
    if (!lp)
        return 0;
    Lock lock;
    Window *w = find_window(hwnd);
    if (!w)
        return 0;
    RECT *r = wp ? &((NCCALCSIZE_PARAMS *)lp)->rgrc[0] : (RECT *)lp;
    /* A minimized window is all frame: its client area is empty. */
    if (w->style & WS_MINIMIZE)
        *r = {r->left, r->top, r->left, r->top};
    else
        *r = client_from_window(*r, w->style, w->ex_style, has_menu_bar(*w));
    return 0;
}

LRESULT wm::nc_activate(HWND hwnd, WPARAM)
{
    bool read;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        read = w && has_caption(w->style) && is_visible(w);
    }
    if (read)
        read_caption(hwnd);
    return TRUE;
}

LRESULT wm::nc_paint(HWND hwnd)
{
    bool read;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        read = w && has_caption(w->style);
    }
    if (read)
        read_caption(hwnd);
    return 0;
}
