/* Process environment variables: setting, reading into short and exact
   buffers, names without case, erasing and empty values. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_GetSetEnvironmentVariableA(void)
{
    char buf[MAX_PATH];
    BOOL ret;
    DWORD ret_size, error;
    static const char name[] = "SomeWildName";
    static const char name_cased[] = "sOMEwILDnAME";
    static const char value[] = "SomeWildValue";

    ret = SetEnvironmentVariableA(name, value);
    ok(ret == TRUE, "unexpected error in SetEnvironmentVariableA, GetLastError=%ld\n", GetLastError());

    /* The size needed, then a buffer one character short, then one that fits. */
    ret_size = GetEnvironmentVariableA(name, NULL, 0);
    ok(ret_size == strlen(value) + 1, "should return length with terminating 0 ret_size=%ld\n", ret_size);

    lstrcpyA(buf, "foo");
    ret_size = GetEnvironmentVariableA(name, buf, lstrlenA(value));
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");
    ok(ret_size == strlen(value) + 1, "should return length with terminating 0 ret_size=%ld\n", ret_size);

    lstrcpyA(buf, "foo");
    ret_size = GetEnvironmentVariableA(name, buf, lstrlenA(value) + 1);
    ok(lstrcmpA(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == strlen(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    /* Names compare without case. */
    lstrcpyA(buf, "foo");
    ret_size = GetEnvironmentVariableA(name_cased, buf, lstrlenA(value) + 1);
    ok(lstrcmpA(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == strlen(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    ret = SetEnvironmentVariableA(name_cased, NULL);
    ok(ret == TRUE, "should erase existing variable\n");

    lstrcpyA(buf, "foo");
    ret_size = GetEnvironmentVariableA(name, buf, lstrlenA(value) + 1);
    error = GetLastError();
    ok(lstrcmpA(buf, "foo") == 0, "should not touch the buffer\n");
    ok(ret_size == 0 && error == ERROR_ENVVAR_NOT_FOUND, "should not find variable but ret_size=%ld GetLastError=%ld\n",
       ret_size, error);

    ret = SetEnvironmentVariableA(name, value);
    ok(ret == TRUE, "unexpected error in SetEnvironmentVariableA, GetLastError=%ld\n", GetLastError());
    lstrcpyA(buf, "foo");
    ret_size = GetEnvironmentVariableA(name_cased, buf, lstrlenA(value) + 1);
    ok(lstrcmpA(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == strlen(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    /* An empty value is kept (or, on some systems, removes the variable). */
    ret = SetEnvironmentVariableA(name_cased, "");
    ok(ret == TRUE, "should not fail with empty value but GetLastError=%ld\n", GetLastError());

    lstrcpyA(buf, "foo");
    SetLastError(0);
    ret_size = GetEnvironmentVariableA(name, buf, lstrlenA(value) + 1);
    error = GetLastError();
    ok(ret_size == 0 && ((error == 0 && lstrcmpA(buf, "") == 0) || error == ERROR_ENVVAR_NOT_FOUND),
       "%s should be set to \"\" (NT) or removed (Win9x) but ret_size=%ld GetLastError=%ld and buf=%s\n", name,
       ret_size, error, buf);

    /* A NULL or empty name is never found. */
    ret_size = GetEnvironmentVariableA(NULL, NULL, 0);
    error = GetLastError();
    ok(ret_size == 0 && (error == ERROR_INVALID_PARAMETER || error == ERROR_ENVVAR_NOT_FOUND),
       "should not find variable but ret_size=%ld GetLastError=%ld\n", ret_size, error);

    ret_size = GetEnvironmentVariableA(NULL, buf, lstrlenA(value) + 1);
    error = GetLastError();
    ok(ret_size == 0 && (error == ERROR_INVALID_PARAMETER || error == ERROR_ENVVAR_NOT_FOUND),
       "should not find variable but ret_size=%ld GetLastError=%ld\n", ret_size, error);

    ret_size = GetEnvironmentVariableA("", buf, lstrlenA(value) + 1);
    error = GetLastError();
    ok(ret_size == 0 && error == ERROR_ENVVAR_NOT_FOUND, "should not find variable but ret_size=%ld GetLastError=%ld\n",
       ret_size, error);
}

static void test_GetSetEnvironmentVariableW(void)
{
    WCHAR buf[MAX_PATH];
    BOOL ret;
    DWORD ret_size, error;
    static const WCHAR name[] = u"SomeWildName";
    static const WCHAR name_cased[] = u"sOMEwILDnAME";
    static const WCHAR value[] = u"SomeWildValue";
    static const WCHAR empty_strW[] = u"";
    static const WCHAR fooW[] = u"foo";

    ret = SetEnvironmentVariableW(name, value);
    if (ret == FALSE && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret == TRUE, "unexpected error in SetEnvironmentVariableW, GetLastError=%ld\n", GetLastError());

    ret_size = GetEnvironmentVariableW(name, NULL, 0);
    ok(ret_size == (DWORD)lstrlenW(value) + 1, "should return length with terminating 0 ret_size=%ld\n", ret_size);

    lstrcpyW(buf, fooW);
    ret_size = GetEnvironmentVariableW(name, buf, lstrlenW(value));
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(ret_size == (DWORD)lstrlenW(value) + 1, "should return length with terminating 0 ret_size=%ld\n", ret_size);

    lstrcpyW(buf, fooW);
    ret_size = GetEnvironmentVariableW(name, buf, lstrlenW(value) + 1);
    ok(lstrcmpW(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == (DWORD)lstrlenW(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    lstrcpyW(buf, fooW);
    ret_size = GetEnvironmentVariableW(name_cased, buf, lstrlenW(value) + 1);
    ok(lstrcmpW(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == (DWORD)lstrlenW(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    ret = SetEnvironmentVariableW(name_cased, NULL);
    ok(ret == TRUE, "should erase existing variable\n");

    lstrcpyW(buf, fooW);
    ret_size = GetEnvironmentVariableW(name, buf, lstrlenW(value) + 1);
    error = GetLastError();
    ok(lstrcmpW(buf, fooW) == 0, "should not touch the buffer\n");
    ok(ret_size == 0 && error == ERROR_ENVVAR_NOT_FOUND, "should not find variable but ret_size=%ld GetLastError=%ld\n",
       ret_size, error);

    ret = SetEnvironmentVariableW(name, value);
    ok(ret == TRUE, "unexpected error in SetEnvironmentVariableW, GetLastError=%ld\n", GetLastError());
    lstrcpyW(buf, fooW);
    ret_size = GetEnvironmentVariableW(name_cased, buf, lstrlenW(value) + 1);
    ok(lstrcmpW(buf, value) == 0, "should touch the buffer\n");
    ok(ret_size == (DWORD)lstrlenW(value), "should return length without terminating 0 ret_size=%ld\n", ret_size);

    ret = SetEnvironmentVariableW(name_cased, empty_strW);
    ok(ret == TRUE, "should not fail with empty value but GetLastError=%ld\n", GetLastError());

    /* The last error is cleared first, so that a value left by an earlier
       call cannot pass the check. */
    lstrcpyW(buf, fooW);
    SetLastError(0);
    ret_size = GetEnvironmentVariableW(name, buf, lstrlenW(value) + 1);
    error = GetLastError();
    ok(ret_size == 0 && (error == 0 || error == ERROR_ENVVAR_NOT_FOUND),
       "should not find variable but ret_size=%ld GetLastError=%ld\n", ret_size, error);
    ok(lstrcmpW(buf, empty_strW) == 0, "should copy an empty string\n");

    ret_size = GetEnvironmentVariableW(NULL, NULL, 0);
    error = GetLastError();
    ok(ret_size == 0 && error == ERROR_ENVVAR_NOT_FOUND, "should not find variable but ret_size=%ld GetLastError=%ld\n",
       ret_size, error);

    ret_size = GetEnvironmentVariableW(NULL, buf, lstrlenW(value) + 1);
    error = GetLastError();
    ok(ret_size == 0 && error == ERROR_ENVVAR_NOT_FOUND, "should not find variable but ret_size=%ld GetLastError=%ld\n",
       ret_size, error);

    ret = SetEnvironmentVariableW(NULL, NULL);
    error = GetLastError();
    ok(ret == FALSE && (error == ERROR_INVALID_PARAMETER || error == ERROR_ENVVAR_NOT_FOUND),
       "should fail with NULL, NULL but ret=%d and GetLastError=%ld\n", ret, error);
}

void entry_environ(void)
{
    test_GetSetEnvironmentVariableA();
    test_GetSetEnvironmentVariableW();
}
