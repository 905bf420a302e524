/* Short (8.3) and long forms of path names.  Both keep the form of the name
   they are given - relative, drive-relative, rooted or full, with or without
   a trailing backslash - and put in place of each component its alias or
   its long name as the directory lists it.  Every component must exist. */
#include "path/path.h"
#include "base/copy_out.h"
#include "base/text.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace {

enum class Form { short_names, long_names };

bool has_invalid_char(base::wstring_view name)
{
    for (WCHAR c : name)
        if (k32::is_reserved_name_char(c))
            return true;
    return false;
}

/* "." and "..", and a last segment that is nothing but periods and
   blanks, name no entry of their own: they are kept as written. */
bool is_relative_step(base::wstring_view c, bool last)
{
    base::wstring n = k32::normal_segment(c, last);
    return n.empty() || n == u"." || n == u"..";
}

DWORD convert(base::wstring_view name, Form form, base::wstring &out)
{
    if (name.empty())
        return ERROR_PATH_NOT_FOUND;
    /* The machine has no network names and no device namespace. */
    if (name.size() >= 2 && k32::is_path_sep(name[0]) && k32::is_path_sep(name[1]))
        return ERROR_PATH_NOT_FOUND;

    /* The drive and the root, as given. */
    size_t start = 0;
    if (name.size() >= 2 && name[1] == ':' && k32::is_drive_letter(name[0]))
        start = 2;
    if (start < name.size() && k32::is_path_sep(name[start]))
        start++;
    base::wstring prefix(name.substr(0, start));
    for (auto &c : prefix)
        if (c == '/')
            c = '\\';

    std::vector<base::wstring_view> parts;
    for (size_t i = start; i < name.size();) {
        size_t j = i;
        while (j < name.size() && !k32::is_path_sep(name[j]))
            j++;
        if (j > i)
            parts.push_back(name.substr(i, j - i));
        i = j + 1;
    }
    for (auto p : parts)
        if (has_invalid_char(p))
            return ERROR_INVALID_NAME;

    base::wstring full;
    std::string host;
    DWORD err;
    if (parts.empty()) {
        if (!k32::full_path(prefix, full, &err))
            return err;
        err = k32::host_path(full, k32::Lookup::existing, host);
        if (err)
            return ERROR_PATH_NOT_FOUND;
        out = prefix;
        return 0;
    }

    /* Each component is looked up through the name as written so far, so
       that "..", aliases and the current directory mean what they mean to
       every other call. */
    base::wstring text = prefix, result = prefix;
    for (size_t i = 0; i < parts.size(); i++) {
        if (i) {
            text.push_back('\\');
            result.push_back('\\');
        }
        text += parts[i];
        /* A segment with more after it is looked up as a directory, so
           that it is normalised as one. */
        bool last = i + 1 == parts.size() && !k32::is_path_sep(name.back());
        if (is_relative_step(parts[i], last)) {
            result += parts[i];
            continue;
        }
        if (!k32::full_path(last ? text : text + u"\\", full, &err))
            return err;
        err = k32::host_path(full, k32::Lookup::existing, host);
        if (err)
            return err == ERROR_FILE_NOT_FOUND && i + 1 < parts.size() ? ERROR_PATH_NOT_FOUND : err;
        size_t slash = host.rfind('/');
        std::string dir = host.substr(0, slash), entry = host.substr(slash + 1);
        base::wstring alias = form == Form::short_names ? k32::short_name(dir, entry) : base::wstring();
        result += alias.empty() ? base::host_name_to_wide(entry) : alias;
    }
    if (k32::is_path_sep(name.back()))
        result.push_back('\\');
    out = std::move(result);
    return 0;
}

template <class C>
DWORD convert_as(const C *name, Form form, C *buf, DWORD size)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    base::wstring out;
    if (DWORD err = convert(base::to_wide(name), form, out)) {
        SetLastError(err);
        return 0;
    }
    /* The name may be the buffer: out is a copy. */
    return base::copy_path_result(base::from_wide<C>(out), buf, size);
}

} // namespace

DWORD WINAPI GetShortPathNameW(LPCWSTR name, LPWSTR buf, DWORD size)
{
    return convert_as(name, Form::short_names, buf, size);
}

DWORD WINAPI GetShortPathNameA(LPCSTR name, LPSTR buf, DWORD size)
{
    return convert_as(name, Form::short_names, buf, size);
}

DWORD WINAPI GetLongPathNameW(LPCWSTR name, LPWSTR buf, DWORD size)
{
    return convert_as(name, Form::long_names, buf, size);
}

DWORD WINAPI GetLongPathNameA(LPCSTR name, LPSTR buf, DWORD size)
{
    return convert_as(name, Form::long_names, buf, size);
}
