/* NetUserGetInfo at the levels 0 (the name) and 10 (name and comments). */
#include "account/account.h"
#include "buffer/buffer.h"
#include "server/server.h"

namespace {

NET_API_STATUS level_0(const netapi::Account &a, LPBYTE *result)
{
    void *block;
    if (NET_API_STATUS rc = netapi::allocate(sizeof(USER_INFO_0) + netapi::text_bytes({a.name}), &block))
        return rc;
    auto *ui = (USER_INFO_0 *)block;
    LPWSTR at = (LPWSTR)(ui + 1);
    ui->usri0_name = netapi::put_text(at, a.name);
    *result = (LPBYTE)block;
    return NERR_Success;
}

/* The account has no comment of the user's own. */
NET_API_STATUS level_10(const netapi::Account &a, LPBYTE *result)
{
    void *block;
    size_t texts = netapi::text_bytes({a.name, a.comment, u"", a.full_name});
    if (NET_API_STATUS rc = netapi::allocate(sizeof(USER_INFO_10) + texts, &block))
        return rc;
    auto *ui = (USER_INFO_10 *)block;
    LPWSTR at = (LPWSTR)(ui + 1);
    ui->usri10_name = netapi::put_text(at, a.name);
    ui->usri10_comment = netapi::put_text(at, a.comment);
    ui->usri10_usr_comment = netapi::put_text(at, u"");
    ui->usri10_full_name = netapi::put_text(at, a.full_name);
    *result = (LPBYTE)block;
    return NERR_Success;
}

} // namespace

NET_API_STATUS NET_API_FUNCTION NetUserGetInfo(LPCWSTR server, LPCWSTR user, DWORD level, LPBYTE *result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (NET_API_STATUS rc = netapi::check_server(server))
        return rc;
    if (level != 0 && level != 10)
        return ERROR_INVALID_LEVEL;
    if (!user)
        return ERROR_INVALID_PARAMETER;
    const netapi::Account *a = netapi::find_account(user);
    if (!a)
        return NERR_UserNotFound;
    return level == 0 ? level_0(*a, result) : level_10(*a, result);
}
