/* Registry values: how RegEnumValueA and RegEnumValueW fill name and data
   buffers that are too small or large enough, on a volatile test key. */
#include <assert.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static HKEY hkey_main;

static const char sTestpath1[] = "xxxxxxxxxx";
static const WCHAR wTestpath1[] = u"xxxxxxxx";

/* Deletes the key and every key below it.  A key that cannot be deleted
   reports its error, which stops the walk above it: otherwise the same
   subkey would come back at index 0 for ever. */
static DWORD delete_key(HKEY hkey)
{
    char name[MAX_PATH];
    DWORD ret;

    while (!(ret = RegEnumKeyA(hkey, 0, name, sizeof(name)))) {
        HKEY tmp;
        if (!(ret = RegOpenKeyExA(hkey, name, 0, KEY_ENUMERATE_SUB_KEYS, &tmp))) {
            ret = delete_key(tmp);
            RegCloseKey(tmp);
        }
        if (ret)
            break;
    }
    if (ret != ERROR_NO_MORE_ITEMS)
        return ret;
    return RegDeleteKeyA(hkey, NULL);
}

static void setup_main_key(void);

static void test_enum_value(void)
{
    DWORD res;
    char value[20], data[20];
    WCHAR valueW[20], dataW[20];
    DWORD val_count, data_count, type;

    /* narrow */
    res = RegSetValueExA(hkey_main, "Test", 0, REG_SZ, (const BYTE *)"foobar", 7);
    ok(res == 0, "RegSetValueExA failed error %ld\n", res);

    /* A1: the name and the data are both too long */
    val_count = 2;
    data_count = 2;
    type = 1234;
    strcpy(value, sTestpath1);
    strcpy(data, sTestpath1);
    res = RegEnumValueA(hkey_main, 0, value, &val_count, NULL, &type, (LPBYTE)data, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 2, "val_count set to %ld\n", val_count);
    ok(data_count == 7, "data_count set to %ld instead of 7\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(value, sTestpath1, sizeof(sTestpath1)), "value set to '%s'\n", value);
    ok(!memcmp(data, sTestpath1, sizeof(sTestpath1)), "data set to '%s'\n", data);

    /* A2: the name is one character too long for its terminator */
    val_count = 3;
    data_count = 20;
    type = 1234;
    strcpy(value, sTestpath1);
    strcpy(data, sTestpath1);
    res = RegEnumValueA(hkey_main, 0, value, &val_count, NULL, &type, (LPBYTE)data, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 2 || val_count == 3, "val_count set to %ld\n", val_count);
    ok(data_count == 7, "data_count set to %ld instead of 7\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);

    /* A3: no room at all for the name */
    val_count = 0;
    data_count = 20;
    type = 1234;
    strcpy(value, sTestpath1);
    strcpy(data, sTestpath1);
    res = RegEnumValueA(hkey_main, 0, value, &val_count, NULL, &type, (LPBYTE)data, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 0, "val_count set to %ld\n", val_count);
    ok(data_count == 7, "data_count set to %ld instead of 7\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(value, sTestpath1, sizeof(sTestpath1)), "value set to '%s'\n", value);

    /* A4: the data is too long */
    val_count = 20;
    data_count = 2;
    type = 1234;
    strcpy(value, sTestpath1);
    strcpy(data, sTestpath1);
    res = RegEnumValueA(hkey_main, 0, value, &val_count, NULL, &type, (LPBYTE)data, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 20, "val_count set to %ld\n", val_count);
    ok(data_count == 7, "data_count set to %ld instead of 7\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(value, sTestpath1, sizeof(sTestpath1)), "value set to '%s'\n", value);
    ok(!memcmp(data, sTestpath1, sizeof(sTestpath1)), "data set to '%s'\n", data);

    /* A5: both fit */
    val_count = 20;
    data_count = 20;
    type = 1234;
    strcpy(value, sTestpath1);
    strcpy(data, sTestpath1);
    res = RegEnumValueA(hkey_main, 0, value, &val_count, NULL, &type, (LPBYTE)data, &data_count);
    ok(res == ERROR_SUCCESS, "expected ERROR_SUCCESS, got %ld\n", res);
    ok(val_count == 4, "val_count set to %ld instead of 4\n", val_count);
    ok(data_count == 7, "data_count set to %ld instead of 7\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(value, "Test", 5), "value is '%s' instead of Test\n", value);
    ok(!memcmp(data, "foobar", 7), "data is '%s' instead of foobar\n", data);

    /* wide */
    SetLastError(0);
    res = RegSetValueExW(hkey_main, u"Test", 0, REG_SZ, (const BYTE *)u"foobar", 7 * sizeof(WCHAR));
    if (res == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        goto cleanup;
    ok(res == 0, "RegSetValueExW failed error %ld\n", res);

    /* W1: the name and the data are both too long */
    val_count = 2;
    data_count = 2;
    type = 1234;
    memcpy(valueW, wTestpath1, sizeof(wTestpath1));
    memcpy(dataW, wTestpath1, sizeof(wTestpath1));
    res = RegEnumValueW(hkey_main, 0, valueW, &val_count, NULL, &type, (LPBYTE)dataW, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 2, "val_count set to %ld\n", val_count);
    ok(data_count == 7 * sizeof(WCHAR), "data_count set to %ld instead of 7*sizeof(WCHAR)\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(valueW, wTestpath1, sizeof(wTestpath1)), "value modified\n");
    ok(!memcmp(dataW, wTestpath1, sizeof(wTestpath1)), "data modified\n");

    /* W2: the name is one character too long for its terminator */
    val_count = 3;
    data_count = 20;
    type = 1234;
    memcpy(valueW, wTestpath1, sizeof(wTestpath1));
    memcpy(dataW, wTestpath1, sizeof(wTestpath1));
    res = RegEnumValueW(hkey_main, 0, valueW, &val_count, NULL, &type, (LPBYTE)dataW, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 3, "val_count set to %ld\n", val_count);
    ok(data_count == 7 * sizeof(WCHAR), "data_count set to %ld instead of 7*sizeof(WCHAR)\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(valueW, wTestpath1, sizeof(wTestpath1)), "value modified\n");
    ok(!memcmp(dataW, wTestpath1, sizeof(wTestpath1)), "data modified\n");

    /* W3: the data is too long */
    val_count = 20;
    data_count = 2;
    type = 1234;
    memcpy(valueW, wTestpath1, sizeof(wTestpath1));
    memcpy(dataW, wTestpath1, sizeof(wTestpath1));
    res = RegEnumValueW(hkey_main, 0, valueW, &val_count, NULL, &type, (LPBYTE)dataW, &data_count);
    ok(res == ERROR_MORE_DATA, "expected ERROR_MORE_DATA, got %ld\n", res);
    ok(val_count == 4, "val_count set to %ld instead of 4\n", val_count);
    ok(data_count == 7 * sizeof(WCHAR), "data_count set to %ld instead of 7*sizeof(WCHAR)\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(valueW, u"Test", 5 * sizeof(WCHAR)), "value is not 'Test'\n");
    ok(!memcmp(dataW, wTestpath1, sizeof(wTestpath1)), "data modified\n");

    /* W4: both fit */
    val_count = 20;
    data_count = 20;
    type = 1234;
    memcpy(valueW, wTestpath1, sizeof(wTestpath1));
    memcpy(dataW, wTestpath1, sizeof(wTestpath1));
    res = RegEnumValueW(hkey_main, 0, valueW, &val_count, NULL, &type, (LPBYTE)dataW, &data_count);
    ok(res == ERROR_SUCCESS, "expected ERROR_SUCCESS, got %ld\n", res);
    ok(val_count == 4, "val_count set to %ld instead of 4\n", val_count);
    ok(data_count == 7 * sizeof(WCHAR), "data_count set to %ld instead of 7*sizeof(WCHAR)\n", data_count);
    ok(type == REG_SZ, "type %ld is not REG_SZ\n", type);
    ok(!memcmp(valueW, u"Test", 5 * sizeof(WCHAR)), "value is not 'Test'\n");
    ok(!memcmp(dataW, u"foobar", 7 * sizeof(WCHAR)), "data is not 'foobar'\n");

cleanup:
    RegDeleteValueA(hkey_main, "Test");
}

void entry_registry(void)
{
    setup_main_key();
    test_enum_value();
    delete_key(hkey_main);
}

/* The fixture's assertion reports this file as "registry.c".  The
   directive stands after every check, so that no check's file or line
   moves. */
#line __LINE__ "registry.c"
static void setup_main_key(void)
{
    /* A key left by an interrupted run is deleted, and its handle closed,
       before the key is made again. */
    if (!RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Vorq\\Test", &hkey_main)) {
        delete_key(hkey_main);
        RegCloseKey(hkey_main);
    }

    assert(!RegCreateKeyExA( HKEY_CURRENT_USER, "Software\\Vorq\\Test", 0, NULL, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, NULL, &hkey_main, NULL ));
}
