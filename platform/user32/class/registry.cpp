/* The class registry and the instance rules.  Classes stand in the order of
   their registration; each is local, global or system for good. */
#include "class/class.h"

#include <winbase.h>
#include <winerror.h>

#include <memory>

namespace {

/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::vector<std::unique_ptr<wm::Class>> &classes = *new std::vector<std::unique_ptr<wm::Class>>;

wm::Class *find_scope(ATOM atom, wm::Scope scope)
{
    for (auto &c : classes)
        if (c->atom == atom && c->scope == scope)
            return c.get();
    return nullptr;
}

wm::Class *find_local(ATOM atom, HINSTANCE instance)
{
    for (auto &c : classes)
        if (c->atom == atom && c->scope == wm::Scope::local && c->instance == instance)
            return c.get();
    return nullptr;
}

wm::Class *find_latest_local(ATOM atom)
{
    for (auto i = classes.rbegin(); i != classes.rend(); ++i)
        if ((*i)->atom == atom && (*i)->scope == wm::Scope::local)
            return i->get();
    return nullptr;
}

wm::Class *find_global_or_system(ATOM atom)
{
    if (wm::Class *c = find_scope(atom, wm::Scope::global))
        return c;
    return find_scope(atom, wm::Scope::system);
}

void set_menu(wm::MenuName &menu, LPCWSTR wide, const char *ansi)
{
    menu = {};
    if (!wide)
        return;
    menu.present = true;
    if (IS_INTRESOURCE(wide)) {
        menu.number = (ULONG_PTR)wide;
        return;
    }
    menu.wide = wide;
    menu.ansi = ansi ? std::string(ansi) : base::wide_to_ansi(menu.wide);
}

/* Null when the class's extra bytes cannot be had. */
std::unique_ptr<wm::Class> make_class(const wm::ClassSpec &spec, ATOM atom, wm::Scope scope, HINSTANCE instance)
{
    const WNDCLASSEXW &wc = spec.wc;
    auto c = std::make_unique<wm::Class>();
    c->atom = atom;
    c->name = IS_INTRESOURCE(wc.lpszClassName) ? wm::atom_name(atom) : base::wstring(wc.lpszClassName);
    c->scope = scope;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->proc_ansi = spec.proc_ansi;
    c->class_extra_size = wc.cbClsExtra;
    c->window_extra = wc.cbWndExtra;
    c->instance = instance;
    c->icon = wc.hIcon;
    c->icon_small = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    set_menu(c->menu, wc.lpszMenuName, spec.ansi_menu);
    c->windows = 0;
    if (!wm::make_extra(c->extra, wc.cbClsExtra))
        return nullptr;
    return c;
}

} // namespace

DWORD wm::register_class(const ClassSpec &spec, ATOM &atom)
{
    const WNDCLASSEXW &wc = spec.wc;
    if (!wc.lpszClassName || wc.cbClsExtra < 0 || wc.cbWndExtra < 0)
        return ERROR_INVALID_PARAMETER;
    HINSTANCE instance = wc.hInstance ? wc.hInstance : main_module();
    if (instance == user32_module())
        return ERROR_INVALID_PARAMETER; /* only the system's classes are user32's */
    atom = class_atom(wc.lpszClassName, true);
    if (!atom)
        return ERROR_INVALID_PARAMETER;
    Scope scope = (wc.style & CS_GLOBALCLASS) ? Scope::global : Scope::local;
    /* A user global class of the name blocks every registration; a local
       one only its own instance; a system class only a global one. */
    if (find_local(atom, instance) || find_scope(atom, Scope::global) ||
        (scope == Scope::global && find_scope(atom, Scope::system)))
        return ERROR_CLASS_ALREADY_EXISTS;
    auto c = make_class(spec, atom, scope, instance);
    if (!c)
        return ERROR_NOT_ENOUGH_MEMORY;
    classes.push_back(std::move(c));
    return 0;
}

void wm::add_system_class(const ClassSpec &spec)
{
    ATOM atom = class_atom(spec.wc.lpszClassName, true);
    classes.push_back(make_class(spec, atom, Scope::system, user32_module()));
}

DWORD wm::unregister_class(ATOM atom, HINSTANCE instance)
{
    Class *c = find_local(atom, instance ? instance : main_module());
    if (!c)
        c = find_global_or_system(atom);
    if (!c)
        return ERROR_CLASS_DOES_NOT_EXIST;
    if (c->windows)
        return ERROR_CLASS_HAS_WINDOWS;
    for (auto i = classes.begin(); i != classes.end(); ++i)
        if (i->get() == c) {
            classes.erase(i);
            break;
        }
    return 0;
}

wm::Class *wm::find_class_for_window(ATOM atom, HINSTANCE instance)
{
    Class *c = instance ? find_local(atom, instance) : find_latest_local(atom);
    return c ? c : find_global_or_system(atom);
}

wm::Class *wm::find_class_for_info(ATOM atom, HINSTANCE instance)
{
    Class *c = find_local(atom, instance ? instance : user32_module());
    return c ? c : find_global_or_system(atom);
}
