/* Profile (INI) files: "[section]" lines and "key=value" lines below them.
   The text is in the ANSI code page; lines may end in CR LF or LF alone.
   Names compare without case.  The last file read is kept parsed while its
   size and time stay the same; writing it, or the flush call, drops it. */
#include "file/file.h"
#include "machine/machine.h"
#include "path/path.h"
#include "base/case.h"
#include "base/copy_out.h"
#include "base/errno_error.h"
#include "base/host_io.h"
#include "base/replace_file.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using base::wstring;
using base::wstring_view;

bool is_blank(WCHAR c) { return c == ' ' || c == '\t' || c == '\r'; }

wstring_view trim(wstring_view s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

/* The name of a section line, or nothing for other lines. */
std::optional<wstring_view> section_name(wstring_view line)
{
    line = trim(line);
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    line.remove_prefix(1);
    size_t end = line.find(']');
    return trim(end == wstring_view::npos ? line : line.substr(0, end));
}

/* A key line: the name before '=' and the value after it, both trimmed.
   Empty lines and comments are not keys. */
bool key_line(wstring_view line, wstring_view &key, wstring_view &value)
{
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '[')
        return false;
    size_t eq = line.find('=');
    key = trim(line.substr(0, eq));
    value = eq == wstring_view::npos ? wstring_view() : trim(line.substr(eq + 1));
    return true;
}

/* Where a profile name lives: a bare file name is in the Windows
   directory, anything with a path part is relative to the current one. */
DWORD profile_path(LPCWSTR file, k32::Lookup mode, std::string &host)
{
    wstring name = file ? wstring(file) : u"win.ini";
    if (name.find_first_of(u"\\/:") == wstring::npos)
        name = k32::windows_dir() + u"\\" + name;
    return k32::resolve(name.c_str(), mode, host);
}

/* The lines of an open file. */
std::vector<wstring> read_lines(int fd)
{
    std::string text;
    base::read_to_end(fd, text);
    wstring w = base::ansi_to_wide(text);
    std::vector<wstring> lines;
    size_t start = 0;
    while (start < w.size()) {
        size_t end = w.find('\n', start);
        if (end == wstring::npos)
            end = w.size();
        lines.emplace_back(w, start, end - start);
        start = end + 1;
    }
    for (auto &l : lines)
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
    return lines;
}

bool missing(DWORD err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

/* The file is replaced whole, never rewritten in place: a reader or a
   writer killed half-way leaves the old file or the new.  The new one
   keeps the old one's permissions and attributes. */
DWORD write_lines(const std::string &host, const std::vector<wstring> &lines)
{
    wstring w;
    for (auto &l : lines)
        w += l + u"\r\n";
    base::Replacement next(host);
    if (next.fd() < 0)
        return base::error_from_errno(next.error());
    struct stat st;
    if (stat(host.c_str(), &st) == 0) {
        DWORD attributes = k32::path_attributes(host);
        if (fchmod(next.fd(), st.st_mode & 07777) != 0)
            return base::error_from_errno(errno);
        if (DWORD err = k32::set_fd_attributes(next.fd(), attributes))
            return err;
    }
    if (int err = next.commit(base::wide_to_ansi(w)))
        return base::error_from_errno(err);
    return 0;
}

/* A file as the readers see it. */
struct Parsed {
    struct Section {
        wstring name;
        std::vector<std::pair<wstring, wstring>> keys;
    };
    std::vector<Section> sections;
};

std::shared_ptr<const Parsed> parse(const std::vector<wstring> &lines)
{
    auto p = std::make_shared<Parsed>();
    for (auto &l : lines) {
        if (auto name = section_name(l)) {
            p->sections.push_back({wstring(*name), {}});
            continue;
        }
        wstring_view key, value;
        if (!p->sections.empty() && key_line(l, key, value)) {
            /* A value in matching quotes is given without them. */
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            p->sections.back().keys.emplace_back(key, value);
        }
    }
    return p;
}

struct Cache {
    std::string host;
    struct stat st;
    std::shared_ptr<const Parsed> parsed;
};
std::mutex cache_lock;
Cache cache;

bool same_file(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

void drop_cache()
{
    std::lock_guard g(cache_lock);
    cache = {};
}

/* The parsed file, or null when it cannot be read. */
std::shared_ptr<const Parsed> read_parsed(LPCWSTR file)
{
    std::string host;
    if (profile_path(file, k32::Lookup::existing, host))
        return nullptr;
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    {
        std::lock_guard g(cache_lock);
        if (cache.parsed && cache.host == host && same_file(cache.st, st)) {
            close(fd);
            return cache.parsed;
        }
    }
    auto parsed = parse(read_lines(fd));
    close(fd);
    std::lock_guard g(cache_lock);
    cache = {host, st, parsed};
    return parsed;
}

/* What a read gives, before it meets the caller's buffer. */
struct Answer {
    wstring text;        /* a value, or names each followed by a terminator */
    bool list = false;
};

Answer lookup(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPCWSTR file)
{
    auto parsed = read_parsed(file);
    Answer a;
    if (!section || !key) {
        /* The names of the sections, or of the keys of one. */
        a.list = true;
        if (parsed)
            for (auto &sec : parsed->sections) {
                if (!section)
                    a.text += sec.name + wstring(1, 0);
                else if (base::equal_nocase(sec.name, section))
                    for (auto &kv : sec.keys)
                        a.text += kv.first + wstring(1, 0);
            }
        return a;
    }
    if (parsed)
        for (auto &sec : parsed->sections)
            if (base::equal_nocase(sec.name, section))
                for (auto &kv : sec.keys)
                    if (base::equal_nocase(kv.first, key)) {
                        a.text = kv.second;
                        return a;
                    }
    /* The default loses its trailing blanks. */
    wstring_view d = def ? wstring_view(def) : wstring_view();
    while (!d.empty() && d.back() == ' ')
        d.remove_suffix(1);
    a.text = wstring(d);
    return a;
}

/* Copies an answer by the profile functions' rule: a value that does not
   fit is cut and gives size - 1; a list that does not fit ends in two
   terminators and gives size - 2. */
template <class C>
DWORD deliver(const std::basic_string<C> &text, bool list, C *buf, DWORD size)
{
    if (!buf || !size)
        return 0;
    if (!list)
        return (DWORD)base::copy_cut_text(text, buf, size);
    if (text.size() + 1 <= size) {
        memcpy(buf, text.data(), text.size() * sizeof(C));
        buf[text.size()] = 0;
        if (text.empty() && size > 1)
            buf[1] = 0;
        return (DWORD)text.size();
    }
    if (size < 2) {
        buf[0] = 0;
        return 0;
    }
    memcpy(buf, text.data(), (size - 2) * sizeof(C));
    buf[size - 2] = buf[size - 1] = 0;
    return size - 2;
}

/* A sign and decimal digits, wrapping at 32 bits; anything after the
   digits is ignored. */
UINT parse_int(wstring_view s)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    UINT v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; i++)
        v = v * 10 + (s[i] - '0');
    return negative ? 0u - v : v;
}

