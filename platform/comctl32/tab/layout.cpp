/* Where the items of a tab control stand, in one row along the top (or,
   with TCS_BOTTOM, the bottom) of the control.  Nothing is drawn, so
   labels are measured with a nominal character cell.  Fixed-width tabs
   take the width set, but never less than the image list's images need;
   other tabs are as wide as their label and image with the padding on
   both sides.  Heights are the height set, or else the taller of the
   label and the image with the padding above and below. */
#include "tab/control.h"

namespace {

constexpr int label_char_width = 6;
constexpr int label_height = 13;
constexpr int image_margin = 4; /* an image's own room, 2 pixels each side */
constexpr int tab_inset = 2;    /* tabs stand in from the control's edges */
constexpr int frame = 2;        /* the edge around the display area of tabs */
constexpr int button_gap = 3;   /* between buttons, and below their row */

bool image_size(const tab::Control &c, SIZE &size)
{
    int cx, cy;
    if (!ImageList_GetIconSize(c.images, &cx, &cy))
        return false;
    size = {cx, cy};
    return true;
}

bool fixed_width(DWORD style) { return style & (TCS_FIXEDWIDTH | TCS_OWNERDRAWFIXED); }

int item_width(const tab::Control &c, DWORD style, const tab::Item &item)
{
    SIZE image;
    bool has_images = image_size(c, image);
    if (fixed_width(style)) {
        if (has_images && c.width < image.cx + image_margin)
            return image.cx + image_margin;
        return c.width;
    }
    int width = 2 * c.padding.cx + (int)item.text.size() * label_char_width;
    if (has_images && item.image >= 0)
        width += image.cx + image_margin;
    return width;
}

int row_height(const tab::Control &c)
{
    if (c.height > 0)
        return c.height;
    int height = label_height;
    SIZE image;
    if (image_size(c, image) && image.cy > height)
        height = image.cy;
    return height + 2 * c.padding.cy;
}

} // namespace

bool tab::item_rect(const Control &c, DWORD style, LONG client_height, int index, RECT &rect)
{
    if (index < 0 || (size_t)index >= c.items.size())
        return false;
    bool buttons = style & TCS_BUTTONS;
    int inset = buttons ? 0 : tab_inset;
    int gap = buttons ? button_gap : 0;
    int x = inset;
    for (int i = 0; i < index; i++)
        x += item_width(c, style, c.items[i]) + gap;
    int height = row_height(c);
    int y = (style & TCS_BOTTOM) ? client_height - inset - height : inset;
    rect = {x, y, x + item_width(c, style, c.items[index]), y + height};
    return true;
}

void tab::adjust_rect(const Control &c, DWORD style, bool larger, RECT &rect)
{
    bool buttons = style & TCS_BUTTONS;
    int edge = buttons ? 0 : frame;
    int band = buttons ? row_height(c) + button_gap : tab_inset + row_height(c) + frame;
    int sign = larger ? -1 : 1;
    rect.left += sign * edge;
    rect.right -= sign * edge;
    if (style & TCS_BOTTOM) {
        rect.top += sign * edge;
        rect.bottom -= sign * band;
    } else {
        rect.top += sign * band;
        rect.bottom -= sign * edge;
    }
}

LRESULT tab::set_item_size(Control &c, LPARAM size)
{
    LRESULT old = MAKELRESULT(c.width, row_height(c));
    c.width = LOWORD(size);
    c.height = HIWORD(size);
    return old;
}
