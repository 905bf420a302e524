/* GetMessage and PeekMessage.  Each looks, in this order, at the messages
   other threads sent (handled at once, whatever the filter), the posted
   messages that pass the filter (the oldest first; those of windows that
   are gone are dropped), then the quit flag; GetMessage waits until one
   of them comes.  The filter: a window (its messages alone), NULL (every
   message of the thread), or -1 (those posted to no window), and a range
   of message numbers (0, 0 for all) that WM_QUIT always passes.  No
   WM_PAINT is ever made: nothing is drawn. */
#include "message/message.h"
#include "message/queue.h"

#include "object/object.h"
#include "object/wait.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

const HWND thread_messages = (HWND)-1;

struct Filter {
    HWND hwnd;
    UINT low, high;

    bool passes(const MSG &m) const
    {
        if (hwnd && m.hwnd != (hwnd == thread_messages ? nullptr : hwnd))
            return false;
        return (low == 0 && high == 0) || (m.message >= low && m.message <= high);
    }
    bool takes_quit() const { return !hwnd || hwnd == thread_messages; }
};

DWORD check_filter(const MSG *msg, HWND hwnd)
{
    if (!msg)
        return ERROR_NOACCESS;
    if (!hwnd || hwnd == thread_messages)
        return 0;
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w && w->thread == GetCurrentThreadId() ? 0 : ERROR_INVALID_WINDOW_HANDLE;
}

/* The first posted message the filter passes (lock held). */
bool take_posted(wm::Queue &q, const Filter &filter, bool remove, MSG &out)
{
    for (auto it = q.posted.begin(); it != q.posted.end();) {
        if (it->hwnd && !wm::find_window(it->hwnd)) {
            it = q.posted.erase(it);
            continue;
        }
        if (filter.passes(*it)) {
            out = *it;
            if (remove)
                q.posted.erase(it);
            return true;
        }
        ++it;
    }
    return false;
}

/* The next message for the filter; false when there is none and the
   caller does not wait. */
bool next_message(const Filter &filter, bool remove, bool wait, MSG &out)
{
    for (;;) {
        std::optional<wm::Lock> lock(std::in_place);
        if (wm::handle_next_sent(lock))
            continue;
        wm::Queue &q = *wm::own_queue();
        if (take_posted(q, filter, remove, out))
            return true;
        if (q.quit && filter.takes_quit()) {
            out = {nullptr, WM_QUIT, (WPARAM)q.quit_code, 0, GetTickCount(), {0, 0}};
            if (remove)
                q.quit = false;
            return true;
        }
        if (!wait)
            return false;
        wm::wait(*lock, q.wake);
    }
}

/* A message as the caller gets it: a character in the caller's width,
   and a key message it takes changes its key state. */
void hand_out(MSG &m, bool removed, bool ansi)
{
    if (removed)
        wm::note_key_message(m);
    if (ansi && wm::is_char_message(m.message))
        m.wParam = wm::char_to_ansi(m.wParam);
}

BOOL get_message(MSG *msg, HWND hwnd, UINT low, UINT high, bool ansi)
{
    if (DWORD error = check_filter(msg, hwnd)) {
        SetLastError(error);
        return -1;
    }
    next_message({hwnd, low, high}, true, true, *msg);
    hand_out(*msg, true, ansi);
    return msg->message != WM_QUIT;
}

BOOL peek_message(MSG *msg, HWND hwnd, UINT low, UINT high, UINT flags, bool ansi)
{
    if (DWORD error = check_filter(msg, hwnd)) {
        SetLastError(error);
        return FALSE;
    }
    bool remove = flags & PM_REMOVE;
    if (!next_message({hwnd, low, high}, remove, false, *msg))
        return FALSE;
    hand_out(*msg, remove, ansi);
    return TRUE;
}

} // namespace

BOOL WINAPI GetMessageA(MSG *msg, HWND hwnd, UINT low, UINT high) { return get_message(msg, hwnd, low, high, true); }
BOOL WINAPI GetMessageW(MSG *msg, HWND hwnd, UINT low, UINT high) { return get_message(msg, hwnd, low, high, false); }

BOOL WINAPI PeekMessageA(MSG *msg, HWND hwnd, UINT low, UINT high, UINT flags)
{
    return peek_message(msg, hwnd, low, high, flags, true);
}

BOOL WINAPI PeekMessageW(MSG *msg, HWND hwnd, UINT low, UINT high, UINT flags)
{
    return peek_message(msg, hwnd, low, high, flags, false);
}
