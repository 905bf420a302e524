/* Sending a message: look the window up under the lock, let go, call; a
   window of another thread gets it through that thread's queue. */
#include "message/message.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

std::optional<wm::Procedure> wm::procedure_of(HWND hwnd)
{
    Lock lock;
    Window *w = find_window(hwnd);
    if (!w)
        return std::nullopt;
    return Procedure{w->proc, w->proc_ansi, w->thread};
}

LRESULT wm::Procedure::call(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool caller_ansi) const
{
    if (!proc)
        return 0;
    return call_procedure(proc, ansi, hwnd, msg, wp, lp, caller_ansi);
}

LRESULT wm::send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi)
{
    std::optional<Procedure> p = procedure_of(hwnd);
    if (!p) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    /* A procedure runs on its window's thread only. */
    if (p->thread && p->thread != GetCurrentThreadId())
        return send_to_thread(p->thread, hwnd, msg, wp, lp, ansi);
    return p->call(hwnd, msg, wp, lp, ansi);
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, true); }
LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, false); }
