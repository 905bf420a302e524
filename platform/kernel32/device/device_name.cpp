/* Names under a device directory (\\.\pipe\, \\.\mailslot\). */
#include "device/device.h"
#include "base/case.h"

// Folds and compares in one pass: \\.\mailslot\a/b gives A\B. A name equal to the prefix succeeds
// with an empty key; one too short leaves key untouched.
bool k32::device_name_key(std::u16string_view name, std::u16string_view prefix, std::u16string &key)
{
    if (name.size() < prefix.size())
        return false;
    key.clear();
    for (size_t i = 0; i < name.size(); i++) {
        WCHAR c = name[i] == '/' ? u'\\' : base::upcase(name[i]);
        if (i < prefix.size() && c != prefix[i])
            return false;
        if (i >= prefix.size())
            key.push_back(c);
    }
    return true;
}
