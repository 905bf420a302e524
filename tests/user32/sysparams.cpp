/* System parameters: each change of a per-user setting reads back, reaches
   a top-level window of the test as exactly one WM_SETTINGCHANGE, and
   stands in the user's registry; every setting is written back to what it
   was when its test ends.  The checks run on a second thread while the main
   thread pumps the messages of the listening window. */
#include <assert.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* The longest path the platform takes: a saved wallpaper of any length the
   setting can hold is written back whole. */
#define MAX_WALLPAPER_PATH 32767

// Sets system parameters one at a time and checks what the rest of the system then shows: the
// change message, the registry text, the value read back and, for some settings, the system
// metric. The worker thread makes the calls, while settings_window_proc on the main thread records
// what arrives in change_counter and last_change. The two threads share these without a lock and
// rely on the message having been handled by the time the setting call returns.
// expect_change_message takes the record and clears it, so it has to follow a change sent with
// SPIF_SENDCHANGE before the next one is made. Settings that fit one pattern are rows for
// test_setting; the others have functions of their own.
static int strict;
static int change_counter;
static int last_change;
static HWND ghTestWnd;
static int mouse_call_count;

// SPIF_SENDCHANGE brings the message and SPIF_UPDATEINIFILE the registry write. Most restores pass
// SPIF_UPDATEINIFILE alone, so they leave change_counter at 0 for the next test.
static const UINT change_flags = SPIF_SENDCHANGE | SPIF_UPDATEINIFILE;

/* ---- the listening window ---- */

static LRESULT CALLBACK settings_window_proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTINGCHANGE:
        // A count still above 0 means the previous change has not been taken by
        // expect_change_message, so a second message for one change is reported here, as it
        // arrives.
        if (change_counter > 0)
            ok(0, "too many changes counter=%d last change=%d\n", change_counter, last_change);
        // For WM_SETTINGCHANGE wParam carries the SPI_ action that was set, which
        // expect_change_message compares with the one it made.
        last_change = (int)wParam;
        change_counter++;
        return 0;
    case WM_DESTROY:
        // PostQuitMessage posts to the queue of the calling thread. The worker therefore sends
        // WM_DESTROY to the window, so that this runs on the main thread and ends its loop.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

/* ---- the shared checks ---- */

static void expect_change_message(int action, int optional)
{
    // An optional message may be absent, but one that did arrive still goes through the count and
    // action checks below.
    if (optional == 1 && change_counter == 0)
        return;
    ok(change_counter == 1, "Missed a message: change_counter=%d\n", change_counter);
    // Cleared even after a failed check, so one missed or doubled message is not charged to the
    // next setting. With no message at all last_change is still 0, and the action check fails as
    // well.
    change_counter = 0;
    ok(last_change == action, "Wrong action got %d expected %d\n", last_change, action);
    last_change = 0;
}

/* One value of one key as text.  The size of the buffer goes with every
   call, and what was read is terminated, so that a long or unterminated
   value cannot be read past the buffer. */
static BOOL read_registry_text(const char *subKey, const char *valName, char *value, DWORD size)
{
    // Returns FALSE with an empty string when the key or value is missing or the data does not fit
    // in size bytes. The caller must give a buffer of at least one byte.
    HKEY hKey;
    value[0] = 0;
    if (RegOpenKeyA(HKEY_CURRENT_USER, subKey, &hKey) != ERROR_SUCCESS)
        return FALSE;
    // got goes in as the room in the buffer and comes back as the number of bytes stored.
    DWORD type, got = size;
    LONG rc = RegQueryValueExA(hKey, valName, NULL, &type, (LPBYTE)value, &got);
    RegCloseKey(hKey);
    if (rc != ERROR_SUCCESS) {
        value[0] = 0;
        return FALSE;
    }
    // The text "20" stored with its terminator gives got = 3, and the extra 0 lands at value[3].
    // Data that fills a 260-byte buffer gives got = 260, so the 0 replaces the last byte,
    // value[259].
    value[got < size ? got : size - 1] = 0;
    return TRUE;
}

