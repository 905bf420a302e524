/* 8.3 aliases of long names.

   Every directory entry whose name is not a valid 8.3 name has an alias
   such as LONGFI~1.PAT, unique in its directory and kept as long as the
   entry keeps its name.  Host file systems keep no such names, so the
   aliases of a directory live in a table of their own under the machine
   root, one file per directory named after the directory's device and inode
   (so the table follows a directory that is renamed).  The tables are read
   and replaced under an exclusive lock on their directory, so that
   processes of the machine agree.

   The first time any alias of a directory is needed, every entry of the
   directory that has none gets one, in name order; later entries get theirs
   the next time.  An entry keeps its alias until it is deleted or renamed;
   rows of entries that are gone are dropped when the table is rewritten.

   The table is only a hint: an alias counts only for a name the directory
   really lists, so a damaged table can never make a path lead elsewhere. */
#include "path/path.h"
#include "machine/machine.h"
#include "base/case.h"
#include "base/host_io.h"
#include "base/replace_file.h"
#include "base/text.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    std::string entry;  /* host name in the directory */
    base::wstring alias;
};

bool is_legal_8dot3_char(WCHAR c)
{
    if (c >= 0x80)
        return base::wide_to_ansi(base::wstring_view(&c, 1)) != "?";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c && strchr("$%'-_@~`!(){}^#&", (char)c);
}

/* A name of at most 8 characters, optionally a dot and at most 3 more, of
   the characters 8.3 names allow; case does not matter. */
bool is_8dot3(base::wstring_view name)
{
    size_t dot = name.find('.');
    base::wstring_view base = name.substr(0, dot);
    base::wstring_view ext = dot == base::wstring_view::npos ? base::wstring_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3)
        return false;
    if (dot != base::wstring_view::npos && (ext.empty() || ext.find('.') != base::wstring_view::npos))
        return false;
    for (WCHAR c : base)
        if (!is_legal_8dot3_char(c))
            return false;
    for (WCHAR c : ext)
        if (!is_legal_8dot3_char(c))
            return false;
    return true;
}

/* The characters of a long name as they go into an alias: blanks and dots
   dropped, upper case, anything an 8.3 name cannot hold as '_'. */
base::wstring alias_chars(base::wstring_view s)
{
    base::wstring out;
    for (WCHAR c : s) {
        if (c == ' ' || c == '.')
            continue;
        WCHAR u = base::upcase(c);
        out.push_back(is_legal_8dot3_char(u) ? u : '_');
    }
    return out;
}

/* The n-th candidate alias of a long name (n from 1): the first six
   characters and ~1 to ~4, then two characters, four hex digits of a hash
   of the name and ~1 onwards, as the platform makes them. */
base::wstring candidate(base::wstring_view name, unsigned n)
{
    while (!name.empty() && name[0] == '.')
        name.remove_prefix(1);
    size_t dot = name.rfind('.');
    base::wstring base = alias_chars(name.substr(0, dot));
    base::wstring ext = dot == base::wstring_view::npos ? base::wstring() : alias_chars(name.substr(dot + 1));
    ext = ext.substr(0, 3);

    base::wstring head;
    unsigned number = n;
    if (n <= 4 && !base.empty()) {
        head = base.substr(0, 6);
    } else {
        uint32_t h = 2166136261u;
        for (WCHAR c : name)
            h = (h ^ base::upcase(c)) * 16777619u;
        char hex[8];
        snprintf(hex, sizeof hex, "%04X", (unsigned)((h ^ (h >> 16)) & 0xffff));
        head = base.substr(0, 2) + base::ansi_to_wide(hex);
        number = base.empty() ? n : n - 4;
    }
    base::wstring tail = u"~" + base::ansi_to_wide(std::to_string(number));
    base::wstring alias = head.substr(0, 8 - std::min<size_t>(tail.size(), 7)) + tail;
    if (!ext.empty())
        alias += u"." + ext;
    return alias;
}

std::string store_dir() { return k32::machine_root() + "/windows/8dot3"; }

std::string table_path(unsigned long long dev, unsigned long long ino)
{
    char name[48];
    snprintf(name, sizeof name, "/%llx-%llx", dev, ino);
    return store_dir() + name;
}

