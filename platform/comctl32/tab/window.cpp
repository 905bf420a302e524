/* The tab control's window procedure and class.  The procedure is wide;
   the narrow and wide insert messages each carry their own record. */
#include "tab/tab.h"
#include "tab/control.h"

namespace {

DWORD style_of(HWND hwnd) { return (DWORD)GetWindowLongW(hwnd, GWL_STYLE); }

LONG client_height(HWND hwnd)
{
    RECT client = {};
    GetClientRect(hwnd, &client);
    return client.bottom;
}

bool item_rect(HWND hwnd, const tab::Control &c, int index, RECT *rect)
{
    return rect && tab::item_rect(c, style_of(hwnd), client_height(hwnd), index, *rect);
}

LRESULT control_message(HWND hwnd, tab::Control &c, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case TCM_GETIMAGELIST: return (LRESULT)c.images;
    case TCM_SETIMAGELIST: {
        HIMAGELIST old = c.images;
        c.images = (HIMAGELIST)lp;
        return (LRESULT)old;
    }
    case TCM_GETITEMCOUNT: return (LRESULT)c.items.size();
    case TCM_INSERTITEMA: return tab::insert_item(c, (int)wp, (const TCITEMA *)lp);
    case TCM_INSERTITEMW: return tab::insert_item(c, (int)wp, (const TCITEMW *)lp);
    case TCM_GETITEMRECT: return item_rect(hwnd, c, (int)wp, (RECT *)lp);
    case TCM_ADJUSTRECT:
        if (lp)
            tab::adjust_rect(c, style_of(hwnd), wp != 0, *(RECT *)lp);
        return 0;
    case TCM_SETITEMSIZE: return tab::set_item_size(c, lp);
    case TCM_SETPADDING: c.padding = {LOWORD(lp), HIWORD(lp)}; return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK tab_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE && !tab::attach(hwnd))
        return FALSE;
    tab::Control *c = tab::find(hwnd);
    if (!c)
        return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        tab::detach(hwnd);
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return control_message(hwnd, *c, msg, wp, lp);
}

} // namespace

void tab::register_class(HINSTANCE module)
{
    WNDCLASSW wc = {};
    if (GetClassInfoW(module, WC_TABCONTROLW, &wc))
        return;
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = tab_proc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_TABCONTROLW;
    RegisterClassW(&wc);
}
