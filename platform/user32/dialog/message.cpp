/* IsDialogMessage: the keyboard of a dialog (or of any window used as
   one).  For a key pressed in the dialog, the control it was meant for is
   asked WM_GETDLGCODE; unless the control wants the key itself, TAB
   (with SHIFT, backwards) moves the focus to the next tab stop, the arrow
   keys to the next control of the group, ENTER clicks the focused push
   button (or the default button: DM_GETDEFID, else IDOK) by WM_COMMAND
   to the dialog, and ESCAPE sends IDCANCEL.  Every other message of the
   dialog or its controls is translated and dispatched here.  A message
   of another window is left to the caller. */
#include "dialog/dialog.h"

#include "message/message.h"
#include "object/object.h"
#include "window/window.h"

namespace {

bool belongs(HWND dialog, HWND hwnd)
{
    wm::Lock lock;
    return wm::find_window(dialog) && hwnd && wm::is_inside(hwnd, dialog);
}

/* The dialog's child with an id (lock taken). */
HWND item(HWND dialog, UINT id)
{
    wm::Lock lock;
    wm::Window *d = wm::find_window(dialog);
    if (d)
        for (HWND h : d->children)
            if (wm::Window *c = wm::find_window(h); c && c->id == id)
                return h;
    return nullptr;
}

UINT_PTR id_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->id : 0;
}

void command(HWND dialog, UINT id, HWND control)
{
    wm::send_message(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)control, false);
}

void press_enter(HWND dialog, HWND focus, LRESULT focus_code)
{
    if (focus && (focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        command(dialog, (UINT)id_of(focus), focus);
        return;
    }
    LRESULT def = wm::send_message(dialog, DM_GETDEFID, 0, 0, false);
    UINT id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    command(dialog, id, item(dialog, id));
}

void move_focus(HWND to)
{
    if (to)
        SetFocus(to);
}

/* A key the dialog manager handles; false to pass it on. */
bool dialog_key(HWND dialog, const MSG *msg, bool ansi)
{
    LRESULT code = wm::send_message(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg, ansi);
    if (code & DLGC_WANTMESSAGE)
        return false;
    HWND focus = GetFocus();
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        move_focus(wm::next_dialog_item(dialog, focus, GetKeyState(VK_SHIFT) < 0, true));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        move_focus(wm::next_dialog_item(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP, false));
        return true;
    case VK_RETURN:
        if (focus != msg->hwnd)
            code = focus ? wm::send_message(focus, WM_GETDLGCODE, 0, 0, ansi) : 0;
        press_enter(dialog, focus, code);
        return true;
    case VK_ESCAPE:
        command(dialog, IDCANCEL, item(dialog, IDCANCEL));
        return true;
    }
    return false;
}

BOOL is_dialog_message(HWND dialog, MSG *msg, bool ansi)
{
    if (!msg || !belongs(dialog, msg->hwnd))
        return FALSE;
    if (msg->message == WM_KEYDOWN && dialog_key(dialog, msg, ansi))
        return TRUE;
    TranslateMessage(msg);
    if (ansi)
        DispatchMessageA(msg);
    else
        DispatchMessageW(msg);
    return TRUE;
}

} // namespace

BOOL WINAPI IsDialogMessageA(HWND dialog, MSG *msg) { return is_dialog_message(dialog, msg, true); }
BOOL WINAPI IsDialogMessageW(HWND dialog, MSG *msg) { return is_dialog_message(dialog, msg, false); }
