/* Messages between ANSI and wide procedures: the texts they carry are
   converted once, here, on the way in (and for WM_GETTEXT on the way
   out), and so is the character of a character message. */
#include "message/message.h"

#include "message/convert.h"

#include "class/class.h"
#include "object/object.h"
#include "window/window.h"

#include "base/copy_out.h"
#include "base/text.h"

#include <winbase.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <vector>

namespace {

/* The text comes back in the procedure's width (Theirs) and goes out in
   the caller's, cut to the caller's buffer with its terminator.  What is
   read of the procedure's answer stays inside the buffer it was given,
   whatever count it returns.  That buffer has the caller's size: it is
   zeroed by calloc, whose pages stay uncommitted until written, and when
   it cannot be had the caller gets an empty text and
   ERROR_NOT_ENOUGH_MEMORY. */
template <class Theirs, class Ours>
LRESULT get_text_across(WNDPROC proc, HWND hwnd, WPARAM size, Ours *buf)
{
    std::unique_ptr<Theirs, decltype(&free)> theirs(nullptr, free);
    if (size < SIZE_MAX / sizeof(Theirs))
        theirs.reset((Theirs *)calloc(size + 1, sizeof(Theirs)));
    if (!theirs) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return base::copy_cut_text(std::basic_string_view<Ours>(), buf, size);
    }
    LRESULT n = proc(hwnd, WM_GETTEXT, size, (LPARAM)theirs.get());
    size_t got = base::text_length(theirs.get(), n < 0 ? 0 : (WPARAM)n < size ? (int)n : (int)size);
    base::wstring wide = base::to_wide(std::basic_string_view<Theirs>(theirs.get(), got));
    return base::copy_cut_text(base::from_wide<Ours>(wide), buf, size);
}

LRESULT call_get_text(WNDPROC proc, HWND hwnd, WPARAM size, LPARAM buf, bool ansi)
{
    if (!buf || size == 0)
        return proc(hwnd, WM_GETTEXT, size, buf);
    if (ansi)
        return get_text_across<WCHAR>(proc, hwnd, size, (char *)buf);
    return get_text_across<char>(proc, hwnd, size, (WCHAR *)buf);
}

/* A list box's item texts, for a caller of the other width: the list box
   procedure is wide.  An owner-drawn list box without LBS_HASSTRINGS keeps
   values, which pass as they are. */
bool list_texts(WNDPROC proc, HWND hwnd)
{
    if (proc != wm::listbox_proc)
        return false;
    wm::Lock lock;
    wm::Window *w = wm::find_window(hwnd);
    return w && wm::list_box_has_strings(w->style);
}

/* LB_GETTEXT has no size: the buffer holds the item's length and its
   terminator, in the caller's width. */
LRESULT call_get_item_text(WNDPROC proc, HWND hwnd, WPARAM index, LPARAM buf)
{
    LRESULT n = proc(hwnd, LB_GETTEXTLEN, index, 0);
    if (n < 0 || !buf)
        return proc(hwnd, LB_GETTEXT, index, buf);
    std::vector<WCHAR> wide(n + 1, 0);
    n = proc(hwnd, LB_GETTEXT, index, (LPARAM)wide.data());
    if (n < 0)
        return n;
    std::string text = base::wide_to_ansi(base::wstring_view(wide.data(), n));
    memcpy((char *)buf, text.c_str(), text.size() + 1);
    return text.size();
}

} // namespace

WPARAM wm::char_to_wide(WPARAM ansi_char) { return base::cp1252_to_wide((unsigned char)ansi_char); }

WPARAM wm::char_to_ansi(WPARAM wide_char)
{
    int c = base::wide_to_cp1252((WCHAR)wide_char);
    return c < 0 ? '?' : c;
}

LRESULT wm::call_procedure(WNDPROC proc, bool proc_ansi, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool ansi)
{
    if (proc_ansi == ansi)
        return proc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_NCCREATE:
    case WM_CREATE:
        if (lp) {
            ConvertedCreate cs((const void *)lp, ansi);
            return proc(hwnd, msg, wp, cs.get());
        }
        break;
    case WM_SETTEXT: {
        ConvertedText text((const void *)lp, ansi);
        return proc(hwnd, msg, wp, (LPARAM)text.pointer);
    }
    case WM_GETTEXT:
        return call_get_text(proc, hwnd, wp, lp, ansi);
    case WM_MDICREATE:
        if (lp) {
            ConvertedMdiCreate record((const void *)lp, ansi);
            return proc(hwnd, msg, wp, record.get());
        }
        break;
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
        return proc(hwnd, msg, ansi ? char_to_wide(wp) : char_to_ansi(wp), lp);
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        if (ansi && list_texts(proc, hwnd)) {
            ConvertedText text((const void *)lp, ansi);
            return proc(hwnd, msg, wp, (LPARAM)text.pointer);
        }
        break;
    case LB_GETTEXT:
        if (ansi && list_texts(proc, hwnd))
            return call_get_item_text(proc, hwnd, wp, lp);
        break;
    }
    return proc(hwnd, msg, wp, lp);
}
