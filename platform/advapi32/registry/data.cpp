/* Value data across the A/W boundary, and out to a caller's buffer. */
#include "registry/registry.h"

#include <string.h>

#include "base/text.h"

namespace registry {
namespace {

bool is_text(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

} // namespace

std::string wide_data(DWORD type, const BYTE *data, DWORD size)
{
    std::string bytes(data ? (const char *)data : "", data ? size : 0);
    if (!is_text(type))
        return bytes;
    std::u16string wide = base::ansi_to_wide(bytes);
    return std::string((const char *)wide.data(), wide.size() * sizeof(char16_t));
}

std::string ansi_data(const store::value &v)
{
    if (!is_text(v.type))
        return v.data;
    /* An odd last byte is no whole character and has no ANSI form. */
    std::u16string wide(v.data.size() / sizeof(char16_t), u'\0');
    memcpy(wide.data(), v.data.data(), wide.size() * sizeof(char16_t));
    return base::wide_to_ansi(wide);
}

DWORD copy_data(std::string_view bytes, LPBYTE data, LPDWORD size)
{
    if (!size)
        return 0;
    DWORD room = *size;
    *size = (DWORD)bytes.size();
    if (!data)
        return 0;
    if (room < bytes.size())
        return ERROR_MORE_DATA;
    memcpy(data, bytes.data(), bytes.size());
    return 0;
}

} // namespace registry
