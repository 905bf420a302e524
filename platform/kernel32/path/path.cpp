/* Windows path names of the machine and the directories behind them. */
#include "path/path.h"
#include "machine/machine.h"
#include "layer.h"
#include "base/case.h"
#include "base/copy_out.h"
#include "base/text.h"

#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

std::mutex cwd_lock;
base::wstring cwd_value;

/* A segment made of three or more periods is a name, not a step. */
bool all_periods(base::wstring_view s)
{
    return s.find_first_not_of(u'.') == base::wstring_view::npos;
}

/* Splits text into segments without changing them; runs of separators
   count as one. */
template <class Each>
void each_segment(base::wstring_view text, Each each)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && k32::is_path_sep(text[i]))
            i++;
        size_t start = i;
        while (i < text.size() && !k32::is_path_sep(text[i]))
            i++;
        if (i > start)
            each(text.substr(start, i - start), i == text.size());
    }
}

/* Applies a segment: "." stays, ".." goes up (never above the root), any
   other name is added. */
void step(std::vector<base::wstring> &parts, base::wstring_view seg)
{
    if (seg == u".")
        return;
    if (seg == u"..") {
        if (!parts.empty())
            parts.pop_back();
        return;
    }
    parts.emplace_back(seg);
}

/* Adds the segments of a name as the caller wrote it.  Returns true when
   the name's last segment vanished (it was only periods and blanks), so
   that the path ends in a separator. */
bool push_name(std::vector<base::wstring> &parts, base::wstring_view rest)
{
    bool vanished = false;
    each_segment(rest, [&](base::wstring_view seg, bool at_end) {
        base::wstring name = k32::normal_segment(seg, at_end);
        vanished = at_end && name.empty();
        if (!name.empty())
            step(parts, name);
    });
    return vanished;
}

/* Adds the segments of a path that is already full, such as the current
   directory: names are taken as they stand. */
void push_full(std::vector<base::wstring> &parts, base::wstring_view rest)
{
    each_segment(rest, [&](base::wstring_view seg, bool) { step(parts, seg); });
}

/* The root and the names, with a trailing separator only when asked for:
   a share root keeps the one the caller wrote ("\\\\server\\share\\") and
   gets none otherwise ("\\\\server\\share"). */
base::wstring join(base::wstring root, const std::vector<base::wstring> &parts, bool trailing)
{
    for (size_t i = 0; i < parts.size(); i++) {
        if (root.empty() || root.back() != '\\')
            root.push_back('\\');
        root += parts[i];
    }
    if (trailing && root.back() != '\\')
        root.push_back('\\');
    return root;
}

/* Finds a name in a host directory without case; empty when absent. */
std::string find_nocase(const std::string &dir, const std::string &name)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return {};
    base::wstring want = base::host_name_to_wide(name);
    std::string found;
    while (struct dirent *e = readdir(d)) {
        if (base::equal_nocase(base::host_name_to_wide(e->d_name), want)) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

} // namespace

base::wstring k32::normal_segment(base::wstring_view seg, bool last)
{
    if (seg == u"." || seg == u"..")
        return base::wstring(seg);
    if (last) {
        size_t keep = seg.find_last_not_of(u". ");
        return base::wstring(seg.substr(0, keep == seg.npos ? 0 : keep + 1));
    }
    if (seg.back() == '.' && !all_periods(seg))
        seg.remove_suffix(1);
    return base::wstring(seg);
}

bool k32::full_path(base::wstring_view name, base::wstring &out, DWORD *error)
{
    if (name.empty()) {
        *error = ERROR_INVALID_NAME;
        return false;
    }
    bool trailing = k32::is_path_sep(name.back());
    base::wstring cwd = current_dir();
    std::vector<base::wstring> parts;
    base::wstring root;
    base::wstring_view rest;
    if (name.size() >= 2 && k32::is_path_sep(name[0]) && k32::is_path_sep(name[1])) {
        /* Device (\\.\x, \\?\x) and UNC (\\server\share) names. */
        if (name.size() >= 4 && (name[2] == '.' || name[2] == '?') && k32::is_path_sep(name[3])) {
            out = base::wstring(name);
            for (auto &c : out)
                if (c == '/')
                    c = '\\';
            return true;
        }
        size_t i = 2;
        while (i < name.size() && !k32::is_path_sep(name[i]))
            i++;
        size_t j = i + 1;
        while (j < name.size() && !k32::is_path_sep(name[j]))
            j++;
        root = u"\\\\" + base::wstring(name.substr(2, i - 2));
        if (i < name.size())
            root += u"\\" + base::wstring(name.substr(i + 1, j - i - 1));
        if (j < name.size())
            rest = name.substr(j);
    } else if (name.size() >= 2 && k32::is_drive_letter(name[0]) && name[1] == ':') {
        WCHAR drive = base::upcase(name[0]);
        root = base::wstring(1, drive) + u":\\";
        rest = name.substr(2);
        /* Drive-relative: the current directory when it is on that drive,
           else the drive's root. */
        if (rest.empty() || !k32::is_path_sep(rest[0]))
            if (base::upcase(cwd[0]) == drive)
                push_full(parts, base::wstring_view(cwd).substr(3));
    } else if (k32::is_path_sep(name[0])) {
        root = cwd.substr(0, 3);
        rest = name;
    } else {
        root = cwd.substr(0, 3);
        push_full(parts, base::wstring_view(cwd).substr(3));
        rest = name;
    }
    if (push_name(parts, rest))
        trailing = true;
    out = join(root, parts, trailing);
    return true;
}