// In strict mode the value has to stand under subKey, and subKey2 is not looked at. Otherwise
// either key will do, but if both hold the value, both have to match testValue.
static void expect_registry_value(const char *subKey, const char *subKey2, const char *valName,
                                  const char *testValue)
{
    char value[MAX_PATH];
    int found = 0;

    if (read_registry_text(subKey, valName, value, sizeof value)) {
        ok(!strcmp(testValue, value),
           "Wrong value in registry: subKey=%s, valName=%s, testValue=%s, value=%s\n", subKey, valName,
           testValue, value);
        // Counts the value as found even when its text was wrong, so a mismatch is not reported a
        // second time as a missing entry.
        found++;
    } else if (strict) {
        ok(0, "Missing registry entry: subKey=%s, valName=%s\n", subKey, valName);
    }
    if (subKey2 && !strict) {
        value[0] = 0;
        if (read_registry_text(subKey2, valName, value, sizeof value)) {
            ok(!strcmp(testValue, value),
               "Wrong value in registry: subKey=%s, valName=%s, testValue=%s, value=%s\n", subKey2, valName,
               testValue, value);
            found++;
        }
    }
    // Outside strict mode this is where a value absent from the keys searched fails. subKey2 may
    // be NULL, which is printed as "<n/a>".
    ok(found, "Missing registry entry: %s in %s or %s\n", valName, subKey, subKey2 ? subKey2 : "<n/a>");
}

// The caller's SystemParametersInfoA runs while the argument is evaluated, so GetLastError here
// still belongs to that call.
static void check_restore(BOOL rc)
{
    ok(rc, "***warning*** failed to restore the original value: rc=%d err=%ld\n", rc, GetLastError());
}

// Call it directly after the SystemParametersInfoA it reports on, because another API call in
// between could replace the last error.
static void check_rc(BOOL rc)
{
    ok(rc, "SystemParametersInfoA: rc=%d err=%ld\n", rc, GetLastError());
}

/* ---- the settings in the common shape ---- */

enum skip_kind {
    // A failed first GET is a test failure, and test_setting then ends without changing anything.
    SKIP_NONE,
    SKIP_FOREIGN_DESKTOP,   /* silent, before the trace: a window of that title exists */
    SKIP_NOT_IMPLEMENTED,   /* the first GET fails with 0 or ERROR_CALL_NOT_IMPLEMENTED */
    SKIP_NO_ERROR,          /* after SetLastError(0), the first GET fails with 0 */
    SKIP_INVALID_SPI_VALUE, /* the first GET fails with 0 or ERROR_INVALID_SPI_VALUE */
};

// One setting whose new value travels in uiParam and is read back as an int. The rows below are
// filled by position, so a field added or moved here has to be added or moved in each of them.
struct setting_row {
    const char *trace;
    UINT get;                /* 0: the saved value is the metric's */
    UINT set;
    // Written in this order; the first count entries are used and the rest are zero filler.
    int values[3];
    int count;
    int flag;                /* the registry holds "1" or "0" */
    int optional;            /* the change message may be missing */
    // key2 may be NULL; expect_registry_value reads it as the second place to look when not in
    // strict mode.
    const char *key, *key2, *name;
    const char *label;       /* for the GET's read-back */
    // With get at 0 this has to be a real metric, since the saved value then comes from it. When
    // it is 0 or more, the metric is also compared after each value is set.
    int metric;              /* -1: none */
    const char *metric_name;
    enum skip_kind skip;
    const char *skip_trace;
};

static const char keyboard_key[] = "Control Panel\\Keyboard";
static const char desktop_key[] = "Control Panel\\Desktop";
static const char mouse_key[] = "Control Panel\\Mouse";

// Two values are the ends of the keyboard speed range, 0 and 31, with 20 between them. The
// registry is expected to hold the plain decimal text, "0", "20" and "31".
static const struct setting_row row_keyboardspeed = {
    "testing SPI_{GET,SET}KEYBOARDSPEED\n", SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED, {0, 20, 31}, 3, 0, 0,
    keyboard_key, NULL, "KeyboardSpeed", "SPI_{GET,SET}KEYBOARDSPEED", -1, NULL, SKIP_NONE, NULL};
static const struct setting_row row_screensavetimeout = {
    "testing SPI_{GET,SET}SCREENSAVETIMEOUT\n", SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT, {0, 32767}, 2,
    0, 0, desktop_key, NULL, "ScreenSaveTimeOut", "SPI_{GET,SET}SCREENSAVETIMEOUT", -1, NULL, SKIP_NONE, NULL};
// Here the 1 after the count is flag, so TRUE and FALSE are looked up in the registry as "1" and
// "0".
static const struct setting_row row_screensaveactive = {
    "testing SPI_{GET,SET}SCREENSAVEACTIVE\n", SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE, {TRUE, FALSE}, 2,
    1, 0, desktop_key, NULL, "ScreenSaveActive", "SPI_{GET,SET}SCREENSAVEACTIVE", -1, NULL, SKIP_NONE, NULL};
static const struct setting_row row_keyboarddelay = {
    "testing SPI_{GET,SET}KEYBOARDDELAY\n", SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY, {0, 3}, 2, 0, 0,
    keyboard_key, NULL, "KeyboardDelay", "SPI_{GET,SET}KEYBOARDDELAY", -1, NULL, SKIP_NONE, NULL};
