/* UUID comparison: a null pointer stands for the nil UUID. */
#include <windows.h>
#include <rpcdce.h>

#include <string.h>

static const UUID nil_uuid = {};

int RPC_ENTRY UuidEqual(UUID *a, UUID *b, RPC_STATUS *status)
{
    if (status)
        *status = RPC_S_OK;
    return memcmp(a ? a : &nil_uuid, b ? b : &nil_uuid, sizeof(UUID)) == 0;
}
