/* Texts and creation structures of one width in the other, for the places
   where a message or a hook's parameter crosses between A and W. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "base/text.h"

#include <string>

namespace wm {

/* A text of one width as the other, kept alive with this object; a
   resource number or NULL passes unchanged. */
struct ConvertedText {
    base::wstring wide;
    std::string ansi;
    const void *pointer;

    ConvertedText(const void *text, bool from_ansi);
};

/* A CREATESTRUCTA as a CREATESTRUCTW or the other way round (the two share
   their layout but for the width of the two strings), its texts converted
   and kept alive with this object. */
struct ConvertedCreate {
    CREATESTRUCTW cs;
    ConvertedText name, cls;

    ConvertedCreate(const void *create_struct, bool from_ansi);
    LPARAM get() { return (LPARAM)&cs; }
};

} // namespace wm