// Both flag and optional are 1: the registry text is "1" or "0", and a missing change message is
// accepted.
static const struct setting_row row_icontitlewrap = {
    "testing SPI_{GET,SET}ICONTITLEWRAP\n", SPI_GETICONTITLEWRAP, SPI_SETICONTITLEWRAP, {TRUE, FALSE}, 2, 1, 1,
    "Control Panel\\Desktop\\WindowMetrics", desktop_key, "IconTitleWrap", "SPI_{GET,SET}ICONTITLEWRAP", -1, NULL,
    SKIP_FOREIGN_DESKTOP, NULL};
static const struct setting_row row_menudropalignment = {
    "testing SPI_{GET,SET}MENUDROPALIGNMENT\n", SPI_GETMENUDROPALIGNMENT, SPI_SETMENUDROPALIGNMENT, {TRUE, FALSE},
    2, 1, 0, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", desktop_key, "MenuDropAlignment",
    "SPI_{GET,SET}MENUDROPALIGNMENT", SM_MENUDROPALIGNMENT, "SM_MENUDROPALIGNMENT", SKIP_NONE, NULL};
// get is 0, so the old width is saved from SM_CXDOUBLECLK and each new one is checked through that
// metric. The label stays NULL because the read-back that would print it is not run.
static const struct setting_row row_doubleclkwidth = {
    "testing SPI_{GET,SET}DOUBLECLKWIDTH\n", 0, SPI_SETDOUBLECLKWIDTH, {0, 10000}, 2, 0, 0, mouse_key, desktop_key,
    "DoubleClickWidth", NULL, SM_CXDOUBLECLK, "SM_CXDOUBLECLK", SKIP_NONE, NULL};
static const struct setting_row row_doubleclkheight = {
    "testing SPI_{GET,SET}DOUBLECLKHEIGHT\n", 0, SPI_SETDOUBLECLKHEIGHT, {0, 10000}, 2, 0, 0, mouse_key, desktop_key,
    "DoubleClickHeight", NULL, SM_CYDOUBLECLK, "SM_CYDOUBLECLK", SKIP_NONE, NULL};
// Saved and checked through SM_SWAPBUTTON, as there is no GET action in the row. While TRUE is in
// force the user's mouse buttons really are swapped, until the next value or the restore.
static const struct setting_row row_mousebuttonswap = {
    "testing SPI_{GET,SET}MOUSEBUTTONSWAP\n", 0, SPI_SETMOUSEBUTTONSWAP, {TRUE, FALSE}, 2, 1, 0, mouse_key, NULL,
    "SwapMouseButtons", NULL, SM_SWAPBUTTON, "SM_SWAPBUTTON", SKIP_NONE, NULL};
static const struct setting_row row_dragfullwindows = {
    "testing SPI_{GET,SET}DRAGFULLWINDOWS\n", SPI_GETDRAGFULLWINDOWS, SPI_SETDRAGFULLWINDOWS, {TRUE, FALSE}, 2, 1,
    0, desktop_key, NULL, "DragFullWindows", "SPI_{GET,SET}DRAGFULLWINDOWS", -1, NULL, SKIP_NOT_IMPLEMENTED,
    "SPI_{GET,SET}DRAGFULLWINDOWS not supported on this platform\n"};
// Has both a GET action and a metric, so each value is checked three ways: registry, read-back and
// SM_SHOWSOUNDS.
static const struct setting_row row_showsounds = {
    "testing SPI_{GET,SET}SHOWSOUNDS\n", SPI_GETSHOWSOUNDS, SPI_SETSHOWSOUNDS, {TRUE, FALSE}, 2, 1, 0,
    "Control Panel\\Accessibility\\ShowSounds", NULL, "On", "SPI_GETSHOWSOUNDS", SM_SHOWSOUNDS, "SM_SHOWSOUNDS",
    SKIP_NO_ERROR, "SPI_{GET,SET}SHOWSOUNDS not supported on this platform\n"};
static const struct setting_row row_mousehoverwidth = {
    "testing SPI_{GET,SET}MOUSEHOVERWIDTH\n", SPI_GETMOUSEHOVERWIDTH, SPI_SETMOUSEHOVERWIDTH, {0, 32767}, 2, 0, 0,
    mouse_key, NULL, "MouseHoverWidth", "SPI_{GET,SET}MOUSEHOVERWIDTH", -1, NULL, SKIP_INVALID_SPI_VALUE,
    "SPI_{GET,SET}MOUSEHOVERWIDTH not supported on this platform\n"};
