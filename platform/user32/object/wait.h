/* Waiting with the window manager's lock: a thread waits for its queue
   while holding nothing else. */
#pragma once

#include "object/object.h"

#include <condition_variable>

namespace wm {

/* Lets go of the lock that `lock` holds, waits until the condition is
   notified (or wakes spuriously), and takes the lock again. */
void wait(Lock &lock, std::condition_variable &condition);

} // namespace wm
