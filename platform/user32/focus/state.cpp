/* Each thread's active window and focus, kept under the window manager's
   lock; GetFocus and GetActiveWindow. */
#include "focus/focus.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>

#include <unordered_map>

namespace {
/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::unordered_map<DWORD, wm::InputState> &states = *new std::unordered_map<DWORD, wm::InputState>;
DWORD foreground;
}

wm::InputState &wm::input_state() { return states[GetCurrentThreadId()]; }

DWORD wm::foreground_thread() { return foreground; }

void wm::note_activation(HWND hwnd)
{
    DWORD thread = GetCurrentThreadId();
    if (hwnd)
        foreground = thread;
    else if (foreground == thread)
        foreground = 0;
}

const wm::InputState *wm::input_state_of(DWORD thread)
{
    auto it = states.find(thread);
    return it == states.end() ? nullptr : &it->second;
}

void wm::forget_input_state(DWORD thread)
{
    states.erase(thread);
    if (foreground == thread)
        foreground = 0;
}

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
