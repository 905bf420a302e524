/* Debug events of child processes.  A debugged child reports its start over
   a socket and stays stopped until its debugger continues the event; its
   exit is reported when the reaper sees it end.  Events wait in one queue
   until WaitForDebugEvent takes them. */
#include "process/process.h"
#include "object/object.h"
#include "thread/thread.h"

#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>
#include <windows.h>

#include <deque>
#include <mutex>
#include <utility>

namespace {

struct Pending {
    DEBUG_EVENT event;
    int reply = -1;         /* socket that ContinueDebugEvent answers on */
    bool delivered = false;
    k32::Ref<k32::Object> process, thread;
};

std::deque<Pending> queue; /* under wait_mutex */

void post(Pending p)
{
    {
        std::lock_guard g(k32::wait_mutex);
        queue.push_back(std::move(p));
    }
    k32::wait_wake();
}

bool read_all(int fd, void *buf, size_t len)
{
    size_t done = 0;
    while (done < len) {
        ssize_t n = read(fd, (char *)buf + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

void k32::debug_report_start(int fd)
{
    uint32_t code = CREATE_PROCESS_DEBUG_EVENT;
    char answer;
    /* A debugger that goes away takes its debuggee with it. */
    if (send(fd, &code, sizeof code, MSG_NOSIGNAL) != (ssize_t)sizeof code || !read_all(fd, &answer, 1))
        _exit(1);
}

void k32::debug_follow(int fd, DWORD pid, DWORD tid, Object *process, Object *thread)
{
    uint32_t code;
    while (read_all(fd, &code, sizeof code)) {
        Pending p;
        memset(&p.event, 0, sizeof p.event);
        p.event.dwDebugEventCode = code;
        p.event.dwProcessId = pid;
        p.event.dwThreadId = tid;
        p.reply = fd;
        p.process = Ref<Object>(process);
        p.thread = Ref<Object>(thread);
        post(std::move(p));
    }
    /* The child is gone: nobody is left to answer, and fd closes. */
    std::lock_guard g(wait_mutex);
    for (auto &p : queue)
        if (p.reply == fd)
            p.reply = -1;
}

void k32::debug_post_exit(DWORD pid, DWORD tid, DWORD code)
{
    Pending p;
    memset(&p.event, 0, sizeof p.event);
    p.event.dwDebugEventCode = EXIT_PROCESS_DEBUG_EVENT;
    p.event.dwProcessId = pid;
    p.event.dwThreadId = tid;
    p.event.u.ExitProcess.dwExitCode = code;
    post(std::move(p));
}

BOOL WINAPI WaitForDebugEvent(LPDEBUG_EVENT event, DWORD timeout)
{
    if (!event) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool infinite = timeout == INFINITE;
    auto deadline = infinite ? k32::clock::time_point::max() : k32::deadline_after(timeout);
    k32::Ref<k32::Object> process, thread;
    {
        std::unique_lock lock(k32::wait_mutex);
        for (;;) {
            auto it = queue.begin();
            while (it != queue.end() && it->delivered)
                ++it;
            if (it != queue.end()) {
                it->delivered = true;
                *event = it->event;
                process = it->process;
                thread = it->thread;
                break;
            }
            if (!infinite && k32::clock::now() >= deadline) {
                SetLastError(ERROR_SEM_TIMEOUT);
                return FALSE;
            }
            k32::wait_block(lock, deadline, infinite);
        }
    }
    /* The start event carries handles of the debugger's own. */
    if (event->dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT) {
        if (process)
            event->u.CreateProcessInfo.hProcess = k32::handle_create(process.get(), PROCESS_ALL_ACCESS, false);
        if (thread)
            event->u.CreateProcessInfo.hThread = k32::handle_create(thread.get(), THREAD_ALL_ACCESS, false);
    }
    return TRUE;
}

BOOL WINAPI ContinueDebugEvent(DWORD pid, DWORD tid, DWORD status)
{
    if (status != DBG_CONTINUE && status != DBG_EXCEPTION_NOT_HANDLED) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard g(k32::wait_mutex);
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!it->delivered || it->event.dwProcessId != pid || it->event.dwThreadId != tid)
            continue;
        if (it->reply >= 0)
            send(it->reply, "c", 1, MSG_NOSIGNAL);
        queue.erase(it);
        return TRUE;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}
