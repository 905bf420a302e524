/* A control's notice to its parent. */
#include "controls/state.h"

#include "message/message.h"
#include "object/object.h"

void wm::notify_parent(HWND control, WORD code)
{
    // Copied out under the lock, so the send below runs after this block has released it and needs
    // no window pointer.
    HWND parent;
    UINT_PTR id;
    {
        Lock lock;
        Window *w = find_window(control);
        if (!w)
            return;
        parent = parent_or_owner(w);
        id = w->id;
    }
    if (parent)
        send_message(parent, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)control, false);
}
