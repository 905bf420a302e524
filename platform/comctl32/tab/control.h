/* A tab control's state and its geometry, shared by the files of the
   area.  The geometry is worked out whenever it is asked for, from the
   window's style of that moment, so that no message order can leave it
   stale. */
#pragma once

#include <commctrl.h>

#include "base/text.h"

#include <vector>

namespace tab {

struct Item {
    base::wstring text;
    int image;
    LPARAM param;
    DWORD state;
};

/* The width of a fixed-width tab until one is set. */
constexpr int default_fixed_width = 96;

struct Control {
    std::vector<Item> items;
    HIMAGELIST images = nullptr;        /* the caller's; looked up on each use */
    int width = default_fixed_width;    /* of fixed-width tabs */
    int height = 0;                     /* 0: from the label and the image */
    SIZE padding = {6, 3};              /* around each label and image */
};

/* The state of each tab window, from WM_NCCREATE to WM_NCDESTROY. */
Control *attach(HWND hwnd);
Control *find(HWND hwnd);
void detach(HWND hwnd);

/* TCM_INSERTITEM: the new item's index, or -1. */
LRESULT insert_item(Control &c, int index, const TCITEMA *item);
LRESULT insert_item(Control &c, int index, const TCITEMW *item);

/* TCM_GETITEMRECT: false for an index that names no item.  Tabs along
   the bottom stand on the client area's bottom edge. */
bool item_rect(const Control &c, DWORD style, LONG client_height, int index, RECT &rect);
/* TCM_ADJUSTRECT: the display area of a window rectangle, or (larger)
   the window rectangle of a display area. */
void adjust_rect(const Control &c, DWORD style, bool larger, RECT &rect);
/* TCM_SETITEMSIZE: the old width and height. */
LRESULT set_item_size(Control &c, LPARAM size);

} // namespace tab
