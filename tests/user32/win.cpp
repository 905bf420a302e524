/* Windows: the relations of windows to their parents and owners, the
   shell window, MDI children, window icons, the limits of window
   positions, menus of top-level and child windows and the z-order of
   children, on two main windows and the windows made around them, with a
   CBT hook that checks every window the thread creates. */
#include <assert.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Builds two hidden main windows and runs each group of checks on or around them, in the order
// entry_win gives. Many checks sit not in the test functions but in the hook and the window
// procedures, so merely creating, moving or destroying a window tests something. File-level
// handles carry the state: the main windows, the desktop and child the relation tables refer to,
// and the current MDI client. The tables are walked row by row, and the steps within a row build
// on one window. GetAncestor is looked up at run time, and while this pointer is null the checks
// that need it are left out.
static HWND(WINAPI *get_ancestor)(HWND, UINT);

static HHOOK hhook;
static HWND hwndMain, hwndMain2;

/* What both class procedures store in a window's user data on
   WM_GETMINMAXINFO. */
static const LONG minmaxinfo_mark = 0x20031021;

// Indexed by the hook code itself, so the names must stay in numeric order from HCBT_MOVESIZE,
// which is 0, to HCBT_SETFOCUS, which is 9.
static const char *const CBT_code_name[10] = {"HCBT_MOVESIZE", "HCBT_MINMAX",       "HCBT_QS",
                                              "HCBT_CREATEWND", "HCBT_DESTROYWND",  "HCBT_ACTIVATE",
                                              "HCBT_CLICKSKIPPED", "HCBT_KEYSKIPPED", "HCBT_SYSCOMMAND",
                                              "HCBT_SETFOCUS"};

/* Every window the thread creates: inserted at the top, with the style it
   asked for but WS_VISIBLE. */
static LRESULT CALLBACK create_check_hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Both bounds are needed before indexing: a negative code, or one above 9, would read outside
    // the ten names.
    const char *code_name = (nCode >= 0 && nCode <= HCBT_SETFOCUS) ? CBT_code_name[nCode] : "Unknown";

    trace("CBT: %d (%s), %08x, %08lx\n", nCode, code_name, wParam, lParam);

    if (nCode == HCBT_CREATEWND) {
        // For HCBT_CREATEWND, lParam leads to the CBT_CREATEWNDA, and its lpcs is the CREATESTRUCT
        // with what the caller asked for. For other codes lParam means something else, so the cast
        // belongs inside this branch.
        CBT_CREATEWNDA *createwnd = (CBT_CREATEWNDA *)lParam;
        DWORD style;

        trace("HCBT_CREATEWND: hwnd %p, parent %p, style %08lx\n", (HWND)wParam, createwnd->lpcs->hwndParent,
              createwnd->lpcs->style);
        ok(createwnd->hwndInsertAfter == HWND_TOP, "hwndInsertAfter should be always HWND_TOP\n");

        // The window already exists at this point, so its style can be read back. It is shown only
        // later in the creation, hence WS_VISIBLE is masked out: a request for WS_CHILD |
        // WS_VISIBLE, 0x50000000, must read 0x40000000 here.
        style = GetWindowLongA((HWND)wParam, GWL_STYLE);
        ok(style == (DWORD)(createwnd->lpcs->style & ~WS_VISIBLE),
           "style of hwnd and style in the CREATESTRUCT do not match: %08lx != %08lx\n", style,
           createwnd->lpcs->style & ~WS_VISIBLE);
    }

    // The result matters: a nonzero return for HCBT_CREATEWND would cancel the creation. Handing
    // on to the next hook lets windows be made as usual.
    return CallNextHookEx(hhook, nCode, wParam, lParam);
}

static void trace_minmaxinfo(HWND hwnd, WPARAM wparam, LPARAM lparam)
{
    // Valid only for WM_GETMINMAXINFO, whose lParam points to this record. Nothing is changed in
    // it, so the limits the system proposes stand unless DefWindowProcA alters them.
    const MINMAXINFO *minmax = (const MINMAXINFO *)lparam;

    trace("hwnd %p, WM_GETMINMAXINFO, %08x, %08lx\n", hwnd, wparam, lparam);
    trace("ptReserved (%ld,%ld), ptMaxSize (%ld,%ld), ptMaxPosition (%ld,%ld)\n"
          "\t  ptMinTrackSize (%ld,%ld), ptMaxTrackSize (%ld,%ld)\n",
          minmax->ptReserved.x, minmax->ptReserved.y, minmax->ptMaxSize.x, minmax->ptMaxSize.y,
          minmax->ptMaxPosition.x, minmax->ptMaxPosition.y, minmax->ptMinTrackSize.x, minmax->ptMinTrackSize.y,
          minmax->ptMaxTrackSize.x, minmax->ptMaxTrackSize.y);
}

/* A window with a sizing frame, or an overlapped one, is asked its limits
   before WM_NCCREATE; any other is not. */
static void check_minmax_order(HWND hwnd, LPARAM lparam, const char *before, const char *not_before)
{
    const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lparam;
    // A new window's user data is 0, so finding the mark proves that the class procedure has
    // already handled WM_GETMINMAXINFO for this window. Storing anything else in GWL_USERDATA
    // before WM_NCCREATE would spoil the test.
    BOOL got_getminmaxinfo = GetWindowLongA(hwnd, GWL_USERDATA) == minmaxinfo_mark;

    trace("WM_NCCREATE: hwnd %p, parent %p, style %08lx\n", hwnd, cs->hwndParent, cs->style);
    if (got_getminmaxinfo)
        trace("%p got WM_GETMINMAXINFO\n", hwnd);

    // Overlapped has no bit of its own; it is the lack of both WS_CHILD and WS_POPUP. So style 0
    // expects the early message, as does WS_CHILD | WS_THICKFRAME, while WS_POPUP | WS_CAPTION, as
    // the main windows have it, expects none.
    if ((cs->style & WS_THICKFRAME) || !(cs->style & (WS_CHILD | WS_POPUP)))
        ok(got_getminmaxinfo, "%s", before);
    else
        ok(!got_getminmaxinfo, "%s", not_before);
}

static void trace_winpos(const WINDOWPOS *winpos)
{
    trace("%p after %p, x %d, y %d, cx %d, cy %d flags %08x\n", winpos->hwnd, winpos->hwndInsertAfter, winpos->x,
          winpos->y, winpos->cx, winpos->cy, winpos->flags);
}

// Positions must fit a signed 16-bit number, so -32768 and 32767 are the outermost values that
// pass.
static void check_winpos_place(const WINDOWPOS *winpos)
{
    ok(winpos->x >= -32768 && winpos->x <= 32767, "bad winpos->x %d\n", winpos->x);
    ok(winpos->y >= -32768 && winpos->y <= 32767, "bad winpos->y %d\n", winpos->y);
}

// The cast makes one comparison cover both ends: a width of -1 turns into 4294967295 and fails
// just as 32768 does, leaving 0 to 32767 as the accepted range.
static void check_winpos_size(const WINDOWPOS *winpos)
{
    ok((unsigned)winpos->cx <= 32767, "bad winpos->cx %d\n", winpos->cx);
    ok((unsigned)winpos->cy <= 32767, "bad winpos->cy %d\n", winpos->cy);
}

