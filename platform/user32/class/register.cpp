/* RegisterClass, RegisterClassEx and UnregisterClass in both widths. */
#include "class/class.h"

#include "object/object.h"

#include <winbase.h>
#include <winerror.h>

namespace {

// The error is carried out of the locked block, and the last error is set only once the lock is
// released; success leaves it alone.
ATOM register_wide(const wm::ClassSpec &spec)
{
    ATOM atom = 0;
    DWORD error;
    {
        wm::Lock lock;
        error = wm::register_class(spec, atom);
    }
    if (error) {
        SetLastError(error);
        // Not atom: register_class fills that in before it finds, for instance, that the class
        // already exists.
        return 0;
    }
    return atom;
}

/* An A class structure in wide form; the texts live in the holders. */
wm::ClassSpec wide_spec(const WNDCLASSEXA &a, const base::AnsiName &name, const base::AnsiName &menu)
{
    wm::ClassSpec spec{};
    WNDCLASSEXW &w = spec.wc;
    w.cbSize = sizeof w;
    w.style = a.style;
    w.lpfnWndProc = a.lpfnWndProc;
    w.cbClsExtra = a.cbClsExtra;
    w.cbWndExtra = a.cbWndExtra;
    w.hInstance = a.hInstance;
    w.hIcon = a.hIcon;
    w.hCursor = a.hCursor;
    w.hbrBackground = a.hbrBackground;
    w.hIconSm = a.hIconSm;
    w.lpszClassName = name.get();
    w.lpszMenuName = menu.get();
    // The A text is kept as given, so set_menu need not convert it back from the wide form. A null
    // name counts as a resource number here and leaves ansi_menu null.
    if (!IS_INTRESOURCE(a.lpszMenuName))
        spec.ansi_menu = a.lpszMenuName;
    spec.proc_ansi = true;
    return spec;
}

// The values stand in the order of the EX members. The size lets the result pass the check in
// RegisterClassExA, and the last null is the small icon, which WNDCLASSA lacks.
WNDCLASSEXA ex_of(const WNDCLASSA &c)
{
    return {sizeof(WNDCLASSEXA), c.style, c.lpfnWndProc, c.cbClsExtra, c.cbWndExtra, c.hInstance,
            c.hIcon, c.hCursor, c.hbrBackground, c.lpszMenuName, c.lpszClassName, nullptr};
}

WNDCLASSEXW ex_of(const WNDCLASSW &c)
{
    return {sizeof(WNDCLASSEXW), c.style, c.lpfnWndProc, c.cbClsExtra, c.cbWndExtra, c.hInstance,
            c.hIcon, c.hCursor, c.hbrBackground, c.lpszMenuName, c.lpszClassName, nullptr};
}

BOOL unregister(LPCWSTR name, HINSTANCE instance)
{
    DWORD error;
    {
        wm::Lock lock;
        // A null or unknown name gives 0 and never reaches the registry.
        ATOM atom = name ? wm::class_atom(name, false) : 0;
        error = atom ? wm::unregister_class(atom, instance) : ERROR_CLASS_DOES_NOT_EXIST;
    }
    if (error) {
        SetLastError(error);
        return FALSE;
    }
    return TRUE;
}

} // namespace

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW *wc)
{
    if (!wc || wc->cbSize != sizeof *wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    wm::ClassSpec spec{*wc, false, nullptr};
    return register_wide(spec);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA *wc)
{
    // A null name is refused before it is converted; the W form leaves that test to
    // register_class, which answers with the same error.
    if (!wc || wc->cbSize != sizeof *wc || !wc->lpszClassName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Named locals, because the spec only points at their texts; they must last until
    // register_class has copied them.
    base::AnsiName name(wc->lpszClassName), menu(wc->lpszMenuName);
    return register_wide(wide_spec(*wc, name, menu));
}

ATOM WINAPI RegisterClassW(const WNDCLASSW *wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEXW ex = ex_of(*wc);
    return RegisterClassExW(&ex);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA *wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEXA ex = ex_of(*wc);
    return RegisterClassExA(&ex);
}

BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE instance) { return unregister(name, instance); }

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE instance)
{
    base::AnsiName wide(name);
    return unregister(wide.get(), instance);
}
