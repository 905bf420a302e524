/* An open stream: what the wave area's stream and header files share. */
#pragma once

#include "wave/wave.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wave {

using Clock = std::chrono::steady_clock;

struct Stream {
    Side side;
    unsigned device;
    WAVEFORMATEX format;
    HANDLE event; /* the CALLBACK_EVENT callback, or null */

    std::mutex lock;
    std::condition_variable changed;
    struct Entry {
        WAVEHDR *header;
        Clock::time_point queued;
    };
    std::deque<Entry> queue; /* buffers in the order the device takes them */
    Clock::time_point head_start; /* when the device began the first of them */
    bool recording = false;       /* input: between waveInStart and waveInStop */
    bool closed = false;
    std::thread worker;
};

/* Sets the stream's event for a notification (open, done, close); the
   caller's last error stays as it was. */
void notify(const Stream &s);
/* How long the device takes over a buffer of that many bytes. */
Clock::duration play_time(const Stream &s, DWORD bytes);
/* Returns the first queued buffer to the application: recorded up to
   `bytes` (input), marked done, and notified. */
void complete_head(Stream &s, DWORD bytes);

} // namespace wave
