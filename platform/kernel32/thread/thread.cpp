/* Threads over pthreads.  Suspension and termination by another thread are
   cooperative: they take effect where the thread blocks in the layer
   (thread_checkpoint), where it holds nothing but wait_mutex, so a thread is
   never stopped or ended inside a lock of the run-time. */
#include "thread/thread.h"
#include "machine/machine.h"
#include "object/object.h"
#include "time/time.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>

namespace {

ULONGLONG ticks_of(const struct timeval &tv) { return (ULONGLONG)tv.tv_sec * 10000000 + tv.tv_usec * 10; }
ULONGLONG ticks_of(const struct timespec &ts) { return (ULONGLONG)ts.tv_sec * 10000000 + ts.tv_nsec / 100; }

struct Thread : k32::ThreadBase {
    DWORD id;
    LPTHREAD_START_ROUTINE proc = nullptr;
    LPVOID param = nullptr;
    ULONGLONG created;

    /* The rest changes under wait_mutex. */
    bool started = false; /* pt is valid */
    pthread_t pt{};
    DWORD suspend_count = 0;
    bool terminating = false;
    DWORD terminate_code = 0;
    bool ended = false;
    DWORD code = STILL_ACTIVE;
    ULONGLONG exited = 0, kernel = 0, user = 0;
    int priority = THREAD_PRIORITY_NORMAL;
    bool boost_disabled = false;
    DWORD_PTR affinity;
    DWORD ideal = 0;

    Thread(DWORD i, ULONGLONG when) : id(i), created(when), affinity(k32::process_affinity()) {}
    ~Thread() override;

    bool waitable() const override { return true; }
    bool signaled() override { return ended; }
    DWORD thread_id() override { return id; }
    DWORD suspend(DWORD *previous) override;
    DWORD resume(DWORD *previous) override;
    DWORD exit_code() override;
};

thread_local Thread *self __attribute__((tls_model("initial-exec")));

/* Threads by identifier, for OpenThread; an entry lives as long as its
   object.  Never destroyed, so that threads still running at exit can use
   it. */
std::mutex registry_lock;
std::map<DWORD, Thread *> &registry()
{
    static auto *m = new std::map<DWORD, Thread *>;
    return *m;
}

Thread::~Thread()
{
    std::lock_guard g(registry_lock);
    auto it = registry().find(id);
    if (it != registry().end() && it->second == this)
        registry().erase(it);
}

void enroll(Thread *t)
{
    std::lock_guard g(registry_lock);
    registry()[t->id] = t;
}

/* Identifiers of the threads we create lie above every host thread
   identifier (at most 2^22), which threads we did not create keep. */
DWORD next_id()
{
    static std::atomic<DWORD> counter{0x00400000};
    return counter.fetch_add(4);
}

ULONGLONG load_time = k32::host_filetime();

/* The object of the calling thread; threads the layer did not create get
   one on first use, which lives as long as the process. */
Thread *current()
{
    if (!self) {
        DWORD tid = (DWORD)syscall(SYS_gettid);
        auto *t = new Thread(tid, tid == (DWORD)getpid() ? load_time : k32::host_filetime());
        t->pt = pthread_self();
        t->started = true;
        k32::object_ref(t);
        enroll(t);
        self = t;
    }
    return self;
}

/* The main thread has its object before anyone can ask for it by id. */
[[maybe_unused]] Thread *const main_thread = current();

/* What the pseudo-handle of the calling thread stands for. */
k32::Ref<k32::Object> current_object() { return k32::Ref<k32::Object>(current()); }
[[maybe_unused]] const bool provided = (k32::provide_current_thread(current_object), true);

/* Records the end of the calling thread; wait_mutex held. */
void record_end(Thread *t, DWORD code)
{
    struct rusage ru;
    if (getrusage(RUSAGE_THREAD, &ru) == 0) {
        t->kernel = ticks_of(ru.ru_stime);
        t->user = ticks_of(ru.ru_utime);
    }
    t->exited = k32::host_filetime();
    t->code = code;
    t->ended = true;
    k32::wait_wake();
}

/* Leaves the calling thread once its end is recorded and no lock is held:
   the unwinding releases what the frames above still hold. */
[[noreturn]] void leave(Thread *t)
{
    self = nullptr;
    k32::object_unref(t);
    pthread_exit(nullptr);
}

[[noreturn]] void end_current(DWORD code)
{
    k32::run_thread_endings();
    Thread *t = current();
    {
        std::lock_guard g(k32::wait_mutex);
        record_end(t, code);
    }
    leave(t);
}

void apply_affinity(Thread *t)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < 32; i++)
        if (t->affinity & ((DWORD_PTR)1 << i))
            CPU_SET(i, &set);
    pthread_setaffinity_np(t->pt, sizeof set, &set); /* the scheduler's business; the mask is ours */
}

