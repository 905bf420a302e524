/* The tab control: its messages with bad arguments, image lists that are
   no image list or die while set, where inserted items go, and the rules
   of its geometry as relations (rows, gaps, the display area's round
   trip, widths that follow labels, images and padding, the style of the
   moment) rather than as the numbers of one layout. */
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

static char label_short[] = "T", label_long[] = "A much longer label";

static HWND make_tab(DWORD style)
{
    InitCommonControls();
    return CreateWindowExA(0, WC_TABCONTROLA, "tab", style, 0, 0, 300, 100, NULL, NULL, NULL, NULL);
}

static LRESULT insert(HWND hwnd, int index, char *text, int image)
{
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.iImage = image;
    return SendMessageA(hwnd, TCM_INSERTITEMA, index, (LPARAM)&item);
}

static RECT item_rect(HWND hwnd, int index)
{
    RECT r = {-1, -1, -1, -1};
    SendMessageA(hwnd, TCM_GETITEMRECT, index, (LPARAM)&r);
    return r;
}

static LONG width_of(const RECT &r) { return r.right - r.left; }
static LONG height_of(const RECT &r) { return r.bottom - r.top; }

static bool same_rect(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static void test_bad_arguments(void)
{
    HWND hwnd = make_tab(TCS_FIXEDWIDTH);
    ok(hwnd != NULL, "no tab window\n");
    ok(SendMessageA(hwnd, TCM_INSERTITEMA, 0, 0) == -1, "inserted no item\n");
    ok(SendMessageA(hwnd, TCM_INSERTITEMW, 0, 0) == -1, "inserted no wide item\n");
    ok(insert(hwnd, -1, label_short, 0) == -1, "inserted at -1\n");
    ok(insert(hwnd, 7, label_short, 0) == 0, "an index past the end is not the end\n");
    TCITEMA callback = {TCIF_TEXT, 0, 0, (LPSTR)(LONG_PTR)-1, 0, 0, 0};
    ok(SendMessageA(hwnd, TCM_INSERTITEMA, 1, (LPARAM)&callback) == 1, "a label asked of the parent\n");
    ok(SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0) == 2, "count %ld\n", (long)SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0));

    const int bad_indexes[] = {-1, 2, 1000};
    for (int index : bad_indexes) {
        RECT r = {5, 5, 5, 5};
        ok(!SendMessageA(hwnd, TCM_GETITEMRECT, index, (LPARAM)&r) && r.left == 5 && r.bottom == 5,
           "a rectangle for item %d\n", index);
    }
    ok(!SendMessageA(hwnd, TCM_GETITEMRECT, 0, 0), "a rectangle into nothing\n");
    SendMessageA(hwnd, TCM_ADJUSTRECT, FALSE, 0);
    SendMessageA(hwnd, TCM_ADJUSTRECT, TRUE, 0);
    DestroyWindow(hwnd);

    /* The state goes with the window: a new one starts empty. */
    hwnd = make_tab(TCS_FIXEDWIDTH);
    ok(SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0) == 0, "a new control has items\n");
    DestroyWindow(hwnd);
}

static void test_image_lists(void)
{
    HWND hwnd = make_tab(TCS_FIXEDWIDTH);
    insert(hwnd, 0, label_short, 0);
    SendMessageA(hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(0, 10));

    HIMAGELIST list = ImageList_Create(30, 12, 0, 1, 1);
    HIMAGELIST dead = ImageList_Create(30, 12, 0, 1, 1);
    ImageList_Destroy(dead);
    HDPA array = DPA_Create(0);

    const struct {
        const char *what;
        HIMAGELIST handle;
    } not_lists[] = {{"null", NULL}, {"destroyed", dead}, {"made up", (HIMAGELIST)0x12345}, {"array", (HIMAGELIST)array}};
    for (const auto &n : not_lists) {
        SendMessageA(hwnd, TCM_SETIMAGELIST, 0, (LPARAM)n.handle);
        ok(SendMessageA(hwnd, TCM_GETIMAGELIST, 0, 0) == (LRESULT)n.handle, "%s: not kept\n", n.what);
        ok(width_of(item_rect(hwnd, 0)) == 0, "%s: took room for images\n", n.what);
    }
    ok(SendMessageA(hwnd, TCM_SETIMAGELIST, 0, (LPARAM)list) == (LRESULT)array, "the old list was not returned\n");
    LONG with_images = width_of(item_rect(hwnd, 0));
    ok(with_images > 30, "the images' width %ld\n", with_images);
    ImageList_SetIconSize(list, 40, 12);
    ok(width_of(item_rect(hwnd, 0)) == with_images + 10, "a new image size is not followed\n");
    ImageList_Destroy(list);
    ok(width_of(item_rect(hwnd, 0)) == 0, "the images outlived their list\n");
    DPA_Destroy(array);
    DestroyWindow(hwnd);
}

static void test_insert_order(void)
{
    HWND hwnd = make_tab(0);
    insert(hwnd, 0, label_short, -1);
    ok(insert(hwnd, 0, label_long, -1) == 0, "insert at 0\n");
    ok(insert(hwnd, 1, label_short, -1) == 1, "insert at 1\n");
    TCITEMW wide = {TCIF_TEXT, 0, 0, (LPWSTR)u"A much longer label", 0, -1, 0};
    ok(SendMessageA(hwnd, TCM_INSERTITEMW, 3, (LPARAM)&wide) == 3, "wide insert at the end\n");
    RECT r[4];
    for (int i = 0; i < 4; i++)
        r[i] = item_rect(hwnd, i);
    ok(width_of(r[0]) > width_of(r[1]) && width_of(r[1]) == width_of(r[2]), "the items are not in their places\n");
    ok(width_of(r[3]) == width_of(r[0]), "a wide label is measured apart from a narrow one\n");
    DestroyWindow(hwnd);
}

