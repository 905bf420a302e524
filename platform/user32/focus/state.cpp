/* Each thread's active window and focus, kept under the window manager's
   lock; GetFocus and GetActiveWindow. */
#include "focus/focus.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>

#include <unordered_map>

namespace {
std::unordered_map<DWORD, wm::InputState> states;
}

wm::InputState &wm::input_state() { return states[GetCurrentThreadId()]; }

HWND wm::live(HWND hwnd) { return find_window(hwnd) ? hwnd : nullptr; }

HWND WINAPI GetFocus(void)
{
    wm::Lock lock;
    return wm::live(wm::input_state().focus);
}

HWND WINAPI GetActiveWindow(void)
{
    wm::Lock lock;
    return wm::live(wm::input_state().active);
}
