/* Window classes: the registry of local, global and system classes and the
   rules by which a module instance selects among classes of one name. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "base/text.h"

#include <string>
#include <vector>

namespace wm {

/* Fixed at registration: a class registered with CS_GLOBALCLASS stays
   global whatever GCL_STYLE later says, and a local one stays local. */
enum class Scope : unsigned char { local, global, system };

/* A menu name kept in both widths, or a resource number. */
struct MenuName {
    bool present = false;
    ULONG_PTR number = 0; /* non-zero: MAKEINTRESOURCE(number) */
    base::wstring wide;
    std::string ansi;
};

struct Class {
    ATOM atom;
    base::wstring name; /* as registered */
    Scope scope;
    UINT style;
    WNDPROC proc;
    bool proc_ansi;
    int class_extra_size; /* as GCL_CBCLSEXTRA reports it */
    int window_extra;     /* bytes each new window gets */
    HINSTANCE instance;   /* the current one: GCL_HMODULE changes it */
    HICON icon, icon_small;
    HCURSOR cursor;
    HBRUSH background;
    MenuName menu;
    std::vector<BYTE> extra;
    int windows;
};

/* What RegisterClassEx gives, in wide form; ansi_menu is the A caller's
   menu name as given. */
struct ClassSpec {
    WNDCLASSEXW wc;
    bool proc_ansi;
    const char *ansi_menu;
};

/* The modules the rules name: the program (GetModuleHandle(NULL)) and
   user32 itself, the instance of the system classes. */
HINSTANCE main_module();
HINSTANCE user32_module();

/* Class atoms, lock held.  A name is an integer atom (MAKEINTATOM, or "#"
   and decimal digits) or a text; class_atom gives 0 for a text not yet in
   the table unless add is set (0 too for an unusable name). */
ATOM class_atom(LPCWSTR name, bool add);
base::wstring atom_name(ATOM atom);

/* The registry, lock held.  register_class and unregister_class return an
   error code, 0 on success; registering a class whose extra bytes cannot
   be had fails with ERROR_NOT_ENOUGH_MEMORY. */
DWORD register_class(const ClassSpec &spec, ATOM &atom);
DWORD unregister_class(ATOM atom, HINSTANCE instance);
/* The class CreateWindowEx uses: a non-null instance finds the local class
   of that current instance, a null one the latest local class of any
   instance; failing that a global, then a system class. */
Class *find_class_for_window(ATOM atom, HINSTANCE instance);
/* The class GetClassInfo reports: a local class of that current instance,
   a null instance standing for user32's; else a global, then a system
   class of any instance. */
Class *find_class_for_info(ATOM atom, HINSTANCE instance);

/* Gives a class's or a window's extra bytes their size, all zero; false
   when that many cannot be had, the bytes then left as they were. */
bool make_extra(std::vector<BYTE> &extra, int size);

/* The system classes, registered once in each process when the window
   manager starts (lock held), each through add_system_class. */
void register_system_classes();
void add_system_class(const ClassSpec &spec);

/* The procedures of the system classes that have their own, defined in
   controls/ and declared here, below the areas that name them: the class
   table (system.cpp) and the message translation, which knows a list
   box's item texts by its procedure. */
/* The MDI client: makes and destroys the MDI children of its frame. */
LRESULT CALLBACK mdi_client_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* Push buttons, check boxes and radio buttons: their dialog codes, states
   and BN_CLICKED. */
LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* Static controls: text that takes no input. */
LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
/* List boxes: items of text with a single or a multiple selection. */
LRESULT CALLBACK listbox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

/* Whether a list box of that style keeps its items as texts; an
   owner-drawn one without LBS_HASSTRINGS keeps values. */
inline bool list_box_has_strings(DWORD style)
{
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}

/* GetClassLong and SetClassLong on a class, lock held: the value at an
   index (the extra bytes from 0, the GCL_ and GCW_ values below), in the
   caller's width where it is a text or a procedure.  error is set to the
   error code of a failure, else left alone; set returns the previous
   value. */
DWORD get_class_long(const Class &c, int index, bool ansi, DWORD &error);
DWORD set_class_long(Class &c, int index, LONG value, bool ansi, DWORD &error);

} // namespace wm
