/* Image lists: every function with null, destroyed, made-up and
   other-kind handles; the sizes and counts of a live list; sizes that
   are refused. */
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

static void test_bad_handles(void)
{
    HIMAGELIST destroyed = ImageList_Create(16, 16, ILC_COLOR, 1, 1);
    ok(destroyed && ImageList_Destroy(destroyed), "making the destroyed handle\n");
    HIMAGELIST replacement = ImageList_Create(16, 16, ILC_COLOR, 1, 1);
    HDPA array = DPA_Create(0);

    const struct {
        const char *what;
        HIMAGELIST handle;
    } handles[] = {
        {"null", NULL},
        {"destroyed", destroyed},
        {"made up", (HIMAGELIST)0x12345},
        {"pointer array", (HIMAGELIST)array},
    };
    for (const auto &h : handles) {
        int cx = 77, cy = 77;
        ok(!ImageList_GetIconSize(h.handle, &cx, &cy) && cx == 77 && cy == 77, "%s: GetIconSize\n", h.what);
        ok(!ImageList_SetIconSize(h.handle, 8, 8), "%s: SetIconSize succeeded\n", h.what);
        ok(ImageList_GetImageCount(h.handle) == 0, "%s: GetImageCount\n", h.what);
        ok(!ImageList_SetImageCount(h.handle, 2), "%s: SetImageCount succeeded\n", h.what);
        ok(!ImageList_Destroy(h.handle), "%s: ImageList_Destroy succeeded\n", h.what);
    }
    ok(replacement != destroyed, "a destroyed handle was given out again\n");
    ok(ImageList_Destroy(replacement) && DPA_Destroy(array), "the live objects were harmed\n");
}

static void test_sizes_and_counts(void)
{
    HIMAGELIST list = ImageList_Create(21, 21, 0, 3, 4);
    int cx = 0, cy = 0;
    ok(ImageList_GetIconSize(list, &cx, &cy) && cx == 21 && cy == 21, "size %dx%d\n", cx, cy);
    ok(ImageList_GetImageCount(list) == 0, "a new list holds %d images\n", ImageList_GetImageCount(list));
    ok(!ImageList_GetIconSize(list, NULL, &cy) && !ImageList_GetIconSize(list, &cx, NULL), "size into nothing\n");

    ok(ImageList_SetImageCount(list, 5) && ImageList_GetImageCount(list) == 5, "count 5\n");
    ok(ImageList_SetImageCount(list, 2) && ImageList_GetImageCount(list) == 2, "count 2\n");
    ok(ImageList_SetIconSize(list, 16, 8), "SetIconSize failed\n");
    ok(ImageList_GetIconSize(list, &cx, &cy) && cx == 16 && cy == 8, "new size %dx%d\n", cx, cy);
    ok(ImageList_GetImageCount(list) == 0, "a new size kept %d images\n", ImageList_GetImageCount(list));
    ok(!ImageList_SetIconSize(list, -1, 8), "a negative size was taken\n");
    ImageList_Destroy(list);

    const struct {
        int cx, cy, initial, grow;
    } refused[] = {{-1, 16, 1, 1}, {16, -1, 1, 1}, {16, 16, -1, 1}, {16, 16, 1, -1}};
    for (const auto &r : refused)
        ok(ImageList_Create(r.cx, r.cy, 0, r.initial, r.grow) == NULL, "made with %d, %d, %d, %d\n", r.cx, r.cy,
           r.initial, r.grow);
}

void entry_imagelist(void)
{
    test_bad_handles();
    test_sizes_and_counts();
}
