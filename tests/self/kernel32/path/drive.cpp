/* The machine's one drive: its root names, type and free space. */
#include <windows.h>

#include "harness.h"

// Checks how spellings of a root are classified, then which drives exist, then the free-space
// query on the root and on a directory below it.
void entry_drive(void)
{
    // NULL and "\\" name no drive, so both rows count on the current directory being on C:. One
    // trailing separator of either kind is accepted; a second makes the name no root.
    static const struct {
        const char *root;
        UINT type;
    } types[] = {
        {NULL, DRIVE_FIXED},          {"C:", DRIVE_FIXED},          {"c:\\", DRIVE_FIXED},
        {"C:/", DRIVE_FIXED},         {"\\", DRIVE_FIXED},          {"C:\\windows", DRIVE_NO_ROOT_DIR},
        {"D:\\", DRIVE_NO_ROOT_DIR},  {"", DRIVE_NO_ROOT_DIR},      {"C:\\\\", DRIVE_NO_ROOT_DIR},
    };
    for (size_t i = 0; i < sizeof(types) / sizeof(types[0]); i++) {
        UINT t = GetDriveTypeA(types[i].root);
        ok(t == types[i].type, "GetDriveTypeA(%s) = %u\n", types[i].root ? types[i].root : "NULL", t);
    }
    // Bit 0 stands for A:, so C: alone is 1 << 2 = 4.
    ok(GetLogicalDrives() == 4, "drives %lx\n", GetLogicalDrives());

    DWORD spc = 0, bps = 0, free_clusters = 0, total = 0;
    ok(GetDiskFreeSpaceA("C:\\", &spc, &bps, &free_clusters, &total), "no free space\n");
    ok(spc >= 1 && bps == 512 && total > 0 && free_clusters <= total, "spc %lu bps %lu free %lu total %lu\n", spc, bps,
       free_clusters, total);
    ok(GetDiskFreeSpaceA("C:", NULL, NULL, NULL, NULL), "the out-values are optional\n");
    // Preset so that an error left by an earlier call cannot satisfy the check.
    SetLastError(0xdeadbeef);
    ok(!GetDiskFreeSpaceA("C:\\windows\\", &spc, &bps, &free_clusters, &total) &&
           GetLastError() == ERROR_INVALID_NAME,
       "a directory below the root: error %lu\n", GetLastError());
}
