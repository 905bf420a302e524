/* The window manager's one lock. */
#include "object/object.h"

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
