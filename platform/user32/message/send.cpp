/* Sending a message: look the window up under the lock, let go, call. */
#include "message/message.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

LRESULT wm::send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi)
{
    WNDPROC proc;
    bool proc_ansi;
    DWORD thread;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        proc = w->proc;
        proc_ansi = w->proc_ansi;
        thread = w->thread;
    }
    /* A procedure runs on its window's thread only.  Sending to a window of
       another thread goes through that thread's queue of sent messages,
       which the message queues bring; until then such a send is refused. */
    if (thread && thread != GetCurrentThreadId()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    if (!proc)
        return 0;
    return call_procedure(proc, proc_ansi, hwnd, msg, wp, lp, ansi);
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, true); }
LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, false); }
