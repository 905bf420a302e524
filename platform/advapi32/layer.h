/* What advapi32 offers the other libraries of the layer (user32's system
   parameters), and nothing else: the values of HKEY_CURRENT_USER, read and
   written through the registry's store as the registry functions do.

   These are C++ functions, exported from advapi32.so; GetProcAddress finds
   no name reserved to the implementation, so a program cannot reach them.
   A path is key names joined by '\' below HKEY_CURRENT_USER.  Both return
   a registry error code, 0 on success, and leave the last error alone. */
#pragma once

#include <windef.h>

#include <string>
#include <string_view>

namespace advapi32 __attribute__((visibility("default"))) {

/* Sets the value with its type and bytes, making the key (and those above
   it) when missing, as lasting keys. */
DWORD registry_write(std::u16string_view path, std::u16string_view name, DWORD type, const void *data, size_t size);

/* The value's type and bytes (text types in UTF-16); ERROR_FILE_NOT_FOUND
   when the key or the value is missing. */
DWORD registry_read(std::u16string_view path, std::u16string_view name, DWORD &type, std::string &data);

} // namespace advapi32
