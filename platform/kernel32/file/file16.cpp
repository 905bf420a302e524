/* The 16-bit style file functions, over CreateFile and its kin.  An HFILE
   is the value of the handle; HFILE_ERROR (-1) is every failure.  They
   leave the last error alone when they succeed. */
#include <windows.h>

namespace {

HANDLE handle_of(HFILE h) { return (HANDLE)(INT_PTR)h; }

HFILE open_file(LPCSTR name, DWORD access, DWORD share, DWORD creation, DWORD attributes)
{
    DWORD saved = GetLastError();
    HANDLE h = CreateFileA(name, access, share, nullptr, creation, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return HFILE_ERROR;
    SetLastError(saved);
    return (HFILE)(INT_PTR)h;
}

LONG read_file(HFILE h, LPVOID buf, LONG count)
{
    DWORD done;
    return ReadFile(handle_of(h), buf, (DWORD)count, &done, nullptr) ? (LONG)done : HFILE_ERROR;
}

/* A write of no bytes ends the file at its pointer. */
LONG write_file(HFILE h, LPCCH buf, LONG count)
{
    DWORD done;
    if (!count)
        return SetEndOfFile(handle_of(h)) ? 0 : HFILE_ERROR;
    return WriteFile(handle_of(h), buf, (DWORD)count, &done, nullptr) ? (LONG)done : HFILE_ERROR;
}

} // namespace

HFILE WINAPI _lcreat(LPCSTR name, int attributes)
{
    /* Read-only, hidden and system; a volume label makes an ordinary file. */
    DWORD kept = attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    return open_file(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS, kept);
}

HFILE WINAPI _lopen(LPCSTR name, int mode)
{
    static const DWORD access[3] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    DWORD share;
    switch (mode & 0x70) {
    case OF_SHARE_EXCLUSIVE: share = 0; break;
    case OF_SHARE_DENY_WRITE: share = FILE_SHARE_READ; break;
    case OF_SHARE_DENY_READ: share = FILE_SHARE_WRITE; break;
    case OF_SHARE_COMPAT: case OF_SHARE_DENY_NONE: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    if ((mode & 3) == 3) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return open_file(name, access[mode & 3], share, OPEN_EXISTING, 0);
}

UINT WINAPI _lread(HFILE h, LPVOID buf, UINT count) { return (UINT)read_file(h, buf, (LONG)count); }
long WINAPI _hread(HFILE h, LPVOID buf, long count) { return read_file(h, buf, count); }
UINT WINAPI _lwrite(HFILE h, LPCCH buf, UINT count) { return (UINT)write_file(h, buf, (LONG)count); }
long WINAPI _hwrite(HFILE h, LPCCH buf, long count) { return write_file(h, buf, count); }

LONG WINAPI _llseek(HFILE h, LONG offset, int origin)
{
    DWORD saved = GetLastError();
    DWORD pos = SetFilePointer(handle_of(h), offset, nullptr, (DWORD)origin);
    if (pos == INVALID_SET_FILE_POINTER)
        return HFILE_ERROR;
    SetLastError(saved);
    return (LONG)pos;
}

HFILE WINAPI _lclose(HFILE h) { return CloseHandle(handle_of(h)) ? 0 : HFILE_ERROR; }
