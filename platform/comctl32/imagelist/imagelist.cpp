/* Image lists as far as this layer draws nothing: the size of their
   images, how many they hold, and the numbers they were made with.  A
   null or dead handle makes every function fail instead of being
   followed. */
#include <commctrl.h>

#include "object/object.h"

#include <limits.h>

#include <new>

namespace {

struct ImageList {
    int cx, cy;
    UINT flags;
    int count;
    int grow;
};

ImageList *find(HIMAGELIST handle) { return (ImageList *)cc::find_handle(handle, cc::Kind::image_list); }

} // namespace

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int grow)
{
    if (cx < 0 || cy < 0 || initial < 0 || grow < 0)
        return nullptr;
    auto *list = new (std::nothrow) ImageList{cx, cy, flags, 0, grow};
    if (!list)
        return nullptr;
    HIMAGELIST h = (HIMAGELIST)cc::add_handle(cc::Kind::image_list, list);
    if (!h)
        delete list;
    return h;
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST handle)
{
    auto *list = (ImageList *)cc::remove_handle(handle, cc::Kind::image_list);
    if (!list)
        return FALSE;
    delete list;
    return TRUE;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST handle)
{
    ImageList *list = find(handle);
    return list ? list->count : 0;
}

/* Images added this way are blank; images beyond the count are dropped. */
BOOL WINAPI ImageList_SetImageCount(HIMAGELIST handle, UINT count)
{
    ImageList *list = find(handle);
    if (!list || count > (UINT)INT_MAX)
        return FALSE;
    list->count = (int)count;
    return TRUE;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST handle, int *cx, int *cy)
{
    ImageList *list = find(handle);
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

/* A new size empties the list: its images no longer fit. */
BOOL WINAPI ImageList_SetIconSize(HIMAGELIST handle, int cx, int cy)
{
    ImageList *list = find(handle);
    if (!list || cx < 0 || cy < 0)
        return FALSE;
    list->cx = cx;
    list->cy = cy;
    list->count = 0;
    return TRUE;
}
