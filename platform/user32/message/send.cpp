/* Sending a message: look the window up under the lock, let go, call; a
   window of another thread gets it through that thread's queue. */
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
    /* A procedure runs on its window's thread only. */
    if (thread && thread != GetCurrentThreadId())
        return send_to_thread(thread, hwnd, msg, wp, lp, ansi);
    if (!proc)
        return 0;
    return call_procedure(proc, proc_ansi, hwnd, msg, wp, lp, ansi);
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, true); }
LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::send_message(hwnd, msg, wp, lp, false); }
