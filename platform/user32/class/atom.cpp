/* Class atoms: names compare without case; "#" followed by decimal digits
   is the integer atom it spells, as the system classes "#32768" to
   "#32772" are. */
#include "class/class.h"

#include "base/case.h"

#include <winbase.h>

namespace {

constexpr ATOM first_atom = 0xc000;
constexpr size_t max_name = 255;

/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::vector<base::wstring> &names = *new std::vector<base::wstring>; /* atom first_atom + i */

/* The integer a "#digits" name spells, 0 when it is not one. */
ATOM integer_name(base::wstring_view name)
{
    if (name.size() < 2 || name[0] != u'#')
        return 0;
    unsigned value = 0;
    for (size_t i = 1; i < name.size(); i++) {
        if (name[i] < u'0' || name[i] > u'9')
            return 0;
        value = value * 10 + (name[i] - u'0');
        if (value >= first_atom)
            return 0;
    }
    return (ATOM)value;
}

} // namespace

ATOM wm::class_atom(LPCWSTR name, bool add)
{
    if (IS_INTRESOURCE(name))
        return (ATOM)(ULONG_PTR)name;
    base::wstring_view text(name);
    if (text.empty() || text.size() > max_name)
        return 0;
    if (ATOM a = integer_name(text))
        return a;
    for (size_t i = 0; i < names.size(); i++)
        if (base::equal_nocase(names[i], text))
            return (ATOM)(first_atom + i);
    if (!add || names.size() >= 0x10000 - first_atom)
        return 0;
    names.emplace_back(text);
    return (ATOM)(first_atom + names.size() - 1);
}

base::wstring wm::atom_name(ATOM atom)
{
    if (atom >= first_atom && atom - first_atom < (int)names.size())
        return names[atom - first_atom];
    std::string digits = "#" + std::to_string(atom);
    return base::wstring(digits.begin(), digits.end());
}
