/* Texts and creation structures of one width in the other, for the places
   where a message or a hook's parameter crosses between A and W. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "base/text.h"

#include <optional>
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

/* An MDICREATESTRUCTA as an MDICREATESTRUCTW or the other way round (the
   same layout but for the two strings), kept alive with this object. */
struct ConvertedMdiCreate {
    MDICREATESTRUCTW mdi;
    ConvertedText cls, title;

    ConvertedMdiCreate(const void *record, bool from_ansi);
    ConvertedMdiCreate(const ConvertedMdiCreate &) = delete;
    LPARAM get() { return (LPARAM)&mdi; }
};

/* A CREATESTRUCTA as a CREATESTRUCTW or the other way round (the two share
   their layout but for the width of the two strings), its texts converted
   and kept alive with this object; an MDI child's creation record in
   lpCreateParams is converted with it. */
struct ConvertedCreate {
    CREATESTRUCTW cs;
    ConvertedText name, cls;
    std::optional<ConvertedMdiCreate> record;

    ConvertedCreate(const void *create_struct, bool from_ansi);
    ConvertedCreate(const ConvertedCreate &) = delete;
    LPARAM get() { return (LPARAM)&cs; }
};

} // namespace wm