// Holds the position checks for hwndMain and hwndMain2, and the check that WM_GETMINMAXINFO comes
// at the right time. It only observes: each message still goes on to DefWindowProcA, whose nonzero
// answer to WM_NCCREATE is what allows the creation to continue.
static LRESULT WINAPI main_class_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_GETMINMAXINFO:
        trace_minmaxinfo(hwnd, wparam, lparam);
        SetWindowLongA(hwnd, GWL_USERDATA, minmaxinfo_mark);
        break;
    case WM_NCCREATE:
        check_minmax_order(hwnd, lparam, "main: WM_GETMINMAXINFO should have been received before WM_NCCREATE\n",
                           "main: WM_GETMINMAXINFO should NOT have been received before WM_NCCREATE\n");
        break;
    case WM_WINDOWPOSCHANGING: {
        const WINDOWPOS *winpos = (const WINDOWPOS *)lparam;
        BOOL wide = GetWindowLongW(hwnd, GWL_WNDPROC) != 0;

        trace("main: WM_WINDOWPOSCHANGING\n");
        trace_winpos(winpos);
        // With SWP_NOMOVE set, x and y are not to be used and may still hold whatever the caller
        // passed, even out of range, so they are checked only without the flag. SWP_NOSIZE does
        // the same for cx and cy.
        if (!(winpos->flags & SWP_NOMOVE))
            check_winpos_place(winpos);
        /* Without a wide procedure to ask for, the size is not checked. */
        if (!(winpos->flags & SWP_NOSIZE) && wide)
            check_winpos_size(winpos);
        break;
    }
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS *winpos = (const WINDOWPOS *)lparam;

        trace("main: WM_WINDOWPOSCHANGED\n");
        trace_winpos(winpos);
        // After the change the flags are not consulted: place and size are both checked, even when
        // one of them was not asked to move.
        check_winpos_place(winpos);
        check_winpos_size(winpos);
        break;
    }
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// Serves the many short-lived windows of the relation tests. It shares the mark and the creation
// check with main_class_proc but leaves window positions alone, and its messages begin with
// "tool:" so that a failure shows which class it came from.
static LRESULT WINAPI tool_class_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_GETMINMAXINFO:
        trace_minmaxinfo(hwnd, wparam, lparam);
        SetWindowLongA(hwnd, GWL_USERDATA, minmaxinfo_mark);
        break;
    case WM_NCCREATE:
        check_minmax_order(hwnd, lparam, "tool: WM_GETMINMAXINFO should have been received before WM_NCCREATE\n",
                           "tool: WM_GETMINMAXINFO should NOT have been received before WM_NCCREATE\n");
        break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

/* The test's classes all differ only in their procedure and name. */
static BOOL register_test_class(WNDPROC proc, const char *name)
{
    // The record is not cleared first, so each field has to be assigned; a field left out would
    // pass a random value to RegisterClassA.
    WNDCLASSA cls;

    cls.style = 0;
    cls.lpfnWndProc = proc;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = 0;
    cls.hInstance = GetModuleHandleA(0);
    cls.hIcon = 0;
    cls.hCursor = LoadCursorA(0, IDC_ARROW);
    cls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    cls.lpszMenuName = NULL;
    cls.lpszClassName = name;
    // The call gives a class atom, or 0 on failure. A name already registered for the same module
    // is refused, so each name can go through here once in a process.
    return RegisterClassA(&cls) != 0;
}

/* Each stops at the first class that cannot be registered. */
static BOOL register_main_classes(void)
{
    return register_test_class(main_class_proc, "MainWindowClass") &&
           register_test_class(tool_class_proc, "ToolWindowClass");
}

/* ---- window relations ---- */

static HWND desktop, child;

// Asks the system six questions about one window and compares each answer with its argument. The
// GetAncestor answers are checked only if that function was found; the other three are always
// checked.
static void expect_relations(HWND hwnd, HWND ga_parent, HWND gwl_hwndparent, HWND get_parent, HWND gw_owner,
                             HWND ga_root, HWND ga_rootowner)
{
    HWND res;

    if (get_ancestor) {
        res = get_ancestor(hwnd, GA_PARENT);
        ok(res == ga_parent, "Wrong result for GA_PARENT %p expected %p\n", res, ga_parent);
    }
    res = (HWND)GetWindowLongA(hwnd, GWL_HWNDPARENT);
    ok(res == gwl_hwndparent, "Wrong result for GWL_HWNDPARENT %p expected %p\n", res, gwl_hwndparent);
    // GetParent depends on the style: it gives the parent of a WS_CHILD window, the owner of a
    // WS_POPUP window and null for one with neither bit. So a style change alone can alter this
    // answer while GWL_HWNDPARENT stays as it was.
    res = GetParent(hwnd);
    ok(res == get_parent, "Wrong result for GetParent %p expected %p\n", res, get_parent);
    res = GetWindow(hwnd, GW_OWNER);
    ok(res == gw_owner, "Wrong result for GW_OWNER %p expected %p\n", res, gw_owner);
    if (get_ancestor) {
        res = get_ancestor(hwnd, GA_ROOT);
        ok(res == ga_root, "Wrong result for GA_ROOT %p expected %p\n", res, ga_root);
        // The tables expect GA_ROOTOWNER to follow the chain that GetParent gives. A window whose
        // GetParent is null is therefore its own root owner, even if it has an owner or sits
        // inside another window.
        res = get_ancestor(hwnd, GA_ROOTOWNER);
        ok(res == ga_rootowner, "Wrong result for GA_ROOTOWNER %p expected %p\n", res, ga_rootowner);
    }
}

// Creating the window already runs two checks, in the CBT hook and in tool_class_proc. A failed
// creation is reported and null is returned, so callers carry on with a null handle. The caller
// destroys the window.
static HWND make_tool_window(DWORD style, HWND parent)
{
    HWND hwnd = CreateWindowExA(0, "ToolWindowClass", "Tool window 1", style, 0, 0, 100, 100, parent, 0, 0, NULL);
    ok(hwnd != 0, "Creation failed\n");
    return hwnd;
}

/* The windows the tables name: none, the two main windows, the desktop,
   the child CH, the window of the group and its owner. */
enum who { N0, M, M2, D, CH, W, O };

// The fields stand in the same order as the arguments of expect_relations, and the table rows fill
// them by position, so reordering one side without the other would silently compare the wrong
// answers.
struct relations {
    who ga_parent, gwl_hwndparent, get_parent, gw_owner, ga_root, ga_rootowner;
};

// The tables are static and cannot hold handles that exist only at run time, so they hold these
// marks, which are turned into handles when a row is used. The main windows, desktop and child
// must be set before that; W and O come from the caller, who passes 0 when a row does not use
// them.
static HWND window_of(who w, HWND hwnd, HWND owner)
{
    switch (w) {
    case N0: return 0;
    case M: return hwndMain;
    case M2: return hwndMain2;
    case D: return desktop;
    case CH: return child;
    case W: return hwnd;
    case O: return owner;
    }
    return 0;
}

// Turns one table row into handles and compares it with what the system answers for hwnd. An owner
// of 0 is fine as long as the row has no O in it.
static void expect(HWND hwnd, HWND owner, const relations &r)
{
    expect_relations(hwnd, window_of(r.ga_parent, hwnd, owner), window_of(r.gwl_hwndparent, hwnd, owner),
                     window_of(r.get_parent, hwnd, owner), window_of(r.gw_owner, hwnd, owner),
                     window_of(r.ga_root, hwnd, owner), window_of(r.ga_rootowner, hwnd, owner));
}

/* A window made, its style changed, its relations after each step; then
   windows of the same parent made and destroyed at once. */
struct creation_group {
    DWORD style;
    who parent;
    // A format string with one %p, filled with the handle of the new window.
    const char *trace;
    relations created;
    // Applied in turn to the same window, so each row describes the state after all steps up to
    // it. Rows left out are zero-filled, which reads as N0 and ends the walk.
    struct {
        DWORD style;
        relations after;
    } steps[3];
    // A 0 ends this list, so a plain overlapped style cannot be given here.
    DWORD extras[3];
};

