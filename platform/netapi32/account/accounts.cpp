/* The local accounts: the two built-in ones every machine has and the
   machine's user, who runs its programs.  No account has a password. */
#include "account/account.h"

#include <algorithm>

#include "base/case.h"
#include "kernel32/layer.h"

namespace {

constexpr DWORD usual_flags = UF_SCRIPT | UF_NORMAL_ACCOUNT | UF_DONT_EXPIRE_PASSWD;

std::vector<netapi::Account> make_accounts()
{
    std::vector<netapi::Account> list = {
        {u"Administrator", u"Built-in account for administering the computer", u"", usual_flags, 500},
        {u"Guest", u"Built-in account for guest access to the computer", u"",
         usual_flags | UF_ACCOUNTDISABLE | UF_PASSWD_NOTREQD, 501},
    };
    const std::u16string &user = kernel32::user_name();
    bool built_in = std::any_of(list.begin(), list.end(), [&](auto &a) { return base::equal_nocase(a.name, user); });
    if (!built_in)
        list.push_back({user, u"", u"", usual_flags, 1000});
    std::sort(list.begin(), list.end(),
              [](auto &a, auto &b) { return base::compare_nocase(a.name, b.name) < 0; });
    return list;
}

} // namespace

const std::vector<netapi::Account> &netapi::accounts()
{
    static const std::vector<Account> list = make_accounts();
    return list;
}

const netapi::Account *netapi::find_account(std::u16string_view name)
{
    for (auto &a : accounts())
        if (base::equal_nocase(a.name, name))
            return &a;
    return nullptr;
}
