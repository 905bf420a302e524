/* The exports found by number are the ones found by name, and a number
   that the library does not have finds nothing. */
#include <windows.h>
#include <commctrl.h>

#include "harness.h"

void entry_ordinal(void)
{
    HMODULE module = GetModuleHandleA("comctl32.dll");
    ok(module != NULL, "comctl32 is not loaded\n");

    const struct {
        WORD number;
        const char *name;
    } exports[] = {
        {328, "DPA_Create"}, {329, "DPA_Destroy"}, {330, "DPA_Grow"}, {335, "DPA_SetPtr"}, {339, "DPA_Search"},
    };
    for (const auto &e : exports) {
        FARPROC by_number = GetProcAddress(module, (LPCSTR)(ULONG_PTR)e.number);
        ok(by_number && by_number == GetProcAddress(module, e.name), "%u is not %s\n", e.number, e.name);
    }
    ok(GetProcAddress(module, (LPCSTR)339) == (FARPROC)DPA_Search, "339 is not the linked DPA_Search\n");

    static const WORD missing[] = {0, 1, 327, 331, 338, 340, 0xffff};
    for (WORD number : missing) {
        SetLastError(0xdeadbeef);
        ok(!GetProcAddress(module, (LPCSTR)(ULONG_PTR)number) && GetLastError() == ERROR_PROC_NOT_FOUND,
           "ordinal %u: error %lu\n", number, GetLastError());
    }
    ok(!GetProcAddress(module, "__vorq_ordinal"), "the loader's table is an export\n");

    /* Other modules do not have comctl32's numbers, not even the program
       that links it or a library that it links. */
    HMODULE others[] = {GetModuleHandleA(NULL), GetModuleHandleA("user32.dll"), GetModuleHandleA("kernel32.dll")};
    for (HMODULE other : others)
        ok(other && !GetProcAddress(other, (LPCSTR)328), "module %p has ordinal 328\n", other);
}
