/* FindFirstFile and FindNextFile: the entries of one directory whose names
   match a pattern of '*' and '?' without regard to case.  The matches are
   taken when the search starts. */
#include "file/file.h"
#include "object/object.h"
#include "path/path.h"
#include "time/time.h"
#include "base/case.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A search is a snapshot. FindFirstFileW fills entries before any handle to it exists, so that
// part runs without the lock. Afterwards FindNextFileW only moves next forward, under lock, and
// files created or deleted in the meantime do not change the results.
struct Search : k32::Object {
    std::mutex lock;
    std::vector<WIN32_FIND_DATAW> entries;
    size_t next = 0;
};

// Greedy matching that backs up only to the latest '*'. With "a*bc" and "abbc", the star first
// takes nothing and 'b' matches, then 'c' fails against the second 'b'. The star then takes one
// character, and "bc" matches the rest.
bool match(base::wstring_view pattern, base::wstring_view name)
{
    size_t p = 0, n = 0, star = base::wstring_view::npos, resume = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, or a '*' in the name itself would use up the
        // wildcard as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || base::upcase(pattern[p]) == base::upcase(name[n]))) {
            p++;
            n++;
        } else if (star != base::wstring_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == '*')
        p++;
    return p == pattern.size();
}

/* "*.*" and the like also match names without an extension. */
bool matches(base::wstring_view pattern, base::wstring_view name)
{
    if (match(pattern, name))
        return true;
    size_t n = pattern.size();
    // For "README", "*.*" fails above for want of a dot, then its first part "*" matches. In the
    // same way "a.*" finds "a". A name that has a dot gets no second try.
    return n >= 2 && pattern.substr(n - 2) == u".*" && name.find('.') == base::wstring_view::npos &&
           match(pattern.substr(0, n - 2), name);
}

FILETIME filetime(int64_t sec, uint32_t nsec) { return k32::to_filetime(k32::filetime_from_unix(sec, nsec)); }

bool describe(int dir_fd, const std::string &dir, const char *name, WIN32_FIND_DATAW *out)
{
    struct statx st;
    if (statx(dir_fd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return false;
    /* Links could lead out of the machine; they are not its files. */
    if (S_ISLNK(st.stx_mode))
        return false;
    *out = {};
    out->dwFileAttributes = k32::path_attributes(dir + "/" + name);
    // Not every file system records a creation time. The returned mask tells whether it is there,
    // and the modification time stands in otherwise.
    const struct statx_timestamp &born = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
    out->ftCreationTime = filetime(born.tv_sec, born.tv_nsec);
    out->ftLastAccessTime = filetime(st.stx_atime.tv_sec, st.stx_atime.tv_nsec);
    out->ftLastWriteTime = filetime(st.stx_mtime.tv_sec, st.stx_mtime.tv_nsec);
    uint64_t size = S_ISDIR(st.stx_mode) ? 0 : st.stx_size;
    // The size is split into 32-bit halves: 5 GiB (0x140000000) gives high 1 and low 0x40000000.
    out->nFileSizeHigh = (DWORD)(size >> 32);
    out->nFileSizeLow = (DWORD)size;
    base::wstring w = base::host_name_to_wide(name);
    // cFileName holds MAX_PATH units including the terminator, so a longer name is left out of the
    // results rather than cut.
    if (w.size() >= MAX_PATH)
        return false;
    memcpy(out->cFileName, w.c_str(), (w.size() + 1) * sizeof(WCHAR));
    return true;
}

/* Collects the matches; an error code, or 0. */
DWORD collect(const std::string &dir, base::wstring_view pattern, bool root, std::vector<WIN32_FIND_DATAW> &out)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : base::error_from_errno(errno);
    while (struct dirent *e = readdir(d)) {
        /* The root of a drive has no "." and ".." entries. */
        bool dots = !strcmp(e->d_name, ".") || !strcmp(e->d_name, "..");
        if (dots && root)
            continue;
        if (!matches(pattern, base::host_name_to_wide(e->d_name)))
            continue;
        WIN32_FIND_DATAW data;
        // An entry that cannot be described, for instance because it was deleted since readdir
        // returned it, is skipped without failing the search.
        if (describe(dirfd(d), dir, e->d_name, &data))
            out.push_back(data);
    }
    closedir(d);
    // Success therefore means at least one entry, which FindFirstFileW relies on when it takes the
    // first without a check.
    return out.empty() ? ERROR_FILE_NOT_FOUND : 0;
}

void to_ansi(const WIN32_FIND_DATAW &w, WIN32_FIND_DATAA *a)
{
    // Both structures have the same layout up to cFileName, so only the names need converting.
    memcpy(a, &w, offsetof(WIN32_FIND_DATAA, cFileName));
    std::string name = base::wide_to_ansi(w.cFileName);
    std::string alt = base::wide_to_ansi(w.cAlternateFileName);
    memset(a->cFileName, 0, sizeof a->cFileName);
    memset(a->cAlternateFileName, 0, sizeof a->cAlternateFileName);
    // A name may need more bytes in ANSI than it had wide units. It is cut to leave the last zero
    // byte as terminator.
    memcpy(a->cFileName, name.data(), std::min(name.size(), sizeof a->cFileName - 1));
    memcpy(a->cAlternateFileName, alt.data(), std::min(alt.size(), sizeof a->cAlternateFileName - 1));
}

} // namespace

