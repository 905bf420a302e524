/* A thread that made windows ends: its windows go with it, and whatever
   was made under them, without a message (nothing of the thread runs any
   more), and with them its focus and activation.  The layer tells of the
   end before a wait for the thread returns; for a thread it did not
   start, the end comes as the thread's storage goes. */
#include "lifecycle/lifecycle.h"

#include "focus/focus.h"
#include "object/object.h"
#include "window/window.h"

#include "kernel32/layer.h"

#include <winbase.h>

#include <vector>

namespace {

/* The windows of the thread whose parent is not its own (lock held). */
void collect(const wm::Window *parent, DWORD thread, std::vector<HWND> &out)
{
    for (HWND h : parent->children) {
        const wm::Window *w = wm::find_window(h);
        if (!w)
            continue;
        if (w->thread == thread)
            out.push_back(h);
        else
            collect(w, thread, out);
    }
}

/* The thread's identifier is kept: while a thread ends, the layer may
   no longer tell it. */
struct Watch {
    DWORD thread = 0;
    ~Watch() { end(); }
    void end();
};

thread_local Watch watch;

void thread_ends() { watch.end(); }

void Watch::end()
{
    if (!thread)
        return;
    std::vector<HWND> windows;
    {
        wm::Lock lock;
        collect(wm::desktop(), thread, windows);
        wm::forget_input_state(thread);
    }
    for (HWND h : windows)
        wm::discard_window(h);
    thread = 0;
}

} // namespace

void wm::watch_thread_end()
{
    static bool watching = (kernel32::at_thread_end(thread_ends), true);
    (void)watching;
    watch.thread = GetCurrentThreadId();
}
