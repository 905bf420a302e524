/* NetQueryDisplayInformation of the user accounts (level 1), read in
   batches: an entry's usri1_next_index is where the next batch starts. */
#include "account/account.h"
#include "buffer/buffer.h"
#include "server/server.h"

namespace {

/* The most entries one call returns, whatever the caller asks. */
constexpr DWORD batch_limit = 100;

size_t entry_bytes(const netapi::Account &a)
{
    return sizeof(NET_DISPLAY_USER) + netapi::text_bytes({a.name, a.comment, a.full_name});
}

} // namespace

/* Entries go in while they fit the preferred length, and always at least
   one; ERROR_MORE_DATA says that more are left. */
NET_API_STATUS NET_API_FUNCTION NetQueryDisplayInformation(LPCWSTR server, DWORD level, DWORD index,
                                                           DWORD requested, DWORD preferred, LPDWORD count,
                                                           PVOID *result)
{
    if (!count || !result)
        return ERROR_INVALID_PARAMETER;
    *count = 0;
    *result = nullptr;
    if (NET_API_STATUS rc = netapi::check_server(server))
        return rc;
    if (level != 1)
        return ERROR_INVALID_LEVEL;
    if (requested == 0)
        return ERROR_INVALID_PARAMETER;
    const auto &list = netapi::accounts();
    if (index >= list.size())
        return NERR_Success;

    DWORD n = 0;
    size_t bytes = 0;
    while (index + n < list.size() && n < requested && n < batch_limit) {
        size_t more = entry_bytes(list[index + n]);
        if (n > 0 && bytes + more > preferred)
            break;
        bytes += more;
        n++;
    }
    void *block;
    if (NET_API_STATUS rc = netapi::allocate(bytes, &block))
        return rc;
    auto *entries = (NET_DISPLAY_USER *)block;
    LPWSTR at = (LPWSTR)(entries + n);
    for (DWORD i = 0; i < n; i++) {
        const netapi::Account &a = list[index + i];
        NET_DISPLAY_USER &e = entries[i];
        e.usri1_name = netapi::put_text(at, a.name);
        e.usri1_comment = netapi::put_text(at, a.comment);
        e.usri1_flags = a.flags;
        e.usri1_full_name = netapi::put_text(at, a.full_name);
        e.usri1_user_id = a.user_id;
        e.usri1_next_index = index + i + 1;
    }
    *count = n;
    *result = block;
    return index + n < list.size() ? ERROR_MORE_DATA : NERR_Success;
}
