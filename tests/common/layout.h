/* Build-time layout quantities of the layout tests. */
#pragma once

#include <stddef.h>

template <class T> struct layout_probe {
    char pad;
    T value;
};

/* The alignment the compiler gives a type inside a structure, and a field's
   own inside its structure, which packing lowers. */
#define TYPE_ALIGNMENT(type) offsetof(layout_probe<__typeof__(type)>, value)
#define FIELD_ALIGNMENT(type, field) __alignof__(((type *)0)->field)