HANDLE WINAPI FindFirstFileW(LPCWSTR name, LPWIN32_FIND_DATAW data)
{
    if (!data) {
        SetLastError(ERROR_NOACCESS);
        return INVALID_HANDLE_VALUE;
    }
    base::wstring full;
    DWORD err = name && *name ? 0 : ERROR_PATH_NOT_FOUND;
    if (!err && !k32::full_path(name, full, &err))
        err = err ? err : ERROR_PATH_NOT_FOUND;
    if (err) {
        SetLastError(err);
        return INVALID_HANDLE_VALUE;
    }
    /* The pattern is the last component; a name ending in a separator
       has none and matches nothing. */
    size_t slash = full.rfind('\\');
    // "C:\dir\*.txt" splits into "C:\dir\" and "*.txt". The directory keeps its backslash, so a
    // drive root is the three characters "C:\", which the size test below recognises.
    base::wstring dir = full.substr(0, slash + 1), pattern = full.substr(slash + 1);
    std::string host;
    err = k32::host_path(dir, k32::Lookup::existing, host);
    // A missing directory is a path error; ERROR_FILE_NOT_FOUND is left to mean that nothing in it
    // matched.
    if (err == ERROR_FILE_NOT_FOUND)
        err = ERROR_PATH_NOT_FOUND;
    auto *search = new Search;
    k32::Ref<Search> keep(search);
    if (!err)
        err = pattern.empty() ? ERROR_FILE_NOT_FOUND : collect(host, pattern, dir.size() == 3, search->entries);
    if (err) {
        SetLastError(err);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = k32::handle_create(search, 0, false);
    if (!h)
        return INVALID_HANDLE_VALUE;
    *data = search->entries[search->next++];
    return h;
}

HANDLE WINAPI FindFirstFileA(LPCSTR name, LPWIN32_FIND_DATAA data)
{
    base::AnsiArg w(name);
    WIN32_FIND_DATAW wide;
    // A null data is passed on as null so that the wide function reports it. Conversion follows
    // only on success, when data is not null.
    HANDLE h = FindFirstFileW(w.get(), data ? &wide : nullptr);
    if (h != INVALID_HANDLE_VALUE)
        to_ansi(wide, data);
    return h;
}

BOOL WINAPI FindNextFileW(HANDLE h, LPWIN32_FIND_DATAW data)
{
    k32::Ref<Search> search = k32::handle_get<Search>(h);
    if (!search)
        return FALSE;
    // Held across the bounds check and the step, so threads sharing a handle each get a different
    // entry.
    std::lock_guard g(search->lock);
    if (!data) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    // next stays put here, so further calls fail the same way.
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->entries[search->next++];
    return TRUE;
}

BOOL WINAPI FindNextFileA(HANDLE h, LPWIN32_FIND_DATAA data)
{
    WIN32_FIND_DATAW wide;
    if (!FindNextFileW(h, data ? &wide : nullptr))
        return FALSE;
    to_ansi(wide, data);
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE h)
{
    // Looking the handle up as a Search first keeps this from closing a handle of another kind.
    if (!k32::handle_get<Search>(h))
        return FALSE;
    return k32::handle_close(h) ? TRUE : FALSE;
}
