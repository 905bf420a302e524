/* The MDI client, the window inside an MDI frame that holds its
   children: it keeps what its CLIENTCREATESTRUCT says, makes a child for
   WM_MDICREATE and destroys one of its children for WM_MDIDESTROY;
   everything else is DefWindowProc's. */
#include "class/class.h"
#include "lifecycle/lifecycle.h"
#include "object/object.h"
#include "window/window.h"

namespace {

void keep_settings(HWND hwnd, const CREATESTRUCTW *cs)
{
    const CLIENTCREATESTRUCT *settings = cs ? (const CLIENTCREATESTRUCT *)cs->lpCreateParams : nullptr;
    if (!settings)
        return;
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd)) {
        w->mdi.window_menu = settings->hWindowMenu;
        w->mdi.first_child_id = settings->idFirstChild;
    }
}

bool is_mdi_child_of(HWND child, HWND client)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(child);
    return w && w->parent == client && (w->ex_style & WS_EX_MDICHILD);
}

} // namespace

LRESULT CALLBACK wm::mdi_client_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_CREATE:
        keep_settings(hwnd, (const CREATESTRUCTW *)lp);
        return 0;
    case WM_MDICREATE:
        return lp ? (LRESULT)create_mdi_child(hwnd, *(const MDICREATESTRUCTW *)lp) : 0;
    case WM_MDIDESTROY:
        if (is_mdi_child_of((HWND)wp, hwnd))
            DestroyWindow((HWND)wp);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}
