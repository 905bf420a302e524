/* SystemParametersInfo's settings: each value set reads back as given (no
   clamping) but for the rules of its own (flags as 0 or 1, icon spacings at
   least 32), its metric follows it, SPIF_UPDATEINIFILE puts its text in the
   registry and nothing else does; refused calls change nothing and say why,
   and a path too long for the caller's buffer is never cut short. */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"
#include "store_text.h"

// Settings are changed through SystemParametersInfo and then observed from up to three sides: the
// matching get action, GetSystemMetrics and the registry text that store_text reads. Settings that
// take a plain number are rows of a table walked by test_rows; those passed by pointer, the
// refusals and the special cases have functions of their own. All of it runs in one process and
// nothing is put back, so a value set by one step is still in force in the next unless that step
// sets it again.
static const char mouse_key[] = "Control Panel\\Mouse";
static const char desktop_key[] = "Control Panel\\Desktop";

// One change and what must be seen after it. value is what the caller passes, while read is what
// comes back, and the two differ where a setting has a rule of its own: a beep of 5 reads as 1.
// The get and the metric share the one expected number, and text is compared exactly with the
// registry.
struct Row {
    UINT set;
    UINT get;   /* 0: none; the set action itself for the icon spacings */
    int metric; /* -1: none */
    UINT value;
    int read;   /* what the get and the metric give */
    const char *key, *name, *text;
};

// Rows run in order and each leaves its value behind, so the beep ends up off. A horizontal
// spacing of 10 is raised to 32 before it is saved, hence -480 (32 times -15); the vertical 90 is
// above the minimum and gives -1350. The width of 10000 and the height of 0 show that values are
// not clamped.
static const Row rows[] = {
    {SPI_SETKEYBOARDSPEED, SPI_GETKEYBOARDSPEED, -1, 40, 40, "Control Panel\\Keyboard", "KeyboardSpeed", "40"},
    {SPI_SETDOUBLECLKWIDTH, 0, SM_CXDOUBLECLK, 10000, 10000, mouse_key, "DoubleClickWidth", "10000"},
    {SPI_SETDOUBLECLKHEIGHT, 0, SM_CYDOUBLECLK, 0, 0, mouse_key, "DoubleClickHeight", "0"},
    {SPI_SETBEEP, SPI_GETBEEP, -1, 5, 1, "Control Panel\\Sound", "Beep", "Yes"},
    {SPI_SETBEEP, SPI_GETBEEP, -1, 0, 0, "Control Panel\\Sound", "Beep", "No"},
    {SPI_SETMENUDROPALIGNMENT, SPI_GETMENUDROPALIGNMENT, SM_MENUDROPALIGNMENT, 1, 1,
     "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", "MenuDropAlignment", "1"},
    {SPI_SETSHOWSOUNDS, SPI_GETSHOWSOUNDS, SM_SHOWSOUNDS, 7, 1, "Control Panel\\Accessibility\\ShowSounds", "On",
     "1"},
    {SPI_SETMOUSEBUTTONSWAP, 0, SM_SWAPBUTTON, 1, 1, mouse_key, "SwapMouseButtons", "1"},
    {SPI_ICONHORIZONTALSPACING, SPI_ICONHORIZONTALSPACING, SM_CXICONSPACING, 10, 32,
     "Control Panel\\Desktop\\WindowMetrics", "IconSpacing", "-480"},
    {SPI_ICONVERTICALSPACING, SPI_ICONVERTICALSPACING, SM_CYICONSPACING, 90, 90,
     "Control Panel\\Desktop\\WindowMetrics", "IconVerticalSpacing", "-1350"},
    {SPI_SETMOUSEHOVERTIME, SPI_GETMOUSEHOVERTIME, -1, 32767, 32767, mouse_key, "MouseHoverTime", "32767"},
    {SPI_SETMENUSHOWDELAY, SPI_GETMENUSHOWDELAY, -1, 0, 0, desktop_key, "MenuShowDelay", "0"},
};

static void test_rows(void)
{
    for (const Row &r : rows) {
        ok(SystemParametersInfoA(r.set, r.value, NULL, SPIF_UPDATEINIFILE), "%#x: set %u failed\n", r.set, r.value);
        if (r.get) {
            // No row expects -1, so a get that reports success without writing anything still
            // fails the check.
            int got = -1;
            BOOL res = SystemParametersInfoA(r.get, 0, &got, 0);
            ok(res && got == r.read, "%#x: %u read back as %d\n", r.set, r.value, got);
        }
        // Zero is itself a valid metric index, so "none" has to be negative here, while for the
        // get action zero serves.
        if (r.metric >= 0)
            ok(GetSystemMetrics(r.metric) == r.read, "%#x: metric %d is %d, not %d\n", r.set, r.metric,
               GetSystemMetrics(r.metric), r.read);
        std::string text = store_text(r.key, r.name);
        ok(text == r.text, "%#x: store holds '%s', not '%s'\n", r.set, text.c_str(), r.text);
    }
}

