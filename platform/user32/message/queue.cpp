/* The queues by thread.  A queue is made when its thread first needs one
   (a window made, a message looked for or posted to itself) and ends with
   the thread: then every message sent to it, still waiting or being
   handled, fails, so that no sender waits for ever. */
#include "message/message.h"
#include "message/queue.h"

#include "object/object.h"

#include "kernel32/layer.h"

#include <winbase.h>

#include <unordered_map>

namespace {

/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
using Queues = std::unordered_map<DWORD, std::shared_ptr<wm::Queue>>;
Queues &queues = *new Queues;

/* Ends the calling thread's queue, when the layer tells of the thread's
   end or, for a thread the layer did not start, as its storage goes. */
struct Owner {
    std::shared_ptr<wm::Queue> queue;
    ~Owner() { end(); }
    void end();
};

thread_local Owner owner;

void fail(wm::SentMessage *m, std::vector<std::shared_ptr<wm::Queue>> &senders)
{
    m->result = 0;
    m->failed = true;
    m->done = true;
    senders.push_back(m->sender);
}

void Owner::end()
{
    if (!queue)
        return;
    std::vector<std::shared_ptr<wm::Queue>> senders;
    {
        wm::Lock lock;
        for (wm::SentMessage *m : queue->sent)
            fail(m, senders);
        for (wm::SentMessage *m : queue->handling)
            fail(m, senders);
        queue->sent.clear();
        queue->handling.clear();
        queue->posted.clear();
        queues.erase(queue->thread);
    }
    for (auto &s : senders)
        s->wake.notify_one();
    queue.reset();
}

void thread_ends() { owner.end(); }

} // namespace

const std::shared_ptr<wm::Queue> &wm::own_queue()
{
    Owner &o = owner;
    if (!o.queue) {
        static bool watching = (kernel32::at_thread_end(thread_ends), true);
        (void)watching;
        o.queue = std::make_shared<Queue>();
        o.queue->thread = GetCurrentThreadId();
        queues[o.queue->thread] = o.queue;
    }
    return o.queue;
}

void wm::ensure_queue() { own_queue(); }

std::shared_ptr<wm::Queue> wm::queue_of(DWORD thread)
{
    auto it = queues.find(thread);
    return it == queues.end() ? nullptr : it->second;
}