static const struct setting_row row_mousehoverheight = {
    "testing SPI_{GET,SET}MOUSEHOVERHEIGHT\n", SPI_GETMOUSEHOVERHEIGHT, SPI_SETMOUSEHOVERHEIGHT, {0, 32767}, 2, 0,
    0, mouse_key, NULL, "MouseHoverHeight", "SPI_{GET,SET}MOUSEHOVERHEIGHT", -1, NULL, SKIP_INVALID_SPI_VALUE,
    "SPI_{GET,SET}MOUSEHOVERHEIGHT not supported on this platform\n"};
static const struct setting_row row_mousehovertime = {
    "testing SPI_{GET,SET}MOUSEHOVERTIME\n", SPI_GETMOUSEHOVERTIME, SPI_SETMOUSEHOVERTIME, {0, 32767}, 2, 0, 0,
    mouse_key, NULL, "MouseHoverTime", "SPI_{GET,SET}MOUSEHOVERTIME", -1, NULL, SKIP_INVALID_SPI_VALUE,
    "SPI_{GET,SET}MOUSEHOVERTIME not supported on this platform\n"};
static const struct setting_row row_wheelscrolllines = {
    "testing SPI_{GET,SET}WHEELSCROLLLINES\n", SPI_GETWHEELSCROLLLINES, SPI_SETWHEELSCROLLLINES, {0, 32767}, 2, 0,
    0, desktop_key, NULL, "WheelScrollLines", "SPI_{GET,SET}MOUSESCROLLLINES", -1, NULL, SKIP_NONE, NULL};
static const struct setting_row row_menushowdelay = {
    "testing SPI_{GET,SET}MENUSHOWDELAY\n", SPI_GETMENUSHOWDELAY, SPI_SETMENUSHOWDELAY, {0, 32767}, 2, 0, 0,
    desktop_key, NULL, "MenuShowDelay", "SPI_{GET,SET}MENUSHOWDELAY", -1, NULL, SKIP_NONE, NULL};

// Decides whether a failed first GET means an unsupported setting rather than a test failure.
// error has to be the last error of that GET, so it is asked about only after rc was FALSE.
static int skipped(enum skip_kind skip, DWORD error)
{
    switch (skip) {
    case SKIP_NOT_IMPLEMENTED: return error == 0 || error == ERROR_CALL_NOT_IMPLEMENTED;
    case SKIP_NO_ERROR: return error == 0;
    case SKIP_INVALID_SPI_VALUE: return error == 0 || error == ERROR_INVALID_SPI_VALUE;
    // SKIP_NONE and SKIP_FOREIGN_DESKTOP end here: no GET error excuses them.
    default: return 0;
    }
}

// Saves the old value, then sets each value of the row and checks message, registry, read-back and
// metric in turn, and at last writes the old value back. For row_keyboardspeed that is three
// rounds, with 0, 20 and 31.
static void test_setting(const struct setting_row *row)
{
    BOOL rc;
    int saved = 0, i;

    if (row->skip == SKIP_FOREIGN_DESKTOP && FindWindowA(NULL, "Cygwin/XFree86"))
        return;
    trace("%s", row->trace);

    if (row->get) {
        // A failing call need not set the last error. Clearing it first makes a 0 afterwards mean
        // that this GET gave no reason, instead of showing an older error.
        if (row->skip == SKIP_NO_ERROR)
            SetLastError(0);
        rc = SystemParametersInfoA(row->get, 0, &saved, 0);
        // Leaves before anything is set, so there is nothing to restore.
        if (!rc && skipped(row->skip, GetLastError())) {
            trace("%s", row->skip_trace);
            return;
        }
        check_rc(rc);
        /* Nothing was saved, so nothing may be changed. */
        if (!rc)
            return;
    } else {
        // GetSystemMetrics gives no error to check, so these rows go straight on to the changes.
        saved = GetSystemMetrics(row->metric);
    }

    for (i = 0; i < row->count; i++) {
        int value = row->values[i];
        char text[16];

        // The value goes in uiParam and pvParam is NULL; the read-back below is the other way
        // round, with uiParam 0 and a pointer.
        rc = SystemParametersInfoA(row->set, value, NULL, change_flags);
        ok(rc, "%d: rc=%d err=%ld\n", i, rc, GetLastError());
        // Taken before the next change, or the window procedure would count that change as one too
        // many.
        expect_change_message(row->set, row->optional);
        // A flag is written as "1" for any value but 0; a number is written in decimal, at most 11
        // characters and a terminator, which fits the 16 bytes of text.
        if (row->flag)
            strcpy(text, value ? "1" : "0");
        else
            sprintf(text, "%d", value);
        expect_registry_value(row->key, row->key2, row->name, text);
        if (row->get) {
            int read = 0;
            rc = SystemParametersInfoA(row->get, 0, &read, 0);
            ok(rc, "%d: rc=%d err=%ld\n", i, rc, GetLastError());
            ok(read == value, "%s: got %d instead of %d\n", row->label, read, value);
        }
        // The metric has to follow the setting at once, within the same round and without a
        // restart of the session.
        if (row->metric >= 0) {
            int metric = GetSystemMetrics(row->metric);
            ok(metric == value, "%s: got %d instead of %d\n", row->metric_name, metric, value);
        }
    }

    // Writes the saved value to the registry too but sends no change message, so no
    // expect_change_message follows.
    check_restore(SystemParametersInfoA(row->set, saved, NULL, SPIF_UPDATEINIFILE));
}

