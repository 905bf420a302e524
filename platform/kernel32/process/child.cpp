/* Child processes as their parent sees them: the process object, its main
   thread, and the thread per child that reaps it and signals the process
   object. */
#include "process/process.h"
#include "object/object.h"
#include "thread/thread.h"
#include "base/host_io.h"

#include <errno.h>
#include <stdio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <windows.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace {

struct ChildProcess : k32::Object {
    pid_t pid;
    bool exited = false; /* these four under wait_mutex */
    DWORD code = STILL_ACTIVE;
    bool ended = false;  /* no signal may be sent: the pid may be reaped */
    bool terminated = false;
    DWORD terminate_code = 0;
    explicit ChildProcess(pid_t p) : pid(p) {}
    bool waitable() const override { return true; }
    bool signaled() override { return exited; }
};

/* The child's main thread, as far as the parent can see it: suspended at
   its start until resumed, then running until the process ends. */
struct ChildThread : k32::ThreadBase {
    k32::Ref<ChildProcess> process;
    DWORD suspend_count; /* these two under wait_mutex */
    int gate;            /* write end that releases a held start; -1 after */
    ChildThread(ChildProcess *p, bool suspended, int g) : process(p), suspend_count(suspended), gate(g) {}
    /* With the last reference gone nobody can resume the child: closing the
       gate ends it instead of leaving it held for ever. */
    ~ChildThread() override
    {
        if (gate >= 0)
            close(gate);
    }
    bool waitable() const override { return true; }
    bool signaled() override { return process->exited; }
    DWORD thread_id() override { return (DWORD)process->pid; }

    DWORD suspend(DWORD *previous) override
    {
        std::lock_guard g(k32::wait_mutex);
        if (gate < 0)
            return ERROR_NOT_SUPPORTED; /* a child that runs cannot be held */
        *previous = suspend_count++;
        return 0;
    }

    DWORD resume(DWORD *previous) override
    {
        std::lock_guard g(k32::wait_mutex);
        *previous = suspend_count;
        if (suspend_count && --suspend_count == 0 && gate >= 0) {
            size_t n;
            base::write_all(gate, "g", 1, &n);
            close(gate);
            gate = -1;
        }
        return 0;
    }

    DWORD exit_code() override
    {
        std::lock_guard g(k32::wait_mutex);
        return process->exited ? process->code : STILL_ACTIVE;
    }
};

/* How a host process ended, as the platform's exit codes say it. */
DWORD exit_code_of(int status)
{
    if (WIFEXITED(status))
        return (DWORD)WEXITSTATUS(status);
    switch (WTERMSIG(status)) {
    case SIGABRT: return 3; /* as the run-time's abort() exits */
    case SIGSEGV:
    case SIGBUS: return 0xC0000005; /* access violation */
    case SIGILL: return 0xC000001D; /* illegal instruction */
    case SIGFPE: return 0xC0000094; /* integer divide by zero */
    default: return 0xC000013A;     /* ended from outside */
    }
}

void monitor(k32::Ref<ChildProcess> process, k32::Ref<ChildThread> thread, int debug)
{
    pid_t pid = process->pid;
    if (debug >= 0) {
        k32::debug_follow(debug, pid, pid, process.get(), thread.get());
        close(debug);
    }
    thread = {};
    /* Seen ended but not yet reaped, so that TerminateProcess never
       signals a pid that has gone to another process. */
    siginfo_t info;
    while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) < 0 && errno == EINTR)
        ;
    {
        std::lock_guard g(k32::wait_mutex);
        process->ended = true;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        ;
    DWORD code = exit_code_of(status);
    {
        std::lock_guard g(k32::wait_mutex);
        if (process->terminated && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            code = process->terminate_code;
    }
    if (debug >= 0)
        k32::debug_post_exit(pid, pid, code);
    {
        std::lock_guard g(k32::wait_mutex);
        process->code = code;
        process->exited = true;
    }
    k32::wait_wake();
}

} // namespace

bool k32::watch_child(pid_t pid, bool suspended, int gate, int debug, bool inherit_process, bool inherit_thread,
                      LPPROCESS_INFORMATION pi)
{
    auto *process = new ChildProcess(pid);
    auto *thread = new ChildThread(process, suspended, gate);
    Ref<ChildProcess> process_ref(process);
    Ref<ChildThread> thread_ref(thread);
    try {
        std::thread(monitor, process_ref, debug >= 0 ? thread_ref : Ref<ChildThread>(), debug).detach();
    } catch (const std::system_error &) {
        /* A child nobody would see end is not started at all. */
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
            ;
        return false;
    }
    pi->hProcess = handle_create(process, PROCESS_ALL_ACCESS, inherit_process);
    pi->hThread = handle_create(thread, THREAD_ALL_ACCESS, inherit_thread);
    pi->dwProcessId = (DWORD)pid;
    pi->dwThreadId = (DWORD)pid;
    return true;
}

BOOL WINAPI GetExitCodeProcess(HANDLE h, LPDWORD code)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    if (!code) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (e.object.get() == k32::current_process_object().get()) {
        *code = STILL_ACTIVE;
        return TRUE;
    }
    auto *child = dynamic_cast<ChildProcess *>(e.object.get());
    if (!child) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    *code = child->exited ? child->code : STILL_ACTIVE;
    return TRUE;
}

/* The running process ends at once, without its clean-up; a child is
   killed and reports the code given as its exit code. */
BOOL WINAPI TerminateProcess(HANDLE h, UINT code)
{
    k32::HandleEntry e;
    if (!k32::handle_lookup(h, &e))
        return FALSE;
    if (!(e.access & PROCESS_TERMINATE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (e.object.get() == k32::current_process_object().get()) {
        fflush(nullptr);
        _exit((int)code);
    }
    auto *child = dynamic_cast<ChildProcess *>(e.object.get());
    if (!child) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    if (child->ended) {
        SetLastError(ERROR_ACCESS_DENIED); /* it has ended already */
        return FALSE;
    }
    if (!child->terminated) {
        child->terminated = true;
        child->terminate_code = code;
    }
    kill(child->pid, SIGKILL);
    return TRUE;
}
