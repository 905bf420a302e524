/* The hook chains.  A hook stays in its chain while it is being called,
   even once unhooked, so that CallNextHookEx from inside it still finds
   the hooks after it; it is freed when its last call returns. */
#include "hook/hook.h"

#include "hook/call.h"
#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

#include <algorithm>
#include <vector>

namespace {

struct Hook {
    HHOOK handle;
    int id;
    HOOKPROC proc;
    bool ansi;
    DWORD thread; /* 0: every thread of the process */
    bool live;
    int busy;     /* calls in progress */
};

/* The newest first; never destroyed, since another thread may still call
   in while the process exits. */
std::vector<Hook *> &hooks = *new std::vector<Hook *>;

/* The hooks being called on this thread, the innermost last: the one that
   CallNextHookEx continues from. */
thread_local std::vector<Hook *> calling;

/* The live hook of the chain (id, thread) after the given one (from the
   start for none): the thread's own hooks, then the process-wide ones.
   Lock held. */
Hook *next_hook(int id, DWORD thread, const Hook *after)
{
    std::vector<Hook *> chain;
    for (Hook *h : hooks)
        if (h->id == id && h->thread == thread)
            chain.push_back(h);
    for (Hook *h : hooks)
        if (h->id == id && h->thread == 0)
            chain.push_back(h);
    auto at = after ? std::find(chain.begin(), chain.end(), after) : chain.begin();
    if (after && at != chain.end())
        ++at;
    for (; at != chain.end(); ++at)
        if ((*at)->live)
            return *at;
    return nullptr;
}

void release(Hook *h)
{
    if (h->live || h->busy)
        return;
    hooks.erase(std::find(hooks.begin(), hooks.end(), h));
    delete h;
}

/* Calls the live hook of the chain (id, thread) after the given one (from
   the start for none), 0 when there is none.  The hook is held busy under
   the lock that found it, so that an unhook by another thread before or
   during the call cannot free it. */
LRESULT run_next(int id, const Hook *after, int code, WPARAM wp, LPARAM lp, bool lp_ansi)
{
    Hook *h;
    {
        wm::Lock lock;
        h = next_hook(id, GetCurrentThreadId(), after);
        if (!h)
            return 0;
        h->busy++;
    }
    calling.push_back(h);
    LRESULT r = wm::call_hook_proc(h->proc, h->ansi, h->id, code, wp, lp, lp_ansi);
    calling.pop_back();
    wm::Lock lock;
    h->busy--;
    release(h);
    return r;
}

HHOOK set_hook(int id, HOOKPROC proc, HINSTANCE module, DWORD thread, bool ansi)
{
    DWORD error = 0;
    if (id < WH_MIN || id > WH_MAX)
        error = ERROR_INVALID_HOOK_FILTER;
    else if (!proc)
        error = ERROR_INVALID_FILTER_PROC;
    else if (!thread && !module)
        error = ERROR_HOOK_NEEDS_HMOD;
    if (error) {
        SetLastError(error);
        return nullptr;
    }
    wm::Lock lock;
    Hook *h = new Hook{nullptr, id, proc, ansi, thread, true, 0};
    h->handle = (HHOOK)wm::add_handle(wm::Kind::hook, h);
    if (!h->handle) {
        delete h;
        SetLastError(ERROR_NO_MORE_USER_HANDLES);
        return nullptr;
    }
    hooks.insert(hooks.begin(), h);
    return h->handle;
}

} // namespace

LRESULT wm::call_cbt(int code, WPARAM wp, LPARAM lp)
{
    return run_next(WH_CBT, nullptr, code, wp, lp, false);
}

HHOOK WINAPI SetWindowsHookExA(int id, HOOKPROC proc, HINSTANCE module, DWORD thread)
{
    return set_hook(id, proc, module, thread, true);
}

HHOOK WINAPI SetWindowsHookExW(int id, HOOKPROC proc, HINSTANCE module, DWORD thread)
{
    return set_hook(id, proc, module, thread, false);
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK handle)
{
    wm::Lock lock;
    Hook *h = (Hook *)wm::find_handle(handle, wm::Kind::hook);
    if (!h) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    h->live = false;
    wm::remove_handle(handle);
    release(h);
    return TRUE;
}

/* The chain goes on from the hook this thread is calling, whatever handle
   is given; outside a hook there is nothing to call. */
LRESULT WINAPI CallNextHookEx(HHOOK, int code, WPARAM wp, LPARAM lp)
{
    if (calling.empty())
        return 0;
    /* The current hook is held busy by this thread's call: it is still there. */
    const Hook *current = calling.back();
    return run_next(current->id, current, code, wp, lp, current->ansi);
}
