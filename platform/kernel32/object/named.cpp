/* Tables of named objects. */
#include "object/object.h"
#include "base/case.h"
#include "base/text.h"

#include <windows.h>

#include <mutex>

// Names are stored by upcased key, so "Foo" and "FOO" are one; the table holds plain pointers,
// which each object's destructor removes.
static base::wstring name_key(base::wstring_view name)
{
    base::wstring key(name);
    for (auto &c : key)
        c = base::upcase(c);
    return key;
}

k32::NamedObject::~NamedObject()
{
    if (!table)
        return;
    std::lock_guard g(table->lock);
    auto it = table->names.find(key);
    // Another object may have taken the name after this one's last reference went; its entry must
    // stay.
    if (it != table->names.end() && it->second == this)
        table->names.erase(it);
}

k32::Ref<k32::NamedObject> k32::NameTable::find(base::wstring_view name)
{
    auto it = names.find(name_key(name));
    return it == names.end() ? Ref<NamedObject>() : live_ref(it->second);
}

void k32::NameTable::add(NamedObject *o, base::wstring_view name)
{
    o->table = this;
    o->key = name_key(name);
    names[o->key] = o;
}