// Take the first row: a child of M has M as its parent, its GetParent and its root owner. With
// style 0 it still lies inside M, so GA_PARENT and GA_ROOT stay M, but GetParent becomes null and
// the root owner becomes the window itself. The rows for windows owned by CH show that an owner
// given at creation is raised to its top-level window: CH is passed, yet the owner expected is M.
static const creation_group creation_groups[] = {
    {WS_CHILD, M, "created child %p\n", {M, M, M, N0, M, M},
     {{0, {M, M, N0, N0, M, W}}, {WS_POPUP, {M, M, N0, N0, M, W}}, {WS_CHILD | WS_POPUP, {M, M, N0, N0, M, W}}},
     {WS_CHILD | WS_MAXIMIZE, WS_CHILD | WS_THICKFRAME, WS_POPUP | WS_THICKFRAME}},
    {WS_CHILD, D, "created child of desktop %p\n", {D, N0, D, N0, W, D},
     {{WS_POPUP, {D, N0, N0, N0, W, W}}, {0, {D, N0, N0, N0, W, W}}},
     {WS_CHILD | WS_MAXIMIZE, WS_CHILD | WS_MINIMIZE}},
    {WS_CHILD, CH, "created child of child %p\n", {CH, CH, CH, N0, M, M},
     {{0, {CH, CH, N0, N0, M, W}}, {WS_POPUP, {CH, CH, N0, N0, M, W}}},
     {WS_CHILD | WS_MAXIMIZE, WS_CHILD | WS_MINIMIZE}},
    {0, N0, "created top-level %p\n", {D, N0, N0, N0, W, W},
     {{WS_POPUP, {D, N0, N0, N0, W, W}}, {WS_CHILD, {D, N0, D, N0, W, D}}},
     {WS_MAXIMIZE}},
    {0, M, "created owned top-level %p\n", {D, M, N0, M, W, W},
     {{WS_POPUP, {D, M, M, M, W, M}}, {WS_CHILD, {D, M, D, M, W, D}}},
     {WS_MAXIMIZE}},
    {WS_POPUP, N0, "created popup %p\n", {D, N0, N0, N0, W, W},
     {{WS_CHILD, {D, N0, D, N0, W, D}}, {0, {D, N0, N0, N0, W, W}}},
     {WS_POPUP | WS_MAXIMIZE}},
    {WS_POPUP, M, "created owned popup %p\n", {D, M, M, M, W, M},
     {{WS_CHILD, {D, M, D, M, W, D}}, {0, {D, M, N0, M, W, W}}},
     {WS_POPUP | WS_MAXIMIZE}},
    {0, CH, "created top-level owned by child %p\n", {D, M, N0, M, W, W}, {}, {WS_MAXIMIZE}},
    {WS_POPUP, D, "created popup owned by desktop %p\n", {D, N0, N0, N0, W, W}, {}, {WS_POPUP | WS_MAXIMIZE}},
    {WS_POPUP, CH, "created popup owned by child %p\n", {D, M, M, M, W, M}, {}, {WS_POPUP | WS_MAXIMIZE}},
    {WS_CHILD | WS_POPUP, N0, "created WS_CHILD popup %p\n", {D, N0, N0, N0, W, W}, {},
     {WS_CHILD | WS_POPUP | WS_MAXIMIZE}},
    {WS_CHILD | WS_POPUP, M, "created owned WS_CHILD popup %p\n", {D, M, M, M, W, M}, {},
     {WS_CHILD | WS_POPUP | WS_MAXIMIZE}},
};

/* A table's rows stop at the first empty one (no relation is N0 in every
   column of a row that exists, since GA_PARENT never is). */
static bool used(const relations &r) { return r.ga_parent != N0; }

// Rows are independent of each other, since the window of each is made and destroyed here. The
// parents in the table are never W or O, so they can be looked up before any window of the group
// exists.
static void test_creation_group(const creation_group &g, bool first)
{
    HWND parent = window_of(g.parent, 0, 0);
    HWND hwnd = make_tool_window(g.style, parent);
    trace(g.trace, hwnd);
    expect(hwnd, 0, g.created);
    // The relations are read after every single style change, because a later step would hide a
    // wrong answer to an earlier one.
    for (const auto &step : g.steps) {
        if (!used(step.after))
            break;
        SetWindowLongA(hwnd, GWL_STYLE, step.style);
        expect(hwnd, 0, step.after);
    }
    // The last step of the first row leaves WS_CHILD | WS_POPUP on its window, so this one is
    // turned back into a plain child before it goes. Windows of the other rows are destroyed with
    // the style their last step gave them.
    if (first)
        SetWindowLongA(hwnd, GWL_STYLE, WS_CHILD);
    DestroyWindow(hwnd);

    // Nothing is compared here because the creation is the test: the hook checks the style, and
    // tool_class_proc checks the order of messages. WS_CHILD | WS_THICKFRAME must see
    // WM_GETMINMAXINFO first, while WS_CHILD | WS_MAXIMIZE must not.
    for (DWORD style : g.extras) {
        if (!style)
            break;
        hwnd = make_tool_window(style, parent);
        DestroyWindow(hwnd);
    }
}

/* Parents changed through GWL_HWNDPARENT and SetParent. */
struct parent_step {
    bool set_parent; /* SetParent, else SetWindowLongA(GWL_HWNDPARENT) */
    // The new parent or owner to set, and the handle the call must return, which is the one it
    // replaces.
    who value, result;
    relations after;
};

// As in creation_group, the steps act on one window in turn and stop at the first row without a
// GA_PARENT.
struct parent_group {
    DWORD style;
    who parent;
    const char *trace;
    parent_step steps[5];
};

// The same call can mean two things. In the first group, GWL_HWNDPARENT moves a child of M into M2
// and then into CH, changing its parent each time. Once it has been moved to the desktop, setting
// CH again leaves GA_PARENT at the desktop and changes the owner instead. The return values differ
// too: for an unowned top-level window SetParent gives the desktop, but GWL_HWNDPARENT gives null.
static const parent_group parent_groups[] = {
    {WS_CHILD, M, "created child %p\n",
     {{false, M2, M, {M2, M2, M2, N0, M2, M2}},
      {false, CH, M2, {CH, CH, CH, N0, M, M}},
      {false, D, CH, {D, N0, D, N0, W, D}},
      {false, CH, N0, {D, CH, D, CH, W, D}},
      {false, N0, CH, {D, N0, D, N0, W, D}}}},
    {0, N0, "created top-level %p\n",
     {{false, M2, N0, {D, M2, N0, M2, W, W}},
      {false, CH, M2, {D, CH, N0, CH, W, W}},
      {false, N0, CH, {D, N0, N0, N0, W, W}}}},
    {WS_POPUP, N0, "created popup %p\n",
     {{false, M2, N0, {D, M2, M2, M2, W, M2}},
      {false, CH, M2, {D, CH, CH, CH, W, M}},
      {false, N0, CH, {D, N0, N0, N0, W, W}}}},
    {WS_CHILD, M, "created child %p\n",
     {{true, D, M, {D, N0, D, N0, W, D}},
      {true, CH, D, {CH, CH, CH, N0, M, M}},
      {true, M2, CH, {M2, M2, M2, N0, M2, M2}}}},
    {0, N0, "created top-level %p\n", {{true, CH, D, {CH, CH, N0, N0, M, W}}}},
    {WS_POPUP, M2, "created owned popup %p\n",
     {{true, CH, D, {CH, CH, M2, M2, M, M2}},
      {false, M, CH, {M, M, M2, M2, M, M2}}}},
};

// A null result is an expected answer here, for a window that had no owner or had the desktop as
// its parent, so it gets its own message instead of being taken for a failed call.
static void check_hwndparent_result(HWND res, HWND expected)
{
    if (expected)
        ok(res == expected, "GWL_HWNDPARENT return value %p expected %p\n", res, expected);
    else
        ok(!res, "GWL_HWNDPARENT return value %p expected 0\n", res);
}

