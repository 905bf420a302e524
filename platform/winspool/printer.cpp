/* The default printer.  Every machine has one, named by the setting
   VORQ_DEFAULT_PRINTER (default "Null Printer"); an empty setting leaves
   the machine without. */
#include <windows.h>
#include <winspool.h>

#include <stdlib.h>
#include <string.h>

#include "base/text.h"

namespace {

std::u16string default_printer()
{
    static const std::u16string name = [] {
        const char *s = getenv("VORQ_DEFAULT_PRINTER");
        return base::utf8_to_wide(s ? s : "Null Printer");
    }();
    return name;
}

} // namespace

/* The size counts characters with the terminator: the size needed when the
   buffer is missing or short. */
BOOL WINAPI GetDefaultPrinterA(LPSTR buf, LPDWORD size)
{
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::u16string name = default_printer();
    if (name.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string text = base::wide_to_ansi(name);
    DWORD needed = text.size() + 1;
    if (!buf || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    memcpy(buf, text.c_str(), needed);
    *size = needed;
    return TRUE;
}
