/* Driver messages that an application may send to a device: its interface
   name and the name's size. */
#include "wave/wave.h"

#include <string.h>

namespace wave {

MMRESULT driver_message(Side side, uintptr_t value, UINT message, DWORD_PTR p1, DWORD_PTR p2)
{
    unsigned device;
    if (MMRESULT rc = resolve_device(side, value, &device))
        return rc;
    switch (message) {
    case DRV_QUERYDEVICEINTERFACESIZE: {
        if (!p1)
            return MMSYSERR_INVALPARAM;
        *(ULONG *)p1 = interface_name(side, device).size() * sizeof(char16_t);
        return MMSYSERR_NOERROR;
    }
    case DRV_QUERYDEVICEINTERFACE: {
        std::u16string name = interface_name(side, device);
        size_t bytes = name.size() * sizeof(char16_t);
        if (!p1)
            return MMSYSERR_INVALPARAM;
        if (p2 < bytes)
            return MMSYSERR_MOREDATA;
        memcpy((void *)p1, name.data(), bytes);
        return MMSYSERR_NOERROR;
    }
    default:
        return MMSYSERR_NOTSUPPORTED;
    }
}

} // namespace wave
