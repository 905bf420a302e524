/* Sending, posting and calling window procedures.  No lock is held while a
   procedure runs; callers look their handles up again afterwards. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include <optional>

namespace wm {

/* Sends a message to a window's procedure and returns its result; the text
   the message carries (lParam of WM_SETTEXT and WM_GETTEXT, the strings of
   a CREATESTRUCT) is ANSI when ansi is set.  A window of another thread
   gets it through that thread's queue, the caller waiting for the answer.
   A value that is not a live window gets nothing and gives 0 with
   ERROR_INVALID_WINDOW_HANDLE, as does a window whose thread ends first. */
LRESULT send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi);
LRESULT send_to_thread(DWORD thread, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi);

/* Has another thread run call(context) as it handles a message sent to
   it, and waits for the result (handling what is sent to the caller
   meanwhile); 0 with ERROR_INVALID_WINDOW_HANDLE when that thread has no
   queue or ends first. */
LRESULT call_on_thread(DWORD thread, LRESULT (*call)(void *context), void *context);
/* The thread a window belongs to when that is another thread than the
   caller's, else 0 (the caller's, the desktop's, or no window). */
DWORD other_thread_of(HWND hwnd);

/* Runs f, which returns an LRESULT, for a window: on the window's thread
   when that is another thread, as by call_on_thread, else at once.  For
   the engines that act on a window of another thread on that thread. */
template <class F>
LRESULT run_on_window_thread(HWND hwnd, F f)
{
    if (DWORD thread = other_thread_of(hwnd))
        return call_on_thread(thread, [](void *context) -> LRESULT { return (*(F *)context)(); }, &f);
    return f();
}

/* Gives the calling thread its queue if it has none yet, lock held: a
   thread that makes a window can be sent and posted messages from then
   on. */
void ensure_queue();

/* Posts a message (its time and point as given) to the queue of its
   window's thread (NULL: of the calling thread), at the end, or first for
   a message that must be read next (the character of a key).  Character
   messages are kept wide.  Returns an error code, 0 on success. */
DWORD post_message(const MSG &m, bool first = false);

/* The calling thread's key state (256 entries: bit 7 down, bit 0
   toggled), as the key messages it has retrieved leave it. */
const BYTE *thread_key_state();

/* A key of a key state goes down or up: bit 7 is set while it is down,
   bit 0 turns over at each press. */
inline void change_key_state(BYTE &key, bool down)
{
    if (down && !(key & 0x80))
        key ^= 1;
    key = down ? key | 0x80 : key & ~0x80;
}

/* Calls a procedure of the given width with a message whose text is in the
   caller's width: the one place where messages cross between A and W. */
LRESULT call_procedure(WNDPROC proc, bool proc_ansi, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi);

/* What calling a window's procedure needs, read under the lock so that it
   can be called without. */
struct Procedure {
    WNDPROC proc;  /* null for none: a message then gives 0 */
    bool ansi;     /* the procedure's width */
    DWORD thread;  /* the window's thread, 0 for the desktop */

    /* Calls it, by call_procedure, with a message in the caller's width. */
    LRESULT call(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool caller_ansi) const;
};
/* The procedure of a window, taking the lock; none for a value that is not
   a live window. */
std::optional<Procedure> procedure_of(HWND hwnd);

/* A character code of a character message in the other width. */
WPARAM char_to_wide(WPARAM ansi_char);
WPARAM char_to_ansi(WPARAM wide_char);
inline bool is_char_message(UINT msg)
{
    return msg == WM_CHAR || msg == WM_DEADCHAR || msg == WM_SYSCHAR || msg == WM_SYSDEADCHAR;
}

} // namespace wm