std::vector<std::string> list_dir(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool needs_alias(const std::string &entry) { return !is_8dot3(base::host_name_to_wide(entry)); }

/* Rows as "alias\0entry\0" pairs; a file cut short loses its last row. */
std::vector<Row> read_rows(const std::string &table)
{
    std::string data;
    int fd = open(table.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        base::read_to_end(fd, data);
        close(fd);
    }
    std::vector<Row> rows;
    size_t i = 0;
    while (i < data.size()) {
        size_t a = data.find('\0', i);
        size_t b = a == std::string::npos ? a : data.find('\0', a + 1);
        if (b == std::string::npos)
            break;
        rows.push_back({data.substr(a + 1, b - a - 1), base::utf8_to_wide(data.substr(i, a - i))});
        i = b + 1;
    }
    return rows;
}

/* The table is replaced whole: a process killed while it writes leaves
   the old table, and no alias that was handed out is lost. */
void write_rows(const std::string &table, const std::vector<Row> &rows)
{
    std::string data;
    for (const Row &r : rows) {
        data += base::wide_to_utf8(r.alias);
        data.push_back('\0');
        data += r.entry;
        data.push_back('\0');
    }
    base::Replacement(table).commit(data);
}

bool taken(const std::vector<Row> &rows, const std::vector<base::wstring> &names, base::wstring_view alias)
{
    for (const Row &r : rows)
        if (base::equal_nocase(r.alias, alias))
            return true;
    for (const base::wstring &n : names)
        if (base::equal_nocase(n, alias))
            return true;
    return false;
}

/* The aliases of a directory's entries, giving one to each entry that has
   none yet.  Empty when no entry needs one or the directory is not there. */
std::vector<Row> directory_aliases(const std::string &dir)
{
    std::vector<std::string> names = list_dir(dir);
    if (std::none_of(names.begin(), names.end(), needs_alias))
        return {};
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    mkdir(store_dir().c_str(), 0777);
    base::DirectoryLock lock(store_dir());
    if (lock.error())
        return {};
    std::string table = table_path(st.st_dev, st.st_ino);
    /* Listed again under the lock: entries another process just aliased
       must not be taken for gone. */
    names = list_dir(dir);
    std::vector<base::wstring> wide;
    for (const std::string &n : names)
        wide.push_back(base::host_name_to_wide(n));

    /* A row counts for an entry that is listed and needs an alias, with a
       well-formed alias that no real name and no earlier row holds. */
    std::vector<Row> stored = read_rows(table), rows;
    for (Row &r : stored) {
        bool listed = std::binary_search(names.begin(), names.end(), r.entry);
        bool duplicate = std::any_of(rows.begin(), rows.end(), [&](const Row &x) { return x.entry == r.entry; });
        if (listed && !duplicate && needs_alias(r.entry) && is_8dot3(r.alias) && !taken(rows, wide, r.alias))
            rows.push_back(std::move(r));
    }
    bool changed = rows.size() != stored.size();
    for (size_t i = 0; i < names.size(); i++) {
        if (!needs_alias(names[i]))
            continue;
        if (std::any_of(rows.begin(), rows.end(), [&](const Row &x) { return x.entry == names[i]; }))
            continue;
        for (unsigned n = 1; n < 1000000; n++) {
            base::wstring alias = candidate(wide[i], n);
            if (!taken(rows, wide, alias)) {
                rows.push_back({names[i], alias});
                changed = true;
                break;
            }
        }
    }
    if (changed) {
        base::remove_stale_replacements(table);
        write_rows(table, rows);
    }
    return rows;
}

} // namespace

base::wstring k32::short_name(const std::string &host_dir, const std::string &entry)
{
    if (!needs_alias(entry))
        return {};
    for (const Row &r : directory_aliases(host_dir))
        if (r.entry == entry)
            return r.alias;
    return {};
}

std::string k32::find_short_name(const std::string &host_dir, base::wstring_view alias)
{
    /* Every alias holds a '~'; other names need no look at the table. */
    if (alias.find('~') == base::wstring_view::npos || !is_8dot3(alias))
        return {};
    for (const Row &r : directory_aliases(host_dir))
        if (base::equal_nocase(r.alias, alias))
            return r.entry;
    return {};
}

void k32::short_names_forget(unsigned long long dev, unsigned long long ino)
{
    base::DirectoryLock lock(store_dir());
    unlink(table_path(dev, ino).c_str());
}
