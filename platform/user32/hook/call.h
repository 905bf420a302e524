/* Calling one hook procedure in its own width. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* Calls a hook procedure of hook type id; lp_ansi tells the width of lp,
   which is converted for a procedure of the other width where it carries
   texts (HCBT_CREATEWND's CREATESTRUCT), and what the procedure changed
   in it (the position and size) copied back. */
LRESULT call_hook_proc(HOOKPROC proc, bool proc_ansi, int id, int code, WPARAM wp, LPARAM lp, bool lp_ansi);

} // namespace wm
