/* Posting: a message joins the queue of its window's thread and is read
   there by GetMessage or PeekMessage; PostQuitMessage only raises the
   calling thread's quit flag, which is read once nothing posted is left. */
#include "message/message.h"
#include "message/queue.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

DWORD wm::post_message(const MSG &m, bool first)
{
    std::shared_ptr<Queue> q;
    {
        Lock lock;
        if (!m.hwnd) {
            q = own_queue();
        } else {
            Window *w = find_window(m.hwnd);
            if (!w)
                return ERROR_INVALID_WINDOW_HANDLE;
            q = queue_of(w->thread);
            /* The desktop belongs to no thread of the process. */
            if (!q)
                return ERROR_ACCESS_DENIED;
        }
        if (first)
            q->posted.push_front(m);
        else
            q->posted.push_back(m);
    }
    q->wake.notify_one();
    return 0;
}

namespace {

BOOL post(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    /* The point is the cursor's, which never moves: there is no mouse. */
    if (DWORD error = wm::post_message({hwnd, msg, wp, lp, GetTickCount(), {0, 0}})) {
        SetLastError(error);
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return post(hwnd, msg, wm::is_char_message(msg) ? wm::char_to_wide(wp) : wp, lp);
}

BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return post(hwnd, msg, wp, lp); }

void WINAPI PostQuitMessage(int code)
{
    wm::Lock lock;
    wm::Queue &q = *wm::own_queue();
    q.quit = true;
    q.quit_code = code;
}
