/* A dynamic pointer array: the pointers it holds (never what they point
   to) and the step its storage grows by. */
#pragma once

#include <commctrl.h>

#include <vector>

namespace dpa {

struct Array {
    std::vector<void *> items;
    int grow_step;
};

/* The live array behind a handle, or null. */
Array *find(HDPA handle);

} // namespace dpa
