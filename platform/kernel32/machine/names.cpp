/* The machine's names: its user and its computer.  Each comes from a
   setting or from the host and stays the same for the life of the process;
   advapi32 and netapi32 read them through layer.h, so that every function
   that reports them agrees. */
#include <windows.h>

#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "base/case.h"
#include "base/text.h"
#include "layer.h"

namespace {

constexpr size_t user_name_limit = 256; /* UNLEN */

std::u16string host_login()
{
    struct passwd pw, *found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_name[0])
        return base::utf8_to_wide(found->pw_name);
    /* A user the host's account database does not list. */
    for (const char *variable : {"USER", "LOGNAME"})
        if (const char *s = getenv(variable); s && *s)
            return base::utf8_to_wide(s);
    return u"User";
}

/* A NetBIOS computer name: the first label of a host name, upper case, at
   most 15 characters. */
std::u16string netbios_form(std::u16string name)
{
    name = name.substr(0, name.find(u'.'));
    if (name.size() > MAX_COMPUTERNAME_LENGTH)
        name.resize(MAX_COMPUTERNAME_LENGTH);
    for (auto &c : name)
        c = base::upcase(c);
    return name;
}

std::u16string host_computer()
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        host[0] = 0;
    return base::utf8_to_wide(host);
}

const char *setting(const char *name)
{
    const char *s = getenv(name);
    return s && *s ? s : nullptr;
}

/* GetComputerName's rule: the length without terminator on success; a
   short buffer fails with ERROR_BUFFER_OVERFLOW and gets the size needed,
   with the terminator. */
template <class C> BOOL copy_name(const std::basic_string<C> &name, C *buf, LPDWORD size)
{
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (*size <= name.size()) {
        *size = name.size() + 1;
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    if (!buf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    memcpy(buf, name.c_str(), (name.size() + 1) * sizeof(C));
    *size = name.size();
    return TRUE;
}

} // namespace

const std::u16string &kernel32::user_name()
{
    static const std::u16string name = [] {
        const char *s = setting("VORQ_USER_NAME");
        std::u16string n = s ? base::utf8_to_wide(s) : host_login();
        if (n.size() > user_name_limit)
            n.resize(user_name_limit);
        return n;
    }();
    return name;
}

const std::u16string &kernel32::computer_name()
{
    static const std::u16string name = [] {
        const char *s = setting("VORQ_COMPUTER_NAME");
        std::u16string n = netbios_form(s ? base::utf8_to_wide(s) : host_computer());
    return n.empty() ? std::u16string(u"WORKSTATION") : n;
    }();
    return name;
}

BOOL WINAPI GetComputerNameW(LPWSTR buf, LPDWORD size) { return copy_name(kernel32::computer_name(), buf, size); }

BOOL WINAPI GetComputerNameA(LPSTR buf, LPDWORD size)
{
    return copy_name(base::wide_to_ansi(kernel32::computer_name()), buf, size);
}
