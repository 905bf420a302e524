/* The work area: the part of the screen that maximized windows and the
   desktop's own bars leave free.  There are no bars on the emulated
   desktop, so it is the whole screen until a program sets it; like the
   platform's, it is not kept in the registry. */
#include "sysparams/sysparams.h"

#include "window/window.h"

#include <mutex>

namespace {
std::mutex guard;
bool set;
RECT area;
}

RECT wm::work_area()
{
    std::lock_guard<std::mutex> lock(guard);
    if (!set) {
        SIZE screen = screen_size();
        return {0, 0, screen.cx, screen.cy};
    }
    return area;
}

void wm::set_work_area(const RECT &r)
{
    std::lock_guard<std::mutex> lock(guard);
    area = r;
    set = true;
}
