/* What gdi32 offers the other libraries of the layer, and nothing else
   (see kernel32/layer.h for the order in which libraries depend).  These
   are C++ functions, exported from gdi32.so and out of GetProcAddress's
   reach as C++ names are. */
#pragma once

#include <wingdi.h>

namespace gdi32 __attribute__((visibility("default"))) {

/* The OBJ_ type of a live GDI object, 0 for any other value. */
DWORD object_type(HGDIOBJ object);

inline bool is_brush(HGDIOBJ object) { return object_type(object) == OBJ_BRUSH; }

} // namespace gdi32
