/* Threads as other areas see them, and the waits that block a thread. */
#pragma once

#include "object/object.h"

namespace k32 {

/* What ResumeThread, SuspendThread and GetExitCodeThread work on: threads
   of this process, and the stand-in for a child process's main thread. */
struct ThreadBase : Object {
    virtual DWORD thread_id() = 0;
    /* Return an error code; *previous gets the suspend count before. */
    virtual DWORD suspend(DWORD *previous) = 0;
    virtual DWORD resume(DWORD *previous) = 0;
    /* STILL_ACTIVE while the thread runs. */
    virtual DWORD exit_code() = 0;
};

/* Runs what other libraries asked to be done when a thread ends
   (kernel32::at_thread_end), on the ending thread, before its end is
   recorded; no lock may be held. */
void run_thread_endings();

/* Blocks the calling thread with wait_mutex held until woken or the deadline
   passes; returns false at the deadline.  Suspension and termination of the
   thread by others take effect here (thread_checkpoint). */
bool wait_block(std::unique_lock<std::mutex> &lock, clock::time_point deadline, bool infinite);
/* Where a thread that others suspended or terminated stops; called with
   wait_mutex held by every blocking call of the layer. */
void thread_checkpoint(std::unique_lock<std::mutex> &lock);

} // namespace k32
