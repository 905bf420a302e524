/* The capability records of both sides: the input record is the output
   record without its last field. */
#include "wave/wave.h"

#include <string.h>

namespace wave {

MMRESULT get_caps(Side side, UINT_PTR id, void *caps, UINT size)
{
    unsigned device;
    if (MMRESULT rc = resolve_device(side, id, &device))
        return rc;
    if (!caps)
        return MMSYSERR_INVALPARAM;
    WAVEOUTCAPSA record = device_caps(side, device);
    size_t full = side == Side::out ? sizeof(WAVEOUTCAPSA) : sizeof(WAVEINCAPSA);
    memcpy(caps, &record, size < full ? size : full);
    return MMSYSERR_NOERROR;
}

} // namespace wave
