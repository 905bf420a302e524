/* The wave area: the machine's null devices and the streams opened on
   them. */
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <string>

namespace wave {

enum class Side { out, in };

/* ---- devices (devices.cpp) ---- */

/* The null devices of one side; the setting VORQ_WAVE_DEVICES gives how
   many each side has. */
unsigned device_count(Side side);
/* The device's capability record: the output form has dwSupport last. */
WAVEOUTCAPSA device_caps(Side side, unsigned device);
/* The device's interface name with its terminating zero. */
std::u16string interface_name(Side side, unsigned device);
/* The output device's volume, low word left, high word right. */
DWORD device_volume(unsigned device);
void set_device_volume(unsigned device, DWORD volume);

/* ---- formats (format.cpp) ---- */

/* MMSYSERR_NOERROR when a null device plays and records the format, else
   WAVERR_BADFORMAT. */
MMRESULT check_format(const WAVEFORMATEX &format);

/* ---- streams (stream.cpp, header.cpp) ---- */

struct Stream;

/* Opens a stream after its arguments were checked: the device plays (or
   records into) the buffers given to it at the format's rate.  Returns the
   handle, or 0 when the machine has no thread left for the stream. */
uintptr_t open_stream(Side side, unsigned device, const WAVEFORMATEX &format, HANDLE event);
/* The open stream a handle names on that side, or null. */
std::shared_ptr<Stream> find_stream(Side side, uintptr_t handle);
/* The device of an identifier, of WAVE_MAPPER or of an open handle:
   MMSYSERR_BADDEVICEID for an identifier out of range, MMSYSERR_INVALHANDLE
   for a value that is neither. */
MMRESULT resolve_device(Side side, uintptr_t value, unsigned *device);

/* What the API functions do with a handle; each answers the API's result. */
MMRESULT close_stream(Side side, uintptr_t handle);
MMRESULT prepare_header(Side side, uintptr_t handle, WAVEHDR *header, UINT size);
MMRESULT unprepare_header(Side side, uintptr_t handle, WAVEHDR *header, UINT size);
MMRESULT queue_header(Side side, uintptr_t handle, WAVEHDR *header, UINT size);
MMRESULT start_recording(uintptr_t handle);
MMRESULT stop_recording(uintptr_t handle);

/* ---- what both sides' calls share (open.cpp, caps.cpp, message.cpp) ---- */

/* *handle is set only when a stream was opened (not for WAVE_FORMAT_QUERY). */
MMRESULT open(Side side, uintptr_t *handle, UINT device, const WAVEFORMATEX *format, DWORD_PTR callback,
              DWORD flags);
/* The capability record, cut to the caller's size. */
MMRESULT get_caps(Side side, UINT_PTR device, void *caps, UINT size);
MMRESULT driver_message(Side side, uintptr_t device, UINT message, DWORD_PTR p1, DWORD_PTR p2);

} // namespace wave
