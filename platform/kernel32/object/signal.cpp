/* The one lock and condition under which every waitable object changes its
   signal state and every waiting thread sleeps. */
#include "object/object.h"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

std::mutex k32::wait_mutex;
/* Never destroyed: destroying a condition waits for its waiters, and a
   thread may still wait in it when the process exits. */
static std::condition_variable &wait_cond()
{
    static auto *c = new std::condition_variable;
    return *c;
}

void k32::wait_wake() { wait_cond().notify_all(); }
void k32::wait_idle(std::unique_lock<std::mutex> &lock) { wait_cond().wait(lock); }

bool k32::wait_idle_until(std::unique_lock<std::mutex> &lock, clock::time_point deadline)
{
    return wait_cond().wait_until(lock, deadline) != std::cv_status::timeout;
}

k32::clock::time_point k32::deadline_after(DWORD ms)
{
    return clock::now() + std::chrono::milliseconds(ms);
}
