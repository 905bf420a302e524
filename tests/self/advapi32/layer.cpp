/* The registry's interface for the other libraries of the layer: what it
   writes, the registry functions read, and the other way round; it makes
   the keys it needs, as lasting keys. */
#include <string.h>
#include <windows.h>

#include <string>

#include "advapi32/layer.h"
#include "harness.h"

void entry_layer(void)
{
    static const char16_t text[] = u"12";
    DWORD res = advapi32::registry_write(u"Control Panel\\Desktop", u"Setting", REG_SZ, text, sizeof text);
    ok(res == 0, "registry_write: %lu\n", res);
    HKEY key;
    res = RegOpenKeyA(HKEY_CURRENT_USER, "control panel\\DESKTOP", &key);
    ok(res == 0, "RegOpenKeyA: %lu\n", res);
    if (res)
        return;
    char data[16] = "";
    DWORD size = sizeof data, type = 0;
    res = RegQueryValueExA(key, "setting", NULL, &type, (BYTE *)data, &size);
    ok(res == 0 && type == REG_SZ && size == 3 && !strcmp(data, "12"), "read back: %lu %lu %lu '%s'\n", res, type,
       size, data);
    /* A lasting key: a lasting key can be made below it. */
    HKEY below;
    res = RegCreateKeyExA(key, "Below", 0, NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL, &below, NULL);
    ok(res == 0, "lasting key below: %lu\n", res);
    if (!res)
        RegCloseKey(below);

    RegSetValueExA(key, "Other", 0, REG_SZ, (const BYTE *)"34", 3);
    std::string bytes;
    res = advapi32::registry_read(u"Control Panel\\Desktop", u"OTHER", type, bytes);
    ok(res == 0 && type == REG_SZ && bytes == std::string((const char *)u"34", 6), "registry_read: %lu %lu %u\n", res,
       type, (unsigned)bytes.size());
    res = advapi32::registry_read(u"Control Panel\\Desktop", u"Missing", type, bytes);
    ok(res == ERROR_FILE_NOT_FOUND, "missing value: %lu\n", res);
    res = advapi32::registry_read(u"Control Panel\\Missing", u"Other", type, bytes);
    ok(res == ERROR_FILE_NOT_FOUND, "missing key: %lu\n", res);
    RegCloseKey(key);
}
