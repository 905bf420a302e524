/* The GDI handle table: every GDI object is a slot with a generation, so a
   deleted object's value stays invalid for the life of the process. */
#pragma once

#include <windef.h>

namespace gdi {

struct Object {
    DWORD type;     /* OBJ_BRUSH, OBJ_PEN, OBJ_FONT, OBJ_PAL */
    bool stock;     /* stock objects are never deleted */
    COLORREF color; /* brushes and pens */
    int style;      /* BS_* / PS_* */
};

/* A new handle for the object, or NULL when the table is full. */
HGDIOBJ add_object(const Object &object);
/* A copy of the live object behind a handle; false for any other value. */
bool find_object(HGDIOBJ handle, Object &object);

} // namespace gdi
