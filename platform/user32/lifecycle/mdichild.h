/* What CreateWindowEx asks of the MDI children's rules (mdichild.cpp). */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* The creation records an MDI child made by CreateWindowEx itself gets,
   in both widths; they live as long as the creation. */
struct MdiRecords {
    MDICREATESTRUCTW wide;
    MDICREATESTRUCTA ansi;
};

/* Lock held: makes a creation with WS_EX_MDICHILD one of an MDI child of
   its parent, which must be an MDI client.  lpCreateParams becomes the
   creation record (given: WM_MDICREATE's; else one made in records from
   the creation, in the caller's width for acs), the style follows the
   client's rules, a CW_USEDEFAULT place and size become the client's
   cascade, and the child gets the client's next child id.  Returns an
   error code, 0 on success. */
DWORD prepare_mdi_child(CREATESTRUCTW &cs, CREATESTRUCTA *acs, MdiRecords &records, const MDICREATESTRUCTW *given);

} // namespace wm
