/* Menu objects: CreateMenu, DestroyMenu and InsertMenu. */
#include "menu/menu.h"

#include "object/object.h"
#include "window/window.h"

#include <winbase.h>
#include <winerror.h>

wm::Menu *wm::find_menu(HMENU handle) { return (Menu *)find_handle(handle, Kind::menu); }

/* The handle goes first, so a menu that holds itself as a submenu, at any
   depth, ends the walk. */
void wm::destroy_menu(HMENU handle)
{
    Menu *m = find_menu(handle);
    if (!m)
        return;
    remove_handle(handle);
    for (const MenuItem &item : m->items)
        if (item.flags & MF_POPUP)
            destroy_menu((HMENU)item.id);
    delete m;
}

bool wm::has_menu_bar(const Window &w) { return !is_child(w.style) && find_menu((HMENU)w.id); }

HMENU WINAPI CreateMenu(void)
{
    wm::Lock lock;
    wm::Menu *m = new wm::Menu{};
    m->handle = (HMENU)wm::add_handle(wm::Kind::menu, m);
    if (!m->handle) {
        delete m;
        SetLastError(ERROR_NO_MORE_USER_HANDLES);
        return nullptr;
    }
    return m->handle;
}

BOOL WINAPI DestroyMenu(HMENU handle)
{
    wm::Lock lock;
    if (!wm::find_menu(handle)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    wm::destroy_menu(handle);
    return TRUE;
}

namespace {

/* Where an item goes: by position (past the end, or -1, appends) or before
   the item with that command; the end of the list when not found. */
bool insert_place(const wm::Menu &m, UINT position, UINT flags, size_t &at)
{
    if (flags & MF_BYPOSITION) {
        at = position < m.items.size() ? position : m.items.size();
        return true;
    }
    for (at = 0; at < m.items.size(); at++)
        if (!(m.items[at].flags & MF_POPUP) && m.items[at].id == position)
            return true;
    return false;
}

/* Only text items keep a text; bitmap and owner-drawn items carry a value
   that is no text. */
BOOL insert(HMENU handle, UINT position, UINT flags, UINT_PTR id, const base::wstring &text)
{
    wm::Lock lock;
    wm::Menu *m = wm::find_menu(handle);
    DWORD error = 0;
    size_t at = 0;
    if (!m)
        error = ERROR_INVALID_MENU_HANDLE;
    else if ((flags & MF_POPUP) && (!wm::find_menu((HMENU)id) || (HMENU)id == handle))
        error = ERROR_INVALID_MENU_HANDLE;
    else if (!insert_place(*m, position, flags, at))
        error = ERROR_MENU_ITEM_NOT_FOUND;
    if (error) {
        SetLastError(error);
        return FALSE;
    }
    m->items.insert(m->items.begin() + at, {flags & ~MF_BYPOSITION, id, text});
    return TRUE;
}

bool is_text_item(UINT flags) { return !(flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)); }

} // namespace

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text)
{
    base::wstring wide = is_text_item(flags) && text ? base::ansi_to_wide(text) : base::wstring();
    return insert(menu, position, flags, id, wide);
}

BOOL WINAPI InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text)
{
    return insert(menu, position, flags, id, is_text_item(flags) && text ? base::wstring(text) : base::wstring());
}
