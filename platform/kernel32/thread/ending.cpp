/* What the other libraries of the layer do when a thread ends: called on
   the ending thread, in the order they were asked for, before its end is
   recorded, so a wait for the thread returns only after them (as the
   libraries' thread detach comes before a thread's handle is signalled). */
#include "thread/thread.h"

#include "layer.h"

#include <mutex>
#include <vector>

namespace {

std::mutex ending_lock;

std::vector<void (*)()> &endings()
{
    static auto *v = new std::vector<void (*)()>;
    return *v;
}

} // namespace

void kernel32::at_thread_end(void (*call)())
{
    std::lock_guard g(ending_lock);
    endings().push_back(call);
}

void k32::run_thread_endings()
{
    std::vector<void (*)()> calls;
    {
        std::lock_guard g(ending_lock);
        calls = endings();
    }
    for (auto call : calls)
        call();
}
