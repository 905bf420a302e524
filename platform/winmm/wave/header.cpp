/* Buffers of a stream: a header is prepared, queued (WHDR_INQUEUE), returned
   done (WHDR_DONE) and unprepared; one that is queued stays the device's
   until it comes back. */
#include "wave/stream.h"

namespace wave {

namespace {

MMRESULT check_header(const WAVEHDR *h, UINT size)
{
    if (!h || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    return MMSYSERR_NOERROR;
}

/* The open stream of the handle with its lock held, or the result that
   refuses the call. */
struct Locked {
    std::shared_ptr<Stream> stream;
    std::unique_lock<std::mutex> guard;
    MMRESULT result = MMSYSERR_NOERROR;
};

Locked lock_stream(Side side, uintptr_t handle)
{
    Locked l;
    l.stream = find_stream(side, handle);
    if (!l.stream) {
        l.result = MMSYSERR_INVALHANDLE;
        return l;
    }
    l.guard = std::unique_lock(l.stream->lock);
    if (l.stream->closed)
        l.result = MMSYSERR_INVALHANDLE;
    return l;
}

} // namespace

MMRESULT prepare_header(Side side, uintptr_t handle, WAVEHDR *h, UINT size)
{
    Locked l = lock_stream(side, handle);
    if (l.result)
        return l.result;
    if (MMRESULT rc = check_header(h, size))
        return rc;
    if (!h->lpData && h->dwBufferLength)
        return MMSYSERR_INVALPARAM;
    h->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT unprepare_header(Side side, uintptr_t handle, WAVEHDR *h, UINT size)
{
    Locked l = lock_stream(side, handle);
    if (l.result)
        return l.result;
    if (MMRESULT rc = check_header(h, size))
        return rc;
    if (h->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    h->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT queue_header(Side side, uintptr_t handle, WAVEHDR *h, UINT size)
{
    Locked l = lock_stream(side, handle);
    if (l.result)
        return l.result;
    if (MMRESULT rc = check_header(h, size))
        return rc;
    if (!(h->dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    if (h->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    Stream &s = *l.stream;
    h->dwFlags = (h->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    if (side == Side::in)
        h->dwBytesRecorded = 0;
    auto now = Clock::now();
    if (s.queue.empty())
        s.head_start = now;
    s.queue.push_back({h, now});
    s.changed.notify_all();
    return MMSYSERR_NOERROR;
}

MMRESULT start_recording(uintptr_t handle)
{
    Locked l = lock_stream(Side::in, handle);
    if (l.result)
        return l.result;
    Stream &s = *l.stream;
    if (!s.recording) {
        s.recording = true;
        s.head_start = Clock::now();
        s.changed.notify_all();
    }
    return MMSYSERR_NOERROR;
}

/* The buffer being filled comes back with what it holds; the empty ones
   behind it stay queued. */
MMRESULT stop_recording(uintptr_t handle)
{
    Locked l = lock_stream(Side::in, handle);
    if (l.result)
        return l.result;
    Stream &s = *l.stream;
    if (s.recording && !s.queue.empty()) {
        auto elapsed = std::max(Clock::now() - s.head_start, Clock::duration::zero());
        unsigned long long bytes = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() *
                                   (unsigned long long)s.format.nAvgBytesPerSec / 1000000;
        DWORD length = s.queue.front().header->dwBufferLength;
        complete_head(s, bytes < length ? (DWORD)bytes : length);
    }
    s.recording = false;
    s.changed.notify_all();
    return MMSYSERR_NOERROR;
}

} // namespace wave
