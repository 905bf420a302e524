/* Bad sizes, buffers and values given to user32 calls: extra bytes that
   cannot be had, buffers that cannot be read or written, counts whose
   size overflows, a made-up place in the z-order.  Each call fails with
   its error, having injected, stored or changed nothing, and the process
   lives on. */
#include <string.h>
#include <windows.h>

#include <string>

#include "../page_edge.h"
#include "harness.h"

// The calls in the table are lambdas without captures, as a plain function pointer requires, so
// the windows and keys they use have to live at file level.
static HWND window; /* shown, active and with the focus: key input goes to it */
static HWND wide;   /* of a wide procedure */
static HWND gone;   /* destroyed */
// Only two entries exist, while the table claims more. The size of INPUT is a multiple of four, so
// 0x40000000 of them come to 0 in 32 bits, and a check on the wrapped size would see an empty
// array.
static INPUT keys[2];
static void *const bad = (void *)0x10; /* no memory of the process */

static ATOM register_sized(const char *name, int class_extra, int window_extra)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbClsExtra = class_extra;
    wc.cbWndExtra = window_extra;
    wc.lpszClassName = name;
    return RegisterClassA(&wc);
}

static HWND make(const char *cls)
{
    return CreateWindowExA(0, cls, "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

// RegisterClassExW expects the structure's size in its first member, which the initializer fills
// while it clears the rest.
static ATOM register_wide(LPCWSTR name, int class_extra)
{
    WNDCLASSEXW wc = {sizeof wc};
    wc.lpfnWndProc = DefWindowProcW;
    wc.cbClsExtra = class_extra;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

/* A class of small extra bytes, then told that its windows get many. */
static DWORD create_after_set_class_long(void)
{
    // The value belongs to the class, so setting it through `window` affects the next window made
    // from SelfArgs.
    SetClassLongA(window, GCL_CBWNDEXTRA, 0x40000000);
    HWND w = make("SelfArgs");
    DWORD error = GetLastError();
    // Puts back the 4 that SelfArgs was registered with. The error of the failed creation is saved
    // before this call and set again after it, because the table's loop reads it once this
    // function has returned.
    SetClassLongA(window, GCL_CBWNDEXTRA, 4);
    SetLastError(error);
    return (DWORD)(ULONG_PTR)w;
}

// The last argument is 0, so a change would be neither written to the user's profile nor
// broadcast.
static DWORD spi(UINT action, UINT ui, void *pv) { return SystemParametersInfoA(action, ui, pv, 0); }

// The path has exactly 8 characters, so a length of 8 leaves out the terminating null and a search
// for the end of the string runs past the copied bytes.
static const void *unterminated_path(void) { return at_page_edge("c:\\x.bmp", 8); }

void entry_arguments(void)
{
    ok(register_sized("SelfArgs", 0, 4) != 0, "RegisterClassA\n");
    // Registering succeeds even with such counts, since window extra bytes are needed only when a
    // window is made. The failure is expected later, from the CreateWindowExA rows that use these
    // two classes.
    ok(register_sized("SelfHugeWindows", 0, 0x40000000) != 0, "a class of large window extra bytes\n");
    ok(register_sized("SelfHugerWindows", 0, 0x7fffffff) != 0, "a class of larger window extra bytes\n");
    ok(register_wide(u"SelfArgsWide", 0) != 0, "RegisterClassExW\n");
    window = make("SelfArgs");
    wide = CreateWindowExW(0, u"SelfArgsWide", u"wide", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // Made and destroyed before the table runs, this gives a handle that was once valid, next to
    // the made-up 0x12345678.
    gone = make("SelfArgs");
    DestroyWindow(gone);
    // Showing and focusing the window is what gives the final key check its meaning: injected keys
    // would arrive in this thread's queue, where PeekMessageA looks for them.
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    ok(GetFocus() == window, "the window has no focus\n");
    // The other members stay zero, so each entry is a press of Q with no release, and an injected
    // one would leave the key down.
    for (INPUT &in : keys) {
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = 'Q';
    }
    int mouse[3], mouse_after[3];
    RECT area, area_after;
    char wallpaper[MAX_PATH], wallpaper_after[MAX_PATH];
    // These values are taken before any bad call, to be compared with a second reading after the
    // table has run.
    spi(SPI_GETMOUSE, 0, mouse);
    spi(SPI_GETWORKAREA, 0, &area);
    spi(SPI_GETDESKWALLPAPER, MAX_PATH, wallpaper);

    // A row with a nonzero result expects success and its error is not compared. Window handles
    // and atoms are cast to DWORD, so a failure of any kind shows as 0.
    const struct {
        const char *what;
        DWORD (*call)(void);
        DWORD result;
        DWORD error; /* for a failure */
    } calls[] = {
        {"RegisterClassA with 0x40000000 class bytes",
         [] { return (DWORD)register_sized("SelfHuge1", 0x40000000, 0); }, 0, ERROR_NOT_ENOUGH_MEMORY},
        {"RegisterClassA with 0x7fffffff class bytes",
         [] { return (DWORD)register_sized("SelfHuge2", 0x7fffffff, 0); }, 0, ERROR_NOT_ENOUGH_MEMORY},
        {"RegisterClassExW with 0x7fffffff class bytes", [] { return (DWORD)register_wide(u"SelfHuge3", 0x7fffffff); },
         0, ERROR_NOT_ENOUGH_MEMORY},
        {"CreateWindowExA with 0x40000000 window bytes", [] { return (DWORD)(ULONG_PTR)make("SelfHugeWindows"); },
         0, ERROR_NOT_ENOUGH_MEMORY},
        {"CreateWindowExA with 0x7fffffff window bytes", [] { return (DWORD)(ULONG_PTR)make("SelfHugerWindows"); },
         0, ERROR_NOT_ENOUGH_MEMORY},
        {"CreateWindowExA after GCL_CBWNDEXTRA 0x40000000", create_after_set_class_long, 0, ERROR_NOT_ENOUGH_MEMORY},
        {"WM_GETTEXT of 0x7fffffff characters across widths",
         [] {
             // The buffer holds 8 characters while the call claims 0x7fffffff. The window's
             // procedure is wide and the caller ANSI, and that many wide characters would take
             // 0xfffffffe bytes.
             static char text[8];
             return (DWORD)SendMessageA(wide, WM_GETTEXT, 0x7fffffff, (LPARAM)text);
         },
         0, ERROR_NOT_ENOUGH_MEMORY},
        {"SendInput from 0x10", [] { return (DWORD)SendInput(1, (INPUT *)0x10, sizeof(INPUT)); }, 0, ERROR_NOACCESS},
        {"SendInput of 0x7fffffff from two", [] { return (DWORD)SendInput(0x7fffffff, keys, sizeof(INPUT)); }, 0,
         ERROR_NOACCESS},
        {"SendInput of 0x40000000 from two", [] { return (DWORD)SendInput(0x40000000, keys, sizeof(INPUT)); }, 0,
         ERROR_NOACCESS},
        {"SendInput of three from two at a page edge",
         [] { return (DWORD)SendInput(3, (INPUT *)at_page_edge(keys, sizeof keys), sizeof(INPUT)); }, 0, ERROR_NOACCESS},
        {"SPI_GETMOUSE into 0x10", [] { return spi(SPI_GETMOUSE, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_SETMOUSE from 0x10", [] { return spi(SPI_SETMOUSE, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_GETBEEP into 0x10", [] { return spi(SPI_GETBEEP, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_ICONHORIZONTALSPACING into 0x10", [] { return spi(SPI_ICONHORIZONTALSPACING, 0, bad); }, FALSE,
         ERROR_NOACCESS},
        {"SPI_GETFASTTASKSWITCH into 0x10", [] { return spi(SPI_GETFASTTASKSWITCH, 0, bad); }, FALSE,
         ERROR_NOACCESS},
        {"SPI_GETWORKAREA into 0x10", [] { return spi(SPI_GETWORKAREA, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_SETWORKAREA from 0x10", [] { return spi(SPI_SETWORKAREA, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_GETDESKWALLPAPER into 0x10", [] { return spi(SPI_GETDESKWALLPAPER, MAX_PATH, bad); }, FALSE,
         ERROR_NOACCESS},
        {"SPI_GETDESKWALLPAPER (W) into 0x10",
         [] { return (DWORD)SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, bad, 0); }, FALSE,
         ERROR_NOACCESS},
        {"SPI_SETDESKWALLPAPER from 0x10", [] { return spi(SPI_SETDESKWALLPAPER, 0, bad); }, FALSE, ERROR_NOACCESS},
        {"SPI_SETDESKWALLPAPER unterminated at a page edge",
         [] { return spi(SPI_SETDESKWALLPAPER, 0, (void *)unterminated_path()); }, FALSE, ERROR_NOACCESS},
        {"SetWindowPos after 0x12345678",
         [] { return (DWORD)SetWindowPos(window, (HWND)0x12345678, 1, 1, 5, 5, SWP_NOACTIVATE); }, FALSE,
         ERROR_INVALID_WINDOW_HANDLE},
        {"SetWindowPos after a destroyed window",
         [] { return (DWORD)SetWindowPos(window, gone, 1, 1, 5, 5, SWP_NOACTIVATE); }, FALSE,
         ERROR_INVALID_WINDOW_HANDLE},
        {"SetWindowPos after 0x12345678 with SWP_NOZORDER",
         [] { return (DWORD)SetWindowPos(window, (HWND)0x12345678, 2, 2, 6, 6, SWP_NOACTIVATE | SWP_NOZORDER); },
         TRUE, 0},
    };
    for (const auto &c : calls) {
        // Sets a value that no row expects, so an error left by the row before cannot pass for
        // this one's. The error is read straight after the call, before ok or anything else can
        // replace it.
        SetLastError(0xdeadbeef);
        DWORD r = c.call();
        DWORD error = GetLastError();
        ok(r == c.result && (c.result || error == c.error), "%s: %lu, error %lu\n", c.what, r, error);
    }

    /* Nothing was injected, stored or changed. */
    MSG msg;
    // An injected key would show in two places, as the high bit of the key's state or as a key
    // message in the queue, and both must be clear.
    ok(!(GetAsyncKeyState('Q') & 0x8000) && !PeekMessageA(&msg, NULL, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE),
       "keys were injected\n");
    spi(SPI_GETMOUSE, 0, mouse_after);
    spi(SPI_GETWORKAREA, 0, &area_after);
    spi(SPI_GETDESKWALLPAPER, MAX_PATH, wallpaper_after);
    // The wallpaper is compared as a string, because the bytes after its null were never set and
    // may differ.
    ok(!memcmp(mouse, mouse_after, sizeof mouse) && !memcmp(&area, &area_after, sizeof area) &&
           !strcmp(wallpaper, wallpaper_after),
       "a setting changed: wallpaper '%s'\n", wallpaper_after);
    RECT r;
    GetWindowRect(window, &r);
    // Only the last row, with SWP_NOZORDER, may move the window: x 2 and width 6 give 2..8. Had a
    // refused call been the last to take effect, x 1 and width 5 would give 1..6.
    ok(r.left == 2 && r.right == 8, "SetWindowPos moved the window to %ld..%ld\n", r.left, r.right);
    DestroyWindow(wide);
    DestroyWindow(window);
}