static void test_rows(void)
{
    const DWORD styles[] = {TCS_FIXEDWIDTH, TCS_FIXEDWIDTH | TCS_BUTTONS, TCS_FIXEDWIDTH | TCS_BOTTOM, 0,
                            TCS_BUTTONS, TCS_BOTTOM};
    for (DWORD style : styles) {
        HWND hwnd = make_tab(style);
        insert(hwnd, 0, label_short, 0);
        insert(hwnd, 1, label_long, 1);
        RECT a = item_rect(hwnd, 0), b = item_rect(hwnd, 1);
        ok(a.top == b.top && a.bottom == b.bottom && height_of(a) > 0, "style %#lx: not one row\n", style);
        ok(b.left >= a.right && ((style & TCS_BUTTONS) ? b.left > a.right : b.left == a.right),
           "style %#lx: item 1 at %ld, item 0 ends at %ld\n", style, b.left, a.right);
        ok((style & TCS_FIXEDWIDTH) ? width_of(a) == width_of(b) : width_of(a) < width_of(b),
           "style %#lx: widths %ld and %ld\n", style, width_of(a), width_of(b));
        ok((style & TCS_BOTTOM) ? a.bottom <= 100 && a.top > 50 : a.top >= 0 && a.bottom < 50,
           "style %#lx: the row is at %ld to %ld\n", style, a.top, a.bottom);
        if (style & TCS_BOTTOM) {
            /* The bottom row mirrors the top one: as far in from the
               client's bottom as that one is from its top. */
            LONG full = GetWindowLongA(hwnd, GWL_STYLE);
            SetWindowLongA(hwnd, GWL_STYLE, full & ~TCS_BOTTOM);
            RECT top = item_rect(hwnd, 0), client;
            SetWindowLongA(hwnd, GWL_STYLE, full);
            GetClientRect(hwnd, &client);
            ok(a.left == top.left && a.right == top.right && client.bottom - a.bottom == top.top - client.top &&
                   height_of(a) == height_of(top),
               "style %#lx: the row is at (%ld,%ld)-(%ld,%ld) in a client of height %ld, the top row at "
               "(%ld,%ld)-(%ld,%ld)\n",
               style, a.left, a.top, a.right, a.bottom, client.bottom, top.left, top.top, top.right, top.bottom);
        }

        RECT window = {0, 0, 300, 100}, display = window;
        SendMessageA(hwnd, TCM_ADJUSTRECT, FALSE, (LPARAM)&display);
        ok((style & TCS_BOTTOM) ? display.bottom <= a.top : display.top >= a.bottom,
           "style %#lx: the display area covers the row\n", style);
        SendMessageA(hwnd, TCM_ADJUSTRECT, TRUE, (LPARAM)&display);
        ok(same_rect(display, window), "style %#lx: (%ld,%ld)-(%ld,%ld) back\n", style, display.left, display.top,
           display.right, display.bottom);
        DestroyWindow(hwnd);
    }
}

static void test_sizes(void)
{
    HWND hwnd = make_tab(0);
    insert(hwnd, 0, label_short, 0);
    insert(hwnd, 1, label_short, -1);
    LONG plain = width_of(item_rect(hwnd, 0)), height = height_of(item_rect(hwnd, 0));

    SendMessageA(hwnd, TCM_SETPADDING, 0, MAKELPARAM(10, 3));
    ok(width_of(item_rect(hwnd, 0)) > plain, "padding does not widen labels\n");
    SendMessageA(hwnd, TCM_SETPADDING, 0, MAKELPARAM(15, 3));
    LONG padded = width_of(item_rect(hwnd, 0));
    SendMessageA(hwnd, TCM_SETPADDING, 0, MAKELPARAM(10, 3));
    ok(padded == width_of(item_rect(hwnd, 0)) + 10, "padding is not on both sides\n");

    HIMAGELIST list = ImageList_Create(16, 40, 0, 1, 1);
    SendMessageA(hwnd, TCM_SETIMAGELIST, 0, (LPARAM)list);
    RECT with_image = item_rect(hwnd, 0), without_image = item_rect(hwnd, 1);
    ok(width_of(with_image) > width_of(without_image) + 16, "the image takes no room\n");
    ok(height_of(with_image) > 40 && height_of(with_image) > height, "the row is lower than the image\n");

    /* Sizes set: the old one comes back; width counts only for fixed width. */
    SendMessageA(hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(50, 20));
    ok(SendMessageA(hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(70, 8)) == MAKELRESULT(50, 20), "the old size\n");
    ok(height_of(item_rect(hwnd, 0)) == 8 && width_of(item_rect(hwnd, 0)) == width_of(with_image),
       "a set size on labels\n");
    SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) | TCS_FIXEDWIDTH);
    ok(width_of(item_rect(hwnd, 0)) == 70 && width_of(item_rect(hwnd, 1)) == 70, "the new style is not followed\n");
    SendMessageA(hwnd, TCM_SETITEMSIZE, 0, MAKELPARAM(70, 0));
    ok(height_of(item_rect(hwnd, 0)) == height_of(with_image), "height 0 is not the default\n");

    DestroyWindow(hwnd);
    ImageList_Destroy(list);
}

void entry_tab(void)
{
    test_bad_arguments();
    test_image_lists();
    test_insert_order();
    test_rows();
    test_sizes();
}
