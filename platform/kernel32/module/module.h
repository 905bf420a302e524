/* The running program as the module registry knows it. */
#pragma once

#include <windef.h>

#include <string>

namespace k32 {

/* The running program's host path, and its directory, which holds the
   layer's libraries and the programs a process may start; empty when the
   host does not say. */
const std::string &program_path();
const std::string &program_dir();

/* A symbol that a module defines itself (not one of a library it uses),
   null when it has none or the handle is no module. */
void *module_symbol(HMODULE module, const char *name);

} // namespace k32