/* ---- the settings with their own steps ---- */

/* The W read of the beep flag, unless the platform has no W functions. */
static void check_wide_beep(int expected)
{
    // -1 is neither TRUE nor FALSE, so a call that reports success without storing anything fails
    // the comparison.
    BOOL b = -1;
    BOOL rc = SystemParametersInfoW(SPI_GETBEEP, 0, &b, 0);
    if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(rc, "SystemParametersInfoW: rc=%d err=%ld\n", rc, GetLastError());
    ok(b == expected, "%s: got %d instead of %d\n", "SystemParametersInfoW", b, expected);
}

// Not a setting_row because the registry holds "Yes" and "No" here, and because the flag is also
// set and read through the W function.
static void test_beep(void)
{
    BOOL rc, old_b, b;

    trace("testing SPI_{GET,SET}BEEP\n");
    rc = SystemParametersInfoA(SPI_GETBEEP, 0, &old_b, 0);
    check_rc(rc);
    // Without the old flag there would be nothing to restore, so the test stops before its first
    // change.
    if (!rc)
        return;

    rc = SystemParametersInfoA(SPI_SETBEEP, TRUE, 0, change_flags);
    check_rc(rc);
    expect_change_message(SPI_SETBEEP, 0);
    expect_registry_value("Control Panel\\Sound", NULL, "Beep", "Yes");

    b = -1;
    rc = SystemParametersInfoA(SPI_GETBEEP, 0, &b, 0);
    check_rc(rc);
    ok(b == TRUE, "%s: got %d instead of %d\n", "SPI_{GET,SET}BEEP", b, TRUE);
    check_wide_beep(TRUE);

    /* The same flag again is still a change. */
    rc = SystemParametersInfoA(SPI_SETBEEP, TRUE, 0, change_flags);
    check_rc(rc);
    // The counter was cleared after the first TRUE, so this expects one fresh message although the
    // flag did not change.
    expect_change_message(SPI_SETBEEP, 0);

    // Turns the beep off through the W function; where that is not implemented the A function
    // makes the same change, and the checks below hold for either.
    rc = SystemParametersInfoW(SPI_SETBEEP, FALSE, 0, change_flags);
    if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        rc = SystemParametersInfoA(SPI_SETBEEP, FALSE, 0, change_flags);
    ok(rc, "SystemParametersInfo: rc=%d err=%ld\n", rc, GetLastError());
    expect_change_message(SPI_SETBEEP, 0);
    expect_registry_value("Control Panel\\Sound", NULL, "Beep", "No");

    b = -1;
    rc = SystemParametersInfoA(SPI_GETBEEP, 0, &b, 0);
    check_rc(rc);
    ok(b == FALSE, "%s: got %d instead of %d\n", "SPI_{GET,SET}BEEP", b, FALSE);
    check_wide_beep(FALSE);

    // MessageBeep has to report success even though the beep has just been switched off.
    ok(MessageBeep(MB_OK), "Return value of MessageBeep when sound is disabled\n");

    check_restore(SystemParametersInfoA(SPI_SETBEEP, old_b, 0, SPIF_UPDATEINIFILE));
}

// In the order of the three ints of SPI_SETMOUSE: {6, 10, 1} is expected as MouseThreshold1 "6",
// MouseThreshold2 "10" and MouseSpeed "1".
static const char *const mouse_value_names[3] = {"MouseThreshold1", "MouseThreshold2", "MouseSpeed"};

static void check_mouse_read(const int *read, const int *value)
{
    int i;
    for (i = 0; i < 3; i++)
        ok(read[i] == value[i], "incorrect value for %d: %d != %d\n", i, read[i], value[i]);
}