DWORD k32::host_path(base::wstring_view full, Lookup mode, std::string &out)
{
    if (full.size() < 3 || base::upcase(full[0]) != 'C' || full[1] != ':' || full[2] != '\\')
        return ERROR_PATH_NOT_FOUND;
    std::string host = machine_root();
    std::vector<base::wstring> parts;
    push_full(parts, full.substr(3));
    for (size_t i = 0; i < parts.size(); i++) {
        bool last = i + 1 == parts.size();
        std::string name = base::wide_to_host_name(parts[i]);
        std::string next = host + "/" + name;
        struct stat st;
        if (lstat(next.c_str(), &st) != 0) {
            std::string other = find_nocase(host, name);
            if (other.empty())
                other = find_short_name(host, parts[i]);
            if (!other.empty()) {
                next = host + "/" + other;
                if (lstat(next.c_str(), &st) != 0)
                    return ERROR_PATH_NOT_FOUND;
            } else {
                if (!last)
                    return ERROR_PATH_NOT_FOUND;
                if (mode == Lookup::existing)
                    return ERROR_FILE_NOT_FOUND;
                host = next;
                break;
            }
        }
        /* The machine ends at its root: links could lead out of it. */
        if (S_ISLNK(st.st_mode))
            return ERROR_ACCESS_DENIED;
        if (!last && !S_ISDIR(st.st_mode))
            return ERROR_PATH_NOT_FOUND;
        host = next;
    }
    out = host;
    return 0;
}

DWORD k32::resolve(LPCWSTR name, Lookup mode, std::string &host, base::wstring *full)
{
    if (!name || !*name)
        return ERROR_PATH_NOT_FOUND;
    base::wstring f;
    DWORD err;
    if (!full_path(name, f, &err))
        return err;
    if (full)
        *full = f;
    return host_path(f, mode, host);
}

DWORD kernel32::host_path(std::u16string_view windows_path, bool must_exist, std::string &host)
{
    base::wstring name(windows_path);
    return k32::resolve(name.c_str(), must_exist ? k32::Lookup::existing : k32::Lookup::parent, host);
}

base::wstring k32::windows_path_of(const std::string &host)
{
    char real[PATH_MAX];
    std::string path = realpath(host.c_str(), real) ? std::string(real) : host;
    const std::string &root = machine_root();
    if (path == root)
        return u"C:\\";
    if (path.compare(0, root.size(), root) != 0 || path[root.size()] != '/')
        return {};
    base::wstring w = u"C:" + base::host_name_to_wide(path.substr(root.size()));
    for (auto &c : w)
        if (c == '/')
            c = '\\';
    return w;
}

base::wstring k32::current_dir()
{
    std::lock_guard g(cwd_lock);
    if (cwd_value.empty()) {
        /* A program started inside the machine starts where it was started;
           one started elsewhere starts in C:\work. */
        char buf[PATH_MAX];
        if (getcwd(buf, sizeof buf))
            cwd_value = windows_path_of(buf);
        if (cwd_value.empty())
            cwd_value = u"C:\\work";
    }
    return cwd_value;
}

void k32::set_current_dir(const base::wstring &dir)
{
    std::lock_guard g(cwd_lock);
    cwd_value = dir;
}

/* ---- API ---- */

DWORD WINAPI GetCurrentDirectoryW(DWORD size, LPWSTR buf)
{
    return base::copy_path_result(k32::current_dir(), buf, size);
}

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buf)
{
    return base::copy_path_result(base::wide_to_ansi(k32::current_dir()), buf, size);
}

BOOL WINAPI SetCurrentDirectoryW(LPCWSTR name)
{
    std::string host;
    base::wstring full;
    DWORD err = k32::resolve(name, k32::Lookup::existing, host, &full);
    if (err == ERROR_FILE_NOT_FOUND)
        err = name && *name ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_NAME;
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    struct stat st;
    if (stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }
    if (full.size() > 3 && full.back() == '\\')
        full.pop_back();
    k32::set_current_dir(full);
    return TRUE;
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR name)
{
    base::AnsiArg w(name);
    return SetCurrentDirectoryW(w.get());
}

UINT WINAPI GetWindowsDirectoryW(LPWSTR buf, UINT size) { return base::copy_path_result(k32::windows_dir(), buf, size); }
UINT WINAPI GetWindowsDirectoryA(LPSTR buf, UINT size)
{
    return base::copy_path_result(base::wide_to_ansi(k32::windows_dir()), buf, size);
}
UINT WINAPI GetSystemDirectoryW(LPWSTR buf, UINT size) { return base::copy_path_result(k32::system_dir(), buf, size); }
UINT WINAPI GetSystemDirectoryA(LPSTR buf, UINT size)
{
    return base::copy_path_result(base::wide_to_ansi(k32::system_dir()), buf, size);
}

template <class C>
static DWORD full_path_name(const C *name, DWORD size, C *buf, C **file_part)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    base::wstring full;
    DWORD err;
    if (!k32::full_path(base::to_wide(name), full, &err)) {
        SetLastError(err);
        return 0;
    }
    /* The input may be the output buffer: the result is a copy. */
    std::basic_string<C> out = base::from_wide<C>(full);
    DWORD n = base::copy_path_result(out, buf, size);
    if (file_part && n < size) {
        size_t slash = out.rfind('\\');
        *file_part = (slash == out.npos || slash + 1 == out.size()) ? nullptr : buf + slash + 1;
    }
    return n;
}

DWORD WINAPI GetFullPathNameW(LPCWSTR name, DWORD size, LPWSTR buf, LPWSTR *file_part)
{
    return full_path_name(name, size, buf, file_part);
}

DWORD WINAPI GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buf, LPSTR *file_part)
{
    return full_path_name(name, size, buf, file_part);
}
