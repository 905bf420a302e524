/* The Windows and system directory queries, and creating and removing
   directories, names with wildcards included. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_GetWindowsDirectoryA(void)
{
    UINT len, len_with_null;
    char buf[MAX_PATH];

    len_with_null = GetWindowsDirectoryA(NULL, 0);
    ok(len_with_null <= MAX_PATH, "should fit into MAX_PATH\n");

    lstrcpyA(buf, "foo");
    len_with_null = GetWindowsDirectoryA(buf, 1);
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");

    lstrcpyA(buf, "foo");
    len = GetWindowsDirectoryA(buf, len_with_null - 1);
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetWindowsDirectoryA returned %d, expected %d\n", len, len_with_null);

    lstrcpyA(buf, "foo");
    len = GetWindowsDirectoryA(buf, len_with_null);
    ok(lstrcmpA(buf, "foo") != 0, "should touch the buffer\n");
    ok(len == strlen(buf), "returned length should be equal to the length of string\n");
    ok(len == len_with_null - 1, "GetWindowsDirectoryA returned %d, expected %d\n", len, len_with_null - 1);
}

static void test_GetWindowsDirectoryW(void)
{
    UINT len, len_with_null;
    WCHAR buf[MAX_PATH];
    static const WCHAR fooW[] = u"foo";

    len_with_null = GetWindowsDirectoryW(NULL, 0);
    if (len_with_null == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(len_with_null <= MAX_PATH, "should fit into MAX_PATH\n");

    lstrcpyW(buf, fooW);
    len = GetWindowsDirectoryW(buf, 1);
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetWindowsDirectoryW returned %d, expected %d\n", len, len_with_null);

    lstrcpyW(buf, fooW);
    len = GetWindowsDirectoryW(buf, len_with_null - 1);
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetWindowsDirectoryW returned %d, expected %d\n", len, len_with_null);

    lstrcpyW(buf, fooW);
    len = GetWindowsDirectoryW(buf, len_with_null);
    ok(lstrcmpW(buf, fooW) != 0, "should touch the buffer\n");
    ok(len == (UINT)lstrlenW(buf), "returned length should be equal to the length of string\n");
    ok(len == len_with_null - 1, "GetWindowsDirectoryW returned %d, expected %d\n", len, len_with_null - 1);
}

static void test_GetSystemDirectoryA(void)
{
    UINT len, len_with_null;
    char buf[MAX_PATH];

    len_with_null = GetSystemDirectoryA(NULL, 0);
    ok(len_with_null <= MAX_PATH, "should fit into MAX_PATH\n");

    lstrcpyA(buf, "foo");
    len = GetSystemDirectoryA(buf, 1);
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetSystemDirectoryA returned %d, expected %d\n", len, len_with_null);

    lstrcpyA(buf, "foo");
    len = GetSystemDirectoryA(buf, len_with_null - 1);
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetSystemDirectoryA returned %d, expected %d\n", len, len_with_null);

    lstrcpyA(buf, "foo");
    len = GetSystemDirectoryA(buf, len_with_null);
    ok(lstrcmpA(buf, "foo") != 0, "should touch the buffer\n");
    ok(len == strlen(buf), "returned length should be equal to the length of string\n");
    ok(len == len_with_null - 1, "GetSystemDirectoryA returned %d, expected %d\n", len, len_with_null - 1);
}

static void test_GetSystemDirectoryW(void)
{
    UINT len, len_with_null;
    WCHAR buf[MAX_PATH];
    static const WCHAR fooW[] = u"foo";

    len_with_null = GetSystemDirectoryW(NULL, 0);
    if (len_with_null == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(len_with_null <= MAX_PATH, "should fit into MAX_PATH\n");

    lstrcpyW(buf, fooW);
    len = GetSystemDirectoryW(buf, 1);
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetSystemDirectoryW returned %d, expected %d\n", len, len_with_null);

    lstrcpyW(buf, fooW);
    len = GetSystemDirectoryW(buf, len_with_null - 1);
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(len == len_with_null, "GetSystemDirectoryW returned %d, expected %d\n", len, len_with_null);

    lstrcpyW(buf, fooW);
    len = GetSystemDirectoryW(buf, len_with_null);
    ok(lstrcmpW(buf, fooW) != 0, "should touch the buffer\n");
    ok(len == (UINT)lstrlenW(buf), "returned length should be equal to the length of string\n");
    ok(len == len_with_null - 1, "GetSystemDirectoryW returned %d, expected %d\n", len, len_with_null - 1);
}

static void test_CreateDirectoryA(void)
{
    char tmpdir[MAX_PATH];
    BOOL ret;
    DWORD error;

    ret = CreateDirectoryA(NULL, NULL);
    error = GetLastError();
    ok(ret == FALSE && (error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_PARAMETER),
       "CreateDirectoryA(NULL,NULL): ret=%d error=%ld\n", ret, error);

    ret = CreateDirectoryA("", NULL);
    error = GetLastError();
    ok(ret == FALSE && (error == ERROR_BAD_PATHNAME || error == ERROR_PATH_NOT_FOUND),
       "CreateDirectoryA(\"\",NULL): ret=%d error=%ld\n", ret, error);

    ret = GetSystemDirectoryA(tmpdir, MAX_PATH);
    ok(ret < MAX_PATH, "System directory should fit into MAX_PATH\n");
    ret = SetCurrentDirectoryA(tmpdir);
    ok(ret == TRUE, "could not chdir to the System directory\n");

    ret = CreateDirectoryA(".", NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    ret = CreateDirectoryA("..", NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    GetTempPathA(MAX_PATH, tmpdir);
    tmpdir[3] = 0; /* truncate the path to the drive root */
    ret = CreateDirectoryA(tmpdir, NULL);
    error = GetLastError();
    ok(ret == FALSE && (error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED),
       "CreateDirectoryA(drive_root): ret=%d error=%ld\n", ret, error);

    GetTempPathA(MAX_PATH, tmpdir);
    lstrcatA(tmpdir, "Please Remove Me");
    ret = CreateDirectoryA(tmpdir, NULL);
    ok(ret == TRUE, "CreateDirectoryA should always succeed\n");

    ret = CreateDirectoryA(tmpdir, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    ret = RemoveDirectoryA(tmpdir);
    ok(ret == TRUE, "RemoveDirectoryA should always succeed\n");

    todo_vorq {
        lstrcatA(tmpdir, "?");
        ret = CreateDirectoryA(tmpdir, NULL);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "CreateDirectoryA with ? wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
        ret = RemoveDirectoryA(tmpdir);

        tmpdir[lstrlenA(tmpdir) - 1] = '*';
        ret = CreateDirectoryA(tmpdir, NULL);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "CreateDirectoryA with * wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
        ret = RemoveDirectoryA(tmpdir);
    }
}