/* Without SPIF_UPDATEINIFILE the change lasts for the process only. */
static void test_not_saved(void)
{
    int got = 0;
    // A known 2 is saved first, so that the unsaved 3 can be told apart: the process must read 3
    // while the registry still says 2.
    SystemParametersInfoA(SPI_SETKEYBOARDDELAY, 2, NULL, SPIF_UPDATEINIFILE);
    ok(SystemParametersInfoA(SPI_SETKEYBOARDDELAY, 3, NULL, 0), "set without saving failed\n");
    SystemParametersInfoA(SPI_GETKEYBOARDDELAY, 0, &got, 0);
    std::string text = store_text("Control Panel\\Keyboard", "KeyboardDelay");
    ok(got == 3 && text == "2", "unsaved change: reads %d, store '%s'\n", got, text.c_str());

    /* The three mouse values go together, as given, in both widths. */
    int mouse[3] = {7, 0, -2}, read[3] = {};
    // The values include a zero and a negative number, so dropping zeros or storing the speed as
    // unsigned would show. They are set through the wide call and read through the other, which
    // must share one setting.
    ok(SystemParametersInfoW(SPI_SETMOUSE, 0, mouse, SPIF_UPDATEINIFILE), "SPI_SETMOUSE failed\n");
    SystemParametersInfoA(SPI_GETMOUSE, 0, read, 0);
    ok(!memcmp(read, mouse, sizeof mouse) && store_text(mouse_key, "MouseThreshold1") == "7" &&
           store_text(mouse_key, "MouseThreshold2") == "0" && store_text(mouse_key, "MouseSpeed") == "-2",
       "mouse values read %d %d %d\n", read[0], read[1], read[2]);

    /* A double-click time of 0 is the default; SetDoubleClickTime saves
       nothing. */
    SystemParametersInfoA(SPI_SETDOUBLECLICKTIME, 0, NULL, SPIF_UPDATEINIFILE);
    ok(GetDoubleClickTime() == 500 && store_text(mouse_key, "DoubleClickSpeed") == "0", "time 0 reads %u\n",
       GetDoubleClickTime());
    // The registry still holds the "0" saved just above; had this call saved its value, the text
    // would be "700".
    BOOL res = SetDoubleClickTime(700);
    text = store_text(mouse_key, "DoubleClickSpeed");
    ok(res && GetDoubleClickTime() == 700 && text == "0", "SetDoubleClickTime(700): %u, store '%s'\n",
       GetDoubleClickTime(), text.c_str());
}

/* Refusals: FALSE with the reason, the setting as it was. */
static void test_refused(void)
{
    // These are static because the static table below keeps their addresses. On a screen 1024
    // pixels wide, outside reaches one pixel too far; empty has its right edge equal to its left;
    // negative begins left of the screen.
    static RECT outside = {0, 0, 1025, 768}, empty = {10, 10, 10, 20}, negative = {-1, 0, 100, 100};
    static const struct {
        UINT action;
        void *pv;
        DWORD error;
    } refused[] = {
        {0xffff, NULL, ERROR_INVALID_SPI_VALUE},       {SPI_GETBEEP, NULL, ERROR_INVALID_PARAMETER},
        {SPI_GETMOUSE, NULL, ERROR_INVALID_PARAMETER}, {SPI_SETMOUSE, NULL, ERROR_INVALID_PARAMETER},
        {SPI_GETWORKAREA, NULL, ERROR_INVALID_PARAMETER}, {SPI_SETWORKAREA, NULL, ERROR_INVALID_PARAMETER},
        {SPI_SETWORKAREA, &outside, ERROR_INVALID_PARAMETER}, {SPI_SETWORKAREA, &empty, ERROR_INVALID_PARAMETER},
        {SPI_SETWORKAREA, &negative, ERROR_INVALID_PARAMETER}, {SPI_GETDESKWALLPAPER, NULL, ERROR_INVALID_PARAMETER},
        {SPI_GETFASTTASKSWITCH, NULL, ERROR_INVALID_PARAMETER},
    };
    // An accepted area is set first, so that a refused one that took effect after all would show
    // in the comparison after the loop.
    RECT area = {0, 0, 1000, 700}, got;
    ok(SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, 0), "SPI_SETWORKAREA failed\n");
    for (const auto &r : refused) {
        // The marker is set again for each row, so an error left by the row before cannot pass for
        // this one's.
        SetLastError(0xdeadbeef);
        // MAX_PATH matters to the wallpaper read: with a sufficient size given, the NULL buffer is
        // the only reason left to refuse it.
        BOOL res = SystemParametersInfoA(r.action, MAX_PATH, r.pv, SPIF_UPDATEINIFILE);
        ok(!res && GetLastError() == r.error, "%#x: %d, error %lu\n", r.action, res, GetLastError());
    }
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &got, 0);
    ok(!memcmp(&got, &area, sizeof area), "work area changed to %ld,%ld-%ld,%ld\n", got.left, got.top, got.right, got.bottom);
    // The full-screen client size follows the work area and not the screen: the width is all of
    // its 1000, the height its 700 less 19 for the caption, 681.
    ok(GetSystemMetrics(SM_CXFULLSCREEN) == 1000 && GetSystemMetrics(SM_CYFULLSCREEN) == 700 - 19,
       "full screen %d x %d\n", GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));

    /* A call that succeeds leaves the last error alone. */
    int flag = 0;
    SetLastError(0xdeadbeef);
    BOOL res = SystemParametersInfoA(SPI_GETFASTTASKSWITCH, 0, &flag, 0);
    // The error is copied at once, before ok() or another call has a chance to change it.
    DWORD error = GetLastError();
    ok(res && flag == 1 && error == 0xdeadbeef, "fast task switch %d, error %lu\n", flag, error);
}

