/* Leaves the suite's registry key behind as an interrupted run would, with
   keys and values below it, for the suite's next run to remove. */
#include <windows.h>

#include "harness.h"

void entry_leftover(void)
{
    static const char *const paths[] = {"Software\\Vorq\\Test\\one\\two", "Software\\Vorq\\Test\\one\\three",
                                        "Software\\Vorq\\Test\\four"};
    for (const char *path : paths) {
        HKEY key;
        DWORD res = RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, NULL, &key,
                                    NULL);
        ok(res == 0, "RegCreateKeyExA(%s): %lu\n", path, res);
        if (res)
            continue;
        res = RegSetValueExA(key, "Test", 0, REG_SZ, (const BYTE *)"left", 5);
        ok(res == 0, "RegSetValueExA: %lu\n", res);
        RegCloseKey(key);
    }
}
