/* Hooks: the thread and process hooks that SetWindowsHookEx installs, and
   calling them. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* Calls the calling thread's WH_CBT hooks, the newest first, then those
   set for every thread, each passing on through CallNextHookEx.  lp is
   given in its wide form (a CBT_CREATEWNDW for HCBT_CREATEWND); an ANSI
   hook gets the ANSI form.  Returns the first hook's answer (non-zero
   forbids the action), 0 when there is no hook.  No lock may be held. */
LRESULT call_cbt(int code, WPARAM wp, LPARAM lp);

} // namespace wm
