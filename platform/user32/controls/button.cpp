/* The button control, as far as the dialog manager needs it: its dialog
   code by its type (a push button says whether it is the default one),
   BM_SETSTYLE, the pushed and focus states, and BN_CLICKED to the parent
   when it is clicked (the mouse released over it, the space bar released,
   or BM_CLICK).  Check boxes and radio buttons keep no check state. */
#include "controls/state.h"

#include "class/class.h"
#include "message/message.h"
#include "object/object.h"

namespace {

struct Button : wm::ControlState {
    UINT state = 0; /* BST_PUSHED, BST_FOCUS */
};

LRESULT dialog_code(DWORD style)
{
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    }
    return DLGC_BUTTON;
}

DWORD style_of(HWND hwnd)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w ? w->style : 0;
}

/* Sets or clears state bits; returns the state before. */
UINT change_state(HWND hwnd, UINT set, UINT clear)
{
    wm::Lock lock;
    Button *b = wm::control_state<Button>(hwnd);
    if (!b)
        return 0;
    UINT was = b->state;
    b->state = (b->state & ~clear) | set;
    return was;
}

void set_style(HWND hwnd, DWORD type)
{
    wm::Lock lock;
    if (wm::Window *w = wm::find_window(hwnd))
        w->style = (w->style & ~BS_TYPEMASK) | (type & BS_TYPEMASK);
}

bool inside_client(HWND hwnd, LPARAM lp)
{
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    if (!w)
        return false;
    int x = (short)LOWORD(lp), y = (short)HIWORD(lp);
    SIZE size = wm::size_of(w->client_rect);
    return x >= 0 && y >= 0 && x < size.cx && y < size.cy;
}

/* A press ends: a button that was pushed is clicked. */
void release(HWND hwnd, bool over)
{
    if ((change_state(hwnd, 0, BST_PUSHED) & BST_PUSHED) && over)
        wm::notify_parent(hwnd, BN_CLICKED);
}

void focus_changed(HWND hwnd, bool focused)
{
    if (focused)
        change_state(hwnd, BST_FOCUS, 0);
    else
        change_state(hwnd, 0, BST_FOCUS | BST_PUSHED);
    if (style_of(hwnd) & BS_NOTIFY)
        wm::notify_parent(hwnd, focused ? BN_SETFOCUS : BN_KILLFOCUS);
}

} // namespace

LRESULT CALLBACK wm::button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_GETDLGCODE:
        return dialog_code(style_of(hwnd));
    case BM_SETSTYLE:
        set_style(hwnd, (DWORD)wp);
        return 0;
    case BM_GETSTATE:
        return change_state(hwnd, 0, 0);
    case BM_SETSTATE:
        change_state(hwnd, wp ? BST_PUSHED : 0, wp ? 0 : BST_PUSHED);
        return 0;
    case BM_CLICK:
        send_message(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0, false);
        send_message(hwnd, WM_LBUTTONUP, 0, 0, false);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        change_state(hwnd, BST_PUSHED, 0);
        return 0;
    case WM_LBUTTONUP:
        release(hwnd, inside_client(hwnd, lp));
        return 0;
    case WM_KEYDOWN:
        if (wp == VK_SPACE)
            change_state(hwnd, BST_PUSHED, 0);
        return 0;
    case WM_KEYUP:
        if (wp == VK_SPACE)
            release(hwnd, true);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        focus_changed(hwnd, msg == WM_SETFOCUS);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}