// value points to three ints: two thresholds and the speed. They are set in one call, so one
// change message is expected, but three registry values.
static void test_mouse_value(int *value)
{
    BOOL rc;
    int read[3], i;

    /* Odd calls go through the W function, where the platform has it. */
    mouse_call_count++;
    // The count is raised first, so the first call has 1 and takes the W path. Of the eight rows
    // of test_mouse, those at index 0, 2, 4 and 6 go this way and the others through A.
    if (mouse_call_count % 2) {
        rc = SystemParametersInfoW(SPI_SETMOUSE, 0, value, change_flags);
        if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            rc = SystemParametersInfoA(SPI_SETMOUSE, 0, value, change_flags);
    } else {
        rc = SystemParametersInfoA(SPI_SETMOUSE, 0, value, change_flags);
    }
    ok(rc, "SystemParametersInfo: rc=%d err=%ld\n", rc, GetLastError());
    expect_change_message(SPI_SETMOUSE, 0);
    for (i = 0; i < 3; i++) {
        char text[16];
        sprintf(text, "%d", value[i]);
        expect_registry_value(mouse_key, NULL, mouse_value_names[i], text);
    }

    // Cleared so that numbers left from elsewhere cannot pass for a successful read; the W read
    // below starts from zeros for the same reason.
    memset(read, 0, sizeof read);
    rc = SystemParametersInfoA(SPI_GETMOUSE, 0, read, 0);
    check_rc(rc);
    check_mouse_read(read, value);

    memset(read, 0, sizeof read);
    rc = SystemParametersInfoW(SPI_GETMOUSE, 0, read, 0);
    // The A read has been checked by now, so a platform without the W function loses just the
    // second comparison.
    if (!rc && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    check_rc(rc);
    check_mouse_read(read, value);
}

static void test_mouse(void)
{
    // The first four rows vary the speed with fixed thresholds. The last three put the second
    // threshold level with, above and below the first, and all have to read back exactly as given.
    static int values[8][3] = {{6, 10, 1}, {6, 10, 2}, {6, 10, 3}, {6, 10, 0},
                               {7, 10, 1}, {6, 6, 2},  {6, 7, 2},  {6, 5, 2}};
    int old_mi[3], i;
    BOOL rc;

    trace("testing SPI_{GET,SET}MOUSE\n");
    rc = SystemParametersInfoA(SPI_GETMOUSE, 0, old_mi, 0);
    check_rc(rc);
    if (!rc)
        return;
    for (i = 0; i < 8; i++)
        test_mouse_value(values[i]);
    // SPI_SETMOUSE takes its values through pvParam, so the array filled by the GET is handed back
    // as it is.
    check_restore(SystemParametersInfoA(SPI_SETMOUSE, 0, old_mi, SPIF_UPDATEINIFILE));
}

/* An icon spacing: read with a pointer, set from uiParam, never below 32. */
static void test_icon_spacing(UINT action, const char *trace_text, const char *label, int metric,
                              const char *metric_label)
{
    int old_spacing, spacing, target;
    BOOL rc;

    trace("%s", trace_text);
    rc = SystemParametersInfoA(action, 0, &old_spacing, 0);
    check_rc(rc);
    if (!rc)
        return;

    // Picks a value that the lower limit leaves alone: 75 becomes 74, while 32 or less becomes 32.
    target = old_spacing <= 32 ? 32 : old_spacing - 1;
    // The same action both reads and writes. A NULL pvParam with the size in uiParam sets the
    // spacing; the calls with a pointer and uiParam 0 read it.
    rc = SystemParametersInfoA(action, target, NULL, change_flags);
    check_rc(rc);
    expect_change_message(action, 0);
    spacing = 0;
    rc = SystemParametersInfoA(action, 0, &spacing, 0);
    check_rc(rc);
    ok(spacing == target, "%s: got %d instead of %d\n", label, spacing, target);
    // The metric has to agree with the value read back, so the change must have reached the
    // metrics as well.
    spacing = GetSystemMetrics(metric);
    ok(spacing == target, "%s: got %d instead of %d\n", metric_label, spacing, target);

    // Asks for less than the limit: the call still succeeds and sends its message, but 10 is
    // raised to 32, which the read-back and the metric both have to show.
    rc = SystemParametersInfoA(action, 10, NULL, change_flags);
    check_rc(rc);
    expect_change_message(action, 0);
    spacing = 0;
    rc = SystemParametersInfoA(action, 0, &spacing, 0);
    check_rc(rc);
    ok(spacing == 32, "%s: got %d instead of %d\n", label, spacing, 32);
    spacing = GetSystemMetrics(metric);
    ok(spacing == 32, "%s: got %d instead of %d\n", metric_label, spacing, 32);

    check_restore(SystemParametersInfoA(action, old_spacing, NULL, SPIF_UPDATEINIFILE));
}

static void test_icon_horizontal_spacing(void)
{
    test_icon_spacing(SPI_ICONHORIZONTALSPACING, "testing SPI_ICONHORIZONTALSPACING\n", "ICONHORIZONTALSPACING",
                      SM_CXICONSPACING, "SM_CXICONSPACING");
}

static void test_icon_vertical_spacing(void)
{
    test_icon_spacing(SPI_ICONVERTICALSPACING, "testing SPI_ICONVERTICALSPACING\n", "ICONVERTICALSPACING",
                      SM_CYICONSPACING, "SM_CYICONSPACING");
}

static void check_double_click_time(UINT expected)
{
    UINT time = GetDoubleClickTime();
    ok(time == expected, "%s: got %d instead of %d\n", "GetDoubleClickTime", time, expected);
}

// The old time comes from GetDoubleClickTime, and the new ones are checked through it and the
// registry instead of a GET action.
static void test_double_click_time(void)
{
    UINT old_time;
    BOOL rc;

    trace("testing SPI_{GET,SET}DOUBLECLICKTIME\n");
    old_time = GetDoubleClickTime();

    rc = SystemParametersInfoA(SPI_SETDOUBLECLICKTIME, 0, NULL, change_flags);
    check_rc(rc);
    expect_change_message(SPI_SETDOUBLECLICKTIME, 0);
    // The registry keeps the 0 as it was given, while the time in force becomes the default of 500
    // ms, so the two checks expect different numbers.
    expect_registry_value(mouse_key, NULL, "DoubleClickSpeed", "0");
    check_double_click_time(500);

    rc = SystemParametersInfoA(SPI_SETDOUBLECLICKTIME, 1000, NULL, change_flags);
    check_rc(rc);
    expect_change_message(SPI_SETDOUBLECLICKTIME, 0);
    expect_registry_value(mouse_key, NULL, "DoubleClickSpeed", "1000");
    check_double_click_time(1000);

    /* SetDoubleClickTime changes the time, not the registry. */
    SetDoubleClickTime(0);
    expect_registry_value(mouse_key, NULL, "DoubleClickSpeed", "1000");
    // 0 again selects 500 ms, but the registry still shows the "1000" written by the SPI call
    // above. This is the step that tells the two ways of setting apart.
    check_double_click_time(500);

    SetDoubleClickTime(1000);
    expect_registry_value(mouse_key, NULL, "DoubleClickSpeed", "1000");
    check_double_click_time(1000);

    // Restored through SystemParametersInfoA because the registry has to be written back too,
    // which SetDoubleClickTime does not do.
    check_restore(SystemParametersInfoA(SPI_SETDOUBLECLICKTIME, old_time, NULL, SPIF_UPDATEINIFILE));
}

static void test_fast_task_switch(void)
{
    BOOL rc;
    int b;

    trace("testing SPI_GETFASTTASKSWITCH\n");
    // Success of the call is all that is checked; the value in b is not compared and nothing is
    // changed.
    rc = SystemParametersInfoA(SPI_GETFASTTASKSWITCH, 0, &b, 0);
    check_rc(rc);
}

static void check_area(const RECT *read, const RECT *expected)
{
    ok(read->left == expected->left, "%s: got %ld instead of %ld\n", "left", read->left, expected->left);
    ok(read->top == expected->top, "%s: got %ld instead of %ld\n", "top", read->top, expected->top);
    ok(read->right == expected->right, "%s: got %ld instead of %ld\n", "right", read->right, expected->right);
    ok(read->bottom == expected->bottom, "%s: got %ld instead of %ld\n", "bottom", read->bottom, expected->bottom);
}

static void test_work_area(void)
{
    RECT old_area, area, curr;
    BOOL rc;

    trace("testing SPI_{GET,SET}WORKAREA\n");
    rc = SystemParametersInfoA(SPI_GETWORKAREA, 0, &old_area, 0);
    check_rc(rc);
    if (!rc)
        return;

    // One pixel less at the right and bottom: an area of 0, 0, 1024, 738 becomes 0, 0, 1023, 737.
    // That is enough to tell the new area from the old one.
    area = old_area;
    area.right--;
    area.bottom--;
    rc = SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, change_flags);
    check_rc(rc);
    expect_change_message(SPI_SETWORKAREA, 0);
    // Zeroed before the read, so that a GET that stores nothing cannot pass with an earlier area.
    memset(&curr, 0, sizeof curr);
    rc = SystemParametersInfoA(SPI_GETWORKAREA, 0, &curr, 0);
    check_rc(rc);
    check_area(&curr, &area);

    /* The one restore that tells the windows. */
    check_restore(SystemParametersInfoA(SPI_SETWORKAREA, 0, &old_area, change_flags));
    // The restore was made with change_flags, so its message has to be taken here, or the next
    // test would start with the counter at 1.
    expect_change_message(SPI_SETWORKAREA, 0);
    memset(&curr, 0, sizeof curr);
    rc = SystemParametersInfoA(SPI_GETWORKAREA, 0, &curr, 0);
    check_rc(rc);
    check_area(&curr, &old_area);
}

