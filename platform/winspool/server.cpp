/* Print-server names: a server is named by "\\" and the computer name, never bare. */
#include "server.h"

#include "base/case.h"
#include "base/text.h"
#include "kernel32/layer.h"

namespace spool {

bool is_local_server(LPCSTR name)
{
    if (!name || !*name)
        return true;
    std::u16string n = base::ansi_to_wide(name);
    return n.size() > 2 && n[0] == '\\' && n[1] == '\\' &&
           base::equal_nocase(std::u16string_view(n).substr(2), kernel32::computer_name());
}

} // namespace spool
