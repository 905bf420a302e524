/* Resources.  A module's resources are the table it defines as
   __vorq_resources, which tools/gen_resources.py writes from the module's
   resource description; a module without one has none.  An HRSRC points
   at an entry of its module's table, HGLOBAL at the resource's data. */
#include "module/module.h"

#include <vorq_resource_table.h>
#include <winbase.h>
#include <winerror.h>

namespace {

const vorq_resource_table *table_of(HMODULE module)
{
    return (const vorq_resource_table *)k32::module_symbol(module, "__vorq_resources");
}

/* The entry an HRSRC names, checked against its module's table. */
const vorq_resource *entry_of(HMODULE module, HRSRC found)
{
    const vorq_resource_table *t = table_of(module);
    if (!t || !found)
        return nullptr;
    for (unsigned long i = 0; i < t->count; i++)
        if ((const void *)&t->entries[i] == (const void *)found)
            return &t->entries[i];
    return nullptr;
}

/* A resource of that type and name: the neutral language first, then the
   user's (English, United States), then any. */
HRSRC find(HMODULE module, ULONG_PTR name, ULONG_PTR type)
{
    const vorq_resource_table *t = table_of(module);
    if (!t || !t->count) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const vorq_resource *best = nullptr;
    bool type_seen = false;
    for (unsigned long i = 0; i < t->count; i++) {
        const vorq_resource &r = t->entries[i];
        if (r.type != type)
            continue;
        type_seen = true;
        if (r.name != name)
            continue;
        if (r.language == LANG_NEUTRAL)
            return (HRSRC)&r;
        if (!best || (r.language == 0x0409 && best->language != 0x0409))
            best = &r;
    }
    if (!best)
        SetLastError(type_seen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return (HRSRC)best;
}

} // namespace

HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    /* The tables hold resource numbers only: a named resource is never
       there. */
    if (!IS_INTRESOURCE(type) || !type) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    if (!IS_INTRESOURCE(name) || !name) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return find(module, (ULONG_PTR)name, (ULONG_PTR)type);
}

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    /* Only numbers can match, and those pass unchanged. */
    return FindResourceW(module, (LPCWSTR)name, (LPCWSTR)type);
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC found)
{
    const vorq_resource *r = entry_of(module, found);
    if (!r) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    return (HGLOBAL)r->data;
}

LPVOID WINAPI LockResource(HGLOBAL data) { return data; }

DWORD WINAPI SizeofResource(HMODULE module, HRSRC found)
{
    const vorq_resource *r = entry_of(module, found);
    if (!r) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    return r->size;
}
