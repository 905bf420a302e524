/* The settings outlast the process: "stored" saves some through
   SystemParametersInfo and puts others straight in the registry, in the
   forms it may find there; "reread", the next process of the machine, finds
   each one, and its default where the text says nothing it can hold. */
#include <string.h>
#include <windows.h>

#include "harness.h"
#include "store_text.h"

static const char mouse_key[] = "Control Panel\\Mouse";
static const char desktop_key[] = "Control Panel\\Desktop";
static const char metrics_key[] = "Control Panel\\Desktop\\WindowMetrics";

void entry_stored(void)
{
    int mouse[3] = {2, 3, 4};
    ok(SystemParametersInfoA(SPI_SETKEYBOARDSPEED, 17, NULL, SPIF_UPDATEINIFILE) &&
           SystemParametersInfoA(SPI_ICONHORIZONTALSPACING, 60, NULL, SPIF_UPDATEINIFILE) &&
           SystemParametersInfoA(SPI_SETMOUSE, 0, mouse, SPIF_UPDATEINIFILE) &&
           SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, (void *)"C:\\w.bmp", SPIF_UPDATEINIFILE) &&
           SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 9, NULL, 0),
       "a change failed\n");
    static const DWORD dword = 7;
    /* -1133 twips are 75.5 pixels: rounded they are 76, neither the 75 of a
       cut nor the default. */
    ok(put_store_text(metrics_key, "IconVerticalSpacing", "-1133") && put_store_text(metrics_key, "IconTitleWrap", "0") &&
           put_store_text(desktop_key, "MenuShowDelay", "abc") &&
           put_store_value(mouse_key, "MouseHoverTime", REG_DWORD, &dword, sizeof dword) &&
           put_store_text(mouse_key, "SwapMouseButtons", "1") && put_store_text("Control Panel\\Sound", "Beep", "no") &&
           put_store_text(mouse_key, "DoubleClickWidth", "12") &&
           put_store_text(mouse_key, "DoubleClickSpeed", "800") &&
           put_store_text(mouse_key, "MouseHoverWidth", "99999999999"),
       "the registry refused a value\n");
}

static int get(UINT action)
{
    int value = -1;
    SystemParametersInfoA(action, 0, &value, 0);
    return value;
}

void entry_reread(void)
{
    static const struct {
        UINT action;
        int expected;
    } values[] = {
        {SPI_GETKEYBOARDSPEED, 17},    {SPI_ICONHORIZONTALSPACING, 60}, {SPI_ICONVERTICALSPACING, 76},
        {SPI_GETICONTITLEWRAP, 0},     {SPI_GETWHEELSCROLLLINES, 3},    {SPI_GETMENUSHOWDELAY, 400},
        {SPI_GETMOUSEHOVERTIME, 400},  {SPI_GETBEEP, 0},                {SPI_GETMOUSEHOVERWIDTH, 4},
    };
    for (const auto &v : values)
        ok(get(v.action) == v.expected, "%#x: %d, not %d\n", v.action, get(v.action), v.expected);
    int mouse[3] = {};
    SystemParametersInfoA(SPI_GETMOUSE, 0, mouse, 0);
    ok(mouse[0] == 2 && mouse[1] == 3 && mouse[2] == 4, "mouse %d %d %d\n", mouse[0], mouse[1], mouse[2]);
    char path[MAX_PATH] = "";
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
    ok(!strcmp(path, "C:\\w.bmp"), "wallpaper '%s'\n", path);
    ok(GetSystemMetrics(SM_SWAPBUTTON) == 1 && GetSystemMetrics(SM_CXDOUBLECLK) == 12 &&
           GetSystemMetrics(SM_CYDOUBLECLK) == 4 && GetDoubleClickTime() == 800,
       "metrics %d %d %d, time %u\n", GetSystemMetrics(SM_SWAPBUTTON), GetSystemMetrics(SM_CXDOUBLECLK),
       GetSystemMetrics(SM_CYDOUBLECLK), GetDoubleClickTime());
}
