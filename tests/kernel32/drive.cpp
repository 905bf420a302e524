/* Drive types and free space over every drive letter. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

static void test_GetDriveTypeA(void)
{
    char drive[] = "?:\\";
    DWORD logical_drives;
    UINT type;

    logical_drives = GetLogicalDrives();
    ok(logical_drives != 0, "GetLogicalDrives error %ld\n", GetLastError());

    for (drive[0] = 'A'; drive[0] <= 'Z'; drive[0]++) {
        type = GetDriveTypeA(drive);
        ok(type > 0 && type <= 6, "not a valid drive %c: type %u\n", drive[0], type);

        if (!(logical_drives & 1))
            ok(type == DRIVE_NO_ROOT_DIR,
               "GetDriveTypeA should return DRIVE_NO_ROOT_DIR for inexistant drive %c: but not %u\n", drive[0],
               type);

        logical_drives >>= 1;
    }
}

static void test_GetDriveTypeW(void)
{
    WCHAR drive[] = u"?:\\";
    DWORD logical_drives;
    UINT type;

    logical_drives = GetLogicalDrives();
    ok(logical_drives != 0, "GetLogicalDrives error %ld\n", GetLastError());

    for (drive[0] = 'A'; drive[0] <= 'Z'; drive[0]++) {
        type = GetDriveTypeW(drive);
        if (type == DRIVE_UNKNOWN && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            return;
        ok(type > 0 && type <= 6, "not a valid drive %c: type %u\n", (char)drive[0], type);

        if (!(logical_drives & 1))
            ok(type == DRIVE_NO_ROOT_DIR,
               "GetDriveTypeW should return DRIVE_NO_ROOT_DIR for inexistant drive %c: but not %u\n",
               (char)drive[0], type);

        logical_drives >>= 1;
    }
}

static void test_GetDiskFreeSpaceA(void)
{
    BOOL ret;
    DWORD sectors_per_cluster, bytes_per_sector, free_clusters, total_clusters;
    char drive[] = "?:\\";
    DWORD logical_drives;
    DWORD error;

    ret = GetDiskFreeSpaceA(NULL, &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    ok(ret, "GetDiskFreeSpaceA error %ld\n", GetLastError());

    ret = GetDiskFreeSpaceA("", &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    error = GetLastError();
    ok(!ret && (error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME),
       "GetDiskFreeSpaceA(\"\"): ret=%d GetLastError=%ld\n", ret, error);

    ret = GetDiskFreeSpaceA("\\", &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    ok(ret, "GetDiskFreeSpaceA error %ld\n", GetLastError());

    ret = GetDiskFreeSpaceA("/", &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    ok(ret, "GetDiskFreeSpaceA error %ld\n", GetLastError());

    logical_drives = GetLogicalDrives();
    ok(logical_drives != 0, "GetLogicalDrives error %ld\n", GetLastError());

    for (drive[0] = 'A'; drive[0] <= 'Z'; drive[0]++) {
        /* Removable drives are never asked: an empty one would fail. */
        if (GetDriveTypeA(drive) != DRIVE_REMOVABLE) {
            ret = GetDiskFreeSpaceA(drive, &sectors_per_cluster, &bytes_per_sector, &free_clusters,
                                    &total_clusters);
            error = GetLastError();
            if (!(logical_drives & 1))
                ok(!ret && (error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_DRIVE),
                   "GetDiskFreeSpaceA(%s): ret=%d GetLastError=%ld\n", drive, ret, error);
            else
                ok(ret || error == ERROR_NOT_READY || error == ERROR_INVALID_DRIVE,
                   "GetDiskFreeSpaceA(%s): ret=%d GetLastError=%ld\n", drive, ret, error);
        }
        logical_drives >>= 1;
    }
}

static void test_GetDiskFreeSpaceW(void)
{
    BOOL ret;
    DWORD sectors_per_cluster, bytes_per_sector, free_clusters, total_clusters;
    WCHAR drive[] = u"?:\\";
    DWORD logical_drives;
    DWORD error;
    static const WCHAR empty_pathW[] = u"";
    static const WCHAR root_pathW[] = u"\\";
    static const WCHAR unix_style_root_pathW[] = u"/";

    ret = GetDiskFreeSpaceW(NULL, &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    if (ret == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(ret, "GetDiskFreeSpaceW error %ld\n", GetLastError());

    ret = GetDiskFreeSpaceW(empty_pathW, &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    error = GetLastError();
    ok(!ret && error == ERROR_PATH_NOT_FOUND, "GetDiskFreeSpaceW(\"\"): ret=%d GetLastError=%ld\n", ret, error);

    ret = GetDiskFreeSpaceW(root_pathW, &sectors_per_cluster, &bytes_per_sector, &free_clusters, &total_clusters);
    ok(ret, "GetDiskFreeSpaceW error %ld\n", GetLastError());

    ret = GetDiskFreeSpaceW(unix_style_root_pathW, &sectors_per_cluster, &bytes_per_sector, &free_clusters,
                            &total_clusters);
    ok(ret, "GetDiskFreeSpaceW error %ld\n", GetLastError());

    logical_drives = GetLogicalDrives();
    ok(logical_drives != 0, "GetLogicalDrives error %ld\n", GetLastError());

    for (drive[0] = 'A'; drive[0] <= 'Z'; drive[0]++) {
        /* Removable drives are never asked: an empty one would fail. */
        if (GetDriveTypeW(drive) != DRIVE_REMOVABLE) {
            ret = GetDiskFreeSpaceW(drive, &sectors_per_cluster, &bytes_per_sector, &free_clusters,
                                    &total_clusters);
            error = GetLastError();
            if (!(logical_drives & 1))
                ok(!ret && error == ERROR_PATH_NOT_FOUND, "GetDiskFreeSpaceW(%c): ret=%d GetLastError=%ld\n",
                   (char)drive[0], ret, error);
            else
                ok(ret || error == ERROR_NOT_READY, "GetDiskFreeSpaceW(%c): ret=%d GetLastError=%ld\n",
                   (char)drive[0], ret, error);
        }
        logical_drives >>= 1;
    }
}

void entry_drive(void)
{
    test_GetDriveTypeA();
    test_GetDriveTypeW();
    test_GetDiskFreeSpaceA();
    test_GetDiskFreeSpaceW();
}