static void test_parent_group(const parent_group &g)
{
    HWND hwnd = make_tool_window(g.style, window_of(g.parent, 0, 0));
    trace(g.trace, hwnd);
    for (const parent_step &step : g.steps) {
        if (!used(step.after))
            break;
        // Both handles are looked up before the call, and the expected one describes the state
        // before this step. Steps therefore cannot be reordered or dropped without correcting the
        // result of the next one.
        HWND value = window_of(step.value, hwnd, 0), expected = window_of(step.result, hwnd, 0), res;
        if (step.set_parent) {
            res = SetParent(hwnd, value);
            ok(res == expected, "SetParent return value %p expected %p\n", res, expected);
        } else {
            // GWL_HWNDPARENT takes and returns a LONG, so the handle is narrowed on the way in and
            // widened on the way out. The headers define this index for 32-bit builds only.
            res = (HWND)SetWindowLongA(hwnd, GWL_HWNDPARENT, (LONG)(LONG_PTR)value);
            check_hwndparent_result(res, expected);
        }
        expect(hwnd, 0, step.after);
    }
    DestroyWindow(hwnd);
}

/* Which owned windows go with their owner. */
static void test_owner_destruction(void)
{
    // Three cases, each with a fresh pair of windows. Where the owned window outlives its owner it
    // is destroyed by hand, so no case leaves windows behind for the next.
    HWND owner, hwnd, res;

    /* A popup moved into another window stays. */
    owner = make_tool_window(0, 0);
    hwnd = make_tool_window(WS_POPUP, owner);
    trace("created owner %p and popup %p\n", owner, hwnd);
    // SetParent changes where the popup lives but not who owns it: GA_PARENT becomes the child
    // window while GW_OWNER is still the owner. The old parent it returns is the desktop, not the
    // owner.
    res = SetParent(hwnd, child);
    ok(res == desktop, "SetParent return value %p expected %p\n", res, desktop);
    expect(hwnd, owner, {CH, CH, O, O, M, O});
    DestroyWindow(owner);
    ok(IsWindow(hwnd), "Window %p destroyed by owner destruction\n", hwnd);
    // The relations must still give the handle of the destroyed owner. The handles are only
    // compared as values, so it does not matter that the owner no longer exists.
    expect(hwnd, owner, {CH, CH, O, O, M, O});
    ok(!IsWindow(owner), "Owner %p not destroyed\n", owner);
    DestroyWindow(hwnd);

    /* A plain owned popup goes. */
    owner = make_tool_window(0, 0);
    hwnd = make_tool_window(WS_POPUP, owner);
    trace("created owner %p and popup %p\n", owner, hwnd);
    expect(hwnd, owner, {D, O, O, O, W, O});
    // The popup is a top-level window here, with the desktop as its parent, and that is the
    // difference from the first case: destroying the owner takes it along.
    DestroyWindow(owner);
    ok(!IsWindow(hwnd), "Window %p not destroyed by owner destruction\n", hwnd);

    /* A child owner takes nothing with it. */
    owner = make_tool_window(WS_CHILD, hwndMain2);
    hwnd = make_tool_window(WS_POPUP, 0);
    trace("created owner %p and popup %p\n", owner, hwnd);
    // The owner is set afterwards because an owner passed at creation would be replaced by its
    // top-level window. Set through GWL_HWNDPARENT, the child itself stays the owner, as the O
    // entries of the next check show.
    res = (HWND)SetWindowLongA(hwnd, GWL_HWNDPARENT, (LONG)(LONG_PTR)owner);
    ok(!res, "GWL_HWNDPARENT return value %p expected 0\n", res);
    expect(hwnd, owner, {D, O, O, O, W, M2});
    DestroyWindow(owner);
    ok(IsWindow(hwnd), "Window %p destroyed by owner destruction\n", hwnd);
    ok(!IsWindow(owner), "Owner %p not destroyed\n", owner);
    // Before, the root owner was found by going from the owner to its parent, hwndMain2. With the
    // owner destroyed the chain stops there, so the answer changes from M2 to O while the other
    // five stay the same.
    expect(hwnd, owner, {D, O, O, O, W, O});
    DestroyWindow(hwnd);
}

static void test_window_relations(void)
{
    HWND hwnd;
    LONG style;

    // These two must be set before any table is walked, since window_of turns D and CH into them.
    // The child also has to live until the last group is done, so it is destroyed at the very end.
    desktop = GetDesktopWindow();
    child = make_tool_window(WS_CHILD, hwndMain);
    trace("main window %p main2 %p desktop %p child %p\n", hwndMain, hwndMain2, desktop, child);

    /* A child needs a parent. */
    hwnd = CreateWindowExA(0, "ToolWindowClass", "Tool window 1", WS_CHILD, 0, 0, 100, 100, 0, 0, 0, NULL);
    ok(!hwnd, "WS_CHILD without parent created\n");

    // The desktop has no parent, owner or root, so all six answers are null. The same check is
    // made again after the creation groups to show that they did not disturb it.
    expect_relations(desktop, 0, 0, 0, 0, 0, 0);
    style = GetWindowLongA(desktop, GWL_STYLE);
    ok(!SetWindowLongA(desktop, GWL_STYLE, WS_POPUP), "Set GWL_STYLE on desktop succeeded\n");
    ok(!SetWindowLongA(desktop, GWL_STYLE, 0), "Set GWL_STYLE on desktop succeeded\n");
    // A return of 0 could also mean that the former style was 0, so the style is read again to
    // prove that neither call changed it.
    ok(GetWindowLongA(desktop, GWL_STYLE) == style, "Desktop style changed\n");

    // The first row is recognised by its address, which works because the loop variable is a
    // reference into the table and not a copy.
    for (const creation_group &g : creation_groups)
        test_creation_group(g, &g == creation_groups);

    trace("testing parent changes\n");
    expect_relations(desktop, 0, 0, 0, 0, 0, 0);
    for (const parent_group &g : parent_groups)
        test_parent_group(g);

    test_owner_destruction();

    DestroyWindow(child);
}

/* ---- the shell window ---- */

/* How long the ended shell's process may take to go. */
static const DWORD shell_exit_wait = 30000;

// Uses the system's own dialog class, so nothing has to be registered. Without WS_VISIBLE the
// window stays hidden, and having no parent or owner it is top-level, as the shell window tests
// need.
static HWND create_dialog_window(DWORD ex_style, const char *title, int x, int y)
{
    return CreateWindowExA(ex_style, "#32770", title, WS_OVERLAPPEDWINDOW, x, y, 300, 200, 0, 0,
                           GetModuleHandleA(0), NULL);
}

/* The shell window of another process cannot be destroyed; only an
   interactive run ends that process, since it is not started again. */
static BOOL end_previous_shell(HWND shellWindow)
{
    BOOL ret;
    DWORD pid;
    HANDLE hProcess;

    // A window can be destroyed only by the thread that created it, so the call has to fail for a
    // window of another process.
    ret = DestroyWindow(shellWindow);
    ok(!ret, "DestroyWindow(shellWindow)\n");
    if (!interactive_mode) {
        trace("a shell window exists: its process is ended only in interactive mode\n");
        return FALSE;
    }

    GetWindowThreadProcessId(shellWindow, &pid);
    hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
    ret = TerminateProcess(hProcess, 0);
    ok(ret, "termination of previous shell process failed: GetLastError()=%ld\n", GetLastError());
    // TerminateProcess returns before the process is gone, and its windows may last until then,
    // hence the wait. It is limited to 30000 ms; running out of time is only traced and the test
    // goes on.
    if (WaitForSingleObject(hProcess, shell_exit_wait) == WAIT_TIMEOUT)
        trace("the previous shell process did not end within %lu ms\n", shell_exit_wait);
    CloseHandle(hProcess);
    return TRUE;
}

