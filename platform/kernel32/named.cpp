/* Tables of named objects. */
#include "k32.h"

// Looks up named objects without regard to case: add and find both upcase the name, and add stores
// the table and key in the object so that its destructor can remove the entry.
static k32::wstring name_key(k32::wstring_view name)
{
    k32::wstring key(name);
    for (auto &c : key)
        c = k32::upcase(c);
    return key;
}

k32::NamedObject::~NamedObject()
{
    if (!table)
        return;
    std::lock_guard g(table->lock);
    auto it = table->names.find(key);
    // Adding another object under the same key replaces the entry, so an object erases it only
    // while it is still the one listed.
    if (it != table->names.end() && it->second == this)
        table->names.erase(it);
}

k32::Ref<k32::NamedObject> k32::NameTable::find(wstring_view name)
{
    auto it = names.find(name_key(name));
    return it == names.end() ? Ref<NamedObject>() : live_ref(it->second);
}

void k32::NameTable::add(NamedObject *o, wstring_view name)
{
    o->table = this;
    o->key = name_key(name);
    names[o->key] = o;
}
