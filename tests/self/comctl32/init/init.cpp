/* InitCommonControls(Ex): refused records, the tab class registered as a
   global class (once, however often it is asked), and the
   caller's last error kept. */
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

void entry_init(void)
{
    WNDCLASSA wc;
    ok(!GetClassInfoA(NULL, WC_TABCONTROLA, &wc), "the tab class is there before any initialisation\n");

    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    ok(!InitCommonControlsEx(NULL), "no record was taken\n");
    const DWORD sizes[] = {0, sizeof icc - 1, sizeof icc + 1};
    for (DWORD size : sizes) {
        INITCOMMONCONTROLSEX bad = {size, ICC_TAB_CLASSES};
        ok(!InitCommonControlsEx(&bad), "a record of size %lu was taken\n", size);
    }
    ok(!GetClassInfoA(NULL, WC_TABCONTROLA, &wc), "a refused record registered the tab class\n");

    INITCOMMONCONTROLSEX other = {sizeof other, ICC_LISTVIEW_CLASSES};
    ok(InitCommonControlsEx(&other), "a class this library lacks failed the call\n");
    ok(!GetClassInfoA(NULL, WC_TABCONTROLA, &wc), "list views registered the tab class\n");

    SetLastError(0xdeadbeef);
    ok(InitCommonControlsEx(&icc), "InitCommonControlsEx failed\n");
    InitCommonControls();
    InitCommonControls();
    ok(GetLastError() == 0xdeadbeef, "the last error became %lu\n", GetLastError());

    ok(GetClassInfoA(NULL, WC_TABCONTROLA, &wc), "the tab class is not registered\n");
    ok(wc.style & CS_GLOBALCLASS, "the tab class is not global\n");

    HWND hwnd = CreateWindowExA(0, WC_TABCONTROLA, "tab", TCS_FIXEDWIDTH, 0, 0, 100, 50, NULL, NULL, NULL, NULL);
    ok(hwnd != NULL, "no tab window: %lu\n", GetLastError());
    ok(DestroyWindow(hwnd), "DestroyWindow failed\n");
}
