/* Owners: each window keeps the windows that it owns in a list of its
   own, so that its destruction finds them without a search.  A window's
   owner field may outlive its owner: it is in the list of the window it
   names exactly while that window lives, and its links in that list mean
   nothing once the owner is gone (handles are never used again, so a
   stale owner never names a live window). */
#include "window/window.h"

void wm::set_owner(Window *w, HWND owner)
{
    if (Window *old = find_window(w->owner)) {
        (w->prev_owned ? w->prev_owned->next_owned : old->first_owned) = w->next_owned;
        if (w->next_owned)
            w->next_owned->prev_owned = w->prev_owned;
    }
    w->prev_owned = w->next_owned = nullptr;
    w->owner = owner;
    if (Window *o = find_window(owner)) {
        w->next_owned = o->first_owned;
        if (o->first_owned)
            o->first_owned->prev_owned = w;
        o->first_owned = w;
    }
}
