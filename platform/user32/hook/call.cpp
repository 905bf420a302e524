/* A hook procedure of the other width: HCBT_CREATEWND's CBT_CREATEWND is
   the one hook parameter that carries texts. */
#include "hook/call.h"

#include "message/convert.h"

LRESULT wm::call_hook_proc(HOOKPROC proc, bool proc_ansi, int id, int code, WPARAM wp, LPARAM lp, bool lp_ansi)
{
    if (id != WH_CBT || code != HCBT_CREATEWND || proc_ansi == lp_ansi || !lp)
        return proc(code, wp, lp);
    /* CBT_CREATEWNDA and CBT_CREATEWNDW share their layout. */
    CBT_CREATEWNDW &given = *(CBT_CREATEWNDW *)lp;
    ConvertedCreate cs(given.lpcs, lp_ansi);
    CBT_CREATEWNDW other = {&cs.cs, given.hwndInsertAfter};
    LRESULT r = proc(code, wp, (LPARAM)&other);
    given.lpcs->x = cs.cs.x;
    given.lpcs->y = cs.cs.y;
    given.lpcs->cx = cs.cs.cx;
    given.lpcs->cy = cs.cs.cy;
    given.hwndInsertAfter = other.hwndInsertAfter;
    return r;
}
