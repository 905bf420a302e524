/* Window positions and showing. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* What WM_GETMINMAXINFO starts from for a window of that style: the
   screen's size and a frame's width, the smallest size a frame allows. */
MINMAXINFO default_minmax(DWORD style);

/* The show at the end of CreateWindowEx for a window created with
   WS_VISIBLE: it becomes visible.  The messages of a show belong to
   ShowWindow's engine; until that exists this one sends none. */
void show_new_window(HWND hwnd);

} // namespace wm
