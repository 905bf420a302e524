/* The keyboard: the key state the whole system shares and the rule that
   turns a key event into a key message.  Private to input/. */
#pragma once

#include <windef.h>
#include <winuser.h>

namespace wm {

struct KeyMessage {
    UINT msg;   /* WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP */
    WPARAM key; /* the key, a left or right one as the generic key */
    LPARAM lp;
};

/* A key goes down or up: the system's key state changes and the message
   that tells of it is returned (lock held). */
KeyMessage key_event(WORD key, WORD scan, DWORD flags);

/* Whether a key is down in the system's key state (lock held). */
bool key_down(BYTE key);

/* The character a key makes with the given key state, 0 for none (the
   keyboard layout is the United States one). */
WCHAR key_char(WPARAM key, const BYTE *state);

} // namespace wm
