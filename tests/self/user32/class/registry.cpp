/* The class registry beyond the suite: refused registrations, classes
   named by atom, the dialog class's extra bytes, classes held by their
   windows, and the bounds of class and window extra bytes. */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"

static void test_refused(void)
{
    WNDCLASSEXA ex = {};
    // The procedure and the name are both valid, so the size is the only reason left to refuse the
    // structure.
    ex.cbSize = sizeof ex - 4;
    ex.lpfnWndProc = DefWindowProcA;
    ex.lpszClassName = "SelfEx";
    SetLastError(0);
    ok(!RegisterClassExA(&ex) && GetLastError() == ERROR_INVALID_PARAMETER, "short cbSize: %lu\n", GetLastError());

    // Zeroed, so the class name is null until one is set below.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    SetLastError(0);
    ok(!RegisterClassA(&wc) && GetLastError() == ERROR_INVALID_PARAMETER, "no name: %lu\n", GetLastError());
    // The string has to outlive the call, since the structure only points at its characters.
    std::string long_name(256, 'n');
    wc.lpszClassName = long_name.c_str();
    ok(!RegisterClassA(&wc), "a 256-character name was registered\n");
    // A name of legal length replaces the long one, leaving the negative size as the only fault.
    wc.lpszClassName = "SelfNegative";
    wc.cbWndExtra = -1;
    ok(!RegisterClassA(&wc), "negative extra bytes were registered\n");

    SetLastError(0);
    ok(!RegisterClassA(NULL) && !RegisterClassExW(NULL) && GetLastError() == ERROR_INVALID_PARAMETER,
       "no class structure: %lu\n", GetLastError());
    SetLastError(0);
    // "Static" does exist, so the error has to come from the missing structure and not from the
    // name.
    ok(!GetClassInfoA(NULL, "Static", NULL) && GetLastError() == ERROR_NOACCESS, "no structure to fill: %lu\n",
       GetLastError());

    WNDCLASSA info;
    SetLastError(0);
    ok(!GetClassInfoA(NULL, "SelfNoSuchClass", &info) && GetLastError() == ERROR_CLASS_DOES_NOT_EXIST,
       "unknown class: %lu\n", GetLastError());
    SetLastError(0);
    // The same unknown name gives a different error here than from GetClassInfoA above.
    ok(!CreateWindowExA(0, "SelfNoSuchClass", "x", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL) &&
           GetLastError() == ERROR_CANNOT_FIND_WND_CLASS,
       "window of an unknown class: %lu\n", GetLastError());
}

static void test_system_classes(void)
{
    WNDCLASSA info;
    // MAKEINTATOM puts the atom where the name pointer would be; the class found that way returns
    // the same atom, 32770, and has the extra bytes a dialog needs.
    ok(GetClassInfoA(NULL, (LPCSTR)MAKEINTATOM(32770), &info) == 32770 && info.cbWndExtra == DLGWINDOWEXTRA,
       "dialog class: extra %d\n", info.cbWndExtra);
    ok(GetClassInfoA(NULL, "static", &info) != 0, "system class names ignore case\n");

    // The window holds the class, so it has to exist while the class is being unregistered and is
    // destroyed only afterwards.
    HWND w = CreateWindowExA(0, "Static", "x", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    SetLastError(0);
    ok(!UnregisterClassA("Static", NULL) && GetLastError() == ERROR_CLASS_HAS_WINDOWS,
       "a class with a window went: %lu\n", GetLastError());
    DestroyWindow(w);
}

static void test_extra_bytes(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "SelfExtra";
    // A long takes four bytes, so the last valid index is the size less four: 2 for these 6 class
    // bytes and 4 for the 8 window bytes. Index 5 would need bytes 5 to 8, one past the end.
    wc.cbClsExtra = 6;
    wc.cbWndExtra = 8;
    ok(RegisterClassA(&wc) != 0, "RegisterClassA\n");
    HWND w = CreateWindowExA(0, "SelfExtra", "x", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);

    const struct {
        int index;
        bool valid;
    } window_cases[] = {{0, true}, {4, true}, {5, false}, {8, false}, {-100, false}};
    for (const auto &c : window_cases) {
        SetLastError(0);
        // The result of the write is not looked at: reading the value back shows whether it was
        // stored, and a refused index has to read as 0 and leave ERROR_INVALID_INDEX.
        SetWindowLongA(w, c.index, 0x1234);
        LONG v = GetWindowLongA(w, c.index);
        ok(c.valid ? v == 0x1234 && GetLastError() == 0 : v == 0 && GetLastError() == ERROR_INVALID_INDEX,
           "window index %d: %ld, error %lu\n", c.index, v, GetLastError());
    }
    // Indexes 0 and 2 share two bytes, which does no harm, as each value is read back before the
    // next is written.
    const struct {
        int index;
        bool valid;
    } class_cases[] = {{0, true}, {2, true}, {3, false}, {-100, false}};
    for (const auto &c : class_cases) {
        SetLastError(0);
        SetClassLongA(w, c.index, 0x5678);
        DWORD v = GetClassLongA(w, c.index);
        ok(c.valid ? v == 0x5678 && GetLastError() == 0 : v == 0 && GetLastError() == ERROR_INVALID_INDEX,
           "class index %d: %lu, error %lu\n", c.index, v, GetLastError());
    }
    // A new window's user data is 0, which the first write returns as the previous value. It lies
    // apart from the extra bytes, at a negative index that is valid.
    ok(SetWindowLongA(w, GWL_USERDATA, 7) == 0 && GetWindowLongA(w, GWL_USERDATA) == 7, "GWL_USERDATA\n");
    // The sizes come back as they were asked for, 6 not being rounded up to a whole long.
    ok(GetClassLongA(w, GCL_CBWNDEXTRA) == 8 && GetClassLongA(w, GCL_CBCLSEXTRA) == 6, "extra sizes\n");
    // The window goes first, since a class that still has one cannot be unregistered.
    DestroyWindow(w);
    ok(UnregisterClassA("SelfExtra", NULL), "UnregisterClassA\n");
}

void entry_registry(void)
{
    test_refused();
    test_system_classes();
    test_extra_bytes();
}
