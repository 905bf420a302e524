/* TranslateMessage, the one source of character messages: a key's press
   makes WM_CHAR (WM_SYSCHAR for a system key) with the character the key
   gives by the thread's key state, posted so that it is read next. */
#include "input/input.h"

#include "message/message.h"

namespace {

// A key whose character depends on SHIFT alone; CAPS LOCK does not affect it.
struct Shifted {
    BYTE key;
    char plain, shifted;
};

const Shifted punctuation[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},
    {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},       {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

/* With CTRL: the control characters the keys give. */
WCHAR control_char(WPARAM key)
{
    // Letter keys have the codes of the capitals, so 'C' gives 'C' - 'A' + 1 = 3, the same
    // character as VK_CANCEL below.
    if (key >= 'A' && key <= 'Z')
        return key - 'A' + 1;
    switch (key) {
    case VK_RETURN: return '\n';
    case VK_BACK: return 0x7f;
    case VK_OEM_4: return 0x1b;
    case VK_OEM_5: return 0x1c;
    case VK_OEM_6: return 0x1d;
    case VK_SPACE: return ' ';
    case VK_CANCEL: return 3;
    }
    return 0;
}

} // namespace

WCHAR wm::key_char(WPARAM key, const BYTE *state)
{
    bool shift = state[VK_SHIFT] & 0x80, ctrl = state[VK_CONTROL] & 0x80, alt = state[VK_MENU] & 0x80;
    // Tested before CTRL alone, or CTRL+ALT+A would give the control character 1.
    if (ctrl && alt)
        return 0;
    if (ctrl)
        return control_char(key);
    // SHIFT and the CAPS LOCK toggle (bit 0) cancel each other: with both on, 'A' (65) gives 'a'
    // (97).
    if (key >= 'A' && key <= 'Z')
        return shift != (bool)(state[VK_CAPITAL] & 1) ? key : key + ('a' - 'A');
    // The digit indexes the string, so SHIFT with '2' picks entry 2, '@'.
    if (key >= '0' && key <= '9')
        return shift ? ")!@#$%^&*("[key - '0'] : key;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9)
        return '0' + (key - VK_NUMPAD0);
    switch (key) {
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return 8;
    case VK_ESCAPE: return 0x1b;
    }
    for (const Shifted &p : punctuation)
        if (p.key == key)
            return shift ? p.shifted : p.plain;
    return 0;
}

BOOL WINAPI TranslateMessage(const MSG *msg)
{
    if (!msg)
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        break;
    // A release makes no character but still returns TRUE: the result says that this was a key
    // message, not that a character was posted.
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    default:
        return FALSE;
    }
    // 0 means no character, as for an arrow key, and nothing is posted.
    if (WCHAR c = wm::key_char(msg->wParam, wm::thread_key_state())) {
        // ALT alone does not stop key_char, so ALT+F arrives as WM_SYSCHAR with 'f'.
        UINT made = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        wm::post_message({msg->hwnd, made, c, msg->lParam, msg->time, msg->pt}, true);
    }
    return TRUE;
}
