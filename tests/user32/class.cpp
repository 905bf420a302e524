/* Window classes: a wide class registered locally and globally with class
   extra bytes, the styles of the built-in classes, and how the instance
   given to RegisterClass, GetClassInfo, CreateWindowEx and UnregisterClass
   selects among local, global and system classes of one name. */
#include <string.h>
#include <windows.h>

#include "harness.h"

/* The ANSI classes share this procedure: their windows' messages carry
   ANSI text, which only DefWindowProcA reads as such. */
static LRESULT WINAPI class_window_proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A window is Unicode when its class was registered with RegisterClassW, as in test_class. The
    // classes of test_instances come from RegisterClassA, and their windows take this branch.
    if (!IsWindowUnicode(hWnd))
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

// Takes one class through its whole life: registration, a window, extra bytes, look-up and
// removal. Both runs use the same name and instance, so the UnregisterClassW at the end of the
// first lets the second register again.
static void test_class(HINSTANCE hInstance, BOOL global)
{
    static const WCHAR className[] = u"TestClass";
    static const WCHAR winName[] = u"WinClassTest";
    WNDCLASSW cls, wc;
    ATOM classatom, test_atom;
    HWND hTestWnd;
    WCHAR str[40];
    LONG i;

    cls.style = CS_HREDRAW | CS_VREDRAW | (global ? CS_GLOBALCLASS : 0);
    cls.lpfnWndProc = class_window_proc;
    // 16 bytes make four DWORDs, which the loops below reach at offsets 0, 4, 8 and 12. A change
    // here has to go along with their count of 4.
    cls.cbClsExtra = 16;
    cls.cbWndExtra = 12;
    cls.hInstance = hInstance;
    cls.hIcon = LoadIconW(0, (LPCWSTR)IDI_APPLICATION);
    cls.hCursor = LoadCursorW(0, (LPCWSTR)IDC_ARROW);
    cls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    cls.lpszMenuName = 0;
    cls.lpszClassName = className;

    // The last error counts only when the atom is 0; a system that does not implement the wide
    // call skips the whole test instead of failing it.
    classatom = RegisterClassW(&cls);
    if (!classatom && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    ok(classatom, "failed to register class\n");
    ok(!RegisterClassW(&cls), "RegisterClass of the same class should fail for the second time\n");

    // GetClassLongW and SetClassLongW reach a class through one of its windows, so the checks of
    // the extra bytes need this one.
    hTestWnd = CreateWindowExW(0, className, winName, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, CW_USEDEFAULT, 0,
                               CW_USEDEFAULT, 0, 0, 0, hInstance, 0);
    ok(hTestWnd != 0, "Failed to create window\n");

    /* The class extra bytes start as zeros and keep what is set. */
    for (i = 0; i < 4; i++) {
        // A return of 0 can be the stored value or a failure. Clearing the last error first lets
        // the check after the call tell the two apart.
        SetLastError(0);
        ok(!GetClassLongW(hTestWnd, i * sizeof(DWORD)), "GetClassLongW initial value nonzero!\n");
        ok(!GetLastError(), "GetClassLongW failed!\n");
    }
    for (i = 0; i < 4; i++) {
        SetLastError(0);
        // SetClassLongW returns the value it replaces, which is still 0 here. The new values are 1
        // to 4, so no slot keeps its initial zero.
        ok(!SetClassLongW(hTestWnd, i * sizeof(DWORD), i + 1), "GetClassLongW(%ld) initial value nonzero!\n",
           i * (LONG)sizeof(DWORD));
        ok(!GetLastError(), "SetClassLongW(%ld) failed!\n", i * (LONG)sizeof(DWORD));
    }
    // Reading starts only after all four writes, so a write that spilled into a neighbouring slot
    // would show: offset 0 must still give 1 after offsets 4, 8 and 12 were set.
    for (i = 0; i < 4; i++) {
        SetLastError(0);
        ok(i + 1 == (LONG)GetClassLongW(hTestWnd, i * sizeof(DWORD)),
           "GetClassLongW value doesn't match what was set!\n");
        ok(!GetLastError(), "GetClassLongW failed!\n");
    }

    // The length leaves out the terminator, 9 for "TestClass", and the 40 counts characters, not
    // bytes. The name read into str here serves the look-ups below.
    ok(GetClassNameW(hTestWnd, str, 40) == lstrlenW(className), "GetClassName returned incorrect length\n");
    ok(!lstrcmpW(className, str), "GetClassName returned incorrect name for this window's class\n");

    // GetClassInfoW is declared to return BOOL, but the value is the class atom, which has to
    // equal the one RegisterClassW gave.
    test_atom = (ATOM)GetClassInfoW(hInstance, str, &wc);
    if (test_atom) {
        ok(test_atom == classatom, "class atom did not match\n");
        ok(wc.cbClsExtra == cls.cbClsExtra, "cbClsExtra did not match\n");
        ok(wc.cbWndExtra == cls.cbWndExtra, "cbWndExtra did not match\n");
        ok(wc.hbrBackground == cls.hbrBackground, "hbrBackground did not match\n");
        ok(wc.hCursor == cls.hCursor, "hCursor did not match\n");
        ok(wc.hInstance == cls.hInstance, "hInstance did not match\n");
    } else {
        ok(FALSE, "GetClassInfo (hinstance) failed!\n");
    }

    // A null instance finds a global class but not a local one. The class information then carries
    // a null hInstance, although the class was registered with a real one.
    if (global) {
        BOOL found = GetClassInfoW(0, str, &wc);
        ok(found, "GetClassInfo (0) failed for global class!\n");
        if (found) {
            ok((ATOM)found == classatom, "class atom did not match %x != %x\n", (ATOM)found, classatom);
            ok(wc.cbClsExtra == cls.cbClsExtra, "cbClsExtra did not match %x!=%x\n", wc.cbClsExtra, cls.cbClsExtra);
            ok(wc.cbWndExtra == cls.cbWndExtra, "cbWndExtra did not match %x!=%x\n", wc.cbWndExtra, cls.cbWndExtra);
            ok(wc.hbrBackground == cls.hbrBackground, "hbrBackground did not match %p!=%p\n", wc.hbrBackground,
               cls.hbrBackground);
            ok(wc.hCursor == cls.hCursor, "hCursor did not match %p!=%p\n", wc.hCursor, cls.hCursor);
            ok(!wc.hInstance, "hInstance not zero for global class %p\n", wc.hInstance);
        }
    } else {
        ok(!GetClassInfoW(0, str, &wc), "GetClassInfo (0) succeeded for local class!\n");
    }

    // A class cannot be removed while a window of it exists, so this call must fail, and the one
    // after DestroyWindow must succeed.
    ok(!UnregisterClassW(className, hInstance), "Unregister class succeeded with window existing\n");
    ok(DestroyWindow(hTestWnd), "DestroyWindow() failed!\n");
    ok(UnregisterClassW(className, hInstance), "UnregisterClass() failed\n");
}

// Compares a system class's style with the expected bits in both directions. Bits in ignore may be
// missing, but a bit outside style is an error even so. With must_exist 0 the class may be absent;
// if it is there, its style is still checked.
static void check_system_class(const char *name, int must_exist, UINT style, UINT ignore)
{
    WNDCLASSA wc;

    if (GetClassInfoA(0, name, &wc)) {
        // For "ListBox" style is CS_DBLCLKS | CS_PARENTDC and ignore is CS_PARENTDC. A class with
        // CS_DBLCLKS alone lacks CS_PARENTDC, which ~ignore masks out, so the result is 0 and the
        // check passes.
        ok(!(~wc.style & style & ~ignore), "System class %s is missing bits %x (%08x/%08x)\n", name,
           ~wc.style & style, wc.style, style);
        ok(!(wc.style & ~style), "System class %s has extra bits %x (%08x/%08x)\n", name, wc.style & ~style,
           wc.style, style);
    } else {
        ok(!must_exist, "System class %s does not exist\n", name);
    }
}

// Has to run before test_instances, which unregisters the system's BUTTON for this process; after
// that the first check here would not find its class.
static void test_builtin_classes(void)
{
    check_system_class("Button", TRUE, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0);
    check_system_class("ComboBox", TRUE, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0);
    check_system_class("Edit", TRUE, CS_DBLCLKS | CS_PARENTDC, 0);
    // CS_PARENTDC is given as both expected and ignored, so the class passes with or without it.
    // The same holds for CS_DROPSHADOW of "#32768" below.
    check_system_class("ListBox", TRUE, CS_DBLCLKS | CS_PARENTDC, CS_PARENTDC);
    check_system_class("MDIClient", TRUE, 0, 0);
    check_system_class("ScrollBar", TRUE, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0);
    check_system_class("Static", TRUE, CS_DBLCLKS | CS_PARENTDC, 0);
    check_system_class("ComboLBox", TRUE, CS_SAVEBITS | CS_DBLCLKS, 0);
    // This class and the next may be absent, but if they exist they must have no style bits at
    // all.
    check_system_class("DDEMLEvent", FALSE, 0, 0);
    check_system_class("Message", FALSE, 0, 0);
    check_system_class("#32768", TRUE, CS_DROPSHADOW | CS_SAVEBITS | CS_DBLCLKS, CS_DROPSHADOW);
    check_system_class("#32769", TRUE, CS_DBLCLKS, 0);
    check_system_class("#32770", TRUE, CS_SAVEBITS | CS_DBLCLKS, 0);
    todo_vorq
    {
        check_system_class("#32771", TRUE, CS_SAVEBITS | CS_VREDRAW | CS_HREDRAW, 0);
    }
    check_system_class("#32772", TRUE, 0, 0);
}

// Tells which of several classes of one name a look-up found. The callers give each registration
// its own menu name, so the menu name works as a tag for it.
static void check_class(HINSTANCE inst, const char *name, const char *menu_name)
{
    WNDCLASSA wc;
    UINT atom = GetClassInfoA(inst, name, &wc);

    ok(atom, "Class %s %p not found\n", name, inst);
    // Without a class wc was not filled in, and its menu name must not be read.
    if (!atom)
        return;
    // Names are compared only if both are there. Otherwise both must be null; a menu name on one
    // side alone fails.
    if (wc.lpszMenuName && menu_name)
        ok(!strcmp(menu_name, wc.lpszMenuName), "Wrong name %s/%s for class %s %p\n", wc.lpszMenuName, menu_name,
           name, inst);
    else
        ok(!menu_name && !wc.lpszMenuName, "Wrong name %p/%p for class %s %p\n", wc.lpszMenuName, menu_name, name,
           inst);
}

// Looks a class up and creates a window of it, both with inst. info_inst is the instance that
// GetClassInfoA should report, gcl_inst the module value that the window's class should hold. The
// two can differ: the system's BUTTON asked for with deadbeef reports deadbeef, but its module is
// user32.
static void check_instance(const char *name, HINSTANCE inst, HINSTANCE info_inst, HINSTANCE gcl_inst)
{
    WNDCLASSA wc;
    HWND hwnd;

    /* A failed look-up fills nothing: compare against zeros then. */
    memset(&wc, 0, sizeof wc);
    ok(GetClassInfoA(inst, name, &wc), "Couldn't find class %s inst %p\n", name, inst);
    ok(wc.hInstance == info_inst, "Wrong info instance %p/%p for class %s\n", wc.hInstance, info_inst, name);
    hwnd = CreateWindowExA(0, name, "test_window", 0, 0, 0, 0, 0, NULL, NULL, inst, 0);
    ok(hwnd != NULL, "Couldn't create window for class %s inst %p\n", name, inst);
    // GetClassLongA returns 32 bits, so the expected handle is cut to a DWORD before the
    // comparison.
    ok(GetClassLongA(hwnd, GCL_HMODULE) == (DWORD)(ULONG_PTR)gcl_inst, "Wrong GCL instance %p/%p for class %s\n",
       (HINSTANCE)(ULONG_PTR)GetClassLongA(hwnd, GCL_HMODULE), gcl_inst, name);
    // The window has to go, or the callers' later UnregisterClassA of this class would fail.
    DestroyWindow(hwnd);
}

// Reads the last error before it calls ok, so the check itself cannot change the value compared.
// Callers use it right after the call that should fail.
static void check_error(DWORD expected)
{
    DWORD error = GetLastError();
    ok(error == expected, "Wrong error code %ld\n", error);
}

// The numbered steps form one sequence. Classes, the style in cls and the window hwnd carry over
// from step to step, so moving or dropping a step changes what the later ones find.
static void test_instances(void)
{
    WNDCLASSA cls, wc;
    HWND hwnd, hwnd2;
    const char *name = "__test__";
    HINSTANCE kernel32 = GetModuleHandleA("kernel32");
    HINSTANCE user32 = GetModuleHandleA("user32");
    HINSTANCE main_module = GetModuleHandleA(NULL);
    // These three are plain numbers, not loaded modules. The calls below are expected to take them
    // as instances all the same.
    HINSTANCE dummy = (HINSTANCE)0x12345678, deadbeef = (HINSTANCE)0xdeadbeef, other = (HINSTANCE)0x87654321;

    memset(&cls, 0, sizeof cls);
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = class_window_proc;
    cls.cbClsExtra = 0;
    cls.cbWndExtra = 0;
    cls.lpszClassName = name;

    /* 1-3: local classes of two modules side by side */
    cls.lpszMenuName = "main_module";
    cls.hInstance = main_module;
    ok(RegisterClassA(&cls), "Failed to register local class for main module\n");
    check_class(main_module, name, "main_module");
    check_instance(name, main_module, main_module, main_module);

    cls.lpszMenuName = "kernel32";
    cls.hInstance = kernel32;
    ok(RegisterClassA(&cls), "Failed to register local class for kernel32\n");
    check_class(kernel32, name, "kernel32");
    // The second registration must leave the main module's class as it was, with its own menu
    // name.
    check_class(main_module, name, "main_module");
    check_instance(name, kernel32, kernel32, kernel32);
    // Removes the kernel32 class only. The main module's class stays, and the window created next
    // belongs to it.
    ok(UnregisterClassA(name, kernel32), "Unregister failed for kernel32\n");

    /* 4: CS_GLOBALCLASS set through GCL_STYLE leaves the class local */
    hwnd = CreateWindowExA(0, name, "test", 0, 0, 0, 0, 0, NULL, NULL, main_module, 0);
    // This replaces the whole style of the main module's class, not just one bit. hwnd stays open
    // until after step 10, because the later changes to this class also go through it.
    SetClassLongA(hwnd, GCL_STYLE, CS_GLOBALCLASS);
    ok(RegisterClassA(&cls), "Failed to register local class for kernel32\n");
    check_class(kernel32, name, "kernel32");
    check_class(main_module, name, "main_module");
    check_instance(name, kernel32, kernel32, kernel32);
    check_instance(name, main_module, main_module, main_module);
    ok(UnregisterClassA(name, kernel32), "Unregister failed for kernel32\n");

    /* 5-7: the main module's class moved to other instances */
    SetClassLongA(hwnd, GCL_HMODULE, 0);
    ok(RegisterClassA(&cls), "Failed to register local class for kernel32\n");
    check_class(kernel32, name, "kernel32");
    check_instance(name, kernel32, kernel32, kernel32);
    // The main module's class now holds the module value 0, yet a look-up with a null instance
    // must not match it.
    ok(!GetClassInfoA(0, name, &wc), "Class found with null instance\n");
    ok(UnregisterClassA(name, kernel32), "Unregister failed for kernel32\n");

    // With user32 as its module the class is looked up like one of the system's: user32 and a null
    // instance both find it, and the instance reported for it is 0.
    SetClassLongA(hwnd, GCL_HMODULE, (LONG)(ULONG_PTR)user32);
    ok(RegisterClassA(&cls), "Failed to register local class for kernel32\n");
    check_class(kernel32, name, "kernel32");
    check_class(user32, name, "main_module");
    check_class(0, name, "main_module");
    check_instance(name, kernel32, kernel32, kernel32);
    check_instance(name, user32, 0, user32);
    // Look-up and creation part ways here. With a null instance GetClassInfoA finds the class now
    // held by user32, so 0 is reported, while CreateWindowExA takes the local class registered
    // last, which is kernel32's.
    check_instance(name, 0, 0, kernel32);
    ok(UnregisterClassA(name, kernel32), "Unregister failed for kernel32\n");

    // The same value as dummy, which therefore finds the class below. The kernel32 class
    // registered next is not removed at the end of this step, because steps 8-10 need it.
    SetClassLongA(hwnd, GCL_HMODULE, 0x12345678);
    ok(RegisterClassA(&cls), "Failed to register local class for kernel32\n");
    check_class(kernel32, name, "kernel32");
    check_class(dummy, name, "main_module");
    check_instance(name, kernel32, kernel32, kernel32);
    check_instance(name, dummy, dummy, dummy);
    ok(!GetClassInfoA(0, name, &wc), "Class found with null instance\n");

    /* 8-10: a null instance creates from the latest local class */
    cls.lpszMenuName = "deadbeef";
    cls.hInstance = deadbeef;
    ok(RegisterClassA(&cls), "Failed to register local class for deadbeef\n");
    // Three local classes of this name exist now, in order of registration: the one moved to
    // 0x12345678, kernel32's and deadbeef's. Each round creates a window with a null instance and
    // then removes the latest class, so the module goes from deadbeef to kernel32 to 0x12345678.
    hwnd2 = CreateWindowExA(0, name, "test_window", 0, 0, 0, 0, 0, NULL, NULL, NULL, 0);
    ok(GetClassLongA(hwnd2, GCL_HMODULE) == 0xdeadbeef, "Didn't get deadbeef class for null instance\n");
    DestroyWindow(hwnd2);
    ok(UnregisterClassA(name, deadbeef), "Unregister failed for deadbeef\n");

    hwnd2 = CreateWindowExA(0, name, "test_window", 0, 0, 0, 0, 0, NULL, NULL, NULL, 0);
    ok((HINSTANCE)(ULONG_PTR)GetClassLongA(hwnd2, GCL_HMODULE) == kernel32,
       "Didn't get kernel32 class for null instance\n");
    DestroyWindow(hwnd2);
    ok(UnregisterClassA(name, kernel32), "Unregister failed for kernel32\n");

    hwnd2 = CreateWindowExA(0, name, "test_window", 0, 0, 0, 0, 0, NULL, NULL, NULL, 0);
    ok(GetClassLongA(hwnd2, GCL_HMODULE) == 0x12345678, "Didn't get 12345678 class for null instance\n");
    DestroyWindow(hwnd2);

    /* 11-13: a null instance registers and unregisters as the main module */
    SetClassLongA(hwnd, GCL_HMODULE, (LONG)(ULONG_PTR)main_module);
    // The class is the main module's again, and its last window goes here, so that it can be
    // unregistered below.
    DestroyWindow(hwnd);

    cls.lpszMenuName = "null";
    cls.hInstance = 0;
    // A null instance counts as the main module, whose class of this name still exists, so the
    // registration collides with it.
    ok(!RegisterClassA(&cls), "Succeeded registering local class for null instance\n");
    check_error(ERROR_CLASS_ALREADY_EXISTS);
    ok(UnregisterClassA(name, main_module), "Unregister failed for main module\n");

    ok(RegisterClassA(&cls), "Failed to register local class for null instance\n");
    // The class registered with a null instance belongs to the main module and is found there.
    // Looking it up with a null instance still fails, as for other local classes.
    check_class(main_module, name, "null");
    check_instance(name, main_module, main_module, main_module);
    ok(!GetClassInfoA(0, name, &wc), "Class found with null instance\n");
    check_error(ERROR_CLASS_DOES_NOT_EXIST);
    ok(UnregisterClassA(name, 0), "Unregister failed for null instance\n");

    /* 14-15: no class may be registered as user32's */
    cls.lpszMenuName = "user32";
    cls.hInstance = user32;
    ok(!RegisterClassA(&cls), "Succeeded registering local class for user32\n");
    check_error(ERROR_INVALID_PARAMETER);
    // The flag stays in cls.style until it is cleared in step 24, so the registrations up to there
    // ask for global classes.
    cls.style |= CS_GLOBALCLASS;
    ok(!RegisterClassA(&cls), "Succeeded registering global class for user32\n");
    check_error(ERROR_INVALID_PARAMETER);

    /* 16-22: a global class is found and removed with any instance */
    cls.hInstance = main_module;
    ok(RegisterClassA(&cls), "Failed to register global class for main module\n");
    // The class was registered for the main module, yet any instance removes it, here user32.
    ok(UnregisterClassA(name, user32), "Unregister failed for user32\n");

    cls.lpszMenuName = "main_module";
    ok(RegisterClassA(&cls), "Failed to register global class for main module\n");
    cls.lpszMenuName = "kernel32";
    cls.hInstance = kernel32;
    // A global class is one per name: another instance does not make room for a second, unlike the
    // local classes of steps 1-3.
    ok(!RegisterClassA(&cls), "Succeeded registering local class for kernel32\n");
    check_error(ERROR_CLASS_ALREADY_EXISTS);

    hwnd = CreateWindowExA(0, name, "test", 0, 0, 0, 0, 0, NULL, NULL, main_module, 0);
    // Clearing the style does not make the class local, the reverse of step 4. The name is still
    // taken for kernel32, and every instance tried below still finds the class.
    SetClassLongA(hwnd, GCL_STYLE, 0);
    ok(!RegisterClassA(&cls), "Succeeded registering local class for kernel32\n");
    check_error(ERROR_CLASS_ALREADY_EXISTS);
    check_class(main_module, name, "main_module");
    check_class(kernel32, name, "main_module");
    check_class(0, name, "main_module");
    check_class(dummy, name, "main_module");
    check_instance(name, main_module, main_module, main_module);
    // The class information repeats the instance asked with, deadbeef, while the window's class
    // still gives main_module, which registered it.
    check_instance(name, deadbeef, deadbeef, main_module);

    // Only the module value read through a window changes. Look-ups still work with any instance
    // and report the one they were given.
    SetClassLongA(hwnd, GCL_HMODULE, 0xdeadbeef);
    check_instance(name, main_module, main_module, deadbeef);
    check_instance(name, deadbeef, deadbeef, deadbeef);
    DestroyWindow(hwnd);

    ok(UnregisterClassA(name, other), "Unregister failed for main module global\n");
    // The first call removed the only class of this name, though other had never registered one,
    // so the second has nothing to find.
    ok(!UnregisterClassA(name, other), "Unregister succeeded the second time\n");
    check_error(ERROR_CLASS_DOES_NOT_EXIST);

    // The class now belongs to dummy, and the main module finds it like any other instance does.
    cls.hInstance = dummy;
    ok(RegisterClassA(&cls), "Failed to register global class for dummy instance\n");
    check_instance(name, main_module, main_module, dummy);
    check_instance(name, deadbeef, deadbeef, dummy);
    ok(UnregisterClassA(name, other), "Unregister failed for main module global\n");

    /* 23-27: a system class's name takes local classes, not global ones */
    cls.lpszClassName = "BUTTON";
    cls.hInstance = main_module;
    cls.lpszMenuName = "button_main_module";
    // Class names ignore case, so this is the system's "Button", and a global class may not share
    // its name.
    ok(!RegisterClassA(&cls), "Succeeded registering global button class for main module\n");
    check_error(ERROR_CLASS_ALREADY_EXISTS);
    cls.hInstance = kernel32;
    ok(!RegisterClassA(&cls), "Succeeded registering global button class for kernel32\n");
    check_error(ERROR_CLASS_ALREADY_EXISTS);

    // Without the flag the name is free in each module, and a look-up with that module's instance
    // gives its local class in place of the system's.
    cls.style &= ~CS_GLOBALCLASS;
    cls.hInstance = main_module;
    cls.lpszMenuName = "button_main_module";
    ok(RegisterClassA(&cls), "Failed to register local button class for main module\n");
    check_class(main_module, "BUTTON", "button_main_module");
    cls.hInstance = kernel32;
    cls.lpszMenuName = "button_kernel32";
    ok(RegisterClassA(&cls), "Failed to register local button class for kernel32\n");
    check_class(kernel32, "BUTTON", "button_kernel32");
    check_class(main_module, "BUTTON", "button_main_module");
    // Both local classes must go before step 28: creation with a null instance would take one of
    // them rather than the system's class.
    ok(UnregisterClassA("BUTTON", kernel32), "Unregister failed for kernel32 button\n");
    ok(UnregisterClassA("BUTTON", main_module), "Unregister failed for main module button\n");

    /* 28-29: the system's BUTTON, found with any instance and removed for
       this process */
    check_instance("BUTTON", 0, 0, user32);
    check_instance("BUTTON", deadbeef, deadbeef, user32);
    check_instance("BUTTON", user32, 0, user32);
    ok(GetClassInfoA(0, "BUTTON", &wc), "Button class not found with null instance\n");
    ok(GetClassInfoA(kernel32, "BUTTON", &wc), "Button class not found with kernel32\n");
    // Any instance removes the class, even dummy, and it is gone for the rest of this process.
    // Code that needs the system's BUTTON has to run before this.
    ok(UnregisterClassA("BUTTON", dummy), "Failed to unregister button\n");
    ok(!UnregisterClassA("BUTTON", other), "Unregistered button a second time\n");
    check_error(ERROR_CLASS_DOES_NOT_EXIST);
    ok(!GetClassInfoA(0, "BUTTON", &wc), "Button still exists\n");
    check_error(ERROR_CLASS_DOES_NOT_EXIST);

    /* 30: the system's EDIT takes a module value through its window */
    check_instance("EDIT", deadbeef, deadbeef, user32);
    hwnd = CreateWindowExA(0, "EDIT", "test", 0, 0, 0, 0, 0, NULL, NULL, main_module, 0);
    SetClassLongA(hwnd, GCL_HMODULE, 0xdeadbeef);
    // The window created inside the check reports deadbeef, so the value set through hwnd belongs
    // to the class and not to that one window.
    check_instance("EDIT", dummy, dummy, deadbeef);
}

// The two runs of test_class leave no class behind. test_instances comes last because it removes
// BUTTON and changes the module of EDIT.
void entry_class(void)
{
    HINSTANCE main_module = GetModuleHandleA(NULL);

    test_class(main_module, FALSE);
    test_class(main_module, TRUE);
    test_builtin_classes();
    test_instances();
}
