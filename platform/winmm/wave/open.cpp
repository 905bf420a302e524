/* Opening a device of either side. */
#include "wave/wave.h"

namespace wave {

namespace {

constexpr DWORD known_flags = CALLBACK_TYPEMASK | WAVE_FORMAT_QUERY | WAVE_ALLOWSYNC | WAVE_MAPPED | WAVE_FORMAT_DIRECT;

/* Events are the one kind of callback here: the others need a window
   manager or a thread of the library's own to call into. */
MMRESULT check_flags(DWORD flags)
{
    if (flags & ~known_flags)
        return MMSYSERR_INVALFLAG;
    switch (flags & CALLBACK_TYPEMASK) {
    case CALLBACK_NULL:
    case CALLBACK_EVENT:
        return MMSYSERR_NOERROR;
    case CALLBACK_WINDOW:
    case CALLBACK_THREAD:
    case CALLBACK_FUNCTION:
        return MMSYSERR_NOTSUPPORTED;
    default:
        return MMSYSERR_INVALFLAG;
    }
}

} // namespace

MMRESULT open(Side side, uintptr_t *handle, UINT id, const WAVEFORMATEX *format, DWORD_PTR callback, DWORD flags)
{
    unsigned count = device_count(side);
    if (id == WAVE_MAPPER ? count == 0 : id >= count)
        return MMSYSERR_BADDEVICEID;
    if (!format)
        return MMSYSERR_INVALPARAM;
    if (MMRESULT rc = check_flags(flags))
        return rc;
    if (MMRESULT rc = check_format(*format))
        return rc;
    if (flags & WAVE_FORMAT_QUERY)
        return MMSYSERR_NOERROR;
    if (!handle)
        return MMSYSERR_INVALPARAM;
    HANDLE event = (flags & CALLBACK_TYPEMASK) == CALLBACK_EVENT ? (HANDLE)callback : nullptr;
    uintptr_t h = open_stream(side, id == WAVE_MAPPER ? 0 : id, *format, event);
    if (!h)
        return MMSYSERR_NOMEM;
    *handle = h;
    return MMSYSERR_NOERROR;
}

} // namespace wave
