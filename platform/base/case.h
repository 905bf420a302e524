/* The platform's case table (the simple case mappings of Unicode's Basic
   Multilingual Plane) and the ordinal compares without case that names of
   files, atoms, variables and keys use. */
#pragma once

#include <windef.h>

#include <string_view>

namespace base {

WCHAR upcase(WCHAR c);
WCHAR downcase(WCHAR c);

/* Both compare character by character in upper case. */
bool equal_nocase(std::u16string_view a, std::u16string_view b);
/* Below, at or above zero as a sorts before, with or after b; a text
   sorts before every longer one it starts. */
int compare_nocase(std::u16string_view a, std::u16string_view b);

} // namespace base
