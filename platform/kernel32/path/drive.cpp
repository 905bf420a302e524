/* Drives of the machine: C: alone, a fixed disk whose space is that of
   the host directory behind it. */
#include "path/path.h"
#include "machine/machine.h"
#include "base/case.h"
#include "base/text.h"

#include <sys/statvfs.h>
#include <windows.h>

namespace {

const WCHAR machine_drive = 'C';

/* The drive a root name names: "X:", "X:\" and, for the current drive,
   NULL and a separator alone.  0 for every other name. */
WCHAR root_drive(LPCWSTR name)
{
    if (!name || (k32::is_path_sep(name[0]) && !name[1]))
        return base::upcase(k32::current_dir()[0]);
    WCHAR d = base::upcase(name[0]);
    if (d >= 'A' && d <= 'Z' && name[1] == ':' && (!name[2] || (k32::is_path_sep(name[2]) && !name[3])))
        return d;
    return 0;
}

DWORD clamp32(unsigned long long v) { return v > 0xffffffffULL ? 0xffffffff : (DWORD)v; }

void put(LPDWORD p, DWORD v)
{
    if (p)
        *p = v;
}

} // namespace

DWORD WINAPI GetLogicalDrives(void) { return 1u << (machine_drive - 'A'); }

UINT WINAPI GetDriveTypeW(LPCWSTR root)
{
    return root_drive(root) == machine_drive ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
}

UINT WINAPI GetDriveTypeA(LPCSTR root)
{
    base::AnsiArg w(root);
    return GetDriveTypeW(w.get());
}

BOOL WINAPI GetDiskFreeSpaceW(LPCWSTR root, LPDWORD sectors_per_cluster, LPDWORD bytes_per_sector,
                              LPDWORD free_clusters, LPDWORD total_clusters)
{
    WCHAR drive = root_drive(root);
    DWORD err = 0;
    struct statvfs fs;
    if (root && !*root)
        err = ERROR_PATH_NOT_FOUND;
    else if (!drive)
        err = ERROR_INVALID_NAME;
    else if (drive != machine_drive)
        err = ERROR_PATH_NOT_FOUND;
    else if (statvfs(k32::machine_root().c_str(), &fs) != 0)
        err = ERROR_NOT_READY;
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    /* Sectors of 512 bytes, clusters of the host's fragment size. */
    unsigned long long unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    DWORD spc = unit >= 512 ? (DWORD)(unit / 512) : 1;
    unsigned long long cluster = spc * 512ULL;
    put(sectors_per_cluster, spc);
    put(bytes_per_sector, 512);
    put(free_clusters, clamp32(fs.f_bavail * unit / cluster));
    put(total_clusters, clamp32(fs.f_blocks * unit / cluster));
    return TRUE;
}

BOOL WINAPI GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectors_per_cluster, LPDWORD bytes_per_sector,
                              LPDWORD free_clusters, LPDWORD total_clusters)
{
    base::AnsiArg w(root);
    return GetDiskFreeSpaceW(w.get(), sectors_per_cluster, bytes_per_sector, free_clusters, total_clusters);
}