static void test_set_shell_window(void)
{
    BOOL ret;
    HWND hwnd1, hwnd2, hwnd3, hwnd4, hwnd5;
    HWND shellWindow, nextWnd;
    BOOL(WINAPI * set_shell_window)(HWND);

    shellWindow = GetShellWindow();
    // Looked up by name at run time, so a system without the function skips the whole test instead
    // of failing to load the program.
    set_shell_window = (BOOL(WINAPI *)(HWND))GetProcAddress(GetModuleHandleA("user32"), "SetShellWindow");
    if (!set_shell_window)
        return;

    trace("previous shell window: %p\n", shellWindow);

    // Setting a shell window works only while there is none. If the present one is left alone, as
    // in a run that is not interactive, nothing below could give a meaningful result.
    if (shellWindow && !end_previous_shell(shellWindow))
        return;

    hwnd1 = create_dialog_window(0, "TEST1", 100, 100);
    trace("created window 1: %p\n", hwnd1);
    ret = set_shell_window(hwnd1);
    ok(ret, "first call to SetShellWindow(hwnd1)\n");
    shellWindow = GetShellWindow();
    ok(shellWindow == hwnd1, "wrong shell window: %p\n", shellWindow);
    // Setting the same window again is refused as well: what counts is that a shell window exists,
    // not which one it is.
    ret = set_shell_window(hwnd1);
    ok(!ret, "second call to SetShellWindow(hwnd1)\n");

    // Passing null gives up the place, after which hwnd1 can take it again.
    set_shell_window(0);
    set_shell_window(hwnd1);

    /* The shell window does not become topmost through its style. */
    todo_vorq
    {
        SetWindowLongA(hwnd1, GWL_EXSTYLE, GetWindowLongA(hwnd1, GWL_EXSTYLE) | WS_EX_TOPMOST);
        ret = GetWindowLongA(hwnd1, GWL_EXSTYLE) & WS_EX_TOPMOST;
        ok(!ret, "SetWindowExStyle(hwnd1, WS_EX_TOPMOST)\n");
    }

    // Destroying the shell window also frees its place, and the later call for hwnd4 depends on
    // that to succeed.
    ret = DestroyWindow(hwnd1);
    ok(ret, "DestroyWindow(hwnd1)\n");

    hwnd2 = create_dialog_window(WS_EX_TOPMOST, "TEST2", 150, 250);
    trace("created window 2: %p\n", hwnd2);
    // A topmost window cannot be the shell window, which belongs at the bottom. The refusal leaves
    // the place free for hwnd4.
    ret = set_shell_window(hwnd2);
    ok(!ret, "SetShellWindow(hwnd2) with WS_EX_TOPMOST\n");

    hwnd3 = create_dialog_window(0, "TEST3", 200, 400);
    trace("created window 3: %p\n", hwnd3);
    hwnd4 = create_dialog_window(0, "TEST4", 250, 500);
    trace("created window 4: %p\n", hwnd4);
    // GW_HWNDNEXT gives the window just below. A new top-level window is put on top, so hwnd4,
    // made last, must lie directly above hwnd3. The pair gives a known order to compare with after
    // SetShellWindow.
    nextWnd = GetWindow(hwnd4, GW_HWNDNEXT);
    ok(nextWnd == hwnd3, "wrong next window for hwnd4: %p - expected hwnd3\n", nextWnd);

    /* The shell window goes to the bottom. */
    ret = set_shell_window(hwnd4);
    ok(ret, "SetShellWindow(hwnd4)\n");
    shellWindow = GetShellWindow();
    ok(shellWindow == hwnd4, "wrong shell window: %p - expected hwnd4\n", shellWindow);
    nextWnd = GetWindow(hwnd4, GW_HWNDNEXT);
    // Null means that no window lies below, so hwnd4 has gone from above hwnd3 to the very bottom.
    ok(nextWnd == 0, "wrong next window for hwnd4: %p - expected 0\n", nextWnd);

    // Only the return value is checked: moving the shell window up is reported as a success. Where
    // it ends up is looked at after the later call with hwnd5.
    ret = SetWindowPos(hwnd4, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ok(ret, "SetWindowPos(hwnd4, HWND_TOPMOST)\n");
    ret = SetWindowPos(hwnd4, hwnd3, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ok(ret, "SetWindowPos(hwnd4, hwnd3\n");

    /* Once there is a shell window, another is refused. */
    ret = set_shell_window(hwnd3);
    ok(!ret, "SetShellWindow(hwnd3)\n");
    shellWindow = GetShellWindow();
    ok(shellWindow == hwnd4, "wrong shell window: %p - expected hwnd4\n", shellWindow);

    hwnd5 = create_dialog_window(0, "TEST5", 300, 600);
    trace("created window 5: %p\n", hwnd5);
    ret = SetWindowPos(hwnd4, hwnd5, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ok(ret, "SetWindowPos(hwnd4, hwnd5)\n");

    todo_vorq
    {
        nextWnd = GetWindow(hwnd4, GW_HWNDNEXT);
        ok(nextWnd == 0, "wrong next window for hwnd4 after SetWindowPos(): %p - expected 0\n", nextWnd);
    }

    DestroyWindow(hwnd2);
    DestroyWindow(hwnd3);
    DestroyWindow(hwnd4);
    DestroyWindow(hwnd5);
}

/* ---- MDI children ---- */

static HWND mdi_client;
// Serves as a creation parameter that is recognised by its address. The procedures compare
// pointers and never the text, so the same array has to be passed everywhere.
static const char mdi_lParam_test_message[] = "just a test string";
static const WCHAR mdi_classW[] = u"MDI_child_Class_1";
static const WCHAR mdi_titleW[] = u"MDI child";

/* What stands in for an MDI child's creation record when lpCreateParams
   is plainly none (NULL, or the creation parameter itself): its empty
   texts and zeros fail the checks that read the record, where reading
   through the wrong pointer would end the program. */
static const MDICREATESTRUCTA no_mdi_record = {"", "", 0, 0, 0, 0, 0, 0, 0};

// For a window with WS_EX_MDICHILD, lpCreateParams leads to an MDICREATESTRUCTA, and the caller's
// own parameter is in its lParam. The special cases are caught before the cast. The result is
// never null, so callers need no test of their own.
static const MDICREATESTRUCTA *mdi_record_of(const CREATESTRUCTA *cs)
{
    const void *params = cs->lpCreateParams;
    if (!(cs->dwExStyle & WS_EX_MDICHILD) || !params || params == mdi_lParam_test_message)
        return &no_mdi_record;
    return (const MDICREATESTRUCTA *)params;
}

/* A creation with style 0xffffffff (WS_POPUP among it): refused under a
   client with MDIS_ALLCHILDSTYLES, else made and left to the client. */
static void check_popup_style_rule(HWND client, HWND mdi_child)
{
    // WS_POPUP is the highest bit, 0x80000000. Of the three styles tried, 0 and 0x7fffffff lack it
    // and 0xffffffff has it, so only the last one comes here.
    if (GetWindowLongA(client, GWL_STYLE) & MDIS_ALLCHILDSTYLES) {
        ok(!mdi_child, "MDI child with WS_POPUP and with MDIS_ALLCHILDSTYLES should fail\n");
        if (mdi_child)
            DestroyWindow(mdi_child);
    } else {
        ok(mdi_child != 0, "MDI child creation failed\n");
    }
}

/* Any other style must make a child, which is destroyed at once. */
static void check_creation(HWND client, HWND mdi_child, DWORD style)
{
    if (style & WS_POPUP) {
        check_popup_style_rule(client, mdi_child);
    } else {
        // If the creation failed, DestroyWindow gets null and simply fails too, so no second test
        // is needed.
        ok(mdi_child != 0, "MDI child creation failed\n");
        DestroyWindow(mdi_child);
    }
}

/* A wide creation may be missing: that is no failure, and the test of a
   parent that is no MDI client is then left out. */
static void check_wide_creation(HWND mdi_child, BOOL *no_wide_mdi)
{
    if (!mdi_child) {
        // Callers set the last error to a known value just before creating the window, so this
        // code can only come from the creation itself and not from an earlier call.
        if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            *no_wide_mdi = TRUE;
        else
            ok(mdi_child != 0, "MDI child creation failed\n");
    }
    DestroyWindow(mdi_child);
}

// Makes the same MDI child in three ways: by message to the client, by CreateMDIWindow and by
// CreateWindowEx. Each way runs through all three styles and one wide call. The checks of what the
// child receives are in mdi_child1_proc, so this function looks only at whether the window was
// made.
static void test_mdi_child_creation(HWND parent, HWND client)
{
    static const DWORD styles[] = {0, 0x7fffffff, 0xffffffff};
    MDICREATESTRUCTA mdi_cs;
    HWND mdi_child;
    BOOL no_wide_mdi = FALSE;
    size_t i;

    mdi_cs.szClass = "MDI_child_Class_1";
    mdi_cs.szTitle = "MDI child";
    mdi_cs.hOwner = GetModuleHandleA(0);
    mdi_cs.x = CW_USEDEFAULT;
    mdi_cs.y = CW_USEDEFAULT;
    mdi_cs.cx = CW_USEDEFAULT;
    mdi_cs.cy = CW_USEDEFAULT;
    // Comes back to the child as the lParam of its creation record, where mdi_child1_proc looks
    // for it.
    mdi_cs.lParam = (LPARAM)mdi_lParam_test_message;

    /* WM_MDICREATE */
    for (i = 0; i < 3; i++) {
        mdi_cs.style = styles[i];
        mdi_child = (HWND)SendMessageA(client, WM_MDICREATE, 0, (LPARAM)&mdi_cs);
        check_creation(client, mdi_child, styles[i]);
    }

    /* The wide record reaches the ANSI child in its width. */
    mdi_cs.szClass = (LPCSTR)mdi_classW;
    mdi_cs.szTitle = (LPCSTR)mdi_titleW;
    mdi_cs.style = 0;
    SetLastError(0xdeadbeef);
    // The record has the same layout in both widths, and only its two text pointers differ, so the
    // ANSI record is reused with wide texts. SendMessageW is what tells the client to read them as
    // wide.
    mdi_child = (HWND)SendMessageW(client, WM_MDICREATE, 0, (LPARAM)&mdi_cs);
    check_wide_creation(mdi_child, &no_wide_mdi);

    /* CreateMDIWindow */
    for (i = 0; i < 3; i++) {
        mdi_child = CreateMDIWindowA("MDI_child_Class_1", "MDI child", styles[i], CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, client, GetModuleHandleA(0),
                                     (LPARAM)mdi_lParam_test_message);
        check_creation(client, mdi_child, styles[i]);
    }

    SetLastError(0xdeadbeef);
    mdi_child = CreateMDIWindowW(mdi_classW, mdi_titleW, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, client, GetModuleHandleA(0), (LPARAM)mdi_lParam_test_message);
    check_wide_creation(mdi_child, &no_wide_mdi);

    /* CreateWindowEx with WS_EX_MDICHILD */
    for (i = 0; i < 3; i++) {
        mdi_child = CreateWindowExA(WS_EX_MDICHILD, "MDI_child_Class_1", "MDI child", styles[i], CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, client, 0, GetModuleHandleA(0),
                                    (LPVOID)mdi_lParam_test_message);
        check_creation(client, mdi_child, styles[i]);
    }

    SetLastError(0xdeadbeef);
    mdi_child = CreateWindowExW(WS_EX_MDICHILD, mdi_classW, mdi_titleW, 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, client, 0, GetModuleHandleA(0),
                                (LPVOID)mdi_lParam_test_message);
    check_wide_creation(mdi_child, &no_wide_mdi);

    /* An MDI child needs an MDI client as its parent. */
    if (!no_wide_mdi) {
        // The parent here is the frame, which is not of the MDI client class, so the creation has
        // to fail although class, style and parameter are valid.
        mdi_child = CreateWindowExA(WS_EX_MDICHILD, "MDI_child_Class_2", "MDI child", WS_CHILD, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, 0, GetModuleHandleA(0),
                                    (LPVOID)mdi_lParam_test_message);
        ok(!mdi_child, "WS_EX_MDICHILD with a not MDIClient parent should fail\n");
        if (mdi_child)
            DestroyWindow(mdi_child);
    }

    /* Plain children of the client, and a popup it owns. */
    mdi_child = CreateWindowExA(0, "MDI_child_Class_2", "MDI child", WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, client, 0, GetModuleHandleA(0),
                                (LPVOID)mdi_lParam_test_message);
    ok(mdi_child != 0, "MDI child creation failed\n");
    DestroyWindow(mdi_child);

    mdi_child = CreateWindowExA(0, "MDI_child_Class_2", "MDI child", WS_CHILD | WS_POPUP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, client, 0, GetModuleHandleA(0),
                                (LPVOID)mdi_lParam_test_message);
    ok(mdi_child != 0, "MDI child creation failed\n");
    DestroyWindow(mdi_child);
}

/* An MDI child gets its creation record, with the creation parameter and
   the place and size as they were asked for, while its CREATESTRUCT
   carries a real place and size and the style the client's rules give. */
static LRESULT WINAPI mdi_child1_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    // The same checks run for both messages, so the record must hold the same values at
    // WM_NCCREATE and at WM_CREATE. The break leads to DefMDIChildProcA, which must see both for
    // the creation to go on.
    case WM_NCCREATE:
    case WM_CREATE: {
        const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lparam;
        const MDICREATESTRUCTA *mdi_cs = mdi_record_of(cs);

        ok(cs->dwExStyle & WS_EX_MDICHILD, "WS_EX_MDICHILD should be set\n");
        ok(mdi_cs->lParam == (LPARAM)mdi_lParam_test_message, "wrong mdi_cs->lParam\n");

        ok(!lstrcmpA(cs->lpszClass, "MDI_child_Class_1"), "wrong class name\n");
        ok(!lstrcmpA(cs->lpszClass, mdi_cs->szClass), "class name does not match\n");
        ok(!lstrcmpA(cs->lpszName, "MDI child"), "wrong title\n");
        ok(!lstrcmpA(cs->lpszName, mdi_cs->szTitle), "title does not match\n");
        ok(mdi_cs->hOwner == cs->hInstance, "%p != %p\n", cs->hInstance, mdi_cs->hOwner);

        // The record keeps the style exactly as the caller gave it, so only the three values tried
        // are possible. The changed style is found in the CREATESTRUCT alone.
        ok(mdi_cs->style == 0 || mdi_cs->style == 0x7fffffff || mdi_cs->style == 0xffffffff,
           "mdi_cs->style does not match (%08lx)\n", mdi_cs->style);

        ok(mdi_cs->x == CW_USEDEFAULT, "%d != CW_USEDEFAULT\n", mdi_cs->x);
        ok(mdi_cs->y == CW_USEDEFAULT, "%d != CW_USEDEFAULT\n", mdi_cs->y);
        ok(mdi_cs->cx == CW_USEDEFAULT, "%d != CW_USEDEFAULT\n", mdi_cs->cx);
        ok(mdi_cs->cy == CW_USEDEFAULT, "%d != CW_USEDEFAULT\n", mdi_cs->cy);

        ok(cs->x != CW_USEDEFAULT, "%d == CW_USEDEFAULT\n", cs->x);
        ok(cs->y != CW_USEDEFAULT, "%d == CW_USEDEFAULT\n", cs->y);
        ok(cs->cx != CW_USEDEFAULT && cs->cx != 0, "%d == CW_USEDEFAULT\n", cs->cx);
        ok(cs->cy != CW_USEDEFAULT && cs->cy != 0, "%d == CW_USEDEFAULT\n", cs->cy);

        ok(!(cs->style & WS_POPUP), "WS_POPUP is not allowed\n");

        // With MDIS_ALLCHILDSTYLES the caller's style is kept and only two bits are added: 0
        // becomes 0x44000000. Without it the client drops WS_POPUP and adds the usual frame: 0
        // becomes 0x54cf0000, and 0xffffffff becomes 0x7fffffff, which already holds all the added
        // bits.
        if (GetWindowLongA(cs->hwndParent, GWL_STYLE) & MDIS_ALLCHILDSTYLES) {
            LONG style = mdi_cs->style | WS_CHILD | WS_CLIPSIBLINGS;
            ok(cs->style == style, "cs->style does not match (%08lx)\n", cs->style);
        } else {
            LONG style = mdi_cs->style;
            style &= ~WS_POPUP;
            style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                     WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
            ok(cs->style == style, "cs->style does not match (%08lx)\n", cs->style);
        }
        break;
    }
    }
    // An MDI child must pass its messages to DefMDIChildProcA rather than DefWindowProcA, since
    // activation, maximizing and the frame's menu rely on it.
    return DefMDIChildProcA(hwnd, msg, wparam, lparam);
}

/* A plain child of the client keeps its creation parameter, and its
   default size is none. */
static LRESULT WINAPI mdi_child2_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_NCCREATE:
    case WM_CREATE: {
        const CREATESTRUCTA *cs = (const CREATESTRUCTA *)lparam;

        ok(!(cs->dwExStyle & WS_EX_MDICHILD), "WS_EX_MDICHILD should not be set\n");
        // Without WS_EX_MDICHILD there is no record in between: the parameter arrives directly, so
        // it is compared with the pointer itself and not with an lParam inside a structure.
        ok(cs->lpCreateParams == mdi_lParam_test_message, "wrong cs->lpCreateParams\n");

        ok(!lstrcmpA(cs->lpszClass, "MDI_child_Class_2"), "wrong class name\n");
        ok(!lstrcmpA(cs->lpszName, "MDI child"), "wrong title\n");

        ok(cs->y != CW_USEDEFAULT, "%d == CW_USEDEFAULT\n", cs->y);
        ok(cs->cx == 0, "%d != 0\n", cs->cx);
        ok(cs->cy == 0, "%d != 0\n", cs->cy);
        break;
    }
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

/* The frame runs the test while it is made, under a client without and
   then one with MDIS_ALLCHILDSTYLES. */
static LRESULT WINAPI mdi_frame_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    // All of the MDI checks happen inside WM_CREATE, so they are finished when the CreateWindowExA
    // call for the frame returns.
    switch (msg) {
    case WM_CREATE: {
        static const DWORD client_styles[] = {WS_CHILD, WS_CHILD | MDIS_ALLCHILDSTYLES};
        CLIENTCREATESTRUCT client_cs;
        RECT rc;
        size_t i;

        GetClientRect(hwnd, &rc);
        client_cs.hWindowMenu = 0;
        client_cs.idFirstChild = 1;

        for (i = 0; i < 2; i++) {
            // Kept in the file-level variable because DefFrameProcA below needs the client's
            // handle for every message of the frame. Until the first client exists that handle is
            // null.
            mdi_client = CreateWindowExA(0, "mdiclient", NULL, client_styles[i], 0, 0, rc.right, rc.bottom, hwnd,
                                         0, GetModuleHandleA(0), &client_cs);
            assert(mdi_client);
            // The frame is passed along as an example of a parent that is not an MDI client.
            test_mdi_child_creation(hwnd, mdi_client);
            // Takes along the children that check_popup_style_rule left in the client, so the
            // second client starts empty.
            DestroyWindow(mdi_client);
        }
        break;
    }
    case WM_CLOSE:
        PostQuitMessage(0);
        break;
    }
    return DefFrameProcA(hwnd, mdi_client, msg, wparam, lparam);
}

