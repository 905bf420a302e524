/* What the tab control offers the other areas: its window class. */
#pragma once

#include <windef.h>

namespace tab {

/* Registers "SysTabControl32" as a global class of the module, unless it
   is registered already. */
void register_class(HINSTANCE module);

} // namespace tab
