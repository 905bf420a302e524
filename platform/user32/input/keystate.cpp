/* The keyboard as the whole system sees it: which keys are down, and the
   rule by which a key event becomes a key message.

   A press is WM_SYSKEYDOWN while ALT is down and CTRL is not, and always
   for F10, the key of the menu bar (that key is then remembered as the
   last system key); else WM_KEYDOWN.  A release of F10, or a release
   while ALT is down when the key is CTRL or ALT or CTRL is up, is a
   system key's release: WM_SYSKEYUP, except WM_KEYUP for ALT itself when
   another key was pressed as a system key since ALT went down; every such
   release forgets the last system key.  Any other release is WM_KEYUP.
   lParam: repeat count 1, the scan code in bits 16-23, bit 24 for an
   extended key, bit 29 while ALT is down after the event, bit 30 the
   key's state before (always set for a release) and bit 31 for a
   release. */
#include "input/input.h"

#include "message/message.h"
#include "object/object.h"

namespace {

BYTE keys[256]; /* bit 7 down, bit 0 toggled */
BYTE last_syskey;

struct Sides {
    BYTE generic, left, right;
};
const Sides sided[] = {
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
    {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
    {VK_MENU, VK_LMENU, VK_RMENU},
};

/* The right shift key has a scan code of its own; the right CTRL and ALT
   keys are extended. */
bool right_side(const Sides &s, WORD scan, DWORD flags)
{
    return s.generic == VK_SHIFT ? (scan & 0xff) == 0x36 : (flags & KEYEVENTF_EXTENDEDKEY) != 0;
}

/* A key of two sides changes its side, and the generic key is down while
   either side is. */
void change_key(WORD key, WORD scan, DWORD flags, bool down)
{
    for (const Sides &s : sided) {
        if (key != s.generic && key != s.left && key != s.right)
            continue;
        BYTE side = key == s.generic ? (right_side(s, scan, flags) ? s.right : s.left) : (BYTE)key;
        wm::change_key_state(keys[side], down);
        wm::change_key_state(keys[s.generic], (keys[s.left] | keys[s.right]) & 0x80);
        return;
    }
    wm::change_key_state(keys[(BYTE)key], down);
}

} // namespace

bool wm::key_down(BYTE key) { return keys[key] & 0x80; }

wm::KeyMessage wm::key_event(WORD key, WORD scan, DWORD flags)
{
    bool release = flags & KEYEVENTF_KEYUP;
    BYTE generic = key;
    for (const Sides &s : sided)
        if (key == s.left || key == s.right)
            generic = s.generic;
    LPARAM lp = (LPARAM)(scan & 0xff) << 16 | 1;
    if (flags & KEYEVENTF_EXTENDEDKEY)
        lp |= 1 << 24;
    UINT msg = release ? WM_KEYUP : WM_KEYDOWN;
    if (!release) {
        if (key_down(generic))
            lp |= 1 << 30;
        change_key(key, scan, flags, true);
        if (generic == VK_F10 || (key_down(VK_MENU) && !key_down(VK_CONTROL))) {
            msg = WM_SYSKEYDOWN;
            last_syskey = generic;
        }
    } else {
        if (generic == VK_F10 ||
            (key_down(VK_MENU) && (generic == VK_CONTROL || generic == VK_MENU || !key_down(VK_CONTROL)))) {
            msg = generic == VK_MENU && last_syskey != VK_MENU ? WM_KEYUP : WM_SYSKEYUP;
            last_syskey = 0;
        }
        change_key(key, scan, flags, false);
        lp |= 3u << 30;
    }
    if (key_down(VK_MENU))
        lp |= 1 << 29;
    return {msg, generic, lp};
}

SHORT WINAPI GetAsyncKeyState(int key)
{
    wm::Lock lock;
    return key >= 0 && key < 256 && wm::key_down((BYTE)key) ? (SHORT)0x8000 : 0;
}

SHORT WINAPI GetKeyState(int key)
{
    if (key < 0 || key >= 256)
        return 0;
    BYTE state = wm::thread_key_state()[key];
    return (SHORT)((state & 0x80 ? 0x8000 : 0) | (state & 1));
}
