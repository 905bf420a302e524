/* Each thread's key state: what GetKeyState reads and TranslateMessage
   goes by.  It changes as the thread takes key messages from its queue,
   so it is the state the keys had when the message being handled was
   made, not the state of the keyboard now. */
#include "message/message.h"
#include "message/queue.h"

namespace {
thread_local BYTE keys[256];
}

void wm::note_key_message(const MSG &m)
{
    BYTE &key = keys[m.wParam & 0xff];
    switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        change_key_state(key, true);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        change_key_state(key, false);
        break;
    }
}

const BYTE *wm::thread_key_state() { return keys; }
