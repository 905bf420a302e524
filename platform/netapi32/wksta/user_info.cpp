/* NetWkstaUserGetInfo: the user logged on to the workstation, who logged
   on to the machine itself, so its domain and logon server are the
   computer; there are no other domains. */
#include <windows.h>
#include <lm.h>

#include "buffer/buffer.h"
#include "kernel32/layer.h"

namespace {

NET_API_STATUS level_0(LPBYTE *result)
{
    const std::u16string &user = kernel32::user_name();
    void *block;
    if (NET_API_STATUS rc = netapi::allocate(sizeof(WKSTA_USER_INFO_0) + netapi::text_bytes({user}), &block))
        return rc;
    auto *ui = (WKSTA_USER_INFO_0 *)block;
    LPWSTR at = (LPWSTR)(ui + 1);
    ui->wkui0_username = netapi::put_text(at, user);
    *result = (LPBYTE)block;
    return NERR_Success;
}

NET_API_STATUS level_1(LPBYTE *result)
{
    const std::u16string &user = kernel32::user_name();
    const std::u16string &computer = kernel32::computer_name();
    void *block;
    size_t texts = netapi::text_bytes({user, computer, u"", computer});
    if (NET_API_STATUS rc = netapi::allocate(sizeof(WKSTA_USER_INFO_1) + texts, &block))
        return rc;
    auto *ui = (WKSTA_USER_INFO_1 *)block;
    LPWSTR at = (LPWSTR)(ui + 1);
    ui->wkui1_username = netapi::put_text(at, user);
    ui->wkui1_logon_domain = netapi::put_text(at, computer);
    ui->wkui1_oth_domains = netapi::put_text(at, u"");
    ui->wkui1_logon_server = netapi::put_text(at, computer);
    *result = (LPBYTE)block;
    return NERR_Success;
}

NET_API_STATUS level_1101(LPBYTE *result)
{
    void *block;
    if (NET_API_STATUS rc = netapi::allocate(sizeof(WKSTA_USER_INFO_1101) + netapi::text_bytes({u""}), &block))
        return rc;
    auto *ui = (WKSTA_USER_INFO_1101 *)block;
    LPWSTR at = (LPWSTR)(ui + 1);
    ui->wkui1101_oth_domains = netapi::put_text(at, u"");
    *result = (LPBYTE)block;
    return NERR_Success;
}

} // namespace

NET_API_STATUS NET_API_FUNCTION NetWkstaUserGetInfo(LMSTR reserved, DWORD level, LPBYTE *result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (reserved)
        return ERROR_INVALID_PARAMETER;
    switch (level) {
    case 0: return level_0(result);
    case 1: return level_1(result);
    case 1101: return level_1101(result);
    default: return ERROR_INVALID_LEVEL;
    }
}
