/* The waveOut functions. */
#include "wave/wave.h"

using wave::Side;

// Passes the waveOut calls on to the code shared with input, naming the output side, so that a
// handle opened for input is refused. A prepared buffer starts to play once written, with no
// separate start call; the volume belongs to the device and outlasts its streams.
UINT WINAPI waveOutGetNumDevs(void) { return wave::device_count(Side::out); }

MMRESULT WINAPI waveOutGetDevCapsA(UINT_PTR device, LPWAVEOUTCAPSA caps, UINT size)
{
    return wave::get_caps(Side::out, device, caps, size);
}

MMRESULT WINAPI waveOutOpen(LPHWAVEOUT handle, UINT device, LPCWAVEFORMATEX format, DWORD_PTR callback,
                            DWORD_PTR, DWORD flags)
{
    uintptr_t h = 0;
    MMRESULT rc = wave::open(Side::out, handle ? &h : nullptr, device, format, callback, flags);
    // A query or a failed open leaves 0, which is no handle value, and the caller's variable keeps
    // what it held.
    if (h)
        *handle = (HWAVEOUT)h;
    return rc;
}

MMRESULT WINAPI waveOutClose(HWAVEOUT h) { return wave::close_stream(Side::out, (uintptr_t)h); }

MMRESULT WINAPI waveOutPrepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size)
{
    return wave::prepare_header(Side::out, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveOutUnprepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size)
{
    return wave::unprepare_header(Side::out, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveOutWrite(HWAVEOUT h, LPWAVEHDR header, UINT size)
{
    return wave::queue_header(Side::out, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveOutGetVolume(HWAVEOUT h, LPDWORD volume)
{
    unsigned device;
    // Takes a device identifier or WAVE_MAPPER as well as an open handle; a bad one is reported
    // before a null volume pointer.
    if (MMRESULT rc = wave::resolve_device(Side::out, (uintptr_t)h, &device))
        return rc;
    if (!volume)
        return MMSYSERR_INVALPARAM;
    *volume = wave::device_volume(device);
    return MMSYSERR_NOERROR;
}

MMRESULT WINAPI waveOutSetVolume(HWAVEOUT h, DWORD volume)
{
    unsigned device;
    if (MMRESULT rc = wave::resolve_device(Side::out, (uintptr_t)h, &device))
        return rc;
    // Streams open on the same device share this value.
    wave::set_device_volume(device, volume);
    return MMSYSERR_NOERROR;
}

MMRESULT WINAPI waveOutMessage(HWAVEOUT h, UINT message, DWORD_PTR p1, DWORD_PTR p2)
{
    return wave::driver_message(Side::out, (uintptr_t)h, message, p1, p2);
}