/* Puts, replaces or removes a key (value null) or removes a section (key
   null) in the lines. */
void edit(std::vector<wstring> &lines, wstring_view section, LPCWSTR key, LPCWSTR value)
{
    size_t start = lines.size(), end = lines.size();
    for (size_t i = 0; i < lines.size(); i++) {
        auto name = section_name(lines[i]);
        if (!name)
            continue;
        if (start < lines.size()) {
            end = i;
            break;
        }
        if (base::equal_nocase(*name, section))
            start = i;
    }
    if (start == lines.size()) {
        if (!key || !value)
            return;
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back(u"[" + wstring(section) + u"]");
        lines.push_back(wstring(key) + u"=" + value);
        return;
    }
    if (!key) {
        lines.erase(lines.begin() + start, lines.begin() + end);
        return;
    }
    for (size_t i = start + 1; i < end; i++) {
        wstring_view k, v;
        if (key_line(lines[i], k, v) && base::equal_nocase(k, key)) {
            if (value)
                lines[i] = wstring(key) + u"=" + value;
            else
                lines.erase(lines.begin() + i);
            return;
        }
    }
    if (!value)
        return;
    /* A new key goes after the section's last line that is not empty. */
    size_t at = end;
    while (at > start + 1 && trim(lines[at - 1]).empty())
        at--;
    lines.insert(lines.begin() + at, wstring(key) + u"=" + value);
}

/* Reads, edits and replaces the file, while other writers of its
   directory wait, so that no change of theirs is lost. */
DWORD change_file(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPCWSTR value)
{
    std::string host;
    if (DWORD err = profile_path(file, k32::Lookup::parent, host))
        return err;
    base::DirectoryLock lock(host.substr(0, host.rfind('/')));
    if (lock.error())
        return base::error_from_errno(lock.error());
    std::vector<wstring> lines;
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        /* Writing over a file we cannot read would lose it. */
        DWORD err = base::error_from_errno(errno);
        if (!missing(err))
            return err;
        if (!key || !value)
            return 0; /* nothing to remove */
    } else {
        lines = read_lines(fd);
        close(fd);
        if (k32::path_attributes(host) & FILE_ATTRIBUTE_READONLY)
            return ERROR_ACCESS_DENIED;
    }
    edit(lines, section, key, value);
    drop_cache();
    base::remove_stale_replacements(host);
    return write_lines(host, lines);
}

} // namespace

DWORD WINAPI GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buf, DWORD size,
                                      LPCWSTR file)
{
    Answer a = lookup(section, key, def, file);
    return deliver(a.text, a.list, buf, size);
}

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size, LPCSTR file)
{
    base::AnsiArg s(section), k(key), d(def), f(file);
    Answer a = lookup(s.get(), k.get(), d.get(), f.get());
    return deliver(base::wide_to_ansi(a.text), a.list, buf, size);
}

UINT WINAPI GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file)
{
    Answer a = lookup(section, key, nullptr, file);
    if (a.text.empty())
        return (UINT)def;
    /* A list reads as its first name. */
    return parse_int(wstring_view(a.text.c_str()));
}

UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT def, LPCSTR file)
{
    base::AnsiArg s(section), k(key), f(file);
    return GetPrivateProfileIntW(s.get(), k.get(), def, f.get());
}

BOOL WINAPI WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file)
{
    if (!section) {
        /* All null flushes the cache. */
        if (!key && !value) {
            drop_cache();
            return TRUE;
        }
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD err = change_file(file, section, key, value);
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    base::AnsiArg s(section), k(key), v(value), f(file);
    return WritePrivateProfileStringW(s.get(), k.get(), v.get(), f.get());
}
