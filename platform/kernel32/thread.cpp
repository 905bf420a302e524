/* Threads: the calling thread's identity and object. */
#include "k32.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Thread : k32::Object {
    DWORD id;
    explicit Thread(DWORD i) : id(i) {}
    bool waitable() const override { return true; }
    bool signaled() override { return false; } /* a running thread */
};

thread_local Thread *self __attribute__((tls_model("initial-exec")));

} // namespace

DWORD WINAPI GetCurrentThreadId(void) { return (DWORD)syscall(SYS_gettid); }
HANDLE WINAPI GetCurrentThread(void) { return k32::current_thread_handle; }

k32::Ref<k32::Object> k32::current_thread_object()
{
    if (!self) {
        self = new Thread(GetCurrentThreadId());
        object_ref(self); /* the thread's own reference, for its life */
    }
    return Ref<Object>(self);
}

void k32::thread_checkpoint(std::unique_lock<std::mutex> &) {}
