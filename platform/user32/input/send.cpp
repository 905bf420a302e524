/* SendInput for the keyboard.  Each event changes the system's key state
   and its message is posted at once to the thread that has the keyboard
   (the one that last activated a window): to its focus window, or, when
   it has none, to its active window as a system key.  So the messages
   are in that thread's queue when SendInput returns.  Nothing leaves the
   process: there is no device behind it.  Other kinds of input are not
   emulated: SendInput stops at the first one. */
#include "input/input.h"

#include "focus/focus.h"
#include "message/message.h"
#include "object/object.h"

#include "kernel32/layer.h"

#include <winbase.h>
#include <winerror.h>

#include <stdint.h>

#include <mutex>

namespace {

/* Keeps the events of concurrent calls in one order in the key state and
   in the queues.  Taken before the window manager's lock, never after. */
std::mutex input_order;

/* The window a key message goes to, and the message as it arrives there
   (lock held). */
HWND key_target(UINT &msg)
{
    const wm::InputState *state = wm::input_state_of(wm::foreground_thread());
    if (!state)
        return nullptr;
    if (HWND focus = wm::live(state->focus))
        return focus;
    HWND active = wm::live(state->active);
    if (active && msg == WM_KEYDOWN)
        msg = WM_SYSKEYDOWN;
    if (active && msg == WM_KEYUP)
        msg = WM_SYSKEYUP;
    return active;
}

void key(const KEYBDINPUT &ki)
{
    DWORD time = ki.time ? ki.time : GetTickCount();
    MSG m = {};
    {
        wm::Lock lock;
        wm::KeyMessage k = wm::key_event(ki.wVk, ki.wScan, ki.dwFlags);
        m = {nullptr, k.msg, k.key, k.lp, time, {0, 0}};
        m.hwnd = key_target(m.message);
    }
    if (m.hwnd)
        wm::post_message(m);
}

} // namespace

UINT WINAPI SendInput(UINT count, INPUT *inputs, int size)
{
    if (size != (int)sizeof(INPUT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    /* The whole array is read before any of it is acted on. */
    if (count > SIZE_MAX / sizeof(INPUT) || !kernel32::caller_can_read(inputs, count * sizeof(INPUT))) {
        SetLastError(ERROR_NOACCESS);
        return 0;
    }
    std::lock_guard order(input_order);
    UINT done = 0;
    for (; done < count; done++) {
        const INPUT &in = inputs[done];
        if (in.type != INPUT_KEYBOARD || (in.ki.dwFlags & (KEYEVENTF_UNICODE | KEYEVENTF_SCANCODE))) {
            SetLastError(ERROR_NOT_SUPPORTED);
            break;
        }
        key(in.ki);
    }
    return done;
}
