/* Pointer arrays: every function with null, destroyed, made-up and
   other-kind handles; sorted and forward searches over a table of keys;
   writes past the end, sizes that cannot be had, and a comparison that
   destroys the array under its search. */
#include <limits.h>
#include <string.h>
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

static int CALLBACK compare_strings(void *key, void *item, LPARAM calls)
{
    if (calls)
        ++*(int *)calls;
    return strcmp((const char *)key, (const char *)item);
}

static int CALLBACK compare_pointers(void *key, void *item, LPARAM)
{
    return key == item ? 0 : 1;
}

static void test_bad_handles(void)
{
    HDPA live = DPA_Create(4);
    HDPA destroyed = DPA_Create(4);
    ok(destroyed && DPA_Destroy(destroyed), "making the destroyed handle\n");
    HDPA replacement = DPA_Create(4);
    HIMAGELIST list = ImageList_Create(16, 16, 0, 1, 1);

    const struct {
        const char *what;
        HDPA handle;
    } handles[] = {
        {"null", NULL},
        {"destroyed", destroyed},
        {"made up", (HDPA)0x12345},
        {"live array's address plus one", (HDPA)((char *)live + 1)},
        {"image list", (HDPA)list},
    };
    char key[] = "key";
    for (const auto &h : handles) {
        ok(!DPA_Grow(h.handle, 4), "%s: DPA_Grow succeeded\n", h.what);
        ok(!DPA_SetPtr(h.handle, 0, key), "%s: DPA_SetPtr succeeded\n", h.what);
        ok(DPA_Search(h.handle, key, 0, compare_strings, 0, 0) == -1, "%s: forward search\n", h.what);
        ok(DPA_Search(h.handle, key, 0, compare_strings, 0, DPAS_SORTED | DPAS_INSERTBEFORE) == -1,
           "%s: sorted search\n", h.what);
        ok(!DPA_Destroy(h.handle), "%s: DPA_Destroy succeeded\n", h.what);
    }
    ok(replacement != destroyed, "a destroyed handle was given out again\n");
    ok(DPA_SetPtr(live, 0, key), "the live array was harmed\n");
    ok(DPA_Search(live, key, 0, NULL, 0, 0) == -1, "search without a comparison\n");
    ok(DPA_Search(live, key, 0, NULL, 0, DPAS_SORTED) == -1, "sorted search without a comparison\n");
    ok(ImageList_GetImageCount(list) == 0 && ImageList_Destroy(list), "the image list was harmed\n");
    ok(DPA_Destroy(live) && DPA_Destroy(replacement), "destroying the live arrays\n");
}

static void test_search(void)
{
    static char b[] = "b", d1[] = "d", d2[] = "d", f[] = "f";
    char *sorted[] = {b, d1, d2, f};
    HDPA h = DPA_Create(0);
    for (int i = 0; i < 4; i++)
        DPA_SetPtr(h, i, sorted[i]);

    const UINT before = DPAS_SORTED | DPAS_INSERTBEFORE, after = DPAS_SORTED | DPAS_INSERTAFTER;
    const struct {
        const char *key;
        int start;
        UINT options;
        int expected;
    } cases[] = {
        {"d", 0, DPAS_SORTED, 1}, /* the first of two equal items */
        {"b", 3, DPAS_SORTED, 0}, /* a sorted search ignores the start */
        {"f", 0, DPAS_SORTED, 3},
        {"a", 0, DPAS_SORTED, -1},
        {"a", 0, before, 0},
        {"c", 0, after, 1},
        {"e", 0, before, 3},
        {"g", 0, after, 4},
        {"d", 0, after, 1}, /* found: the place is not asked for */
        {"d", 0, 0, 1},
        {"d", 2, 0, 2},
        {"d", 3, 0, -1},
        {"d", -5, 0, 1},  /* a negative start is the beginning */
        {"b", 9, 0, -1},  /* a start past the end finds nothing */
        {"a", 0, DPAS_INSERTBEFORE, -1}, /* places only for sorted searches */
    };
    for (const auto &c : cases) {
        int r = DPA_Search(h, (void *)c.key, c.start, compare_strings, 0, c.options);
        ok(r == c.expected, "%s from %d, options %u: %d\n", c.key, c.start, c.options, r);
    }
    /* The parameter reaches the comparison, and a sorted search halves:
       past the last of four items in fewer than four comparisons. */
    int calls = 0;
    DPA_Search(h, (void *)"g", 0, compare_strings, (LPARAM)&calls, DPAS_SORTED);
    ok(calls > 0 && calls < 4, "a sorted search of four items compared %d times\n", calls);
    DPA_Destroy(h);
}

static void test_set_and_grow(void)
{
    HDPA h = DPA_Create(-3); /* a step that is no step: the default */
    ok(h != NULL, "DPA_Create(-3) failed\n");
    ok(DPA_SetPtr(h, 3, (void *)0x1234), "setting index 3 of an empty array\n");
    ok(DPA_Search(h, NULL, 0, compare_pointers, 0, 0) == 0, "the places before index 3 are not null\n");
    ok(DPA_Search(h, (void *)0x1234, 0, compare_pointers, 0, 0) == 3, "index 3 was not set\n");
    ok(DPA_Search(h, (void *)0x1234, 4, compare_pointers, 0, 0) == -1, "the array is longer than 4\n");
    ok(!DPA_SetPtr(h, -1, NULL), "a negative index was taken\n");
    ok(!DPA_SetPtr(h, INT_MAX, NULL), "an index beyond any memory was taken\n");
    ok(DPA_Grow(h, 0) && DPA_Grow(h, 1000), "DPA_Grow failed\n");
    ok(!DPA_Grow(h, -1), "a negative size was taken\n");
    ok(!DPA_Grow(h, INT_MAX), "a size beyond any memory was taken\n");
    ok(DPA_Search(h, (void *)0x1234, 0, compare_pointers, 0, 0) == 3, "a refused size changed the array\n");
    DPA_Destroy(h);
}

/* The comparison destroys the array it is asked about. */
static HDPA doomed;

static int CALLBACK compare_and_destroy(void *, void *, LPARAM)
{
    DPA_Destroy(doomed);
    return 1;
}

static void test_destroyed_during_search(void)
{
    const UINT kinds[] = {0, DPAS_SORTED | DPAS_INSERTAFTER};
    for (UINT options : kinds) {
        doomed = DPA_Create(0);
        for (int i = 0; i < 8; i++)
            DPA_SetPtr(doomed, i, NULL);
        ok(DPA_Search(doomed, NULL, 0, compare_and_destroy, 0, options) == -1, "options %u: found\n", options);
        ok(!DPA_Destroy(doomed), "options %u: the array outlived its destruction\n", options);
    }
}

void entry_dpa(void)
{
    test_bad_handles();
    test_search();
    test_set_and_grow();
    test_destroyed_during_search();
}
