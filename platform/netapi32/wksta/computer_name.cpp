/* NetpGetComputerName: the computer name in a block of its own. */
#include <windows.h>
#include <lm.h>

#include "buffer/buffer.h"
#include "kernel32/layer.h"

extern "C" NETAPI_EXPORT NET_API_STATUS NET_API_FUNCTION NetpGetComputerName(LPWSTR *name);

NET_API_STATUS NET_API_FUNCTION NetpGetComputerName(LPWSTR *name)
{
    if (!name)
        return ERROR_INVALID_PARAMETER;
    const std::u16string &computer = kernel32::computer_name();
    void *block;
    if (NET_API_STATUS rc = netapi::allocate(netapi::text_bytes({computer}), &block))
        return rc;
    LPWSTR at = (LPWSTR)block;
    *name = netapi::put_text(at, computer);
    return NERR_Success;
}
