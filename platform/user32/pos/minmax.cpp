/* The starting values of WM_GETMINMAXINFO.  The frame widths are the fixed
   metrics of the emulated display. */
#include "pos/pos.h"

#include "window/window.h"

namespace {
constexpr int thick_frame = 4, thin_frame = 1;
constexpr SIZE min_track = {112, 27};
}

MINMAXINFO wm::default_minmax(DWORD style)
{
    SIZE screen = screen_size();
    int frame = (style & WS_THICKFRAME) ? thick_frame : (style & (WS_BORDER | WS_DLGFRAME)) ? thin_frame : 0;
    MINMAXINFO info = {};
    info.ptMaxSize = {screen.cx + 2 * frame, screen.cy + 2 * frame};
    info.ptMaxPosition = {-frame, -frame};
    info.ptMinTrackSize = {min_track.cx, min_track.cy};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}
