/* The machine's session: volatile keys live as long as it does.  The host's
   boot id changes with every start of the host; the setting stands in for
   it, so that a test can open the store as a new session would. */
#include "store/sql.h"

#include <stdio.h>
#include <stdlib.h>

namespace store {

std::string machine_session()
{
    const char *setting = getenv("VORQ_REGISTRY_SESSION");
    if (setting && *setting)
        return setting;
    char id[64] = "";
    if (FILE *f = fopen("/proc/sys/kernel/random/boot_id", "re")) {
        if (!fgets(id, sizeof id, f))
            id[0] = 0;
        fclose(f);
    }
    std::string boot = id;
    while (!boot.empty() && (boot.back() == '\n' || boot.back() == ' '))
        boot.pop_back();
    return boot;
}

} // namespace store