void *start(void *arg)
{
    auto *t = (Thread *)arg; /* carries the reference CreateThread took for the thread */
    self = t;
    {
        std::unique_lock lock(k32::wait_mutex);
        t->pt = pthread_self();
        t->started = true;
        if (t->affinity != k32::process_affinity())
            apply_affinity(t);
        k32::thread_checkpoint(lock); /* created suspended: wait for ResumeThread */
    }
    end_current(t->proc(t->param));
}

DWORD Thread::suspend(DWORD *previous)
{
    std::unique_lock lock(k32::wait_mutex);
    if (ended)
        return ERROR_ACCESS_DENIED;
    *previous = suspend_count++;
    if (this == self)
        k32::thread_checkpoint(lock);
    return 0;
}

DWORD Thread::resume(DWORD *previous)
{
    std::lock_guard g(k32::wait_mutex);
    *previous = suspend_count;
    if (suspend_count && --suspend_count == 0)
        k32::wait_wake();
    return 0;
}

DWORD Thread::exit_code()
{
    std::lock_guard g(k32::wait_mutex);
    return ended ? code : STILL_ACTIVE;
}

/* The thread behind a handle when the handle grants every right in need. */
template <class T>
k32::Ref<T> with_rights(HANDLE h, DWORD need)
{
    DWORD access;
    k32::Ref<T> t = k32::handle_get<T>(h, &access);
    if (t && (access & need) != need) {
        SetLastError(ERROR_ACCESS_DENIED);
        return {};
    }
    return t;
}

bool valid_priority(int p)
{
    return (p >= THREAD_PRIORITY_LOWEST && p <= THREAD_PRIORITY_HIGHEST) || p == THREAD_PRIORITY_IDLE ||
           p == THREAD_PRIORITY_TIME_CRITICAL;
}

} // namespace

void k32::thread_checkpoint(std::unique_lock<std::mutex> &lock)
{
    Thread *t = self;
    if (!t)
        return; /* nobody holds a handle to a thread without an object */
    while (t->suspend_count > 0 && !t->terminating)
        wait_idle(lock);
    if (t->terminating) {
        record_end(t, t->terminate_code);
        lock.unlock();
        leave(t);
    }
}

bool k32::wait_block(std::unique_lock<std::mutex> &lock, clock::time_point deadline, bool infinite)
{
    thread_checkpoint(lock);
    if (infinite) {
        wait_idle(lock);
    } else if (!wait_idle_until(lock, deadline)) {
        thread_checkpoint(lock);
        return false;
    }
    thread_checkpoint(lock);
    return true;
}


DWORD WINAPI GetCurrentThreadId(void) { return current()->id; }
HANDLE WINAPI GetCurrentThread(void) { return k32::current_thread_handle; }

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES sa, SIZE_T stack, LPTHREAD_START_ROUTINE proc, LPVOID param,
                           DWORD flags, LPDWORD id)
{
    if (!proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    k32::Ref<Thread> t(new Thread(next_id(), k32::host_filetime()));
    t->proc = proc;
    t->param = param;
    t->suspend_count = (flags & CREATE_SUSPENDED) ? 1 : 0;
    HANDLE h = k32::handle_create(t.get(), THREAD_ALL_ACCESS, sa && sa->bInheritHandle);
    if (!h)
        return nullptr;
    enroll(t.get());

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    size_t standard = 0;
    pthread_attr_getstacksize(&attr, &standard);
    if (stack > standard && stack < 0x40000000)
        pthread_attr_setstacksize(&attr, (stack + 0xffff) & ~(size_t)0xffff);
    k32::object_ref(t.get());
    pthread_t pt;
    int err = pthread_create(&pt, &attr, start, t.get());
    pthread_attr_destroy(&attr);
    if (err) {
        k32::object_unref(t.get());
        k32::handle_close(h);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (id)
        *id = t->id;
    return h;
}

void WINAPI ExitThread(DWORD code) { end_current(code); }

BOOL WINAPI TerminateThread(HANDLE h, DWORD code)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_TERMINATE);
    if (!t)
        return FALSE;
    if (t.get() == self)
        end_current(code);
    std::unique_lock lock(k32::wait_mutex);
    if (t->ended)
        return TRUE;
    if (!t->terminating) {
        t->terminating = true;
        t->terminate_code = code;
        k32::wait_wake();
    }
    /* A thread that is blocked in the layer ends at once.  One that is still
       running its own code gets a while to reach its next blocking call, so
       that what the caller does next does not race with the thread's last
       steps; past that the end stays pending. */
    auto deadline = k32::deadline_after(5000);
    while (!t->ended && k32::wait_block(lock, deadline, false))
        ;
    return TRUE;
}

