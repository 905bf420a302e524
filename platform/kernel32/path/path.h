/* Windows path names of the machine: their syntax, the current directory,
   full names, the host paths behind them, and 8.3 aliases. */
#pragma once

#include <windef.h>

#include <string>
#include <string_view>

namespace k32 {

/* Windows paths take either separator. */
inline bool is_path_sep(WCHAR c) { return c == '\\' || c == '/'; }
inline bool is_drive_letter(WCHAR c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
/* Characters that no file name holds, besides ':' ('*' and '?' are
   wildcards).  The host would accept most of them. */
inline bool is_reserved_name_char(WCHAR c)
{
    return c < 0x20 || std::u16string_view(u"<>\"|?*").find(c) != std::u16string_view::npos;
}
/* The null device: "nul" as a whole name or as the last component of one,
   with or without an extension. */
bool is_nul_device(std::u16string_view name);

/* The current directory in Windows form, without trailing backslash unless it
   is a root. */
std::u16string current_dir();
void set_current_dir(const std::u16string &dir);

/* A segment of a name as a full path holds it: the last segment of a name
   (one no separator follows) loses its trailing periods and blanks, any
   other at most one trailing period; "." and "..", and segments of three or
   more periods, stay as they are.  Empty when nothing is left. */
std::u16string normal_segment(std::u16string_view segment, bool last);

/* Full Windows path of a name, by the platform's rules (relative, drive
   relative, rooted, "." and "..", both separators, segments as
   normal_segment leaves them).  Returns false with an error code for names
   that have no full form. */
bool full_path(std::u16string_view name, std::u16string &out, DWORD *error);

/* Host path of a full Windows path on the machine.  Each component is found
   exactly or, failing that, without case or as an 8.3 alias; components that
   do not exist are kept as given.  Nothing outside the machine root can be
   named: links are not followed and ".." never passes the root.  Returns an
   error code. */
enum class Lookup {
    existing,     /* the whole path must exist */
    parent,       /* the directory must exist, the last name may not */
};
DWORD host_path(std::u16string_view full, Lookup mode, std::string &out);
/* Both steps at once, for a name as the caller gave it. */
DWORD resolve(LPCWSTR name, Lookup mode, std::string &host, std::u16string *full = nullptr);
/* Windows form of a host path inside the root, or empty when it lies outside. */
std::u16string windows_path_of(const std::string &host);

/* 8.3 aliases (shortname.cpp).  short_name gives the alias of the entry
   named entry (host name) in the host directory host_dir, for
   GetShortPathName and cAlternateFileName, or empty when the entry's own
   name is a valid 8.3 name.  find_short_name gives the host name of the
   entry of host_dir that has the alias, or empty.  An alias is made the
   first time it is needed and kept while the entry keeps its name, by every
   process of the machine. */
std::u16string short_name(const std::string &host_dir, const std::string &entry);
std::string find_short_name(const std::string &host_dir, std::u16string_view alias);
/* A directory was removed: its aliases go with it (device and inode from
   stat before the removal). */
void short_names_forget(unsigned long long dev, unsigned long long ino);

} // namespace k32
