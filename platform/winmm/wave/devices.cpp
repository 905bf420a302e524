/* The machine's wave devices: null devices that play nothing and record
   silence.  The setting VORQ_WAVE_DEVICES gives how many each side has
   (default 1, at most 8; 0 gives a machine without sound). */
#include "wave/wave.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <string>

namespace wave {

namespace {

// Answers how many null devices a side has and what each reports, by an index counted from 0. Both
// sides share one count, read from the environment; records and names are built anew on each call,
// and only the output volumes change. Callers must pass an index below the count, as
// resolve_device gives.
constexpr unsigned max_devices = 8;
constexpr unsigned default_devices = 1;
constexpr DWORD all_pcm_formats = 0xfffff; /* WAVE_FORMAT_1M08 to WAVE_FORMAT_96S16 */
constexpr DWORD full_volume = 0xffffffff;

unsigned read_setting()
{
    const char *setting = getenv("VORQ_WAVE_DEVICES");
    if (!setting)
        return default_devices;
    char *end;
    unsigned long n = strtoul(setting, &end, 10);
    // An empty setting would parse as 0, so the first character is tested too; "4x" is refused for
    // its rest, and "-1" wraps to a value far above the limit.
    if (*setting && !*end && n <= max_devices)
        return (unsigned)n;
    fprintf(stderr, "vorq: VORQ_WAVE_DEVICES=%s is not a number from 0 to %u; using %u\n", setting, max_devices,
            default_devices);
    return default_devices;
}

struct Volume {
    std::atomic<DWORD> value{full_volume};
};
// Atomic because the volume calls hold no stream's lock.
Volume volumes[max_devices];

} // namespace

unsigned device_count(Side)
{
    // Read on the first call only: later changes to the environment have no effect.
    static const unsigned count = read_setting();
    return count;
}

WAVEOUTCAPSA device_caps(Side side, unsigned device)
{
    WAVEOUTCAPSA caps;
    memset(&caps, 0, sizeof caps);
    caps.wMid = MM_UNMAPPED;
    caps.wPid = MM_PID_UNMAPPED;
    caps.vDriverVersion = 0x0100;
    snprintf(caps.szPname, sizeof caps.szPname, "Null Wave %s %u", side == Side::out ? "Out" : "In", device + 1);
    caps.dwFormats = all_pcm_formats;
    caps.wChannels = 2;
    caps.dwSupport = side == Side::out ? WAVECAPS_VOLUME | WAVECAPS_LRVOLUME : 0;
    return caps;
}

std::u16string interface_name(Side side, unsigned device)
{
    std::string name = std::string("\\\\?\\null#wave_") + (side == Side::out ? "out" : "in") + "#" +
                       std::to_string(device);
    // The added zero counts in size(), from which driver_message reckons its bytes.
    return std::u16string(name.begin(), name.end()) + u'\0';
}

DWORD device_volume(unsigned device)
{
    return volumes[device].value;
}

void set_device_volume(unsigned device, DWORD volume)
{
    volumes[device].value = volume;
}

} // namespace wave
