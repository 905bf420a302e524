/* WM_PARENTNOTIFY: a child's creation and destruction, told up the chain
   of parents. */
#include "lifecycle/lifecycle.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

// Copies the parent and id out under the lock and sends with it released, so each ancestor is
// looked up afresh by handle once its procedure has run.
void wm::notify_parents(HWND hwnd, UINT event)
{
    HWND target;
    UINT_PTR id;
    {
        Lock lock;
        Window *w = find_window(hwnd);
        if (!w || (w->ex_style & WS_EX_NOPARENTNOTIFY))
            return;
        target = w->parent;
        id = w->id;
    }
    while (target) {
        // Only the id's low 16 bits fit; lParam stays the original child at every level.
        send_message(target, WM_PARENTNOTIFY, MAKEWPARAM(event, id), (LPARAM)hwnd, false);
        Lock lock;
        Window *t = find_window(target);
        if (!t || !is_child(t->style) || (t->ex_style & WS_EX_NOPARENTNOTIFY))
            break;
        target = t->parent;
    }
}