/* The wallpaper: in either width, never cut short, at most 32,767
   characters, NULL for none. */
static void test_wallpaper(void)
{
    // path has room for 32,768 characters and a terminator, one more than is accepted; back holds
    // exactly the longest accepted path with its terminator.
    static char path[32769], back[32768];
    ok(SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, (void *)u"C:\\caf\u00e9.bmp", SPIF_UPDATEINIFILE),
       "wide wallpaper refused\n");
    // The wide character U+00E9 must arrive as the single byte E9, which relies on an ANSI code
    // page such as 1252.
    ok(store_text(desktop_key, "Wallpaper") == "C:\\caf\xe9.bmp", "store holds '%s'\n",
       store_text(desktop_key, "Wallpaper").c_str());
    BOOL res = SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
    ok(res && !strcmp(path, "C:\\caf\xe9.bmp"), "read back '%s'\n", path);
    strcpy(path, "xyz");
    SetLastError(0xdeadbeef);
    // The path has 11 characters and needs 12 bytes with its terminator, so 11 is the largest size
    // that must still fail. The "xyz" put in the buffer shows that not even a part was copied.
    res = SystemParametersInfoA(SPI_GETDESKWALLPAPER, 11, path, 0);
    DWORD error = GetLastError();
    ok(!res && error == ERROR_INSUFFICIENT_BUFFER && !strcmp(path, "xyz"), "one short: error %lu, buffer '%s'\n",
       error, path);

    memset(path, 'a', 32768);
    path[32768] = 0;
    SetLastError(0xdeadbeef);
    res = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, path, SPIF_UPDATEINIFILE);
    error = GetLastError();
    ok(!res && error == ERROR_INVALID_PARAMETER && store_text(desktop_key, "Wallpaper") == "C:\\caf\xe9.bmp",
       "a path of 32,768 characters: error %lu\n", error);
    // Moving the terminator down by one leaves 32,767 characters, the longest path allowed. It is
    // set without saving, so only the process's own copy is tested.
    path[32767] = 0;
    res = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, path, 0) &&
          SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof back, back, 0);
    ok(res && !strcmp(back, path), "the longest path did not read back\n");
    // The buffer is filled beforehand, so an empty result proves that the read wrote a terminator.
    strcpy(back, "xyz");
    res = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, NULL, SPIF_UPDATEINIFILE) &&
          SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, back, 0);
    // store_text gives "<missing>" for an absent value, so empty() asks for a value that is
    // present with no text in it.
    ok(res && !back[0] && store_text(desktop_key, "Wallpaper").empty(), "no wallpaper: '%s'\n", back);
}

/* The metrics the non-client area is made of are the ones reported. */
static void test_frame_metrics(void)
{
    // WS_OVERLAPPEDWINDOW brings both a caption and a sizing border, the parts that SM_CYCAPTION,
    // SM_CXFRAME and SM_CYFRAME measure.
    HWND hwnd = CreateWindowExA(0, "Static", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL, NULL, NULL);
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0,0, so its right and bottom are already its width and height.
    // The border counts on both sides, the caption once.
    ok(window.right - window.left - client.right == 2 * GetSystemMetrics(SM_CXFRAME) &&
           window.bottom - window.top - client.bottom ==
               2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION),
       "frame of %ld x %ld around %ld x %ld\n", window.right - window.left, window.bottom - window.top, client.right,
       client.bottom);
    DestroyWindow(hwnd);
}

void entry_settings(void)
{
    test_rows();
    test_not_saved();
    test_refused();
    test_wallpaper();
    test_frame_metrics();
}
