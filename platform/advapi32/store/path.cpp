/* Key paths and names as the store compares them.  A path is names joined
   by '\'; one '\' at its end is allowed, one at its start or two in a row
   (an empty name) are refused, as is a name longer than 255 characters, the
   platform's limit for one key. */
#include "store/sql.h"

#include "base/case.h"

namespace store {

constexpr size_t max_key_name = 255;

DWORD split_path(std::u16string_view path, std::vector<std::u16string> &parts)
{
    parts.clear();
    if (!path.empty() && path.back() == u'\\')
        path.remove_suffix(1);
    if (path.empty())
        return 0;
    for (;;) {
        size_t end = path.find(u'\\');
        std::u16string_view name = path.substr(0, end);
        if (name.empty())
            return ERROR_BAD_PATHNAME;
        if (name.size() > max_key_name)
            return ERROR_INVALID_PARAMETER;
        parts.emplace_back(name);
        if (end == std::u16string_view::npos)
            return 0;
        path.remove_prefix(end + 1);
    }
}

std::u16string fold(std::u16string_view name)
{
    std::u16string folded(name);
    for (auto &c : folded)
        c = base::upcase(c);
    return folded;
}

} // namespace store
