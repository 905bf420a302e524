/* Tab controls: how a fixed-width tab control sizes its items, by default,
   with sizes set, with an image list, and with padding, for tabs, buttons
   and tabs along the bottom. */
#include <assert.h>
#include <string.h>
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

// Each scenario builds its own three-item control, sends it a series of size requests and compares
// the rectangle of item 0 with expected numbers, then destroys the window. Within a scenario the
// order of steps matters, because an image list or padding once sent stays in force for the checks
// after it. entry_tab prepares what the scenarios share, the image list and the registered window
// classes, before the first of them runs.
#define TAB_DEFAULT_WIDTH 96

static HIMAGELIST image_list;

// The caller owns the returned window and destroys it.
static HWND create_tab(DWORD style)
{
    static char text1[] = "Tab 1", text2[] = "Wide Tab 2", text3[] = "T 3";
    TCITEMA item;
    HWND handle;

    style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_FOCUSNEVER;
    handle = CreateWindowExA(0, "SysTabControl32", "TestTab", style, 10, 10, 300, 100, NULL, NULL, NULL, NULL);
    assert(handle);
    // Writes the style word again as asked for, replacing what creation left there.
    SetWindowLongA(handle, GWL_STYLE, style);

    // One structure serves all three inserts; the mask marks the text and image fields as the ones
    // to read. The image indices are given here although the tests attach the image list later.
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text1;
    item.iImage = 0;
    SendMessageA(handle, TCM_INSERTITEMA, 0, (LPARAM)&item);
    item.pszText = text2;
    item.iImage = 1;
    SendMessageA(handle, TCM_INSERTITEMA, 1, (LPARAM)&item);
    item.pszText = text3;
    item.iImage = 2;
    SendMessageA(handle, TCM_INSERTITEMA, 2, (LPARAM)&item);
    return handle;
}

/* A negative expected value leaves that dimension out of the check.  The
   item rectangle starts zero-filled and counts only when the control
   gave it. */
static void check_item_size(HWND hwnd, INT exp_width, INT exp_height)
{
    RECT rect, display;
    BOOL have_rect;
    LONG width, height;

    memset(&rect, 0, sizeof rect);
    have_rect = (BOOL)SendMessageA(hwnd, TCM_GETITEMRECT, 0, (LPARAM)&rect);
    memset(&display, 0, sizeof display);
    // The display area is only traced; no check depends on it.
    SendMessageA(hwnd, TCM_ADJUSTRECT, FALSE, (LPARAM)&display);
    trace(" (%ld,%ld)-(%ld,%ld)\n", display.left, display.top, display.right, display.bottom);

    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
    if (exp_width >= 0 && exp_height < 0)
        ok(have_rect && width == exp_width, "Expected [%d] got [%ld]\n", exp_width, width);
    else if (exp_width < 0 && exp_height >= 0)
        ok(have_rect && height == exp_height, "Expected [%d] got [%ld]\n", exp_height, height);
    else
        ok(have_rect && width == exp_width && height == exp_height, "Expected [%d,%d] got [%ld,%ld]\n", exp_width,
           exp_height, width, height);
}

static void set_and_check_item_size(HWND hwnd, INT set_width, INT set_height, INT exp_width, INT exp_height)
{
    // A negative size is sent as 0, since MAKELPARAM keeps 16 bits of each value and -1 would
    // arrive as 65535.
    SendMessageA(hwnd, TCM_SETITEMSIZE, 0,
                 (LPARAM)MAKELPARAM(set_width >= 0 ? set_width : 0, set_height >= 0 ? set_height : 0));
    check_item_size(hwnd, exp_width, exp_height);
}

static void test_tab_fixed(void)
{
    HWND hwnd = create_tab(TCS_FIXEDWIDTH);

    check_item_size(hwnd, TAB_DEFAULT_WIDTH, -1);
    set_and_check_item_size(hwnd, 50, 20, 50, 20);
    set_and_check_item_size(hwnd, 0, 1, 0, 1);

    SendMessageA(hwnd, TCM_SETIMAGELIST, 0, (LPARAM)image_list);
    set_and_check_item_size(hwnd, 50, 30, 50, 30);
    // The images are 21 wide and the expected minimum width is 25, so requests for 20 and 0 both
    // give 25 while 50 above is kept. The height has no such minimum here: 1 stays 1.
    set_and_check_item_size(hwnd, 20, 20, 25, 20);
    set_and_check_item_size(hwnd, 0, 1, 25, 1);

    DestroyWindow(hwnd);
}

/* Fixed-width buttons, and fixed-width tabs along the bottom. */
static void test_tab_fixed_style(DWORD style)
{
    HWND hwnd = create_tab(style);

    check_item_size(hwnd, TAB_DEFAULT_WIDTH, -1);
    set_and_check_item_size(hwnd, 20, 20, 20, 20);
    set_and_check_item_size(hwnd, 10, 50, 10, 50);
    set_and_check_item_size(hwnd, 0, 1, 0, 1);

    SendMessageA(hwnd, TCM_SETIMAGELIST, 0, (LPARAM)image_list);
    set_and_check_item_size(hwnd, 50, 30, 50, 30);
    set_and_check_item_size(hwnd, 20, 20, 25, 20);
    set_and_check_item_size(hwnd, 0, 1, 25, 1);

    // With this padding the request for 0 by 1 must still give 25 by 1, as it did before.
    SendMessageA(hwnd, TCM_SETPADDING, 0, MAKELPARAM(4, 4));
    set_and_check_item_size(hwnd, 0, 1, 25, 1);

    DestroyWindow(hwnd);
}

void entry_tab(void)
{
    image_list = ImageList_Create(21, 21, 0, 3, 4);
    // Registers the control classes, so it must come before the first create_tab, whose assert
    // stops the program if no window is made.
    InitCommonControls();

    test_tab_fixed();
    test_tab_fixed_style(TCS_FIXEDWIDTH | TCS_BUTTONS);
    test_tab_fixed_style(TCS_FIXEDWIDTH | TCS_BOTTOM);

    // A tab control does not destroy its image list with itself, so the list is released here,
    // once no window uses it.
    ImageList_Destroy(image_list);
}
