/* The non-client area: frame, caption and menu bar.  The sizes are the
   fixed metrics of the emulated display (a border 1 pixel, a dialog frame
   3, a sizing frame 4, a caption and a menu bar 19 each, a sunken client
   edge 2). */
#include "pos/pos.h"

namespace {
constexpr int border = 1, dialog_frame = 3, thick_frame = 4, caption = 19, menu_bar = 19, client_edge = 2;
}

int wm::frame_width(DWORD style, DWORD ex_style)
{
    if (style & WS_THICKFRAME)
        return thick_frame;
    if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME))
        return dialog_frame;
    return (style & WS_BORDER) ? border : 0;
}

RECT wm::client_from_window(const RECT &window, DWORD style, DWORD ex_style, bool menu)
{
    RECT r = window;
    int frame = frame_width(style, ex_style);
    if (ex_style & WS_EX_CLIENTEDGE)
        frame += client_edge;
    else if (ex_style & WS_EX_STATICEDGE)
        frame += border;
    r.left += frame;
    r.right -= frame;
    r.top += frame;
    r.bottom -= frame;
    if ((style & WS_CAPTION) == WS_CAPTION)
        r.top += caption;
    if (menu)
        r.top += menu_bar;
    /* A window smaller than its frame has an empty client area. */
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}
