/* The static control: a text that takes no keyboard input, which the
   dialog manager learns from its dialog code. */
#include "class/class.h"

LRESULT CALLBACK wm::static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_GETDLGCODE)
        return DLGC_STATIC;
    return DefWindowProcW(hwnd, msg, wp, lp);
}
