/* SetFocus: the CBT hook's HCBT_SETFOCUS, the window's top-level window
   made active when it is not, then the focus change.  It stands with the
   activation because of that second step. */
#include "pos/pos.h"

#include "focus/focus.h"
#include "hook/hook.h"
#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

namespace {

/* Why hwnd cannot take the focus (lock held): 0 if it can, -1 for a
   window that refuses it without an error (it or a parent minimized or
   disabled). */
long refusal(HWND hwnd)
{
    wm::Window *w = wm::find_window(hwnd);
    if (!w)
        return ERROR_INVALID_WINDOW_HANDLE;
    if (w == wm::desktop() || w->thread != GetCurrentThreadId())
        return ERROR_ACCESS_DENIED;
    for (; w && w != wm::desktop(); w = wm::find_window(w->parent))
        if (w->style & (WS_MINIMIZE | WS_DISABLED))
            return -1;
    return 0;
}

} // namespace

HWND WINAPI SetFocus(HWND hwnd)
{
    HWND old, root = nullptr;
    {
        wm::Lock lock;
        old = wm::live(wm::input_state().focus);
        if (hwnd) {
            if (long why = refusal(hwnd)) {
                if (why > 0)
                    SetLastError(why);
                return nullptr;
            }
            if (hwnd == old)
                return old;
            root = wm::root_of(hwnd);
        }
    }
    if (wm::call_cbt(HCBT_SETFOCUS, (WPARAM)hwnd, (LPARAM)old))
        return nullptr;
    if (hwnd) {
        bool active;
        {
            wm::Lock lock;
            if (!wm::find_window(hwnd))
                return nullptr;
            active = wm::live(wm::input_state().active) == root;
        }
        if (!active && !wm::activate(root))
            return nullptr;
    }
    return wm::change_focus(hwnd);
}
