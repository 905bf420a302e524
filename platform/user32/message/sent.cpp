/* Sending to a window of another thread.  The message waits in that
   thread's queue of sent messages, which the thread handles whenever it
   looks for messages (GetMessage, PeekMessage) or waits for the answer to
   a message of its own; the sender waits meanwhile, and handles what is
   sent to it, so two threads sending to each other at once both go on.
   Both hand-overs happen under the window manager's lock, so what the
   sender wrote before the send is seen by the procedure, and what the
   procedure wrote is seen by the sender after the send. */
#include "message/message.h"
#include "message/queue.h"

#include "object/object.h"
#include "object/wait.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

#include <algorithm>

namespace {

/* Handles a message taken from the calling thread's queue, without the
   lock, and wakes its sender. */
void handle(wm::SentMessage *m)
{
    bool found = true;
    LRESULT result = 0;
    if (m->call) {
        result = m->call(m->context);
    } else {
        std::optional<wm::Procedure> p = wm::procedure_of(m->hwnd);
        found = p && p->thread == GetCurrentThreadId();
        if (found)
            result = p->call(m->hwnd, m->msg, m->wp, m->lp, m->ansi);
    }
    std::shared_ptr<wm::Queue> sender;
    {
        wm::Lock lock;
        std::vector<wm::SentMessage *> &handling = wm::own_queue()->handling;
        handling.erase(std::find(handling.begin(), handling.end(), m));
        m->result = result;
        m->failed = !found;
        m->done = true;
        sender = std::move(m->sender);
    }
    sender->wake.notify_one();
}

} // namespace

bool wm::handle_next_sent(std::optional<Lock> &lock)
{
    Queue &q = *own_queue();
    if (q.sent.empty())
        return false;
    SentMessage *m = q.sent.front();
    q.sent.pop_front();
    q.handling.push_back(m);
    lock.reset();
    handle(m);
    return true;
}

namespace {

/* Waits for the answer, handling what other threads send meanwhile. */
void wait_for_answer(wm::SentMessage &m)
{
    for (;;) {
        std::optional<wm::Lock> lock(std::in_place);
        if (m.done)
            return;
        if (!wm::handle_next_sent(lock))
            wm::wait(*lock, wm::own_queue()->wake);
    }
}

/* Puts the message in the thread's queue and waits for its answer; false
   when it failed (the thread has no queue, or the window or the thread
   went first). */
bool deliver(wm::SentMessage &m, DWORD thread)
{
    std::shared_ptr<wm::Queue> target;
    {
        wm::Lock lock;
        target = wm::queue_of(thread);
        if (!target)
            return false;
        m.sender = wm::own_queue();
        target->sent.push_back(&m);
    }
    target->wake.notify_one();
    target.reset();
    wait_for_answer(m);
    return !m.failed;
}

} // namespace

LRESULT wm::send_to_thread(DWORD thread, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi)
{
    SentMessage m = {hwnd, msg, wp, lp, ansi, nullptr, nullptr, nullptr, 0, false, false};
    if (!deliver(m, thread)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return m.result;
}

LRESULT wm::call_on_thread(DWORD thread, LRESULT (*call)(void *context), void *context)
{
    SentMessage m = {nullptr, 0, 0, 0, false, call, context, nullptr, 0, false, false};
    if (!deliver(m, thread)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return m.result;
}

DWORD wm::other_thread_of(HWND hwnd)
{
    Lock lock;
    Window *w = find_window(hwnd);
    return w && w->thread && w->thread != GetCurrentThreadId() ? w->thread : 0;
}
