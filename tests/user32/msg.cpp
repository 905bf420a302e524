/* Message sequences: the messages user32 sends to a set of recording
   windows, and the CBT notifications about them, while windows are
   created, shown, moved, redrawn, given menus and destroyed, each run
   compared with the sequence it must give. */
#include <assert.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Two kinds of bits share this word. The sent, posted, parent, defproc and hook bits say how a
// message arrived and must agree between a table entry and its record. The two check bits and the
// optional bit steer sequence_expect, which reads them from the table entry alone; the check bits
// that the window procedures put in their records have no effect.
enum : UINT {
    MSG_SENT = 0x01,
    MSG_POSTED = 0x02,
    // Set by record_parent_proc alone, so that a message to the parent can stand inside the
    // sequence of a child and still be told from the child's own messages.
    MSG_PARENT = 0x04,
    MSG_CHECK_WPARAM = 0x08,
    MSG_CHECK_LPARAM = 0x10,
    // Set when the message came in while the same window procedure was inside its default
    // procedure. DefWindowProc turns WM_WINDOWPOSCHANGED into WM_MOVE and WM_SIZE, for example, so
    // WmMoveChildSeq has this bit on those two.
    MSG_DEFPROC = 0x20,
    // The entry is passed over when a different message stands in its place. When its message does
    // arrive, it is checked like the others.
    MSG_OPTIONAL = 0x40,
    // Hook codes are small numbers that overlap the window messages: HCBT_CREATEWND and WM_MOVE
    // are both 3, HCBT_ACTIVATE and WM_SIZE are both 5. After the numbers have matched, this bit
    // is what tells the two kinds apart.
    MSG_HOOK = 0x80,
};

/* In a hook record the message word holds the HCBT_ code. */
struct msg_record {
    // Zero ends a table and a recorded run alike: sequence_expect stops comparing at the first
    // zero on either side, so each table must close with a zero entry.
    UINT message;
    UINT flags;
    // A table entry may leave out this field and the next; they are then zero and are not compared
    // unless the matching check bit is set. So {WM_CREATE, sent} takes any parameters, while
    // {WM_NCCALCSIZE, sent | wparam, 0} insists on a wParam of 0.
    WPARAM wParam;
    LPARAM lParam;
};

/* Short names for the tables. */
constexpr UINT sent = MSG_SENT, posted = MSG_POSTED, parent = MSG_PARENT, wparam = MSG_CHECK_WPARAM,
               lparam = MSG_CHECK_LPARAM, defwinproc = MSG_DEFPROC, optional = MSG_OPTIONAL, hook = MSG_HOOK;

/* CreateWindow of an overlapped window */
static const msg_record WmCreateOverlappedSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_GETMINMAXINFO, sent},
    {WM_NCCREATE, sent},
    {WM_NCCALCSIZE, sent | wparam, 0},
    {WM_CREATE, sent},
    {0, 0},
};
/* WM_SETREDRAW FALSE, then TRUE */
static const msg_record WmSetRedrawFalseSeq[] = {
    {WM_SETREDRAW, sent | wparam, 0},
    {0, 0},
};
// One entry only: turning redraw back on must not bring any paint or position message with it. The
// style messages that test_setredraw causes when it restores the window are thrown away there and
// do not belong here.
static const msg_record WmSetRedrawTrueSeq[] = {
    {WM_SETREDRAW, sent | wparam, 1},
    {0, 0},
};
/* ShowWindow(SW_SHOW) of a hidden overlapped window with no window active */
static const msg_record WmShowOverlappedSeq[] = {
    {WM_SHOWWINDOW, sent | wparam, 1},
    {WM_NCPAINT, sent | wparam | optional, 1},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCPAINT, sent | wparam | optional, 1},
    {WM_GETTEXT, sent | defwinproc | optional},
    {WM_ERASEBKGND, sent | optional},
    {HCBT_ACTIVATE, hook},
    {WM_QUERYNEWPALETTE, sent | wparam | lparam | optional, 0, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_ACTIVATEAPP, sent | wparam, 1},
    {WM_NCACTIVATE, sent | wparam, 1},
    {WM_GETTEXT, sent | defwinproc},
    {WM_ACTIVATE, sent | wparam, 1},
    {HCBT_SETFOCUS, hook},
    {WM_IME_SETCONTEXT, sent | defwinproc | optional},
    {WM_SETFOCUS, sent | wparam | defwinproc, 0},
    {WM_NCPAINT, sent | wparam | optional, 1},
    {WM_GETTEXT, sent | defwinproc | optional},
    {WM_ERASEBKGND, sent | optional},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {WM_SIZE, sent},
    {WM_MOVE, sent},
    {0, 0},
};
/* DestroyWindow of the active overlapped window */
static const msg_record WmDestroyOverlappedSeq[] = {
    {HCBT_DESTROYWND, hook},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {WM_NCACTIVATE, sent | wparam, 0},
    {WM_ACTIVATE, sent | wparam, 0},
    {WM_ACTIVATEAPP, sent | wparam, 0},
    {WM_KILLFOCUS, sent | wparam, 0},
    {WM_IME_SETCONTEXT, sent | optional},
    {WM_DESTROY, sent},
    {WM_NCDESTROY, sent},
    {0, 0},
};
/* CreateWindow of a child window */
static const msg_record WmCreateChildSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_NCCREATE, sent},
    {WM_NCCALCSIZE, sent | wparam, 0},
    {WM_CREATE, sent},
    {WM_SIZE, sent},
    {WM_MOVE, sent},
    {WM_PARENTNOTIFY, sent | parent | wparam, 1},
    {0, 0},
};
/* ShowWindow(SW_SHOW) of a hidden child window */
static const msg_record WmShowChildSeq[] = {
    {WM_SHOWWINDOW, sent | wparam, 1},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_ERASEBKGND, sent | parent | optional},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* MoveWindow of a visible child that has the focus */