BOOL WINAPI GetExitCodeThread(HANDLE h, LPDWORD code)
{
    k32::Ref<k32::ThreadBase> t = with_rights<k32::ThreadBase>(h, THREAD_QUERY_INFORMATION);
    if (!t)
        return FALSE;
    if (!code) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    *code = t->exit_code();
    return TRUE;
}

DWORD WINAPI SuspendThread(HANDLE h)
{
    k32::Ref<k32::ThreadBase> t = with_rights<k32::ThreadBase>(h, THREAD_SUSPEND_RESUME);
    if (!t)
        return (DWORD)-1;
    DWORD previous = 0, err = t->suspend(&previous);
    if (err) {
        SetLastError(err);
        return (DWORD)-1;
    }
    return previous;
}

DWORD WINAPI ResumeThread(HANDLE h)
{
    k32::Ref<k32::ThreadBase> t = with_rights<k32::ThreadBase>(h, THREAD_SUSPEND_RESUME);
    if (!t)
        return (DWORD)-1;
    DWORD previous = 0, err = t->resume(&previous);
    if (err) {
        SetLastError(err);
        return (DWORD)-1;
    }
    return previous;
}

HANDLE WINAPI OpenThread(DWORD access, BOOL inherit, DWORD id)
{
    k32::Ref<Thread> t;
    {
        std::lock_guard g(registry_lock);
        auto it = registry().find(id);
        if (it != registry().end())
            t = k32::live_ref(it->second);
    }
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return k32::handle_create(t.get(), access, inherit);
}

int WINAPI GetThreadPriority(HANDLE h)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_QUERY_INFORMATION);
    if (!t)
        return THREAD_PRIORITY_ERROR_RETURN;
    std::lock_guard g(k32::wait_mutex);
    return t->priority;
}

/* The value is kept, not given to the host scheduler: raising a priority
   there needs privileges a program does not have. */
BOOL WINAPI SetThreadPriority(HANDLE h, int priority)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_SET_INFORMATION);
    if (!t)
        return FALSE;
    if (!valid_priority(priority)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    t->priority = priority;
    return TRUE;
}

BOOL WINAPI GetThreadPriorityBoost(HANDLE h, PBOOL disabled)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_QUERY_INFORMATION);
    if (!t)
        return FALSE;
    if (!disabled) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    *disabled = t->boost_disabled ? TRUE : FALSE;
    return TRUE;
}

BOOL WINAPI SetThreadPriorityBoost(HANDLE h, BOOL disable)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_SET_INFORMATION);
    if (!t)
        return FALSE;
    std::lock_guard g(k32::wait_mutex);
    t->boost_disabled = disable != FALSE;
    return TRUE;
}

BOOL WINAPI GetThreadTimes(HANDLE h, LPFILETIME creation, LPFILETIME exit, LPFILETIME kernel, LPFILETIME user)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_QUERY_INFORMATION);
    if (!t)
        return FALSE;
    if (!creation || !exit || !kernel || !user) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    ULONGLONG k = t->kernel, u = t->user;
    if (!t->ended && t.get() == self) {
        struct rusage ru;
        if (getrusage(RUSAGE_THREAD, &ru) == 0)
            k = ticks_of(ru.ru_stime), u = ticks_of(ru.ru_utime);
    } else if (!t->ended && t->started) {
        /* Another thread's clock gives its time in all. */
        clockid_t clock;
        struct timespec ts;
        if (pthread_getcpuclockid(t->pt, &clock) == 0 && clock_gettime(clock, &ts) == 0)
            u = ticks_of(ts);
    }
    *creation = k32::to_filetime(t->created);
    *exit = k32::to_filetime(t->exited);
    *kernel = k32::to_filetime(k);
    *user = k32::to_filetime(u);
    return TRUE;
}

DWORD_PTR WINAPI SetThreadAffinityMask(HANDLE h, DWORD_PTR mask)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_SET_INFORMATION | THREAD_QUERY_INFORMATION);
    if (!t)
        return 0;
    if (!mask || (mask & ~k32::process_affinity())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard g(k32::wait_mutex);
    DWORD_PTR previous = t->affinity;
    t->affinity = mask;
    if (t->started && !t->ended)
        apply_affinity(t.get());
    return previous;
}

/* MAXIMUM_PROCESSORS asks for the current choice without changing it. */
DWORD WINAPI SetThreadIdealProcessor(HANDLE h, DWORD processor)
{
    k32::Ref<Thread> t = with_rights<Thread>(h, THREAD_SET_INFORMATION);
    if (!t)
        return (DWORD)-1;
    if (processor != MAXIMUM_PROCESSORS && processor >= k32::processor_count()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return (DWORD)-1;
    }
    std::lock_guard g(k32::wait_mutex);
    DWORD previous = t->ideal;
    if (processor != MAXIMUM_PROCESSORS)
        t->ideal = processor;
    return previous;
}
