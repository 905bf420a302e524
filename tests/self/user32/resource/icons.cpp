/* The system's icons and cursors: one shared object per image and size,
   the same for LoadIcon and a LoadImage of the standard size, another for
   another size; what is not an icon or a cursor of the system is refused. */
#include <windows.h>

#include "harness.h"

void entry_icons(void)
{
    HICON icon = LoadIconA(NULL, IDI_APPLICATION);
    HANDLE big = LoadImageA(NULL, IDI_APPLICATION, IMAGE_ICON, 32, 32, LR_SHARED);
    HANDLE small = LoadImageA(NULL, IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED);
    ok(icon && big == icon, "LoadImage of the standard size: %p, LoadIcon %p\n", big, icon);
    ok(small && small != icon && LoadImageW(NULL, (LPCWSTR)IDI_APPLICATION, IMAGE_ICON, 16, 16, 0) == small,
       "the small icon: %p\n", small);
    ok(LoadImageA(NULL, IDI_APPLICATION, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE) == icon, "size 0\n");
    ok(LoadImageA(NULL, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_SHARED) == LoadCursorA(NULL, IDC_ARROW) &&
           LoadCursorA(NULL, IDC_ARROW) != icon,
       "the arrow cursor\n");

    const struct {
        HINSTANCE module;
        LPCSTR name;
        UINT type, flags;
        DWORD error;
    } refused[] = {
        {NULL, MAKEINTRESOURCEA(1), IMAGE_ICON, LR_SHARED, ERROR_RESOURCE_NAME_NOT_FOUND},
        {NULL, "no such icon", IMAGE_ICON, LR_SHARED, ERROR_RESOURCE_NAME_NOT_FOUND},
        {NULL, IDI_APPLICATION, IMAGE_BITMAP, LR_SHARED, ERROR_RESOURCE_NAME_NOT_FOUND},
        {NULL, IDI_APPLICATION, 7, LR_SHARED, ERROR_INVALID_PARAMETER},
        {NULL, "C:\\icon.ico", IMAGE_ICON, LR_LOADFROMFILE, ERROR_NOT_SUPPORTED},
    };
    for (const auto &r : refused) {
        SetLastError(0);
        HANDLE h = LoadImageA(r.module, r.name, r.type, 16, 16, r.flags);
        ok(!h && GetLastError() == r.error, "type %u: %p, error %lu\n", r.type, h, GetLastError());
    }
    /* A module's own images: this program has none. */
    SetLastError(0);
    ok(!LoadImageA(GetModuleHandleA(NULL), IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED), "a module's icon\n");
}