static const msg_record WmMoveChildSeq[] = {
    {WM_WINDOWPOSCHANGING, sent},
    {WM_NCCALCSIZE, sent | wparam, 1},
    {WM_ERASEBKGND, sent | optional},
    {WM_WINDOWPOSCHANGED, sent},
    {WM_MOVE, sent | defwinproc},
    {WM_SIZE, sent | defwinproc},
    {0, 0},
};
/* DestroyWindow of a visible child that has the focus and a child of its own */
static const msg_record WmDestroyChildSeq[] = {
    {HCBT_DESTROYWND, hook},
    {WM_PARENTNOTIFY, sent | parent | wparam, 2},
    {WM_SHOWWINDOW, sent | wparam, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_ERASEBKGND, sent | parent | optional},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {HCBT_SETFOCUS, hook},
    {WM_KILLFOCUS, sent},
    {WM_IME_SETCONTEXT, sent | optional},
    {WM_DESTROY, sent},
    {WM_DESTROY, sent | optional}, /* a child of the window */
    {WM_NCDESTROY, sent},
    {WM_NCDESTROY, sent | optional}, /* a child of the window */
    {0, 0},
};
/* CreateWindow of a WS_CHILD | WS_POPUP window: a top-level popup */
static const msg_record WmCreateChildPopupSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_NCCREATE, sent},
    {WM_NCCALCSIZE, sent | wparam, 0},
    {WM_CREATE, sent},
    {WM_SIZE, sent},
    {WM_MOVE, sent},
    {0, 0},
};
/* CreateWindow of a popup that makes itself visible in WM_CREATE */
static const msg_record WmCreateInvisiblePopupSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_NCCREATE, sent},
    {WM_NCCALCSIZE, sent | wparam, 0},
    {WM_CREATE, sent},
    {WM_STYLECHANGING, sent},
    {WM_STYLECHANGED, sent},
    {WM_SIZE, sent},
    {WM_MOVE, sent},
    {0, 0},
};
/* ShowWindow(SW_SHOW) of a window that is visible already: nothing */
static const msg_record WmShowVisiblePopupSeq[] = {
    {0, 0},
};
/* SetWindowPos(SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER ...) of a visible popup */
static const msg_record WmShowVisiblePopupSeq_2[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {0, 0},
};
/* SetWindowPos(SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE) of a visible popup:
   it is activated and takes the focus from its owner */
static const msg_record WmShowVisiblePopupSeq_3[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {HCBT_ACTIVATE, hook},
    {WM_QUERYNEWPALETTE, sent | wparam | lparam | optional, 0, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCACTIVATE, sent | wparam, 1},
    {WM_ACTIVATE, sent | wparam, 1},
    {HCBT_SETFOCUS, hook},
    {WM_KILLFOCUS, sent | parent},
    {WM_IME_SETCONTEXT, sent | defwinproc | optional},
    {WM_SETFOCUS, sent | defwinproc},
    {0, 0},
};
/* CreateWindow of a visible custom dialog whose owner is active */
static const msg_record WmCreateCustomDialogSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_GETMINMAXINFO, sent},
    {WM_NCCREATE, sent},
    {WM_NCCALCSIZE, sent | wparam, 0},
    {WM_CREATE, sent},
    {WM_SHOWWINDOW, sent | wparam, 1},
    {HCBT_ACTIVATE, hook},
    {WM_QUERYNEWPALETTE, sent | wparam | lparam | optional, 0, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCACTIVATE, sent | wparam, 1},
    {WM_ACTIVATE, sent | wparam, 1},
    {WM_KILLFOCUS, sent | parent},
    {WM_IME_SETCONTEXT, sent | optional},
    {WM_SETFOCUS, sent},
    {WM_GETDLGCODE, sent | defwinproc | wparam, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCPAINT, sent | wparam, 1},
    {WM_GETTEXT, sent | defwinproc},
    {WM_ERASEBKGND, sent},
    {WM_CTLCOLORDLG, sent | defwinproc},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {WM_SIZE, sent},
    {WM_MOVE, sent},
    {0, 0},
};
/* SetMenu of an invisible window, changing the client area */
static const msg_record WmSetMenuNonVisibleSizeChangeSeq[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCCALCSIZE, sent | wparam, 1},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {WM_MOVE, sent | defwinproc},
    {WM_SIZE, sent | defwinproc},
    {0, 0},
};
/* SetMenu of an invisible window, keeping the client area */
static const msg_record WmSetMenuNonVisibleNoSizeChangeSeq[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCCALCSIZE, sent | wparam, 1},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* SetMenu of a visible window, keeping the client area */
static const msg_record WmSetMenuVisibleNoSizeChangeSeq[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCCALCSIZE, sent | wparam, 1},
    {WM_NCPAINT, sent | wparam, 1},
    {WM_GETTEXT, sent | defwinproc},
    {WM_ERASEBKGND, sent | optional},
    {WM_ACTIVATE, sent | optional},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* SetMenu of a visible window, changing the client area */
