/* The non-client area: frame, caption and menu bar, of the fixed metrics
   of the emulated display (pos.h). */
#include "pos/pos.h"

using namespace wm::metric;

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
