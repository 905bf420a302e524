/* GetSystemMetrics: the emulated display's fixed sizes, the same ones the
   non-client area is made of, and the metrics that follow the settings.
   What the layer does not model (scroll bars, the mouse, monitors) reads
   0, as an index the platform does not know. */
#include "sysparams/sysparams.h"

#include "pos/pos.h"
#include "resource/resource.h"
#include "window/window.h"

#include <winuser.h>

namespace {

constexpr int small_icon = 16;

int fixed(int index)
{
    using namespace wm::metric;
    switch (index) {
    case SM_CYCAPTION: return caption;
    case SM_CXBORDER: case SM_CYBORDER: return border;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return dialog_frame;
    case SM_CXFRAME: case SM_CYFRAME: return thick_frame;
    case SM_CXEDGE: case SM_CYEDGE: return client_edge;
    case SM_CYMENU: return menu_bar;
    case SM_CXICON: case SM_CYICON: return wm::system_image_size;
    case SM_CXSMICON: case SM_CYSMICON: return small_icon;
    case SM_CXCURSOR: case SM_CYCURSOR: return wm::system_image_size;
    case SM_CXMIN: case SM_CXMINTRACK: return min_track.cx;
    case SM_CYMIN: case SM_CYMINTRACK: return min_track.cy;
    }
    return 0;
}

} // namespace

int WINAPI GetSystemMetrics(int index)
{
    using wm::Setting;
    switch (index) {
    case SM_CXSCREEN: return wm::screen_size().cx;
    case SM_CYSCREEN: return wm::screen_size().cy;
    /* A full-screen window's client area: the work area below a caption. */
    case SM_CXFULLSCREEN: return wm::size_of(wm::work_area()).cx;
    case SM_CYFULLSCREEN: return wm::size_of(wm::work_area()).cy - wm::metric::caption;
    case SM_SWAPBUTTON: return wm::setting(Setting::swap_buttons);
    case SM_CXDOUBLECLK: return wm::setting(Setting::double_click_width);
    case SM_CYDOUBLECLK: return wm::setting(Setting::double_click_height);
    case SM_CXICONSPACING: return wm::setting(Setting::icon_spacing_x);
    case SM_CYICONSPACING: return wm::setting(Setting::icon_spacing_y);
    case SM_MENUDROPALIGNMENT: return wm::setting(Setting::menu_drop_alignment);
    case SM_SHOWSOUNDS: return wm::setting(Setting::show_sounds);
    }
    return fixed(index);
}
