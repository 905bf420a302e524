/* Names of the DOS devices that path names can reach. */
#include "path/path.h"
#include "base/case.h"
#include "base/text.h"

#include <windows.h>

bool k32::is_nul_device(base::wstring_view name)
{
    /* In the device namespace only the whole name counts, so that pipes
       and mailslots may be called anything. */
    if (name.size() >= 4 && is_path_sep(name[0]) && is_path_sep(name[1]))
        return name.size() == 7 && (name[2] == '.' || name[2] == '?') && is_path_sep(name[3]) &&
               base::equal_nocase(name.substr(4), u"NUL");
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    size_t sep = name.find_last_of(u"\\/:");
    base::wstring_view last = sep == base::wstring_view::npos ? name : name.substr(sep + 1);
    last = last.substr(0, last.find('.'));
    while (!last.empty() && last.back() == ' ')
        last.remove_suffix(1);
    return base::equal_nocase(last, u"NUL");
}
