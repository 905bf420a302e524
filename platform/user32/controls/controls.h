/* The window procedures of the system's controls, which the system class
   table names. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

/* The MDI client: makes and destroys the MDI children of its frame. */
LRESULT CALLBACK mdi_client_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* Push buttons, check boxes and radio buttons: their dialog codes, states
   and BN_CLICKED. */
LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* Static controls: text that takes no input. */
LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* List boxes: items of text with a single or a multiple selection. */
LRESULT CALLBACK listbox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

} // namespace wm