static void test_desk_wallpaper(void)
{
    // Static to keep 32768 bytes off the thread's stack; the extra byte is for the terminator.
    static char oldval[MAX_WALLPAPER_PATH + 1];
    BOOL rc;

    trace("testing SPI_{GET,SET}DESKWALLPAPER\n");
    // Lets a last error of 0 after the failed GET count as unsupported, as an older error code can
    // no longer be mistaken for its answer.
    SetLastError(0);
    // For this action uiParam gives the size of the buffer, unlike the other GET calls here, which
    // pass 0.
    rc = SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof oldval, oldval, 0);
    if (!rc && (GetLastError() == 0 || GetLastError() == ERROR_INVALID_SPI_VALUE)) {
        trace("SPI_{GET,SET}DESKWALLPAPER not supported on this platform\n");
        return;
    }
    check_rc(rc);
    if (!rc)
        return;

    rc = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, (PVOID) "", change_flags);
    check_rc(rc);
    expect_change_message(SPI_SETDESKWALLPAPER, 0);

    check_restore(SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, oldval, SPIF_UPDATEINIFILE));
    // Checked after the restore, so the registry has to hold the saved path again.
    expect_registry_value(desktop_key, NULL, "Wallpaper", oldval);
}

/* ---- the fixture ---- */

