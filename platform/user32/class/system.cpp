/* The system classes every process starts with, owned by user32.  Controls
   that have no procedure of their own yet use the default one. */
#include "class/class.h"

#include "resource/resource.h"

namespace {

// proc stands last so that a row may leave it out and get DefWindowProcW.
struct SystemClass {
    const char16_t *name;
    UINT style;
    int window_extra;
    WORD cursor;
    WNDPROC proc = DefWindowProcW;
};

// The "#" names get no entry in the atom table: class_atom reads "#32770" as the integer atom
// 32770, which is below first_atom.
const SystemClass system_classes[] = {
    {u"Button", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0, 32512, wm::button_proc},
    {u"ComboBox", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0, 32512},
    {u"Edit", CS_DBLCLKS | CS_PARENTDC, 0, 32513},
    {u"ListBox", CS_DBLCLKS | CS_PARENTDC, 0, 32512, wm::listbox_proc},
    {u"MDIClient", 0, 0, 32512, wm::mdi_client_proc},
    {u"ScrollBar", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC, 0, 32512},
    {u"Static", CS_DBLCLKS | CS_PARENTDC, 0, 32512, wm::static_proc},
    {u"ComboLBox", CS_SAVEBITS | CS_DBLCLKS, 0, 32512},
    {u"#32768", CS_DROPSHADOW | CS_SAVEBITS | CS_DBLCLKS, 0, 32512}, /* menu */
    {u"#32769", CS_DBLCLKS, 0, 32512},                               /* desktop */
    {u"#32770", CS_SAVEBITS | CS_DBLCLKS, DLGWINDOWEXTRA, 32512},    /* dialog */
    {u"#32771", CS_SAVEBITS | CS_VREDRAW | CS_HREDRAW, 0, 32512},    /* task switch */
    {u"#32772", 0, 0, 32512},                                        /* icon title */
};

} // namespace

void wm::register_system_classes()
{
    for (const SystemClass &s : system_classes) {
        // Zeroed afresh for each row, so a system class has no class extra bytes, icon, background
        // or menu, and its procedure counts as wide.
        ClassSpec spec{};
        spec.wc.cbSize = sizeof spec.wc;
        spec.wc.style = s.style;
        spec.wc.lpfnWndProc = s.proc;
        spec.wc.cbWndExtra = s.window_extra;
        spec.wc.hCursor = system_icon(s.cursor, true);
        spec.wc.lpszClassName = s.name;
        // register_class would not do here: it refuses user32's instance and makes only local or
        // global classes. The instance left null above is supplied by add_system_class.
        add_system_class(spec);
    }
}
