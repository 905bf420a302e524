/* The texts of the wave functions' results. */
#include <windows.h>
#include <mmsystem.h>

#include "base/copy_out.h"

namespace {

const char *const system_texts[] = {
    "The operation succeeded.",
    "An unspecified error occurred.",
    "The device identifier is out of range.",
    "The driver could not be enabled.",
    "The device is already in use.",
    "The device handle is not valid.",
    "No device driver is installed.",
    "There is not enough memory for the operation.",
    "The device does not support the operation.",
    "The error number is out of range.",
    "A flag is not valid.",
    "A parameter is not valid.",
    "The handle is in use by another thread.",
    "The alias is not known.",
    "The registry database cannot be read.",
    "The registry key was not found.",
    "The registry cannot be read.",
    "The registry cannot be written.",
    "The registry entry cannot be deleted.",
    "The registry value was not found.",
    "The driver does not call its callback.",
    "More data is available.",
};

const char *const wave_texts[] = {
    "The device does not support the wave format.",
    "The device is still playing or recording buffers.",
    "The header has not been prepared.",
    "The device is synchronous and was not opened with WAVE_ALLOWSYNC.",
};

const char *text_of(MMRESULT code)
{
    if (code <= MMSYSERR_LASTERROR)
        return system_texts[code];
    if (code >= WAVERR_BASE && code <= WAVERR_LASTERROR)
        return wave_texts[code - WAVERR_BASE];
    return nullptr;
}

/* Cut to the buffer; a size of 0 asks for nothing. */
MMRESULT copy_text(MMRESULT code, LPSTR buf, UINT size)
{
    const char *text = text_of(code);
    if (!text)
        return MMSYSERR_BADERRNUM;
    if (size == 0)
        return MMSYSERR_NOERROR;
    if (!buf)
        return MMSYSERR_INVALPARAM;
    base::copy_cut_text(text, buf, size);
    return MMSYSERR_NOERROR;
}

} // namespace

MMRESULT WINAPI waveOutGetErrorTextA(MMRESULT code, LPSTR buf, UINT size) { return copy_text(code, buf, size); }

MMRESULT WINAPI waveInGetErrorTextA(MMRESULT code, LPSTR buf, UINT size) { return copy_text(code, buf, size); }
