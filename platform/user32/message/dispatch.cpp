/* DispatchMessage: a retrieved message to its window's procedure, in the
   caller's width; a message of no window goes nowhere. */
#include "message/message.h"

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
    std::optional<wm::Procedure> p = wm::procedure_of(msg->hwnd);
    DWORD error = !p ? ERROR_INVALID_WINDOW_HANDLE
                  : p->thread != GetCurrentThreadId() ? ERROR_WINDOW_OF_OTHER_THREAD
                                                       : 0;
    if (error) {
        SetLastError(error);
        return 0;
    }
    return p->call(msg->hwnd, msg->message, msg->wParam, msg->lParam, ansi);
}

} // namespace

LRESULT WINAPI DispatchMessageA(const MSG *msg) { return dispatch(msg, true); }
LRESULT WINAPI DispatchMessageW(const MSG *msg) { return dispatch(msg, false); }
