/* The starting values of WM_GETMINMAXINFO: a maximized window covers the
   screen with its frame just outside it. */
#include "pos/pos.h"

#include "window/window.h"

MINMAXINFO wm::default_minmax(DWORD style)
{
    SIZE screen = screen_size();
    int frame = frame_width(style, 0);
    MINMAXINFO info = {};
    info.ptMaxSize = {screen.cx + 2 * frame, screen.cy + 2 * frame};
    info.ptMaxPosition = {-frame, -frame};
    info.ptMinTrackSize = {metric::min_track.cx, metric::min_track.cy};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}
