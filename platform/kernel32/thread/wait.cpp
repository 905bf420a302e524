/* Waiting: the one wait behind every waitable object, and sleeps. */
#include "thread/thread.h"
#include "object/object.h"

#include <sched.h>
#include <windows.h>

#include <mutex>
#include <vector>

// Handles are resolved to objects first, then the objects are tested in a loop under wait_mutex,
// blocking in wait_block between rounds. Testing and acquiring under one hold of the lock keeps
// two waiters from both taking the same signal. Sleeps use the same blocking call without objects,
// so suspension and termination reach them too.
static DWORD wait_for(DWORD count, const HANDLE *handles, BOOL wait_all, DWORD timeout)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<k32::Ref<k32::Object>> objects;
    // One bad handle fails the whole call before anything is acquired.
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
                // Nothing is acquired until all are signaled, so an unfinished wait leaves every
                // object as it was.
                for (auto &o : objects)
                    o->acquired();
                return WAIT_OBJECT_0;
            }
        } else {
            // The lowest signaled index wins and only that object is acquired: with 1 and 2
            // signaled, the result is WAIT_OBJECT_0 + 1.
            for (DWORD i = 0; i < count; i++) {
                if (objects[i]->signaled()) {
                    objects[i]->acquired();
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        // Checked after the objects, so a timeout of 0 still tests them once, and a signal found
        // at the deadline beats the timeout.
        if (!infinite && k32::clock::now() >= deadline)
            return WAIT_TIMEOUT;
        // The result is ignored because the next round tests the objects once more before the
        // deadline.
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
        // Even a zero sleep stops here if the thread was suspended or terminated.
        std::unique_lock lock(k32::wait_mutex);
        k32::thread_checkpoint(lock);
        return 0;
    }
    bool infinite = ms == INFINITE;
    auto deadline = infinite ? k32::clock::time_point::max() : k32::deadline_after(ms);
    std::unique_lock lock(k32::wait_mutex);
    // A wake meant for other waiters also ends wait_block, so the clock decides when the sleep is
    // over.
    while (infinite || k32::clock::now() < deadline)
        k32::wait_block(lock, deadline, infinite);
    return 0;
}

void WINAPI Sleep(DWORD ms) { SleepEx(ms, FALSE); }
