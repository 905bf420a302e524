/* CreateWindowEx: the messages of a creation in their order, and a
   procedure that destroys its window (or refuses it) at any of them:
   CreateWindowEx then fails, the handle is dead, the window got
   WM_NCDESTROY once and its class is free to go. */
#include <string.h>
#include <windows.h>

#include "harness.h"

// Checks CreateWindowEx and DestroyWindow by having window procedures log what they receive into
// these globals, which the tests then compare with tables. Everything runs on one thread, so the
// messages arrive inside the create or destroy call and the globals need no lock. The globals
// accumulate, so reset() has to run before each creation that is measured by them; it also picks
// the message at which the procedure interferes. The classes are registered before any test and
// unregistered at the end, which works as a last check that no window outlived its test.
static UINT destroy_at;  /* the message at which the window destroys itself */
static HWND created;     /* the window as its first message saw it */
static UINT seen[16];
static int seen_count, destroys, ncdestroys;

static LRESULT CALLBACK recording_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // A failed CreateWindowEx returns only NULL, so the handle is caught here for the later
    // IsWindow check.
    if (!created)
        created = hwnd;
    // Messages beyond the sixteenth are not recorded, while the two counters below go on counting.
    if (seen_count < 16)
        seen[seen_count++] = msg;
    if (msg == WM_DESTROY)
        destroys++;
    if (msg == WM_NCDESTROY)
        ncdestroys++;
    // DestroyWindow calls this procedure again, so WM_DESTROY and WM_NCDESTROY are already counted
    // when it returns. reset(0) turns this off: 0 is WM_NULL, which no creation sends.
    if (msg == destroy_at) {
        DestroyWindow(hwnd);
        // WM_CREATE is answered with 0, meaning success, so the creation fails because the window
        // is gone and not because of a refusal.
        return msg == WM_CREATE ? 0 : DefWindowProcA(hwnd, msg, wp, lp);
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static UINT parent_seen;
// Only tested against NULL; the window to destroy is taken from the notice's lParam.
static HWND destroy_child_in_notify;

static LRESULT CALLBACK parent_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PARENTNOTIFY) {
        // For WM_PARENTNOTIFY the low word is the event, such as WM_CREATE, and lParam is then the
        // child's handle. A later notice overwrites an earlier one.
        parent_seen = LOWORD(wp);
        if (destroy_child_in_notify)
            DestroyWindow((HWND)lp);
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void reset(UINT at)
{
    destroy_at = at;
    created = NULL;
    seen_count = destroys = ncdestroys = 0;
}

static HWND create(DWORD style, HWND parent)
{
    return CreateWindowExA(0, "SelfRecord", "title", style, 10, 20, 200, 100, parent, NULL, NULL, NULL);
}

static void test_order(HWND parent)
{
    const struct {
        DWORD style;
        const char *what;
        UINT expected[8];
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, "overlapped", {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE}},
        {WS_POPUP, "popup", {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {WS_POPUP | WS_THICKFRAME, "framed popup",
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {WS_CHILD, "child", {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
    };
    for (const auto &c : cases) {
        reset(0);
        parent_seen = 0;
        HWND w = create(c.style, parent);
        int n = 0;
        // Unused places in expected are 0, so the count stops at the first one: the overlapped row
        // gives n = 4 and the popup row 5.
        while (n < 8 && c.expected[n])
            n++;
        ok(w != NULL, "%s: not created\n", c.what);
        // Comparing the count as well catches extra messages after a correct beginning. This must
        // come before DestroyWindow, whose messages would be recorded too.
        ok(seen_count == n && !memcmp(seen, c.expected, n * sizeof(UINT)), "%s: %d messages, first %04x\n", c.what,
           seen_count, seen[0]);
        // Without WS_CHILD the parent argument only names an owner, which gets no WM_PARENTNOTIFY,
        // so the value stays 0.
        ok(parent_seen == ((c.style & WS_CHILD) ? WM_CREATE : 0), "%s: parent notice %04x\n", c.what, parent_seen);
        DestroyWindow(w);
    }
}

static void test_destroyed_inside(HWND parent)
{
    // WS_THICKFRAME is there because a plain popup gets no WM_GETMINMAXINFO, as the table in
    // test_order shows.
    const struct {
        UINT at;
        DWORD style;
        int destroys;
    } cases[] = {
        {WM_GETMINMAXINFO, WS_POPUP | WS_THICKFRAME, 1},
        {WM_NCCREATE, WS_POPUP | WS_THICKFRAME, 1},
        {WM_NCCALCSIZE, WS_POPUP | WS_THICKFRAME, 1},
        {WM_CREATE, WS_POPUP | WS_THICKFRAME, 1},
        {WM_SIZE, WS_POPUP | WS_THICKFRAME, 1},
        {WM_MOVE, WS_POPUP | WS_THICKFRAME, 1},
        {WM_CREATE, WS_CHILD, 1},
    };
    for (const auto &c : cases) {
        reset(c.at);
        HWND w = create(c.style, parent);
        ok(w == NULL, "destroyed at %04x: CreateWindowEx gave %p\n", c.at, w);
        ok(created && !IsWindow(created), "destroyed at %04x: the handle lives\n", c.at);
        ok(destroys == c.destroys && ncdestroys == 1, "destroyed at %04x: %d WM_DESTROY, %d WM_NCDESTROY\n", c.at,
           destroys, ncdestroys);
    }
    /* The parent destroys the child when told of it. */
    reset(0);
    // The 1 is a mere flag and is never used as a handle. destroy_at is 0 here, so the child does
    // not destroy itself.
    destroy_child_in_notify = (HWND)1;
    HWND w = create(WS_CHILD, parent);
    destroy_child_in_notify = NULL;
    ok(w == NULL && created && !IsWindow(created), "destroyed by its parent: %p\n", w);
}

/* A procedure may refuse its creation: no window results. */
static LRESULT CALLBACK refusing_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (!created)
        created = hwnd;
    if (msg == WM_NCDESTROY)
        ncdestroys++;
    if (msg == WM_DESTROY)
        destroys++;
    // Each message has its own way to refuse: FALSE from WM_NCCREATE, -1 from WM_CREATE.
    if (msg == destroy_at)
        return msg == WM_NCCREATE ? FALSE : -1;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void test_refused(void)
{
    // A window refused at WM_NCCREATE gets WM_NCDESTROY alone; one refused at WM_CREATE gets
    // WM_DESTROY first.
    const struct {
        UINT at;
        int destroys;
    } cases[] = {{WM_NCCREATE, 0}, {WM_CREATE, 1}};
    for (const auto &c : cases) {
        reset(c.at);
        HWND w = CreateWindowExA(0, "SelfRefuse", "x", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
        ok(w == NULL && created && !IsWindow(created), "refused at %04x: %p\n", c.at, w);
        ok(destroys == c.destroys && ncdestroys == 1, "refused at %04x: %d WM_DESTROY, %d WM_NCDESTROY\n", c.at,
           destroys, ncdestroys);
    }
}

/* A child of a destroyed window goes with it, WM_DESTROY from the top
   down and WM_NCDESTROY from the bottom up. */
static HWND order_of[4];
static int order_count;

static LRESULT CALLBACK tree_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if ((msg == WM_DESTROY || msg == WM_NCDESTROY) && order_count < 4)
        order_of[order_count++] = hwnd;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

static void test_tree_destroyed(void)
{
    HWND top = CreateWindowExA(0, "SelfTree", "top", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    HWND child = CreateWindowExA(0, "SelfTree", "child", WS_CHILD, 0, 0, 5, 5, top, NULL, NULL, NULL);
    // An owner that is itself a child is replaced by its top-level window, so this popup belongs
    // to top. Its class is Static, so its own messages stay out of order_of.
    HWND owned = CreateWindowExA(0, "Static", "owned", WS_POPUP, 0, 0, 5, 5, child, NULL, NULL, NULL);
    order_count = 0;
    ok(DestroyWindow(top), "DestroyWindow\n");
    // The four entries are WM_DESTROY for top, WM_DESTROY for child, WM_NCDESTROY for child,
    // WM_NCDESTROY for top.
    ok(order_count == 4 && order_of[0] == top && order_of[1] == child && order_of[2] == child && order_of[3] == top,
       "destroy order: %d messages\n", order_count);
    ok(!IsWindow(child) && !IsWindow(owned), "child or owned window left\n");
}

static void register_class(const char *name, WNDPROC proc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = name;
    ok(RegisterClassA(&wc) != 0, "RegisterClassA(%s)\n", name);
}

void entry_create(void)
{
    register_class("SelfRecord", recording_proc);
    register_class("SelfRefuse", refusing_proc);
    register_class("SelfTree", tree_proc);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = parent_proc;
    wc.lpszClassName = "SelfParent";
    RegisterClassA(&wc);
    HWND parent = CreateWindowExA(0, "SelfParent", "parent", WS_POPUP, 0, 0, 300, 300, NULL, NULL, NULL, NULL);

    test_order(parent);
    test_destroyed_inside(parent);
    test_refused();
    test_tree_destroyed();

    // The parent has to go first, since UnregisterClassA fails while a window of the class exists.
    DestroyWindow(parent);
    /* No window is left counted against the classes. */
    ok(UnregisterClassA("SelfRecord", NULL) && UnregisterClassA("SelfRefuse", NULL) &&
           UnregisterClassA("SelfTree", NULL) && UnregisterClassA("SelfParent", NULL),
       "a class still has windows: %lu\n", GetLastError());
}
