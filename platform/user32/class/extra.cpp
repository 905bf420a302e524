/* The extra bytes a class gives itself and each of its windows, whose
   number is the caller's. */
#include "class/class.h"

#include <new>

namespace {

/* The platform makes classes and windows in its desktop heap, a few
   megabytes shared by every object of the desktop, so no one class or
   window there gets more than a small part of it.  Here the bytes are the
   process's own memory, zeroed and so committed: without a bound, a size
   of up to 2 GB would be committed for each class or each window.  A
   megabyte is far past any use of extra bytes and far below that harm. */
constexpr int max_extra = 0x100000;

} // namespace

bool wm::make_extra(std::vector<BYTE> &extra, int size)
{
    if (size < 0 || size > max_extra)
        return false;
    try {
        extra.assign((size_t)size, 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}
