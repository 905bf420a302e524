/* GetProcAddress finds the API functions of a library and none of the
   layer's own entry points, though the dynamic linker exports both. */
#include <windows.h>

#include "harness.h"

void entry_exports(void)
{
    HMODULE k32 = GetModuleHandleA("kernel32");
    ok(k32 != NULL, "no kernel32 module: %lu\n", GetLastError());
    ok(GetProcAddress(k32, "GetProcAddress") != NULL, "GetProcAddress not found: %lu\n", GetLastError());
    /* The entry points other libraries and the start-up use, by the names
       g++ gives them, and a C name of the layer's own form. */
    static const char *const hidden[] = {
        "_ZN8kernel3212machine_rootB5cxx11Ev",
        "_ZN8kernel329user_nameB5cxx11Ev",
        "_ZN8kernel3213computer_nameB5cxx11Ev",
        "_ZN8kernel327startupEPiPPPc",
        "_ZN8kernel329host_pathESt17basic_string_viewIDsSt11char_traitsIDsEEbRNSt7__cxx1112basic_stringIcS1_IcESaIcEEE",
        "__vorq_ordinal",
    };
    for (const char *name : hidden) {
        SetLastError(0xdeadbeef);
        FARPROC f = GetProcAddress(k32, name);
        ok(f == NULL && GetLastError() == ERROR_PROC_NOT_FOUND, "%s: %p, error %lu\n", name, (void *)f,
           GetLastError());
    }
}
