/* The store's interface for the other libraries of the layer. */
#include "advapi32/layer.h"

#include "store/store.h"

namespace advapi32 {

DWORD registry_write(std::u16string_view path, std::u16string_view name, DWORD type, const void *data, size_t size)
{
    return store::write_value(store::current_user, path, false, name, type, data, size);
}

DWORD registry_read(std::u16string_view path, std::u16string_view name, DWORD &type, std::string &data)
{
    store::key_id key;
    if (DWORD e = store::open_key(store::current_user, path, key))
        return e;
    store::value v;
    if (DWORD e = store::get_value(key, name, v))
        return e;
    type = v.type;
    data = std::move(v.data);
    return 0;
}

} // namespace advapi32