static const msg_record WmSetMenuVisibleSizeChangeSeq[] = {
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCCALCSIZE, sent | wparam, 1},
    {WM_NCPAINT, sent | wparam, 1},
    {WM_GETTEXT, sent | defwinproc},
    {WM_ERASEBKGND, sent | optional},
    {WM_ACTIVATE, sent | optional},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {WM_MOVE, sent | defwinproc},
    {WM_SIZE, sent | defwinproc},
    {0, 0},
};

/* Sequences of the same form that no step uses. */
/* The mouse moved over the frame */
[[maybe_unused]] static const msg_record WmMouseMoveInNonClientSeq[] = {
    {WM_NCHITTEST, sent},
    {WM_SETCURSOR, sent},
    {WM_NCMOUSEMOVE, posted},
    {0, 0},
};
/* The mouse moved over the client area */
[[maybe_unused]] static const msg_record WmMouseMoveInClientAreaSeq[] = {
    {WM_NCHITTEST, sent},
    {WM_SETCURSOR, sent},
    {WM_MOUSEMOVE, posted},
    {0, 0},
};
/* The window moved by dragging its caption */
[[maybe_unused]] static const msg_record WmDragTitleBarSeq[] = {
    {WM_NCLBUTTONDOWN, posted},
    {WM_SYSCOMMAND, sent | defwinproc},
    {WM_ENTERSIZEMOVE, sent | defwinproc},
    {WM_MOVING, sent | defwinproc},
    {WM_WINDOWPOSCHANGING, sent | defwinproc},
    {WM_WINDOWPOSCHANGED, sent | defwinproc},
    {WM_MOVE, sent | defwinproc},
    {WM_CAPTURECHANGED, sent | defwinproc},
    {WM_EXITSIZEMOVE, sent | defwinproc},
    {0, 0},
};
/* The window sized by dragging its frame */
[[maybe_unused]] static const msg_record WmDragThickBordersBarSeq[] = {
    {WM_NCLBUTTONDOWN, posted},
    {WM_SYSCOMMAND, sent | defwinproc},
    {WM_ENTERSIZEMOVE, sent | defwinproc},
    {WM_SIZING, sent | defwinproc},
    {WM_WINDOWPOSCHANGING, sent | defwinproc},
    {WM_GETMINMAXINFO, sent | defwinproc},
    {WM_NCCALCSIZE, sent | defwinproc | wparam, 1},
    {WM_WINDOWPOSCHANGED, sent | defwinproc},
    {WM_SIZE, sent | defwinproc},
    {WM_CAPTURECHANGED, sent | defwinproc},
    {WM_EXITSIZEMOVE, sent | defwinproc},
    {0, 0},
};
/* A click on a button */
[[maybe_unused]] static const msg_record WmLButtonDownSeq[] = {
    {WM_LBUTTONDOWN, posted},
    {BM_SETSTATE, sent | wparam | defwinproc, TRUE},
    {WM_LBUTTONUP, posted},
    {BM_SETSTATE, sent | wparam | defwinproc, FALSE},
    {WM_CAPTURECHANGED, sent | defwinproc},
    {WM_COMMAND, sent | parent},
    {0, 0},
};
/* ShowWindow(SW_HIDE) of a visible window */
[[maybe_unused]] static const msg_record WmHideVisibleSeq[] = {
    {WM_SHOWWINDOW, sent | wparam, 0},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* ShowWindow(SW_SHOW) of the hidden window again */
[[maybe_unused]] static const msg_record WmShowHiddenSeq[] = {
    {WM_SHOWWINDOW, sent | wparam, 1},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* A modal dialog starts: its owner is disabled */
[[maybe_unused]] static const msg_record WmModalDialogStartSeq[] = {
    {HCBT_CREATEWND, hook},
    {WM_CANCELMODE, sent | parent},
    {WM_ENABLE, sent | parent | wparam, 0},
    {WM_SETFONT, sent},
    {WM_INITDIALOG, sent},
    {WM_SHOWWINDOW, sent | wparam, 1},
    {HCBT_ACTIVATE, hook},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_NCACTIVATE, sent | wparam, 1},
    {WM_ACTIVATE, sent | wparam, 1},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {0, 0},
};
/* The modal dialog ends: its owner is enabled again */
[[maybe_unused]] static const msg_record WmModalDialogEndSeq[] = {
    {WM_ENABLE, sent | parent | wparam, 1},
    {WM_WINDOWPOSCHANGING, sent | wparam, 0},
    {WM_WINDOWPOSCHANGED, sent | wparam, 0},
    {HCBT_DESTROYWND, hook},
    {WM_DESTROY, sent},
    {WM_NCDESTROY, sent},
    {0, 0},
};

/* The recorded run, on the process heap. */
static msg_record *sequence;
// Both count records, not bytes. With no run stored the pointer is NULL and both are 0; otherwise
// sequence_cnt never exceeds sequence_size.
static int sequence_cnt, sequence_size;

// Called by the window procedures and the CBT hook while windows are being worked on, and by
// sequence_expect for the end mark. The record is copied, so callers can pass one from their own
// stack.
static void sequence_add(const msg_record *msg)
{
    // The first record after a clear makes the block, with room for 10.
    if (!sequence) {
        sequence_size = 10;
        sequence = (msg_record *)HeapAlloc(GetProcessHeap(), 0, sequence_size * sizeof(msg_record));
    }
    // Growth happens just before the write that would not fit: the 11th record takes the room from
    // 10 to 20, the 21st from 20 to 40. The block may move, so no pointer into it may be kept
    // across a call.
    if (sequence_cnt == sequence_size) {
        sequence_size *= 2;
        sequence = (msg_record *)HeapReAlloc(GetProcessHeap(), 0, sequence, sequence_size * sizeof(msg_record));
    }
    // Covers a failure of either allocation above, before the pointer is used.
    assert(sequence);
    sequence[sequence_cnt++] = *msg;
}

// Drops whatever has been recorded so far. The tests call it after steps whose messages are not
// under test, so that the next comparison starts from an empty run. The pointer has to become NULL
// together with the counts, because sequence_add takes NULL as the sign to allocate afresh.
static void sequence_clear(void)
{
    HeapFree(GetProcessHeap(), 0, sequence);
    sequence = NULL;
    sequence_cnt = sequence_size = 0;
}

// Walks the table and the recorded run side by side, then empties the run, so the next step of a
// test can follow at once. Everything recorded since the last clear is compared, which means that
// unwanted messages have to be cleared before the step, not after it.
static void sequence_expect(const msg_record *expected, const char *context)
{
    static const msg_record end_of_sequence = {0, 0, 0, 0};
    const msg_record *actual;

    // The end mark gives the run the same form as a table. It also makes sure there is a block to
    // read when nothing was recorded, and it has to go in before the pointer is taken, since
    // adding it can move the block.
    sequence_add(&end_of_sequence);
    actual = sequence;
    while (expected->message && actual->message) {
        trace("expected %04x - actual %04x\n", expected->message, actual->message);
        // Only the message number decides whether the two sides are paired. Differences in
        // parameters or origin are reported below, but both sides still move on together.
        if (expected->message == actual->message) {
            if (expected->flags & MSG_CHECK_WPARAM)
                ok(expected->wParam == actual->wParam, "%s: in msg 0x%04x expecting wParam 0x%x got 0x%x\n",
                   context, expected->message, expected->wParam, actual->wParam);
            if (expected->flags & MSG_CHECK_LPARAM)
                ok(expected->lParam == actual->lParam, "%s: in msg 0x%04x expecting lParam 0x%lx got 0x%lx\n",
                   context, expected->message, expected->lParam, actual->lParam);
            // Compared in both directions: a message from inside the default procedure fails if
            // the entry lacks the bit, just as a direct one fails if the entry has it.
            ok((expected->flags & MSG_DEFPROC) == (actual->flags & MSG_DEFPROC),
               "%s: the msg 0x%04x should %shave been sent by DefWindowProc\n", context, expected->message,
               (expected->flags & MSG_DEFPROC) ? "" : "NOT ");
            // Hook entries and hook records carry neither of these bits, so they pass here as
            // equal zeros.
            ok((expected->flags & (MSG_SENT | MSG_POSTED)) == (actual->flags & (MSG_SENT | MSG_POSTED)),
               "%s: the msg 0x%04x should have been %s\n", context, expected->message,
               (expected->flags & MSG_POSTED) ? "posted" : "sent");
            ok((expected->flags & MSG_PARENT) == (actual->flags & MSG_PARENT), "%s: the msg 0x%04x was expected in %s\n",
               context, expected->message, (expected->flags & MSG_PARENT) ? "parent" : "child");
            ok((expected->flags & MSG_HOOK) == (actual->flags & MSG_HOOK),
               "%s: the msg 0x%04x should have been sent by a hook\n", context, expected->message);
            expected++;
            actual++;
        } else if (expected->flags & MSG_OPTIONAL) {
            // Only the table moves on; the same record is then tried against the next entry. If
            // WM_SHOWWINDOW is followed directly by WM_WINDOWPOSCHANGING in WmShowOverlappedSeq,
            // the optional WM_NCPAINT between them is skipped and the record meets the third
            // entry.
            expected++;
        } else {
            // The wrong message is taken as standing in for the expected one, so both sides move
            // on. A message that is missing or extra, rather than replaced, shifts the rest and
            // can lead to several reports.
            todo_vorq
            {
                ok(FALSE, "%s: the msg 0x%04x was expected, but got msg 0x%04x instead\n", context,
                   expected->message, actual->message);
            }
            expected++;
            actual++;
        }
    }

    // The loop ends as soon as one side reaches its zero. Anything left on the other side is a
    // difference too, and this is the only check that works for an empty table such as
    // WmShowVisiblePopupSeq.
    todo_vorq
    {
        if (expected->message || actual->message)
            ok(FALSE, "%s: the msg sequence is not complete\n", context);
    }

    sequence_clear();
}

// Checks that WM_SETREDRAW sends nothing further and that DefWindowProc clears and sets WS_VISIBLE
// for it. It is run on hidden and on shown windows, and leaves the style as it was and the
// recorded run empty.
static void test_setredraw(HWND hwnd)
{
    // Kept because the TRUE step sets WS_VISIBLE even on a window that was hidden before.
    DWORD style = GetWindowLongA(hwnd, GWL_STYLE);

    // Also discards what the caller left behind, such as the records from creating hbutton in
    // test_messages.
    sequence_clear();
    SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
    sequence_expect(WmSetRedrawFalseSeq, "SetRedraw:FALSE");
    ok(!(GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE), "WS_VISIBLE should NOT be set\n");
    ok(!IsWindowVisible(hwnd), "IsWindowVisible() should return FALSE\n");

    sequence_clear();
    SendMessageA(hwnd, WM_SETREDRAW, TRUE, 0);
    sequence_expect(WmSetRedrawTrueSeq, "SetRedraw:TRUE");
    ok(GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE, "WS_VISIBLE should be set\n");
    ok(IsWindowVisible(hwnd), "IsWindowVisible() should return TRUE");

    // Without this a hidden window would keep WS_VISIBLE, and the ShowWindow that follows in
    // test_messages would find it visible already and not give the show sequence.
    SetWindowLongA(hwnd, GWL_STYLE, style);
    // SetWindowLongA sends WM_STYLECHANGING and WM_STYLECHANGED to the window, and these would
    // otherwise open the next sequence.
    sequence_clear();
}

// The steps depend on their order. Each one starts from the window state the previous one left,
// and each sequence_expect sees all that was recorded since the run was last emptied.
static void test_messages(void)
{
    HWND hwnd, hparent, hchild, hchild2, hbutton;
    HMENU hmenu;

    /* An overlapped window: created, redrawn, shown, destroyed. */
    hwnd = CreateWindowExA(0, "TestWindowClass", "Test overlapped", WS_OVERLAPPEDWINDOW, 100, 100, 200, 200, 0, 0, 0,
                           NULL);
    ok(hwnd != 0, "Failed to create overlapped window\n");
    sequence_expect(WmCreateOverlappedSeq, "CreateWindow:overlapped");

    test_setredraw(hwnd);
    ShowWindow(hwnd, SW_SHOW);
    sequence_expect(WmShowOverlappedSeq, "ShowWindow:overlapped");
    // Run again now that the window is shown: the sequences must be the same, and the restored
    // style leaves it visible for the destroy step.
    test_setredraw(hwnd);

    DestroyWindow(hwnd);
    sequence_expect(WmDestroyOverlappedSeq, "DestroyWindow:overlapped");

    /* A visible parent with children. */
    hparent = CreateWindowExA(0, "TestParentClass", "Test parent", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 100, 100, 200,
                              200, 0, 0, 0, NULL);
    ok(hparent != 0, "Failed to create parent window\n");
    // Creating the parent is not under test, but the hook records it and the activation that goes
    // with it.
    sequence_clear();

    hchild = CreateWindowExA(0, "TestWindowClass", "Test child", WS_CHILD, 0, 0, 10, 10, hparent, 0, 0, NULL);
    ok(hchild != 0, "Failed to create child window\n");
    sequence_expect(WmCreateChildSeq, "CreateWindow:child");

    // Its procedure is plain DefWindowProcA, so none of its own messages are recorded; the hook
    // and the parent's WM_PARENTNOTIFY still leave records, hence the clear below.
    hchild2 = CreateWindowExA(0, "SimpleWindowClass", "Test child2", WS_CHILD, 100, 100, 50, 50, hparent, 0, 0, NULL);
    ok(hchild2 != 0, "Failed to create child2 window\n");
    sequence_clear();

    // A child of hchild, not of hparent. Because of it, destroying hchild also destroys a second
    // recorded window, which is where the optional WM_DESTROY and WM_NCDESTROY in
    // WmDestroyChildSeq come from.
    hbutton = CreateWindowExA(0, "TestWindowClass", "Test button", WS_CHILD, 0, 100, 50, 50, hchild, 0, 0, NULL);
    ok(hbutton != 0, "Failed to create button window\n");

    test_setredraw(hchild);
    ShowWindow(hchild, SW_SHOW);
    sequence_expect(WmShowChildSeq, "ShowWindow:child");
    test_setredraw(hchild);

    // The destroy sequence below expects the focus to leave hchild, with an HCBT_SETFOCUS and a
    // WM_KILLFOCUS, so the child has to own it first. The messages of the focus change itself are
    // dropped.
    SetFocus(hchild);
    sequence_clear();
    MoveWindow(hchild, 10, 10, 20, 20, TRUE);
    sequence_expect(WmMoveChildSeq, "MoveWindow:child");

    DestroyWindow(hchild);
    sequence_expect(WmDestroyChildSeq, "DestroyWindow:child");
    DestroyWindow(hchild2);
    DestroyWindow(hbutton);
    sequence_clear();

    /* A WS_CHILD | WS_POPUP window is a popup. */
    hchild = CreateWindowExA(0, "TestWindowClass", "Test Child Popup", WS_CHILD | WS_POPUP, 0, 0, 100, 100, hparent, 0,
                             0, NULL);
    ok(hchild != 0, "Failed to create child popup window\n");
    // This differs from WmCreateChildSeq by the missing WM_PARENTNOTIFY: with WS_POPUP set, the
    // window does not report its creation to hparent.
    sequence_expect(WmCreateChildPopupSeq, "CreateWindow:child_popup");
    DestroyWindow(hchild);
    sequence_clear();

    /* A popup that makes itself visible while it is created. */
    hchild = CreateWindowExA(0, "TestPopupClass", "Test Popup", WS_POPUP, 0, 0, 100, 100, hparent, 0, 0, NULL);
    ok(hchild != 0, "Failed to create popup window\n");
    sequence_expect(WmCreateInvisiblePopupSeq, "CreateWindow:invisible_popup");
    // The window was created without WS_VISIBLE; record_popup_proc added it during WM_CREATE.
    ok(GetWindowLongA(hchild, GWL_STYLE) & WS_VISIBLE, "WS_VISIBLE should be set\n");
    ok(IsWindowVisible(hchild), "IsWindowVisible() should return TRUE\n");
    sequence_clear();
    ShowWindow(hchild, SW_SHOW);
    sequence_expect(WmShowVisiblePopupSeq, "CreateWindow:show_visible_popup");
    sequence_clear();
    // With SWP_NOACTIVATE and SWP_NOZORDER, nothing is left to change on a visible window, so the
    // one message is the WM_WINDOWPOSCHANGING that announces the call.
    SetWindowPos(hchild, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    sequence_expect(WmShowVisiblePopupSeq_2, "CreateWindow:show_visible_popup_2");
    sequence_clear();
    // Without those two flags the same call raises the popup and activates it. The focus moves
    // from hparent to the popup, so a WM_KILLFOCUS with the parent bit appears among the popup's
    // own messages.
    SetWindowPos(hchild, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    sequence_expect(WmShowVisiblePopupSeq_3, "CreateWindow:show_visible_popup_3");
    DestroyWindow(hchild);
    sequence_clear();

    /* The same, asked to be visible from the start: the show sends nothing. */
    hchild = CreateWindowExA(0, "TestPopupClass", "Test Popup", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, hparent, 0, 0,
                             NULL);
    ok(hchild != 0, "Failed to create popup window\n");
    // The same table as for the popup created hidden: the style is already visible by the time
    // WM_CREATE has returned, whether or not the caller asked for it.
    sequence_expect(WmCreateInvisiblePopupSeq, "CreateWindow:invisible_popup");
    ok(GetWindowLongA(hchild, GWL_STYLE) & WS_VISIBLE, "WS_VISIBLE should be set\n");
    ok(IsWindowVisible(hchild), "IsWindowVisible() should return TRUE\n");
    sequence_clear();
    ShowWindow(hchild, SW_SHOW);
    sequence_expect(WmShowVisiblePopupSeq, "CreateWindow:show_visible_popup");
    sequence_clear();
    SetWindowPos(hchild, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    sequence_expect(WmShowVisiblePopupSeq_2, "CreateWindow:show_visible_popup_2");
    DestroyWindow(hchild);
    sequence_clear();

    /* A visible dialog of a class made from the dialog class. */
    hwnd = CreateWindowExA(WS_EX_DLGMODALFRAME, "TestDialogClass", NULL, WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0,
                           100, 100, hparent, 0, 0, NULL);
    // hparent is the owner here, not a parent, as WS_CHILD is not given. It loses the focus to the
    // dialog, which accounts for the WM_KILLFOCUS with the parent bit in the sequence.
    ok(hwnd != 0, "Failed to create custom dialog window\n");
    sequence_expect(WmCreateCustomDialogSeq, "CreateCustomDialog");
    DestroyWindow(hwnd);
    // The parent goes last, since the children and popups above were made under it.
    DestroyWindow(hparent);
    sequence_clear();

    /* A menu bar taken away and given back. */
    hmenu = CreateMenu();
    ok(hmenu != 0, "Failed to create menu\n");
    // Position -1 with MF_BYPOSITION appends the item. The menu needs an item so that the bar
    // takes up room and removing it changes the client area.
    ok(InsertMenuA(hmenu, -1, MF_BYPOSITION, 0x1000, "foo"), "InsertMenu failed\n");
    hwnd = CreateWindowExA(0, "TestWindowClass", "Test overlapped", WS_OVERLAPPEDWINDOW, 100, 100, 200, 200, 0, hmenu,
                           0, NULL);
    // A menu given at creation adds no messages, so the table of the plain overlapped window
    // serves again.
    sequence_expect(WmCreateOverlappedSeq, "CreateWindow:overlapped");
    // Taking the bar away enlarges the client area, which adds WM_MOVE and WM_SIZE. The second
    // call finds no menu and must give the shorter sequence without them. SetMenu does not destroy
    // the menu it removes, so hmenu can be used again below.
    ok(SetMenu(hwnd, 0), "SetMenu");
    sequence_expect(WmSetMenuNonVisibleSizeChangeSeq, "SetMenu:NonVisibleSizeChange");
    ok(SetMenu(hwnd, 0), "SetMenu");
    sequence_expect(WmSetMenuNonVisibleNoSizeChangeSeq, "SetMenu:NonVisibleNoSizeChange");
    // Showing the window was tested at the start, so its messages are only cleared here.
    ShowWindow(hwnd, SW_SHOW);
    sequence_clear();
    // There is still no menu, so the client area stays the same, but on a visible window the frame
    // is repainted: WM_NCPAINT appears where the hidden case had nothing.
    ok(SetMenu(hwnd, 0), "SetMenu");
    sequence_expect(WmSetMenuVisibleNoSizeChangeSeq, "SetMenu:VisibleNoSizeChange");
    ok(SetMenu(hwnd, hmenu), "SetMenu");
    sequence_expect(WmSetMenuVisibleSizeChangeSeq, "SetMenu:VisibleSizeChange");
    // hmenu is attached again by the call above and is destroyed with the window, so it needs no
    // DestroyMenu.
    DestroyWindow(hwnd);
}

/* Each recording procedure counts its own calls of the default procedure:
   a message that arrives while its count is not 0 was sent from inside
   it. */
static LRESULT WINAPI record_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Static, and so shared by all windows that use this procedure: a message to one of them that
    // is sent from the default procedure of another is marked as well. The other recording
    // procedures have counts of their own, which is why a parent's WM_KILLFOCUS caused by a
    // popup's default handling is not marked.
    static long defwndproc_counter = 0;
    LRESULT ret;
    msg_record msg;

    trace("%p, %04x, %08x, %08lx\n", hwnd, message, wParam, lParam);

    msg.message = message;
    msg.flags = MSG_SENT | MSG_CHECK_WPARAM | MSG_CHECK_LPARAM;
    if (defwndproc_counter)
        msg.flags |= MSG_DEFPROC;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Recorded before the default procedure runs, so a message stands ahead of those it gives rise
    // to.
    sequence_add(&msg);

    // A count rather than a flag, because calls nest: WM_WINDOWPOSCHANGED can bring WM_SIZE, which
    // enters here again. The inner call must not clear the mark for what the outer one still
    // sends.
    defwndproc_counter++;
    ret = DefWindowProcA(hwnd, message, wParam, lParam);
    defwndproc_counter--;

    return ret;
}

static LRESULT WINAPI record_popup_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static long defwndproc_counter = 0;
    LRESULT ret;
    msg_record msg;

    trace("popup: %p, %04x, %08x, %08lx\n", hwnd, message, wParam, lParam);

    msg.message = message;
    msg.flags = MSG_SENT | MSG_CHECK_WPARAM | MSG_CHECK_LPARAM;
    if (defwndproc_counter)
        msg.flags |= MSG_DEFPROC;
    msg.wParam = wParam;
    msg.lParam = lParam;
    sequence_add(&msg);

    // SetWindowLongA sends WM_STYLECHANGING and WM_STYLECHANGED from here. They follow the
    // WM_CREATE already recorded, and as the count has not been raised for this call, they carry
    // no defproc bit, just as WmCreateInvisiblePopupSeq has them.
    if (message == WM_CREATE) {
        DWORD style = GetWindowLongA(hwnd, GWL_STYLE) | WS_VISIBLE;
        SetWindowLongA(hwnd, GWL_STYLE, style);
    }

    defwndproc_counter++;
    ret = DefWindowProcA(hwnd, message, wParam, lParam);
    defwndproc_counter--;

    return ret;
}

// Records the parent's side of what happens to its children and popups. Only a few messages are
// kept; each one added to the list would turn up in the sequences of all steps that run while a
// TestParentClass window gets it.
static LRESULT WINAPI record_parent_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static long defwndproc_counter = 0;
    LRESULT ret;
    msg_record msg;

    trace("parent: %p, %04x, %08x, %08lx\n", hwnd, message, wParam, lParam);

    if (message == WM_PARENTNOTIFY || message == WM_CANCELMODE || message == WM_KILLFOCUS || message == WM_ENABLE) {
        msg.message = message;
        msg.flags = MSG_SENT | MSG_PARENT | MSG_CHECK_WPARAM | MSG_CHECK_LPARAM;
        if (defwndproc_counter)
            msg.flags |= MSG_DEFPROC;
        msg.wParam = wParam;
        msg.lParam = lParam;
        sequence_add(&msg);
    }

    // Counted for every message, including those not recorded, so that a recorded one sent from
    // inside the handling of an unrecorded one is still marked.
    defwndproc_counter++;
    ret = DefWindowProcA(hwnd, message, wParam, lParam);
    defwndproc_counter--;

    return ret;
}

static LRESULT WINAPI record_dialog_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static long defwndproc_counter = 0;
    LRESULT ret;
    msg_record msg;

    trace("dialog: %p, %04x, %08x, %08lx\n", hwnd, message, wParam, lParam);

    // Tried on each message the dialog gets: a default button id is set and must be reported as
    // set. Both calls go straight to DefDlgProcA and not through SendMessage, so they do not enter
    // this procedure again and leave no records of their own.
    DefDlgProcA(hwnd, DM_SETDEFID, 1, 0);
    ret = DefDlgProcA(hwnd, DM_GETDEFID, 0, 0);
    ok(HIWORD(ret) == DC_HASDEFID, "DM_GETDEFID should return DC_HASDEFID\n");

    msg.message = message;
    msg.flags = MSG_SENT | MSG_CHECK_WPARAM | MSG_CHECK_LPARAM;
    if (defwndproc_counter)
        msg.flags |= MSG_DEFPROC;
    msg.wParam = wParam;
    msg.lParam = lParam;
    sequence_add(&msg);

    // Here the default procedure is DefDlgProcA, so the defproc bit in WmCreateCustomDialogSeq
    // also covers messages sent by the dialog handling.
    defwndproc_counter++;
    ret = DefDlgProcA(hwnd, message, wParam, lParam);
    defwndproc_counter--;

    return ret;
}