// The order matters only on failure: registration stops there, and create_mdi_frame then gives up.
static BOOL register_mdi_classes(void)
{
    return register_test_class(mdi_frame_proc, "MDI_parent_Class") &&
           register_test_class(mdi_child1_proc, "MDI_child_Class_1") &&
           register_test_class(mdi_child2_proc, "MDI_child_Class_2");
}

static HWND create_mdi_frame(void)
{
    HWND mdi_hwndMain;

    // The registration is called outside the assert, so it still takes place in a build where
    // NDEBUG turns assert into nothing.
    if (!register_mdi_classes())
        assert(0);

    mdi_hwndMain = CreateWindowExA(0, "MDI_parent_Class", "MDI parent window",
                                   WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 100, 100,
                                   CW_USEDEFAULT, CW_USEDEFAULT, GetDesktopWindow(), 0, GetModuleHandleA(0), NULL);
    assert(mdi_hwndMain);
    return mdi_hwndMain;
}

/* ---- window icons ---- */

/* A window has no icon of its own until one is set, whatever its class
   has; the big and the small icon are set apart. */
static void test_window_icons(void)
{
    WNDCLASSEXA cls;
    HWND hwnd;
    // These are shared system icons, so they must not be destroyed here. The two differ, so that
    // each answer shows which icon is set.
    HICON icon = LoadIconA(0, IDI_APPLICATION);
    HICON icon2 = LoadIconA(0, IDI_QUESTION);
    HICON small_icon = (HICON)LoadImageA(0, IDI_APPLICATION, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    HICON res;

    cls.cbSize = sizeof(cls);
    cls.style = 0;
    cls.lpfnWndProc = DefWindowProcA;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = 0;
    cls.hInstance = 0;
    // The class is given both a big and a small icon on purpose: the first WM_GETICON must still
    // answer null, which shows that the message does not fall back on the class.
    cls.hIcon = LoadIconA(0, IDI_HAND);
    cls.hIconSm = small_icon;
    cls.hCursor = LoadCursorA(0, IDC_ARROW);
    cls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    cls.lpszMenuName = NULL;
    cls.lpszClassName = "IconWindowClass";

    RegisterClassExA(&cls);

    hwnd = CreateWindowExA(0, "IconWindowClass", "icon test", 0, 100, 100, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, 0,
                           NULL);
    assert(hwnd);

    /* Each step sends one message; "%p/0" messages name the result only. */
    const struct {
        UINT msg;
        WPARAM kind;
        // The icon to send, 0 for WM_GETICON, and the expected answer: the current icon for
        // WM_GETICON, the replaced one for WM_SETICON.
        HICON set, expected;
        const char *message;
    } steps[] = {
        {WM_GETICON, ICON_BIG, 0, 0, "wrong big icon %p/0\n"},
        {WM_SETICON, ICON_BIG, icon, 0, "wrong previous big icon %p/0\n"},
        {WM_GETICON, ICON_BIG, 0, icon, "wrong big icon after set %p/%p\n"},
        {WM_SETICON, ICON_BIG, icon2, icon, "wrong previous big icon %p/%p\n"},
        {WM_GETICON, ICON_BIG, 0, icon2, "wrong big icon after set %p/%p\n"},
        {WM_GETICON, ICON_SMALL, 0, 0, "wrong small icon %p/0\n"},
        {WM_SETICON, ICON_SMALL, icon, 0, "wrong previous small icon %p/0\n"},
        {WM_GETICON, ICON_SMALL, 0, icon, "wrong small icon after set %p/%p\n"},
        {WM_SETICON, ICON_SMALL, small_icon, icon, "wrong previous small icon %p/%p\n"},
        {WM_GETICON, ICON_SMALL, 0, small_icon, "wrong small icon after set %p/%p\n"},
        {WM_GETICON, ICON_BIG, 0, icon2, "wrong big icon after set %p/%p\n"},
    };
    // The steps share one window, so each answer depends on those before it. Setting the big icon
    // first returns 0, setting icon2 then returns icon, and a read gives icon2. The last step
    // reads the big icon once more, after the small one was changed twice, to prove that the two
    // are stored apart.
    for (const auto &step : steps) {
        res = (HICON)SendMessageA(hwnd, step.msg, step.kind, (LPARAM)step.set);
        ok(res == step.expected, step.message, res, step.expected);
    }
}

/* ---- window position limits ---- */

/* Out of range, the place and size reach the window within 16 bits. */
static void test_window_pos_limits(HWND hwnd)
{
    // No results are looked at here; main_class_proc checks the numbers while the calls run, so
    // hwnd must be of that class. The values lie just outside the range, such as -32769 and 32768,
    // or far outside it. The first two calls test the size and the last two the place.
    SetWindowPos(hwnd, 0, -32769, -40000, -32769, -90000, SWP_NOMOVE);
    SetWindowPos(hwnd, 0, 32768, 40000, 32768, 40000, SWP_NOMOVE);
    SetWindowPos(hwnd, 0, -32769, -40000, -32769, -90000, SWP_NOSIZE);
    SetWindowPos(hwnd, 0, 32768, 40000, 32768, 40000, SWP_NOSIZE);
}

/* ---- menus of top-level and child windows ---- */

static void test_menu_assignment(HWND parent)
{
    BOOL ret;
    HMENU hMenu, menu;
    HWND child;

    hMenu = CreateMenu();
    assert(hMenu);

    menu = GetMenu(parent);
    ok(menu == 0, "unexpected menu id %p\n", menu);

    // The number 20 is no menu handle. The call must fail and leave the window without a menu.
    ret = SetMenu(parent, (HMENU)20);
    ok(!ret, "SetMenu with invalid menu handle should fail\n");
    menu = GetMenu(parent);
    ok(menu == 0, "unexpected menu id %p\n", menu);

    ret = SetMenu(parent, hMenu);
    ok(ret, "SetMenu on a top level window should not fail\n");
    menu = GetMenu(parent);
    ok(menu == hMenu, "unexpected menu id %p\n", menu);

    // Detaches the menu, which the test still needs and destroys itself. A menu left on a window
    // would be destroyed along with it.
    ret = SetMenu(parent, 0);
    ok(ret, "SetMenu(0) on a top level window should not fail\n");
    menu = GetMenu(parent);
    ok(menu == 0, "unexpected menu id %p\n", menu);

    /* A child's menu is its id, which SetMenu never changes. */
    child = CreateWindowExA(0, "static", NULL, WS_CHILD, 0, 0, 0, 0, parent, (HMENU)10, 0, NULL);
    assert(child);

    menu = GetMenu(child);
    ok(menu == (HMENU)10, "unexpected menu id %p\n", menu);

    ret = SetMenu(child, (HMENU)20);
    ok(!ret, "SetMenu with invalid menu handle should fail\n");
    menu = GetMenu(child);
    ok(menu == (HMENU)10, "unexpected menu id %p\n", menu);

    // Here the handle is a valid menu, so the refusal can only come from the window being a child.
    // The id 10 must come through all three attempts unchanged.
    ret = SetMenu(child, hMenu);
    ok(!ret, "SetMenu on a child window should fail\n");
    menu = GetMenu(child);
    ok(menu == (HMENU)10, "unexpected menu id %p\n", menu);

    ret = SetMenu(child, 0);
    ok(!ret, "SetMenu(0) on a child window should fail\n");
    menu = GetMenu(child);
    ok(menu == (HMENU)10, "unexpected menu id %p\n", menu);

    DestroyWindow(child);
    // The menu belongs to no window at this point, so it has to be destroyed by hand.
    DestroyMenu(hMenu);
}

/* ---- the z-order of child windows ---- */

/* Makes total children of parent with the styles, checks that they stand
   from the top in the order given (indices into the children), and
   destroys them. */
static void check_child_order(HWND parent, const DWORD *style, const int *order, int total)
{
    // Sets the limit of five children that the assert below guards; a longer table needs a larger
    // array.
    HWND child[5], hwnd;
    int i;

    assert(total <= 5);

    // A child left over from an earlier test would shift every place, so the parent has to be
    // empty. The tests that ran before on the same window destroy the children they make.
    hwnd = GetWindow(parent, GW_CHILD);
    ok(!hwnd, "have to start without children to perform the test\n");

    for (i = 0; i < total; i++) {
        child[i] = CreateWindowExA(0, "static", "", style[i], 0, 0, 10, 10, parent, 0, 0, NULL);
        trace("child[%d] = %p\n", i, child[i]);
        ok(child[i] != 0, "CreateWindowEx failed to create child window\n");
    }

    hwnd = GetWindow(parent, GW_CHILD);
    ok(hwnd != 0, "GetWindow(GW_CHILD) failed\n");
    // First and last are asked of different siblings, since the answer must not depend on which
    // one is asked.
    ok(hwnd == GetWindow(child[total - 1], GW_HWNDFIRST), "GW_HWNDFIRST is wrong\n");
    ok(child[order[total - 1]] == GetWindow(child[0], GW_HWNDLAST), "GW_HWNDLAST is wrong\n");

    // Walks down from the top one; order[i] is the index, by creation, of the child expected at
    // place i.
    for (i = 0; i < total; i++) {
        trace("hwnd[%d] = %p\n", i, hwnd);
        ok(child[order[i]] == hwnd, "Z order of child #%d is wrong\n", i);
        hwnd = GetWindow(hwnd, GW_HWNDNEXT);
    }

    // Leaves the parent empty again, which the next call requires.
    for (i = 0; i < total; i++)
        ok(DestroyWindow(child[i]), "DestroyWindow failed\n");
}

/* Children stay in the order they were made, the first on top; a
   maximized one goes to the top when it is made. */
static void test_child_z_order(HWND parent)
{
    static const DWORD simple_style[5] = {WS_CHILD, WS_CHILD, WS_CHILD, WS_CHILD, WS_CHILD};
    // The 1st to 5th checks use growing parts of this one table, so the effect of each added child
    // can be seen by itself.
    static const DWORD complex_style[5] = {WS_CHILD, WS_CHILD | WS_MAXIMIZE, WS_CHILD | WS_VISIBLE, WS_CHILD,
                                           WS_CHILD | WS_VISIBLE | WS_MAXIMIZE};
    static const int simple_order[5] = {0, 1, 2, 3, 4};
    static const int complex_order_1[1] = {0};
    static const int complex_order_2[2] = {1, 0};
    static const int complex_order_3[3] = {1, 0, 2};
    static const int complex_order_4[4] = {1, 0, 2, 3};
    // Followed step by step: child 1 is maximized and goes above 0, giving 1, 0. Children 2 and 3
    // go to the bottom, giving 1, 0, 2, 3. Child 4 is maximized as well and goes above them all,
    // giving 4, 1, 0, 2, 3.
    static const int complex_order_5[5] = {4, 1, 0, 2, 3};

    check_child_order(parent, simple_style, simple_order, 5);
    check_child_order(parent, complex_style, complex_order_1, 1);
    check_child_order(parent, complex_style, complex_order_2, 2);
    check_child_order(parent, complex_style, complex_order_3, 3);
    check_child_order(parent, complex_style, complex_order_4, 4);
    check_child_order(parent, complex_style, complex_order_5, 5);
}

// The classes must be registered before the main windows are made, and the hook set between the
// two, so that these windows are checked as well. The tests that follow share hwndMain, and each
// must leave it without children or menu for the next.
void entry_win(void)
{
    get_ancestor = (HWND(WINAPI *)(HWND, UINT))GetProcAddress(GetModuleHandleA("user32.dll"), "GetAncestor");

    if (!register_main_classes())
        assert(0);

    /* Every window created from here on passes the hook. */
    hhook = SetWindowsHookExA(WH_CBT, create_check_hook, 0, GetCurrentThreadId());
    assert(hhook);

    // Popups with a caption but no sizing frame, so main_class_proc expects no WM_GETMINMAXINFO
    // before WM_NCCREATE. They have no owner and are never shown.
    hwndMain = CreateWindowExA(0, "MainWindowClass", "Main window",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 100, 100, 200,
                               200, 0, 0, 0, NULL);
    hwndMain2 = CreateWindowExA(0, "MainWindowClass", "Main window 2",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 100, 100, 200,
                                200, 0, 0, 0, NULL);
    assert(hwndMain);
    assert(hwndMain2);

    test_window_relations();
    test_set_shell_window();
    // Called for what happens while the frame is made, so the returned handle is not needed.
    create_mdi_frame();
    test_window_icons();
    test_window_pos_limits(hwndMain);
    test_menu_assignment(hwndMain);
    test_child_z_order(hwndMain);

    // The hook stays until all tests are done, since windows are created up to the last of them.
    UnhookWindowsHookEx(hhook);
}
