/* The makers that turn the objects a parent describes back into objects in
   its child, one for each kind of object. */
#include "object/object.h"

#include <unistd.h>
#include <windows.h>

#include <map>
#include <string>

namespace {

std::map<std::string, k32::ObjectMaker> &makers()
{
    static std::map<std::string, k32::ObjectMaker> m;
    return m;
}

} // namespace

void k32::register_object_maker(const char *kind, ObjectMaker maker) { makers()[kind] = maker; }

k32::Object *k32::make_inherited(const InheritedObject &rec)
{
    auto it = makers().find(rec.kind);
    Object *o = it == makers().end() ? nullptr : it->second(rec);
    if (!o)
        for (int fd : rec.fds)
            close(fd);
    return o;
}
