/* Backgrounds.  There is no display: erasing succeeds when the class has a
   brush (a GDI brush or a system colour index plus one) and does nothing
   else; the controls' colour messages answer with a stock brush, white
   for the text controls and light grey for the rest. */
#include "defproc/defproc.h"

#include "class/class.h"
#include "object/object.h"
#include "window/window.h"

#include "gdi32/layer.h"

#include <wingdi.h>

namespace {
constexpr UINT_PTR last_colour_brush = COLOR_BTNHIGHLIGHT + 1;
}

LRESULT wm::erase_background(HWND hwnd)
{
    Lock lock;
    Window *w = find_window(hwnd);
    if (!w)
        return 0;
    HBRUSH brush = w->cls->background;
    return brush && ((UINT_PTR)brush <= last_colour_brush || gdi32::is_brush(brush));
}

LRESULT wm::control_colour(UINT msg)
{
    bool text = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    return (LRESULT)GetStockObject(text ? WHITE_BRUSH : LTGRAY_BRUSH);
}
