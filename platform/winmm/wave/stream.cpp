/* Open streams: the handle table and the device's clock.  Each stream has a
   worker thread that returns its buffers when the device is through with
   them: an output buffer once its sound has lasted, an input buffer once
   it is full, both at the format's byte rate. */
#include "wave/stream.h"

#include <string.h>

#include <map>
#include <system_error>

namespace wave {

namespace {

/* Handle values start above every device identifier, so that a function
   taking either tells them apart. */
constexpr uintptr_t first_handle = 0x10000;

struct Table {
    std::mutex lock;
    std::map<uintptr_t, std::shared_ptr<Stream>> streams;
    uintptr_t next = first_handle; /* never reused */
};

/* Never destroyed: a stream's worker may still run when the process ends. */
Table &table()
{
    static Table *t = new Table;
    return *t;
}

/* Input records silence: the middle of the 8-bit range, zero for 16 bits. */
void record_silence(const Stream &s, WAVEHDR *h, DWORD bytes)
{
    memset(h->lpData, s.format.wBitsPerSample == 8 ? 0x80 : 0, bytes);
    h->dwBytesRecorded = bytes;
}

bool head_runs(const Stream &s)
{
    return !s.queue.empty() && (s.side == Side::out || s.recording);
}

void run(Stream *s)
{
    std::unique_lock g(s->lock);
    while (!s->closed) {
        if (!head_runs(*s)) {
            s->changed.wait(g);
            continue;
        }
        auto end = s->head_start + play_time(*s, s->queue.front().header->dwBufferLength);
        if (Clock::now() < end) {
            s->changed.wait_until(g, end);
            continue;
        }
        complete_head(*s, s->queue.front().header->dwBufferLength);
        /* The next buffer follows on, unless it came after the device ran dry. */
        if (!s->queue.empty())
            s->head_start = std::max(end, s->queue.front().queued);
    }
}

} // namespace

void notify(const Stream &s)
{
    if (!s.event)
        return;
    DWORD error = GetLastError();
    SetEvent(s.event);
    SetLastError(error);
}

Clock::duration play_time(const Stream &s, DWORD bytes)
{
    return std::chrono::microseconds(bytes * 1000000ull / s.format.nAvgBytesPerSec);
}

void complete_head(Stream &s, DWORD bytes)
{
    WAVEHDR *h = s.queue.front().header;
    s.queue.pop_front();
    if (s.side == Side::in)
        record_silence(s, h, bytes - bytes % s.format.nBlockAlign);
    h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    notify(s);
}

uintptr_t open_stream(Side side, unsigned device, const WAVEFORMATEX &format, HANDLE event)
{
    auto s = std::make_shared<Stream>();
    s->side = side;
    s->device = device;
    s->format = format;
    s->event = event;
    try {
        s->worker = std::thread(run, s.get());
    } catch (const std::system_error &) {
        return 0;
    }
    Table &t = table();
    uintptr_t handle;
    {
        std::lock_guard g(t.lock);
        handle = t.next++;
        t.streams[handle] = s;
    }
    notify(*s);
    return handle;
}

std::shared_ptr<Stream> find_stream(Side side, uintptr_t handle)
{
    Table &t = table();
    std::lock_guard g(t.lock);
    auto it = t.streams.find(handle);
    if (it == t.streams.end() || it->second->side != side)
        return nullptr;
    return it->second;
}

MMRESULT resolve_device(Side side, uintptr_t value, unsigned *device)
{
    unsigned count = device_count(side);
    if (value == (uintptr_t)WAVE_MAPPER && count > 0) {
        *device = 0;
        return MMSYSERR_NOERROR;
    }
    if (value < count) {
        *device = (unsigned)value;
        return MMSYSERR_NOERROR;
    }
    if (value < first_handle)
        return MMSYSERR_BADDEVICEID;
    auto s = find_stream(side, value);
    if (!s)
        return MMSYSERR_INVALHANDLE;
    *device = s->device;
    return MMSYSERR_NOERROR;
}

MMRESULT close_stream(Side side, uintptr_t handle)
{
    auto s = find_stream(side, handle);
    if (!s)
        return MMSYSERR_INVALHANDLE;
    {
        std::lock_guard g(s->lock);
        if (s->closed)
            return MMSYSERR_INVALHANDLE;
        if (!s->queue.empty())
            return WAVERR_STILLPLAYING;
        s->closed = true;
    }
    {
        Table &t = table();
        std::lock_guard g(t.lock);
        t.streams.erase(handle);
    }
    s->changed.notify_all();
    s->worker.join();
    notify(*s);
    return MMSYSERR_NOERROR;
}

} // namespace wave
