/* The waveIn functions. */
#include "wave/wave.h"

using wave::Side;

// Passes the waveIn calls on to the code shared with output, naming the input side, so that a
// handle opened for output is refused. A buffer is prepared, then added, and fills only between
// waveInStart and waveInStop; closing is refused while one is still queued.
UINT WINAPI waveInGetNumDevs(void) { return wave::device_count(Side::in); }

MMRESULT WINAPI waveInGetDevCapsA(UINT_PTR device, LPWAVEINCAPSA caps, UINT size)
{
    return wave::get_caps(Side::in, device, caps, size);
}

MMRESULT WINAPI waveInOpen(LPHWAVEIN handle, UINT device, LPCWAVEFORMATEX format, DWORD_PTR callback, DWORD_PTR,
                           DWORD flags)
{
    uintptr_t h = 0;
    // A null handle stays null here, since open accepts that for WAVE_FORMAT_QUERY alone.
    MMRESULT rc = wave::open(Side::in, handle ? &h : nullptr, device, format, callback, flags);
    // Still 0 after a failure or a query, so the caller's variable is then left alone.
    if (h)
        *handle = (HWAVEIN)h;
    return rc;
}

MMRESULT WINAPI waveInClose(HWAVEIN h) { return wave::close_stream(Side::in, (uintptr_t)h); }

MMRESULT WINAPI waveInPrepareHeader(HWAVEIN h, LPWAVEHDR header, UINT size)
{
    return wave::prepare_header(Side::in, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveInUnprepareHeader(HWAVEIN h, LPWAVEHDR header, UINT size)
{
    return wave::unprepare_header(Side::in, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveInAddBuffer(HWAVEIN h, LPWAVEHDR header, UINT size)
{
    return wave::queue_header(Side::in, (uintptr_t)h, header, size);
}

MMRESULT WINAPI waveInStart(HWAVEIN h) { return wave::start_recording((uintptr_t)h); }

MMRESULT WINAPI waveInStop(HWAVEIN h) { return wave::stop_recording((uintptr_t)h); }

MMRESULT WINAPI waveInMessage(HWAVEIN h, UINT message, DWORD_PTR p1, DWORD_PTR p2)
{
    return wave::driver_message(Side::in, (uintptr_t)h, message, p1, p2);
}
