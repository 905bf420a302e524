/* The one wait mechanism behind every waitable object. */
#include "k32.h"

#include <sched.h>
#include <vector>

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

k32::clock::time_point k32::deadline_after(DWORD ms)
{
    return clock::now() + std::chrono::milliseconds(ms);
}

bool k32::wait_block(std::unique_lock<std::mutex> &lock, clock::time_point deadline, bool infinite)
{
    thread_checkpoint(lock);
    if (infinite) {
        wait_cond().wait(lock);
    } else if (wait_cond().wait_until(lock, deadline) == std::cv_status::timeout) {
        thread_checkpoint(lock);
        return false;
    }
    thread_checkpoint(lock);
    return true;
}

static DWORD wait_for(DWORD count, const HANDLE *handles, BOOL wait_all, DWORD timeout)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<k32::Ref<k32::Object>> objects;
    for (DWORD i = 0; i < count; i++) {
        k32::HandleEntry e;
        if (!k32::handle_lookup(handles[i], &e))
            return WAIT_FAILED;
        if (!e.object->waitable()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        objects.push_back(e.object);
    }
    bool infinite = timeout == INFINITE;
    auto deadline = infinite ? k32::clock::time_point::max() : k32::deadline_after(timeout);
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock); /* a suspended thread goes no further, even when nothing has to wait */
    for (;;) {
        if (wait_all) {
            bool all = true;
            for (auto &o : objects)
                all = all && o->signaled();
            if (all) {
                for (auto &o : objects)
                    o->acquired();
                return WAIT_OBJECT_0;
            }
        } else {
            for (DWORD i = 0; i < count; i++) {
                if (objects[i]->signaled()) {
                    objects[i]->acquired();
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        if (!infinite && k32::clock::now() >= deadline)
            return WAIT_TIMEOUT;
        k32::wait_block(lock, deadline, infinite);
    }
}

DWORD WINAPI WaitForMultipleObjectsEx(DWORD count, const HANDLE *handles, BOOL wait_all, DWORD timeout, BOOL)
{
    return wait_for(count, handles, wait_all, timeout);
}

DWORD WINAPI WaitForMultipleObjects(DWORD count, const HANDLE *handles, BOOL wait_all, DWORD timeout)
{
    return wait_for(count, handles, wait_all, timeout);
}

DWORD WINAPI WaitForSingleObjectEx(HANDLE h, DWORD timeout, BOOL) { return wait_for(1, &h, FALSE, timeout); }
DWORD WINAPI WaitForSingleObject(HANDLE h, DWORD timeout) { return wait_for(1, &h, FALSE, timeout); }

DWORD WINAPI SleepEx(DWORD ms, BOOL)
{
    if (ms == 0) {
        sched_yield();
        std::unique_lock lock(k32::wait_mutex);
        k32::thread_checkpoint(lock);
        return 0;
    }
    bool infinite = ms == INFINITE;
    auto deadline = infinite ? k32::clock::time_point::max() : k32::deadline_after(ms);
    std::unique_lock lock(k32::wait_mutex);
    while (infinite || k32::clock::now() < deadline)
        k32::wait_block(lock, deadline, infinite);
    return 0;
}

void WINAPI Sleep(DWORD ms) { SleepEx(ms, FALSE); }