static DWORD WINAPI settings_thread(LPVOID param)
{
    (void)param;
    // The tests run strictly one after another because they share change_counter and last_change.
    // Each has to leave the counter at 0, or the next change is reported as one too many.
    test_beep();
    test_mouse();
    test_setting(&row_keyboardspeed);
    test_icon_horizontal_spacing();
    test_setting(&row_screensavetimeout);
    test_setting(&row_screensaveactive);
    test_setting(&row_keyboarddelay);
    test_icon_vertical_spacing();
    test_setting(&row_icontitlewrap);
    test_setting(&row_menudropalignment);
    test_setting(&row_doubleclkwidth);
    test_setting(&row_doubleclkheight);
    test_double_click_time();
    test_setting(&row_mousebuttonswap);
    test_fast_task_switch();
    test_setting(&row_dragfullwindows);
    test_work_area();
    test_setting(&row_showsounds);
    test_setting(&row_mousehoverwidth);
    test_setting(&row_mousehoverheight);
    test_setting(&row_mousehovertime);
    test_setting(&row_wheelscrolllines);
    test_setting(&row_menushowdelay);
    test_desk_wallpaper();

    /* The main thread posts WM_QUIT and leaves its loop. */
    SendMessageA(ghTestWnd, WM_DESTROY, 0, 0);
    return 0;
}

// Starts the worker and then pumps messages until the worker has finished. The window has to exist
// before the thread does, because the first test already expects a change message.
void entry_sysparams(void)
{
    WNDCLASSA wc;
    MSG msg;
    HANDLE hThread;
    DWORD dwThreadId;
    char **argv;
    int argc = harness_get_args(&argv);

    // argc is tested first, so argv[2] is read only when it is there. Any other third argument
    // leaves strict at 0.
    strict = (argc > 2 && !strcmp(argv[2], "strict"));
    trace("strict=%d\n", strict);

    change_counter = 0;
    last_change = 0;

    // wc is not cleared beforehand, so all ten fields are set one by one; a field left out would
    // hold whatever was on the stack.
    wc.lpszClassName = "SysParamsTestClass";
    wc.lpfnWndProc = settings_window_proc;
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = NULL;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    RegisterClassA(&wc);

    // Created on this thread, so its messages are handled by the loop below. It has no parent and
    // is therefore a top-level window, which broadcasts reach even though it is never shown.
    ghTestWnd = CreateWindowA("SysParamsTestClass", "Test System Parameters Application", WS_OVERLAPPEDWINDOW, 0,
                              0, 100, 100, NULL, NULL, GetModuleHandleA(NULL), NULL);

    hThread = CreateThread(NULL, 0, settings_thread, NULL, 0, &dwThreadId);
    assert(hThread);
    // Closing the handle does not stop the thread. Its end is learned from WM_QUIT, not by waiting
    // on the handle.
    CloseHandle(hThread);

    // Messages sent from the worker are delivered while GetMessageA waits, so the worker's calls
    // depend on this loop running. It returns 0 on WM_QUIT, after the last test.
    while (GetMessageA(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
