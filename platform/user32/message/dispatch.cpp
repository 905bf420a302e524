/* DispatchMessage: a retrieved message to its window's procedure, in the
   caller's width; a message of no window goes nowhere. */
#include "message/message.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

LRESULT dispatch(const MSG *msg, bool ansi)
{
    if (!msg) {
        SetLastError(ERROR_NOACCESS);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    WNDPROC proc;
    bool proc_ansi;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(msg->hwnd);
        DWORD error = !w ? ERROR_INVALID_WINDOW_HANDLE
                      : w->thread != GetCurrentThreadId() ? ERROR_WINDOW_OF_OTHER_THREAD
                                                           : 0;
        if (error) {
            SetLastError(error);
            return 0;
        }
        proc = w->proc;
        proc_ansi = w->proc_ansi;
    }
    if (!proc)
        return 0;
    return wm::call_procedure(proc, proc_ansi, msg->hwnd, msg->message, msg->wParam, msg->lParam, ansi);
}

} // namespace

LRESULT WINAPI DispatchMessageA(const MSG *msg) { return dispatch(msg, true); }
LRESULT WINAPI DispatchMessageW(const MSG *msg) { return dispatch(msg, false); }
