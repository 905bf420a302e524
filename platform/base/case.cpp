/* Compares without case over the generated table (case_table.cpp). */
#include "base/case.h"

bool base::equal_nocase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

int base::compare_nocase(std::u16string_view a, std::u16string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++) {
        WCHAR x = upcase(a[i]), y = upcase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
