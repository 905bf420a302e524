/* The running program as the module registry knows it. */
#pragma once

#include <string>

namespace k32 {

/* The running program's host path, and its directory, which holds the
   layer's libraries and the programs a process may start; empty when the
   host does not say. */
const std::string &program_path();
const std::string &program_dir();

} // namespace k32
