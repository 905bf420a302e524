/* The workstation's network transports: one of its own, fixed, which
   reaches nothing.  Nothing is read from the host's network. */
#include <windows.h>
#include <lm.h>

#include "buffer/buffer.h"
#include "server/server.h"

namespace {

const char16_t transport_name[] = u"\\Device\\NullTransport";
const char16_t transport_address[] = u"000000000000";
constexpr DWORD transport_count = 1;

NET_API_STATUS make_entry(LPBYTE *result)
{
    void *block;
    size_t texts = netapi::text_bytes({transport_name, transport_address});
    if (NET_API_STATUS rc = netapi::allocate(sizeof(WKSTA_TRANSPORT_INFO_0) + texts, &block))
        return rc;
    auto *t = (WKSTA_TRANSPORT_INFO_0 *)block;
    LPWSTR at = (LPWSTR)(t + 1);
    t->wkti0_quality_of_service = 0;
    t->wkti0_number_of_vcs = 0;
    t->wkti0_transport_name = netapi::put_text(at, transport_name);
    t->wkti0_transport_address = netapi::put_text(at, transport_address);
    t->wkti0_wan_ish = FALSE;
    *result = (LPBYTE)block;
    return NERR_Success;
}

} // namespace

/* Level 0 only.  A resume handle starts past the entries read before and
   is 0 again once all are read. */
NET_API_STATUS NET_API_FUNCTION NetWkstaTransportEnum(LMSTR server, DWORD level, LPBYTE *result, DWORD,
                                                      LPDWORD read, LPDWORD total, LPDWORD resume)
{
    if (!total)
        return RPC_X_NULL_REF_POINTER;
    if (NET_API_STATUS rc = netapi::check_server(server))
        return rc;
    if (level != 0)
        return ERROR_INVALID_LEVEL;
    if (!result || !read)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    *read = 0;
    *total = transport_count;
    DWORD start = resume ? *resume : 0;
    if (resume)
        *resume = 0;
    if (start >= transport_count)
        return NERR_Success;
    if (NET_API_STATUS rc = make_entry(result))
        return rc;
    *read = transport_count;
    return NERR_Success;
}
