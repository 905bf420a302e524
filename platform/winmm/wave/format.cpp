/* The formats a null device takes: PCM, mono or stereo, 8 or 16 bits, from
   8000 to 96000 samples per second, with the block size and byte rate that
   follow from them. */
#include "wave/wave.h"

namespace wave {

MMRESULT check_format(const WAVEFORMATEX &f)
{
    if (f.wFormatTag != WAVE_FORMAT_PCM)
        return WAVERR_BADFORMAT;
    if (f.nChannels < 1 || f.nChannels > 2 || (f.wBitsPerSample != 8 && f.wBitsPerSample != 16))
        return WAVERR_BADFORMAT;
    if (f.nSamplesPerSec < 8000 || f.nSamplesPerSec > 96000)
        return WAVERR_BADFORMAT;
    DWORD block = f.nChannels * f.wBitsPerSample / 8;
    if (f.nBlockAlign != block || f.nAvgBytesPerSec != f.nSamplesPerSec * block)
        return WAVERR_BADFORMAT;
    return MMSYSERR_NOERROR;
}

} // namespace wave
