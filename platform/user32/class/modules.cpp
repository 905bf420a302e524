/* The two modules the class rules name. */
#include "class/class.h"

#include <winbase.h>

HINSTANCE wm::main_module()
{
    static const HINSTANCE module = GetModuleHandleA(nullptr);
    return module;
}

HINSTANCE wm::user32_module()
{
    static const HINSTANCE module = GetModuleHandleA("user32");
    return module;
}
