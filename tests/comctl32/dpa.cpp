/* Dynamic pointer arrays: an empty array is made, searched three ways,
   grown, written and destroyed.  The functions are found by ordinal, as
   the library exports most of them without a name. */
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

static HDPA(WINAPI *pDPA_Create)(int);
static BOOL(WINAPI *pDPA_Destroy)(HDPA);
static BOOL(WINAPI *pDPA_Grow)(HDPA, int);
static BOOL(WINAPI *pDPA_SetPtr)(HDPA, int, void *);

static void init_functions(void)
{
    HMODULE module = GetModuleHandleA("comctl32.dll");

    pDPA_Create = (HDPA(WINAPI *)(int))GetProcAddress(module, (LPSTR)328);
    pDPA_Destroy = (BOOL(WINAPI *)(HDPA))GetProcAddress(module, (LPSTR)329);
    pDPA_Grow = (BOOL(WINAPI *)(HDPA, int))GetProcAddress(module, (LPSTR)330);
    pDPA_SetPtr = (BOOL(WINAPI *)(HDPA, int, void *))GetProcAddress(module, (LPSTR)335);
}

static int CALLBACK compare_dpa_items(void *first, void *second, LPARAM)
{
    return lstrcmpA((LPCSTR)first, (LPCSTR)second);
}

static void test_dpa(void)
{
    HDPA h;
    int ret;
    char key[6] = "test0";

    /* The array functions go together: without all four there is
       nothing to call. */
    if (!pDPA_Create || !pDPA_Destroy || !pDPA_Grow || !pDPA_SetPtr)
        return;

    h = pDPA_Create(0);
    ok(h != NULL, "DPA_Create failed\n");

    ret = DPA_Search(h, key, 0, compare_dpa_items, 0, DPAS_SORTED);
    ok(ret == -1, "DPA_Search found invalid item\n");
    ret = DPA_Search(h, key, 0, compare_dpa_items, 0, DPAS_SORTED | DPAS_INSERTBEFORE);
    ok(ret == 0, "DPA_Search proposed bad item\n");
    ret = DPA_Search(h, key, 0, compare_dpa_items, 0, DPAS_SORTED | DPAS_INSERTAFTER);
    ok(ret == 0, "DPA_Search proposed bad item\n");

    ok(pDPA_Grow(h, 0), "DPA_Grow failed\n");
    ok(pDPA_SetPtr(h, 0, (void *)0xdeadbeef), "DPA_SetPtr failed\n");
    ok(pDPA_Destroy(h), "DPA_Destory failed\n");
}

void entry_dpa(void)
{
    init_functions();
    test_dpa();
}
