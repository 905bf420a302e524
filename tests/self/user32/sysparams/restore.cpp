/* What user32_tests sysparams leaves behind (restore.sh runs it between
   these): "prepared" saves every setting the test changes at a value of
   its own, "unchanged" finds each text in the registry as it was; the same
   with a wallpaper longer than MAX_PATH ("longpath", "longkept"). */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"
#include "store_text.h"

// One table drives both halves of a save and compare check: entry_prepared sets each row with
// SPIF_UPDATEINIFILE, and entry_unchanged compares each row's text in the registry. The mouse
// values and the wallpaper are passed by pointer, so they stand outside the table and are handled
// apart in both halves. entry_longpath and entry_longkept form a second pair around one path,
// which both build with long_path. The halves share nothing but the registry and these constants,
// so the saving half must have run before its partner.
static const struct {
    UINT action;
    UINT value;
    // The text is compared exactly and need not be the digits of value: the beep is kept as a
    // word, and icon spacings as negative twips, 15 to the pixel, so 80 gives -1200 and 90 gives
    // -1350.
    const char *key, *name, *text;
} saved[] = {
    {SPI_SETBEEP, FALSE, "Control Panel\\Sound", "Beep", "No"},
    {SPI_SETKEYBOARDSPEED, 15, "Control Panel\\Keyboard", "KeyboardSpeed", "15"},
    {SPI_ICONHORIZONTALSPACING, 80, "Control Panel\\Desktop\\WindowMetrics", "IconSpacing", "-1200"},
    {SPI_SETSCREENSAVETIMEOUT, 600, "Control Panel\\Desktop", "ScreenSaveTimeOut", "600"},
    {SPI_SETSCREENSAVEACTIVE, FALSE, "Control Panel\\Desktop", "ScreenSaveActive", "0"},
    {SPI_SETKEYBOARDDELAY, 2, "Control Panel\\Keyboard", "KeyboardDelay", "2"},
    {SPI_ICONVERTICALSPACING, 90, "Control Panel\\Desktop\\WindowMetrics", "IconVerticalSpacing", "-1350"},
    {SPI_SETICONTITLEWRAP, FALSE, "Control Panel\\Desktop\\WindowMetrics", "IconTitleWrap", "0"},
    {SPI_SETMENUDROPALIGNMENT, TRUE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows",
     "MenuDropAlignment", "1"},
    {SPI_SETDOUBLECLKWIDTH, 7, "Control Panel\\Mouse", "DoubleClickWidth", "7"},
    {SPI_SETDOUBLECLKHEIGHT, 9, "Control Panel\\Mouse", "DoubleClickHeight", "9"},
    {SPI_SETDOUBLECLICKTIME, 650, "Control Panel\\Mouse", "DoubleClickSpeed", "650"},
    {SPI_SETMOUSEBUTTONSWAP, TRUE, "Control Panel\\Mouse", "SwapMouseButtons", "1"},
    {SPI_SETDRAGFULLWINDOWS, FALSE, "Control Panel\\Desktop", "DragFullWindows", "0"},
    {SPI_SETSHOWSOUNDS, TRUE, "Control Panel\\Accessibility\\ShowSounds", "On", "1"},
    {SPI_SETMOUSEHOVERWIDTH, 6, "Control Panel\\Mouse", "MouseHoverWidth", "6"},
    {SPI_SETMOUSEHOVERHEIGHT, 8, "Control Panel\\Mouse", "MouseHoverHeight", "8"},
    {SPI_SETMOUSEHOVERTIME, 300, "Control Panel\\Mouse", "MouseHoverTime", "300"},
    {SPI_SETWHEELSCROLLLINES, 5, "Control Panel\\Desktop", "WheelScrollLines", "5"},
    {SPI_SETMENUSHOWDELAY, 250, "Control Panel\\Desktop", "MenuShowDelay", "250"},
};

// Names and texts are paired by index, in the order of the array SPI_SETMOUSE takes: both
// thresholds, then the speed. The texts must match the numbers in entry_prepared.
static const char *const mouse_names[3] = {"MouseThreshold1", "MouseThreshold2", "MouseSpeed"};
static const char *const mouse_texts[3] = {"3", "7", "2"};
static const char wallpaper[] = "C:\\windows\\vorq wallpaper.bmp";

void entry_prepared(void)
{
    // Failures are counted rather than ending the loop, so one refused setting does not keep the
    // rest from being saved.
    int bad = 0;
    for (const auto &s : saved)
        if (!SystemParametersInfoA(s.action, s.value, NULL, SPIF_UPDATEINIFILE))
            bad++;
    int mouse[3] = {3, 7, 2};
    // A failure of the mouse call skips the wallpaper call, and the two together add at most one
    // to the count.
    if (!SystemParametersInfoA(SPI_SETMOUSE, 0, mouse, SPIF_UPDATEINIFILE) ||
        !SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, (void *)wallpaper, SPIF_UPDATEINIFILE))
        bad++;
    ok(bad == 0, "%d settings could not be saved\n", bad);
}

void entry_unchanged(void)
{
    for (const auto &s : saved) {
        // A key or value that is gone comes back as "<missing>", which matches no row, so a
        // deleted setting fails here as a changed one does.
        std::string text = store_text(s.key, s.name);
        ok(text == s.text, "%s\\%s: '%s', not '%s'\n", s.key, s.name, text.c_str(), s.text);
    }
    for (int i = 0; i < 3; i++) {
        std::string text = store_text("Control Panel\\Mouse", mouse_names[i]);
        ok(text == mouse_texts[i], "%s: '%s', not '%s'\n", mouse_names[i], text.c_str(), mouse_texts[i]);
    }
    std::string text = store_text("Control Panel\\Desktop", "Wallpaper");
    ok(text == wallpaper, "wallpaper '%s'\n", text.c_str());
}

/* A path of 400 characters, more than MAX_PATH. */
static std::string long_path(void)
{
    std::string path = "C:\\";
    while (path.size() < 396)
        path += "long\\";
    // The loop adds 5 characters at a time to the first 3 and stops at 398; the cut to 396 leaves
    // room for the 4 of the extension, which makes exactly 400.
    return path.substr(0, 396) + ".bmp";
}

void entry_longpath(void)
{
    std::string path = long_path();
    ok(SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, (void *)path.c_str(), SPIF_UPDATEINIFILE),
       "a wallpaper of %u characters was refused\n", (unsigned)path.size());
}

void entry_longkept(void)
{
    char read[1024] = "";
    HKEY key;
    // One byte is held back from the size: the buffer starts zeroed, so the text ends in a zero
    // even if the stored data has none.
    DWORD size = sizeof read - 1, type;
    LSTATUS r = RegOpenKeyA(HKEY_CURRENT_USER, "Control Panel\\Desktop", &key);
    if (!r) {
        r = RegQueryValueExA(key, "Wallpaper", NULL, &type, (BYTE *)read, &size);
        RegCloseKey(key);
    }
    // r holds the error of the open or, when that worked, of the query; the path is compared only
    // when both succeeded.
    ok(!r && long_path() == read, "the long wallpaper came back as '%s' (%ld)\n", read, r);
}
