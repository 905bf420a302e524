/* Server names: a name bare or after exactly two backslashes, with none inside it. */
#include "server/server.h"

#include <string_view>

#include "base/case.h"
#include "kernel32/layer.h"

NET_API_STATUS netapi::check_server(LPCWSTR name)
{
    if (!name || !*name)
        return NERR_Success;
    std::u16string_view n(name);
    size_t slashes = n.find_first_not_of(u'\\');
    if (slashes == std::u16string_view::npos || slashes == 1 || slashes > 2)
        return ERROR_INVALID_NAME;
    n.remove_prefix(slashes);
    if (n.find(u'\\') != std::u16string_view::npos)
        return ERROR_INVALID_NAME;
    return base::equal_nocase(n, kernel32::computer_name()) ? NERR_Success : ERROR_BAD_NETPATH;
}
