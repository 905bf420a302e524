/* The desktop window: the root of the tree, of class "#32769", with the
   fixed size of the emulated screen.  It belongs to no thread and its style
   does not change. */
#include "window/window.h"

#include "class/class.h"
#include "object/object.h"

namespace {
constexpr SIZE screen = {1024, 768};
wm::Window *top;
}

SIZE wm::screen_size() { return screen; }

void wm::start()
{
    register_system_classes();
    top = new_window(find_class_for_window(class_atom(u"#32769", false), nullptr));
    top->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    top->window_rect = top->client_rect = {0, 0, screen.cx, screen.cy};
    top->instance = user32_module();
}

wm::Window *wm::desktop() { return top; }

HWND WINAPI GetDesktopWindow(void)
{
    wm::Lock lock;
    return wm::desktop()->handle;
}

BOOL WINAPI IsWindow(HWND handle)
{
    wm::Lock lock;
    return wm::find_window(handle) != nullptr;
}