// Registers the five classes that test_messages creates windows from, and stops at the first
// failure. RegisterClassA takes a copy of the structure, so one variable serves for all, with just
// the procedure and the name changed between the first four.
static BOOL register_msg_classes(void)
{
    WNDCLASSA cls;

    memset(&cls, 0, sizeof cls);
    cls.style = 0;
    cls.lpfnWndProc = record_window_proc;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = 0;
    cls.hInstance = GetModuleHandleA(0);
    cls.hIcon = 0;
    cls.hCursor = LoadCursorA(0, IDC_ARROW);
    cls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    cls.lpszMenuName = NULL;
    cls.lpszClassName = "TestWindowClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    cls.lpfnWndProc = record_popup_proc;
    cls.lpszClassName = "TestPopupClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    cls.lpfnWndProc = record_parent_proc;
    cls.lpszClassName = "TestParentClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    // A window of this class leaves no message records, only hook records.
    cls.lpfnWndProc = DefWindowProcA;
    cls.lpszClassName = "SimpleWindowClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    // Overwrites all of cls with the data of the system dialog class. DefDlgProcA keeps its state
    // in extra window bytes, and this brings along the cbWndExtra that provides them; only the
    // procedure and the name are then replaced.
    ok(GetClassInfoA(0, "#32770", &cls), "GetClassInfo failed\n");
    cls.lpfnWndProc = record_dialog_proc;
    cls.lpszClassName = "TestDialogClass";
    if (!RegisterClassA(&cls))
        return FALSE;

    return TRUE;
}

