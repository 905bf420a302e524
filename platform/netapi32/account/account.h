/* The accounts area: the machine's local user accounts. */
#pragma once

#include <windows.h>
#include <lm.h>

#include <string>
#include <string_view>
#include <vector>

namespace netapi {

struct Account {
    std::u16string name, comment, full_name;
    DWORD flags;   /* UF_... */
    DWORD user_id; /* the relative identifier */
};

/* The built-in "Administrator" and "Guest" and the machine's user, in the
   order of their names. */
const std::vector<Account> &accounts();
/* The account of a name, compared without case, or null. */
const Account *find_account(std::u16string_view name);

} // namespace netapi
