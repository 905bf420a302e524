/* The temporary path and temporary file names. */
#include "path/path.h"
#include "machine/machine.h"
#include "base/copy_out.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <windows.h>

#include <string>

/* The first of TMP, TEMP and USERPROFILE that is set and not empty, else
   the Windows directory; made full ("C:" is the current directory of C:),
   with a trailing backslash. */
static base::wstring temp_path()
{
    base::wstring value;
    // A variable that is set but empty does not end the search: with TMP empty and TEMP set to
    // C:\T, the result is built from C:\T.
    for (const char16_t *var : {u"TMP", u"TEMP", u"USERPROFILE"})
        if (k32::env_get(var, value) && !value.empty())
            break;
    if (value.empty())
        value = k32::windows_dir();
    base::wstring full;
    DWORD err;
    if (!k32::full_path(value, full, &err))
        full = k32::windows_dir();
    if (full.back() != '\\')
        full.push_back('\\');
    return full;
}

DWORD WINAPI GetTempPathW(DWORD size, LPWSTR buf)
{
    base::wstring path = temp_path();
    // The test below tells the outcome from this count: up to the path's length means it was
    // copied, more means the buffer was too small.
    DWORD n = base::copy_path_result(path, buf, size);
    /* A buffer too small for the path is left holding an empty string. */
    if (buf && size && n > path.size())
        buf[0] = 0;
    return n;
}

DWORD WINAPI GetTempPathA(DWORD size, LPSTR buf) { return base::copy_path_result(base::wide_to_ansi(temp_path()), buf, size); }

UINT WINAPI GetTempFileNameW(LPCWSTR dir, LPCWSTR prefix, UINT unique, LPWSTR buf)
{
    if (!dir || !buf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    base::wstring base(dir);
    if (base.empty() || !k32::is_path_sep(base.back()))
        base.push_back('\\');
    if (prefix)
        base += base::wstring(prefix).substr(0, 3);
    std::string host_dir;
    // The directory must exist even when the caller supplies the number and no file is made. The
    // lookup takes dir, since base may already end in the prefix.
    DWORD err = k32::resolve(dir, k32::Lookup::existing, host_dir);
    struct stat st;
    if (err || stat(host_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    // Only the low 16 bits go into the name, at most four hex digits: 0x1234A gives 234A.tmp.
    auto name_for = [&](UINT n) {
        char hex[8];
        snprintf(hex, sizeof hex, "%X", n & 0xffff);
        return base + base::ansi_to_wide(hex) + u".tmp";
    };
    // With a number from the caller the name is only composed; no file is created, and an existing
    // one is not noticed.
    if (unique) {
        base::wstring name = name_for(unique);
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        memcpy(buf, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
        return unique & 0xffff;
    }
    /* Unique number 0: try numbers from a varying start until a new file
       can be made. */
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    UINT start = (UINT)((ts.tv_nsec / 1000 + getpid()) & 0xffff);
    // The mask wraps the count, so FFFF is followed by 0, which is skipped because a return of 0
    // means failure.
    for (UINT i = 0; i < 0x10000; i++) {
        UINT n = (start + i) & 0xffff;
        if (n == 0)
            continue;
        base::wstring name = name_for(n);
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        std::string host;
        if (k32::resolve(name.c_str(), k32::Lookup::parent, host))
            continue;
        // O_EXCL makes the test and the creation one step, so two processes cannot both get the
        // same name. The empty file stays behind to hold it.
        int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            SetLastError(base::error_from_errno(errno));
            return 0;
        }
        close(fd);
        memcpy(buf, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
        return n;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

UINT WINAPI GetTempFileNameA(LPCSTR dir, LPCSTR prefix, UINT unique, LPSTR buf)
{
    if (!dir || !buf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    base::AnsiArg wdir(dir), wprefix(prefix);
    // MAX_PATH characters are enough, as the wide call refuses names that leave no room for the
    // terminator.
    WCHAR wbuf[MAX_PATH];
    UINT n = GetTempFileNameW(wdir.get(), wprefix.get(), unique, wbuf);
    if (n)
        strcpy(buf, base::wide_to_ansi(wbuf).c_str());
    return n;
}
