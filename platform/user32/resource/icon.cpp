/* LoadIcon, LoadCursor and LoadImage of icons and cursors: the system's
   are shared objects, one for each size, the same handle on every call.
   A module's own are never loaded: the layer reads no image resources. */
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
    SIZE size;
};

const WORD icon_ids[] = {32512, 32513, 32514, 32515, 32516, 32517};
const WORD cursor_ids[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                           32643, 32644, 32645, 32646, 32648, 32649, 32650, 32651};

/* (cursor << 16 | id, width << 16 | height) -> handle; never destroyed,
   since another thread may still call in while the process exits. */
std::map<std::pair<DWORD, DWORD>, HICON> &shared = *new std::map<std::pair<DWORD, DWORD>, HICON>;

constexpr SIZE standard = {wm::system_image_size, wm::system_image_size};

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

/* A module's icon or cursor fails: as for a module without one when it
   has none, with ERROR_RESOURCE_TYPE_NOT_FOUND when it has one, whose
   image the layer cannot read. */
HICON load_from_module(HINSTANCE module, LPCWSTR name, bool cursor)
{
    HRSRC found = FindResourceW(module, name, (LPCWSTR)(cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON));
    if (found)
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

/* The system's image of that number and size (lock held). */
HICON shared_icon(WORD id, bool cursor, SIZE size)
{
    if (!is_system_id(id, cursor))
        return nullptr;
    HICON &icon = shared[{(DWORD)cursor << 16 | id, (DWORD)size.cx << 16 | (DWORD)size.cy}];
    if (!icon)
        icon = (HICON)wm::add_handle(wm::Kind::icon, new Icon{id, cursor, size});
    return icon;
}

HICON load(HINSTANCE module, LPCWSTR name, bool cursor, SIZE size)
{
    if (module)
        return load_from_module(module, name, cursor);
    if (IS_INTRESOURCE(name)) {
        wm::Lock lock;
        if (HICON icon = shared_icon(LOWORD(name), cursor, size))
            return icon;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

} // namespace

HICON wm::system_icon(WORD id, bool cursor) { return shared_icon(id, cursor, standard); }

HICON WINAPI LoadIconW(HINSTANCE module, LPCWSTR name) { return load(module, name, false, standard); }
HCURSOR WINAPI LoadCursorW(HINSTANCE module, LPCWSTR name) { return load(module, name, true, standard); }

/* Icons and cursors only, from the system or a module, never from a file;
   a size of 0 is the image's own.  Every image of the system is shared,
   with LR_SHARED or without. */
HANDLE WINAPI LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags)
{
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) {
        SetLastError(type == IMAGE_BITMAP ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (flags & LR_LOADFROMFILE) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    SIZE size = {cx > 0 ? cx : wm::system_image_size, cy > 0 ? cy : wm::system_image_size};
    return load(module, name, type == IMAGE_CURSOR, size);
}

HANDLE WINAPI LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags)
{
    base::AnsiName wide(name);
    return LoadImageW(module, wide.get(), type, cx, cy, flags);
}

HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR name)
{
    base::AnsiName wide(name);
    return LoadIconW(module, wide.get());
}

HCURSOR WINAPI LoadCursorA(HINSTANCE module, LPCSTR name)
{
    base::AnsiName wide(name);
    return LoadCursorW(module, wide.get());
}
