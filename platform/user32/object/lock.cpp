/* The window manager's one lock. */
#include "object/object.h"
#include "object/wait.h"

#include <mutex>

namespace {
std::mutex wm_lock;
bool started;
}

wm::Lock::Lock()
{
    wm_lock.lock();
    if (!started) {
        started = true;
        start();
    }
}

wm::Lock::~Lock() { wm_lock.unlock(); }

void wm::wait(Lock &, std::condition_variable &condition)
{
    /* The Lock keeps owning the mutex: it is only borrowed for the wait. */
    std::unique_lock<std::mutex> borrowed(wm_lock, std::adopt_lock);
    condition.wait(borrowed);
    borrowed.release();
}
