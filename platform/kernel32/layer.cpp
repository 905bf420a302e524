/* The cross-library entry points over kernel32's own. */
#include "layer.h"

#include "k32.h"

const std::string &layer::machine_root() { return k32::machine_root(); }

DWORD layer::host_path(std::u16string_view windows_path, bool must_exist, std::string &host)
{
    k32::wstring name(windows_path);
    return k32::resolve(name.c_str(), must_exist ? k32::Lookup::existing : k32::Lookup::parent, host);
}