static HHOOK hCBT_hook;

/* Only windows of the test's own classes are recorded. */
static LRESULT CALLBACK record_cbt_hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // A new test class has to be added here as well as in register_msg_classes, or its hook
    // notifications will be missing from the run.
    static const char *const classes[] = {"TestWindowClass", "TestParentClass", "TestPopupClass", "SimpleWindowClass",
                                          "TestDialogClass"};
    char buf[256];

    trace("CBT: %d, %08x, %08lx\n", nCode, wParam, lParam);

    // For the codes in the tables wParam is the window handle. Where it is not a valid window,
    // GetClassNameA returns 0 and nothing is recorded; windows that the system makes on this
    // thread fail the name comparison instead.
    if (GetClassNameA((HWND)wParam, buf, sizeof(buf))) {
        for (const char *name : classes) {
            if (!strcmp(buf, name)) {
                msg_record msg;
                msg.message = nCode;
                // No sent bit: a hook notification is not a message to a window, and the tables
                // give the hook bit alone.
                msg.flags = MSG_HOOK;
                msg.wParam = wParam;
                msg.lParam = lParam;
                sequence_add(&msg);
                break;
            }
        }
    }
    // The result is passed back because a value other than 0 from a CBT hook would prevent the
    // operation, such as the creation or activation of the window.
    return CallNextHookEx(hCBT_hook, nCode, wParam, lParam);
}

void entry_msg(void)
{
    // The call stands outside the assert, so the classes are registered even in a build where
    // assert does nothing.
    if (!register_msg_classes())
        assert(0);

    // Limited to the current thread, with a procedure in this program, so no module handle is
    // needed. It must be in place before test_messages, whose first expected record is
    // HCBT_CREATEWND.
    hCBT_hook = SetWindowsHookExA(WH_CBT, record_cbt_hook, 0, GetCurrentThreadId());
    assert(hCBT_hook);

    test_messages();

    UnhookWindowsHookEx(hCBT_hook);
}
