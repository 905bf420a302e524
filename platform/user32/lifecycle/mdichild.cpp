/* MDI children.  A window made with WS_EX_MDICHILD goes into an MDI client
   and nowhere else, and finds its creation record (an MDICREATESTRUCT) in
   lpCreateParams, whether it was made by WM_MDICREATE, by CreateMDIWindow
   or by CreateWindowEx.  Its style is the one asked for with WS_CHILD and
   WS_CLIPSIBLINGS under a client with MDIS_ALLCHILDSTYLES (which refuses
   WS_POPUP); under any other client WS_POPUP is dropped and the child is
   a visible overlapped window.  CW_USEDEFAULT places a new child one
   caption lower and further right than the one before (starting again
   at the corner when there is no room) and sizes it three quarters of
   the client area. */
#include "lifecycle/mdichild.h"

#include "class/class.h"
#include "pos/pos.h"
#include "window/window.h"

#include "base/case.h"

#include <winbase.h>
#include <winerror.h>

namespace {

constexpr DWORD plain_child_style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_OVERLAPPEDWINDOW;

bool is_mdi_client(const wm::Window &w)
{
    return w.cls->scope == wm::Scope::system && base::equal_nocase(w.cls->name, u"MDIClient");
}

/* The MDI children a client has now. */
UINT child_count(const wm::Window &client)
{
    UINT n = 0;
    for (HWND h : client.children)
        if (wm::Window *c = wm::find_window(h); c && (c->ex_style & WS_EX_MDICHILD) && !c->destroying)
            n++;
    return n;
}

void cascade(CREATESTRUCTW &cs, const wm::Window &client, UINT n)
{
    SIZE area = wm::size_of(client.client_rect);
    RECT frame = {0, 0, 100, 100};
    LONG step = wm::client_from_window(frame, cs.style, cs.dwExStyle, false).top;
    LONG room = step > 0 ? area.cy / 4 / step + 1 : 1;
    LONG at = step * (LONG)(n % room);
    if (cs.x == CW_USEDEFAULT)
        cs.x = at;
    if (cs.y == CW_USEDEFAULT)
        cs.y = at;
    if (cs.cx == CW_USEDEFAULT)
        cs.cx = area.cx * 3 / 4;
    if (cs.cy == CW_USEDEFAULT)
        cs.cy = area.cy * 3 / 4;
}

} // namespace

DWORD wm::prepare_mdi_child(CREATESTRUCTW &cs, CREATESTRUCTA *acs, MdiRecords &records, const MDICREATESTRUCTW *given)
{
    Window *client = cs.hwndParent ? find_window(cs.hwndParent) : nullptr;
    if (!client || !is_mdi_client(*client))
        return ERROR_INVALID_PARAMETER;
    if (given) {
        cs.lpCreateParams = (LPVOID)given;
    } else {
        records.wide = {cs.lpszClass, cs.lpszName, cs.hInstance, cs.x,     cs.y,
                        cs.cx,        cs.cy,       (DWORD)cs.style, (LPARAM)cs.lpCreateParams};
        cs.lpCreateParams = &records.wide;
        if (acs) {
            records.ansi = {acs->lpszClass, acs->lpszName, acs->hInstance, acs->x,     acs->y,
                            acs->cx,        acs->cy,       (DWORD)acs->style, (LPARAM)acs->lpCreateParams};
            acs->lpCreateParams = &records.ansi;
        }
    }
    if (client->style & MDIS_ALLCHILDSTYLES) {
        if (cs.style & WS_POPUP)
            return ERROR_INVALID_PARAMETER;
        cs.style |= WS_CHILD | WS_CLIPSIBLINGS;
    } else {
        cs.style = (cs.style & ~WS_POPUP) | plain_child_style;
    }
    UINT n = child_count(*client);
    cascade(cs, *client, n);
    cs.hMenu = (HMENU)(UINT_PTR)(client->mdi.first_child_id + n);
    if (acs) {
        acs->style = cs.style;
        acs->hMenu = cs.hMenu;
    }
    return 0;
}

HWND WINAPI CreateMDIWindowW(LPCWSTR cls, LPCWSTR title, DWORD style, int x, int y, int cx, int cy, HWND parent,
                             HINSTANCE instance, LPARAM param)
{
    return CreateWindowExW(WS_EX_MDICHILD, cls, title, style, x, y, cx, cy, parent, nullptr, instance, (LPVOID)param);
}

HWND WINAPI CreateMDIWindowA(LPCSTR cls, LPCSTR title, DWORD style, int x, int y, int cx, int cy, HWND parent,
                             HINSTANCE instance, LPARAM param)
{
    return CreateWindowExA(WS_EX_MDICHILD, cls, title, style, x, y, cx, cy, parent, nullptr, instance, (LPVOID)param);
}