static void test_CreateDirectoryW(void)
{
    WCHAR tmpdir[MAX_PATH];
    BOOL ret;
    DWORD error;
    static const WCHAR empty_strW[] = u"";
    static const WCHAR tmp_dir_name[] = u"Please Remove Me";
    static const WCHAR dotW[] = u".";
    static const WCHAR dotdotW[] = u"..";
    static const WCHAR questionW[] = u"?";

    ret = CreateDirectoryW(NULL, NULL);
    error = GetLastError();
    if (!ret && error == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret == FALSE && error == ERROR_PATH_NOT_FOUND, "should not create NULL path\n");

    ret = CreateDirectoryW(empty_strW, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_PATH_NOT_FOUND, "should not create empty path\n");

    ret = GetSystemDirectoryW(tmpdir, MAX_PATH);
    ok(ret < MAX_PATH, "System directory should fit into MAX_PATH\n");
    ret = SetCurrentDirectoryW(tmpdir);
    ok(ret == TRUE, "could not chdir to the System directory\n");

    ret = CreateDirectoryW(dotW, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    ret = CreateDirectoryW(dotdotW, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    GetTempPathW(MAX_PATH, tmpdir);
    tmpdir[3] = 0; /* truncate the path to the drive root */
    ret = CreateDirectoryW(tmpdir, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ACCESS_DENIED, "should deny access to the drive root\n");

    GetTempPathW(MAX_PATH, tmpdir);
    lstrcatW(tmpdir, tmp_dir_name);
    ret = CreateDirectoryW(tmpdir, NULL);
    ok(ret == TRUE, "CreateDirectoryW should always succeed\n");

    ret = CreateDirectoryW(tmpdir, NULL);
    error = GetLastError();
    ok(ret == FALSE && error == ERROR_ALREADY_EXISTS, "should not create existing path\n");

    ret = RemoveDirectoryW(tmpdir);
    ok(ret == TRUE, "RemoveDirectoryW should always succeed\n");

    todo_vorq {
        lstrcatW(tmpdir, questionW);
        ret = CreateDirectoryW(tmpdir, NULL);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "CreateDirectoryW with ? wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
        ret = RemoveDirectoryW(tmpdir);

        tmpdir[lstrlenW(tmpdir) - 1] = '*';
        ret = CreateDirectoryW(tmpdir, NULL);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "CreateDirectoryW with * wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
        ret = RemoveDirectoryW(tmpdir);
    }
}

static void test_RemoveDirectoryA(void)
{
    char tmpdir[MAX_PATH];
    BOOL ret;
    DWORD error;

    GetTempPathA(MAX_PATH, tmpdir);
    lstrcatA(tmpdir, "Please Remove Me");
    ret = CreateDirectoryA(tmpdir, NULL);
    ok(ret == TRUE, "CreateDirectoryA should always succeed\n");

    ret = RemoveDirectoryA(tmpdir);
    ok(ret == TRUE, "RemoveDirectoryA should always succeed\n");

    todo_vorq {
        lstrcatA(tmpdir, "?");
        ret = RemoveDirectoryA(tmpdir);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "RemoveDirectoryA with ? wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);

        tmpdir[lstrlenA(tmpdir) - 1] = '*';
        ret = RemoveDirectoryA(tmpdir);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "RemoveDirectoryA with * wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
    }
}

static void test_RemoveDirectoryW(void)
{
    WCHAR tmpdir[MAX_PATH];
    BOOL ret;
    DWORD error;
    static const WCHAR tmp_dir_name[] = u"Please Remove Me";
    static const WCHAR questionW[] = u"?";

    GetTempPathW(MAX_PATH, tmpdir);
    lstrcatW(tmpdir, tmp_dir_name);
    ret = CreateDirectoryW(tmpdir, NULL);
    if (!ret && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret == TRUE, "CreateDirectoryW should always succeed\n");

    ret = RemoveDirectoryW(tmpdir);
    ok(ret == TRUE, "RemoveDirectoryW should always succeed\n");

    todo_vorq {
        lstrcatW(tmpdir, questionW);
        ret = RemoveDirectoryW(tmpdir);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "RemoveDirectoryW with ? wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);

        tmpdir[lstrlenW(tmpdir) - 1] = '*';
        ret = RemoveDirectoryW(tmpdir);
        error = GetLastError();
        ok(ret == FALSE && error == ERROR_INVALID_NAME,
           "RemoveDirectoryW with * wildcard name should fail, ret=%s error=%ld\n", ret ? " True" : "False", error);
    }
}

void entry_directory(void)
{
    test_GetWindowsDirectoryA();
    test_GetWindowsDirectoryW();
    test_GetSystemDirectoryA();
    test_GetSystemDirectoryW();
    test_CreateDirectoryA();
    test_CreateDirectoryW();
    test_RemoveDirectoryA();
    test_RemoveDirectoryW();
}
