/* DefDlgProc: the dialog's own answers, the rest as DefWindowProc gives
   them.  Its state (the default button's id, the control that had the
   focus) is part of every window, so it is there from the first message
   and DM_SETDEFID and DM_GETDEFID send nothing.  A dialog procedure of the
   dialog manager is not called here. */
#include "focus/focus.h"
#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

namespace {

LRESULT def_id(HWND hwnd, bool set, WPARAM id)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w)
        return 0;
    if (set) {
        w->dialog.def_id = (UINT)id;
        return TRUE;
    }
    return w->dialog.def_id ? MAKELONG(w->dialog.def_id, DC_HASDEFID) : 0;
}

/* The control that had the focus when the dialog was last deactivated,
   while it is still one of the dialog's (lock held). */
HWND saved_focus(const wm::Window *dialog)
{
    HWND saved = wm::live(dialog->dialog.saved_focus);
    return saved && saved != dialog->handle && wm::is_inside(saved, dialog->handle) ? saved : nullptr;
}

/* The control to give the focus to (lock held): the saved one, else the
   first visible enabled tab stop, else the first control; NULL when the
   dialog has none. */
HWND focus_control(wm::Window *dialog)
{
    if (HWND saved = saved_focus(dialog))
        return saved;
    for (HWND h : dialog->children) {
        wm::Window *c = wm::find_window(h);
        if (c && (c->style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE))
            return h;
    }
    return dialog->children.empty() ? nullptr : dialog->children.front();
}

/* Deactivated, the dialog remembers its focus control; activated, it gives
   the focus back to that control (and to no other). */
LRESULT activated(HWND hwnd, WPARAM wp)
{
    HWND restore = nullptr;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return 0;
        HWND focus = wm::live(wm::input_state().focus);
        if (LOWORD(wp) == WA_INACTIVE) {
            if (focus != hwnd && wm::is_inside(focus, hwnd))
                w->dialog.saved_focus = focus;
            return 0;
        }
        restore = saved_focus(w);
    }
    if (restore)
        SetFocus(restore);
    return 0;
}

/* The focus passes on to a control, which is asked WM_GETDLGCODE first;
   with no control the dialog stands for its own first control and keeps
   the focus. */
LRESULT focused(HWND hwnd)
{
    HWND target;
    {
        wm::Lock lock;
        wm::Window *w = wm::find_window(hwnd);
        if (!w)
            return 0;
        target = focus_control(w);
    }
    if (!target)
        target = hwnd;
    wm::send_message(target, WM_GETDLGCODE, 0, 0, false);
    if (target != hwnd)
        SetFocus(target);
    return 0;
}

} // namespace

LRESULT WINAPI DefDlgProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case DM_SETDEFID:
        return def_id(hwnd, true, wp);
    case DM_GETDEFID:
        return def_id(hwnd, false, 0);
    case WM_ACTIVATE:
        return activated(hwnd, wp);
    case WM_SETFOCUS:
        return focused(hwnd);
    case WM_ERASEBKGND:
        /* The dialog paints with the brush it answers WM_CTLCOLORDLG with. */
        wm::send_message(hwnd, WM_CTLCOLORDLG, wp, (LPARAM)hwnd, false);
        return TRUE;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT WINAPI DefDlgProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return wm::call_procedure(DefDlgProcW, false, hwnd, msg, wp, lp, true);
}
