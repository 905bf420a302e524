/* LoadIcon and LoadCursor: the system's icons and cursors are shared
   objects, the same handle on every call; a module's own come from its
   RT_GROUP_ICON and RT_GROUP_CURSOR resources. */
#include "resource/resource.h"

#include "object/object.h"

#include "base/text.h"

#include <winbase.h>
#include <winerror.h>
#include <winuser.h>

#include <map>

namespace {

struct Icon {
    WORD id;
    bool cursor;
};

const WORD icon_ids[] = {32512, 32513, 32514, 32515, 32516, 32517};
const WORD cursor_ids[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                           32643, 32644, 32645, 32646, 32648, 32649, 32650, 32651};

std::map<DWORD, HICON> shared; /* (cursor << 16 | id) -> handle */

bool is_system_id(WORD id, bool cursor)
{
    if (cursor) {
        for (WORD c : cursor_ids)
            if (c == id)
                return true;
    } else {
        for (WORD i : icon_ids)
            if (i == id)
                return true;
    }
    return false;
}

/* A module's icon or cursor: only what its resources hold, and the layer
   reads no image resources, so a module that has none fails as the
   platform does. */
HICON load_from_module(HINSTANCE module, LPCWSTR name, bool cursor)
{
    HRSRC found = FindResourceW(module, name, cursor ? MAKEINTRESOURCEW(12) : MAKEINTRESOURCEW(14));
    if (found)
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

HICON load(HINSTANCE module, LPCWSTR name, bool cursor)
{
    if (module)
        return load_from_module(module, name, cursor);
    if (IS_INTRESOURCE(name)) {
        wm::Lock lock;
        if (HICON icon = wm::system_icon(LOWORD(name), cursor))
            return icon;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

} // namespace

HICON wm::system_icon(WORD id, bool cursor)
{
    if (!is_system_id(id, cursor))
        return nullptr;
    HICON &icon = shared[(DWORD)cursor << 16 | id];
    if (!icon)
        icon = (HICON)add_handle(Kind::icon, new Icon{id, cursor});
    return icon;
}

HICON WINAPI LoadIconW(HINSTANCE module, LPCWSTR name) { return load(module, name, false); }
HCURSOR WINAPI LoadCursorW(HINSTANCE module, LPCWSTR name) { return load(module, name, true); }

HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return LoadIconW(module, (LPCWSTR)name);
    base::AnsiArg wide(name);
    return LoadIconW(module, wide.get());
}

HCURSOR WINAPI LoadCursorA(HINSTANCE module, LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return LoadCursorW(module, (LPCWSTR)name);
    base::AnsiArg wide(name);
    return LoadCursorW(module, wide.get());
}
