/* Wave devices: every output and input device, opened once per PCM format
   it claims, with and without WAVE_FORMAT_DIRECT; a one-second buffer
   prepared and unprepared; an invalid 2 MHz format refused.  Sound is made
   only in interactive mode. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>
#include <mmsystem.h>

#include "harness.h"

/* {capability bit, samples per second, bits per sample, channels} */
static const unsigned int pcm_format_table[][4] = {
    {WAVE_FORMAT_1M08, 11025, 8, 1},  {WAVE_FORMAT_1S08, 11025, 8, 2},  {WAVE_FORMAT_1M16, 11025, 16, 1},
    {WAVE_FORMAT_1S16, 11025, 16, 2}, {WAVE_FORMAT_2M08, 22050, 8, 1},  {WAVE_FORMAT_2S08, 22050, 8, 2},
    {WAVE_FORMAT_2M16, 22050, 16, 1}, {WAVE_FORMAT_2S16, 22050, 16, 2}, {WAVE_FORMAT_4M08, 44100, 8, 1},
    {WAVE_FORMAT_4S08, 44100, 8, 2},  {WAVE_FORMAT_4M16, 44100, 16, 1}, {WAVE_FORMAT_4S16, 44100, 16, 2},
    {WAVE_FORMAT_48M08, 48000, 8, 1}, {WAVE_FORMAT_48S08, 48000, 8, 2}, {WAVE_FORMAT_48M16, 48000, 16, 1},
    {WAVE_FORMAT_48S16, 48000, 16, 2}, {WAVE_FORMAT_96M08, 96000, 8, 1}, {WAVE_FORMAT_96S08, 96000, 8, 2},
    {WAVE_FORMAT_96M16, 96000, 16, 1}, {WAVE_FORMAT_96S16, 96000, 16, 2},
};
// Taken from the table itself, now 20 rows, so a row added there is picked up by both device loops
// with no other change.
#define NB_WIN_FORMATS (sizeof(pcm_format_table) / sizeof(pcm_format_table[0]))

/* How long a wait for a notification may take beyond the sound it waits
   for: a device that never signals must not hang the test. */
#define NOTIFY_SLACK_MS 5000

// Fills a plain PCM record from three values. The derived fields must agree with them, since a
// driver may refuse a record that contradicts itself.
static void set_format(WAVEFORMATEX *format, DWORD rate, WORD bits, WORD channels)
{
    format->wFormatTag = WAVE_FORMAT_PCM;
    format->nChannels = channels;
    format->wBitsPerSample = bits;
    format->nSamplesPerSec = rate;
    // One frame holds a sample for each channel: 16 bits in stereo gives 2 * 16 / 8 = 4 bytes. The
    // byte rate below is built on this, 44100 * 4 = 176400, so the order of the two lines matters.
    format->nBlockAlign = format->nChannels * format->wBitsPerSample / 8;
    format->nAvgBytesPerSec = format->nSamplesPerSec * format->nBlockAlign;
    format->cbSize = 0;
}

// Takes columns 1 to 3 of the row; column 0, the capability bit, is for the callers to test. The
// row is not range-checked, so it must stay below NB_WIN_FORMATS.
static void set_row_format(WAVEFORMATEX *format, int row)
{
    set_format(format, pcm_format_table[row][1], pcm_format_table[row][2], pcm_format_table[row][3]);
}

// Builds a sine wave in memory in the layout the format asks for and reports its length in bytes
// through size. The caller owns the buffer and releases it with free. Only 8 and 16 bits and one
// or two channels are handled, which covers the whole table.
static char *generate_tone(const WAVEFORMATEX *format, double duration, DWORD *size)
{
    // Counted in frames, not bytes: one second at 44100 is 44100 frames, and in 16-bit stereo that
    // makes 176400 bytes.
    int nb_samples = (int)(format->nSamplesPerSec * duration);
    *size = nb_samples * format->nBlockAlign;
    unsigned char *buf = (unsigned char *)malloc(*size);
    unsigned char *b = buf;
    if (!buf)
        return NULL;
    for (int i = 0; i < nb_samples; i++) {
        // The factor is an angle in radians per second; divided by 2 pi it gives 440 cycles, the
        // pitch named in the trace. Dividing by the sample rate keeps that pitch the same in every
        // format.
        double y = sin(i * 2764.601535159018 / format->nSamplesPerSec);
        if (format->wBitsPerSample == 8) {
            // 8-bit PCM is unsigned with silence near the middle: y = -1 gives 0, y = 0 gives 127
            // and y = 1 gives 255.
            unsigned char sample = (unsigned char)((y + 1.0) * 127.5);
            *b++ = sample;
            // Both channels carry the same sample, so each pass writes exactly nBlockAlign bytes
            // and the loop ends at the end of the buffer.
            if (format->nChannels == 2)
                *b++ = sample;
        } else {
            // 16-bit PCM is signed: y = 1 gives 32767 and y = -1 gives -32768, so the scale and
            // offset use the full range without overflow. The bytes go out low half first, as wave
            // data requires.
            short sample = (short)(y * 32767.5 - 0.5);
            *b++ = sample & 0xff;
            *b++ = (sample >> 8) & 0xff;
            if (format->nChannels == 2) {
                *b++ = sample & 0xff;
                *b++ = (sample >> 8) & 0xff;
            }
        }
    }
    return (char *)buf;
}

// The text lives in a static buffer that the next call overwrites, so use it at once and do not
// call this twice within one message. If the lookup itself fails, the text reports both codes
// instead.
static const char *wave_out_error_text(MMRESULT error)
{
    static char msg[1024];
    MMRESULT rc = waveOutGetErrorTextA(error, msg, sizeof(msg));
    if (rc != MMSYSERR_NOERROR)
        sprintf(msg, "waveOutGetErrorText(%x) failed with error %x", error, rc);
    return msg;
}

// Keeps its own static buffer, apart from the output one, with the same limit of one use per
// message.
static const char *wave_in_error_text(MMRESULT error)
{
    static char msg[1024];
    MMRESULT rc = waveInGetErrorTextA(error, msg, sizeof(msg));
    if (rc != MMSYSERR_NOERROR)
        sprintf(msg, "waveInGetErrorText(%x) failed with error %x", error, rc);
    return msg;
}

// Spells out open flags for failure messages: CALLBACK_EVENT with WAVE_FORMAT_DIRECT becomes
// "CALLBACK_EVENT|WAVE_FORMAT_DIRECT". The result is static and lasts until the next call; as the
// buffer is separate from the error texts, one message can use both.
static const char *open_flags_text(DWORD flags)
{
    static char msg[1024];
    int first = 1;
    // The buffer still holds the previous call's text, and everything below appends to it.
    msg[0] = 0;
    const char *callback = NULL;
    // The callback kind is a multi-bit value, not a set of independent flags, so it is masked out
    // and compared whole. CALLBACK_NULL is zero, which means that flags without a callback kind
    // are shown under that name.
    switch (flags & CALLBACK_TYPEMASK) {
    case CALLBACK_EVENT: callback = "CALLBACK_EVENT"; break;
    case CALLBACK_FUNCTION: callback = "CALLBACK_FUNCTION"; break;
    case CALLBACK_NULL: callback = "CALLBACK_NULL"; break;
    case CALLBACK_THREAD: callback = "CALLBACK_THREAD"; break;
    case CALLBACK_WINDOW: callback = "CALLBACK_WINDOW"; break;
    }
    if (callback) {
        strcat(msg, callback);
        first = 0;
    }
    static const struct {
        DWORD flag;
        const char *name;
    } names[] = {
        {WAVE_ALLOWSYNC, "WAVE_ALLOWSYNC"},
        {WAVE_FORMAT_DIRECT, "WAVE_FORMAT_DIRECT"},
        {WAVE_FORMAT_QUERY, "WAVE_FORMAT_QUERY"},
        {WAVE_MAPPED, "WAVE_MAPPED"},
    };
    // These are single bits and can be tested one by one. The separator is written only when some
    // name already stands before it.
    for (const auto &n : names) {
        if (flags & n.flag) {
            if (!first)
                strcat(msg, "|");
            strcat(msg, n.name);
            first = 0;
        }
    }
    return msg;
}

/* The device's interface name through its driver messages, or NULL; the
   caller frees it.  A name that does not convert stays absent. */
typedef MMRESULT(WINAPI *device_message)(UINT_PTR device, UINT message, DWORD_PTR p1, DWORD_PTR p2);

// Gives the output call the signature that interface_name expects. The device number travels in
// place of a handle, which the wave message calls accept for these queries, so no device need be
// open.
static MMRESULT WINAPI out_message(UINT_PTR d, UINT m, DWORD_PTR p1, DWORD_PTR p2)
{
    return waveOutMessage((HWAVEOUT)d, m, p1, p2);
}

static MMRESULT WINAPI in_message(UINT_PTR d, UINT m, DWORD_PTR p1, DWORD_PTR p2)
{
    return waveInMessage((HWAVEIN)d, m, p1, p2);
}

// Asks for the size, then for the name, through whichever adapter is passed in. The input argument
// does not affect the query; it only selects the wording of the failure messages.
static char *interface_name(UINT d, device_message message, int input)
{
    DWORD size = 0;
    MMRESULT rc = message(d, DRV_QUERYDEVICEINTERFACESIZE, (DWORD_PTR)&size, 0);
    if (input)
        ok(rc == MMSYSERR_NOERROR, "waveInMessage: failed to get interface size for device: %d rc=%d(%s)\n", d, rc,
           wave_in_error_text(rc));
    else
        ok(rc == MMSYSERR_NOERROR, "waveOutMessage: failed to get interface size for device: %d rc=%d\n", d, rc);
    if (rc != MMSYSERR_NOERROR)
        return NULL;
    // The size is in bytes, while the text is made of two-byte characters; hence the size / 2
    // further down.
    WCHAR *wide = (WCHAR *)malloc(size);
    if (!wide)
        return NULL;
    rc = message(d, DRV_QUERYDEVICEINTERFACE, (DWORD_PTR)wide, size);
    if (input)
        ok(rc == MMSYSERR_NOERROR, "waveInMessage: failed to get interface name for device:: %d rc=%d(%s)\n", d, rc,
           wave_in_error_text(rc));
    else
        ok(rc == MMSYSERR_NOERROR, "waveOutMessage: failed to get interface name for device:: %d rc=%d\n", d, rc);
    char *name = NULL;
    if (rc == MMSYSERR_NOERROR) {
        // One byte more than the conversion may write, kept for the terminator. With size 20 the
        // buffer has 11 bytes, the conversion fills at most 10, and name[n] is at most the last
        // byte.
        name = (char *)malloc(size / 2 + 1);
        // A failed allocation and a failed conversion both give 0, so one branch handles the two;
        // free accepts the null pointer in the first case.
        int n = name ? WideCharToMultiByte(CP_ACP, 0, wide, size / 2, name, size / 2, NULL, NULL) : 0;
        if (n > 0) {
            name[n] = 0;
        } else {
            free(name);
            name = NULL;
        }
    }
    free(wide);
    return name;
}

// Runs one table row on one device: open, compare the format, prepare a tone, play it if
// interactive, unprepare, close. The capabilities serve only to judge a refused open.
static void test_wave_out_format(UINT device, int row, DWORD flags, const WAVEOUTCAPSA *caps)
{
    // Auto-reset and initially unset: each successful wait consumes the signal, so the waits must
    // follow the order in which the device notifies.
    HANDLE event = CreateEventA(NULL, FALSE, FALSE, NULL);
    ok(event != NULL, "CreateEvent: error=%ld\n", GetLastError());
    if (event == NULL)
        return;

    WAVEFORMATEX format;
    HWAVEOUT wout = NULL;
    set_row_format(&format, row);
    MMRESULT rc = waveOutOpen(&wout, device, &format, (DWORD_PTR)event, 0, flags | CALLBACK_EVENT);
    /* A device may refuse a format it claims, or direct access, when asked
       for WAVE_FORMAT_DIRECT. */
    ok(rc == MMSYSERR_NOERROR || rc == MMSYSERR_BADDEVICEID ||
           (rc == WAVERR_BADFORMAT && (flags & WAVE_FORMAT_DIRECT) && (caps->dwFormats & pcm_format_table[row][0])) ||
           (rc == MMSYSERR_INVALFLAG && (flags & WAVE_FORMAT_DIRECT)),
       "waveOutOpen: device=%d format=%ldx%2dx%d flags=%lx(%s) rc=%d(%s)\n", device, format.nSamplesPerSec,
       format.wBitsPerSample, format.nChannels, flags | CALLBACK_EVENT, open_flags_text(flags | CALLBACK_EVENT), rc,
       wave_out_error_text(rc));
    if (rc != MMSYSERR_NOERROR) {
        CloseHandle(event);
        return;
    }

    // The open must leave the requested format as it was; a changed record would mean that
    // something other than this row is being tested.
    ok(format.nChannels == pcm_format_table[row][3] && format.wBitsPerSample == pcm_format_table[row][2] &&
           format.nSamplesPerSec == pcm_format_table[row][1],
       "got the wrong format: %ldx%2dx%d instead of %dx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
       format.nChannels, pcm_format_table[row][1], pcm_format_table[row][2], pcm_format_table[row][3]);

    // The header must start out zeroed, because prepare reads its flags and the driver keeps its
    // own state in it.
    WAVEHDR frag;
    memset(&frag, 0, sizeof(frag));
    frag.lpData = generate_tone(&format, 1.0, &frag.dwBufferLength);
    frag.dwFlags = 0;
    frag.dwLoops = 0;
    /* The sound lasts a second; the waits give the device that and more. */
    const DWORD tone_ms = 1000;

    DWORD volume = 0;
    // Remembered so that the user's setting can be put back after the tone.
    rc = waveOutGetVolume(wout, &volume);
    ok(rc == MMSYSERR_NOERROR, "waveOutGetVolume: device=%d rc=%d\n", device, rc);

    rc = waveOutPrepareHeader(wout, &frag, sizeof(frag));
    ok(rc == MMSYSERR_NOERROR, "waveOutPrepareHeader: device=%d rc=%d\n", device, rc);

    if (interactive_mode && rc == MMSYSERR_NOERROR) {
        trace("Playing 440Hz LA at %ldx%2dx%d %04lx\n", format.nSamplesPerSec, format.wBitsPerSample,
              format.nChannels, flags);
        // Each 16-bit half is one channel's level, so 0x2000 out of 0xFFFF plays at about an
        // eighth of full volume.
        rc = waveOutSetVolume(wout, 0x20002000);
        ok(rc == MMSYSERR_NOERROR, "waveOutSetVolume: device=%d rc=%d\n", device, rc);
        // The signal from the open has to be used up before the write. Left pending, it would end
        // the next wait at once, and the buffer would be unprepared while still playing.
        WaitForSingleObject(event, NOTIFY_SLACK_MS); /* set by the open */

        rc = waveOutWrite(wout, &frag, sizeof(frag));
        ok(rc == MMSYSERR_NOERROR, "waveOutWrite: device=%d rc=%d\n", device, rc);
        // Waits up to 1000 + 5000 = 6000 ms, and only after a successful write, since otherwise no
        // buffer end will be signalled.
        if (rc == MMSYSERR_NOERROR)
            WaitForSingleObject(event, tone_ms + NOTIFY_SLACK_MS); /* the end of the buffer */

        rc = waveOutSetVolume(wout, volume);
        ok(rc == MMSYSERR_NOERROR, "waveOutSetVolume: device=%d rc=%d\n", device, rc);
    }

    // Needs the open handle and a buffer the device has finished with, so it stands after the wait
    // and before both the free and the close.
    rc = waveOutUnprepareHeader(wout, &frag, sizeof(frag));
    ok(rc == MMSYSERR_NOERROR, "waveOutUnprepareHeader: device=%d rc=%d\n", device, rc);
    free(frag.lpData);

    /* The device goes first: its close is notified through the event. */
    waveOutClose(wout);
    CloseHandle(event);
}

// First checks that a device number out of range is refused, then goes through the real devices.
static void test_wave_out_devices(void)
{
    WAVEOUTCAPSA caps;
    WAVEFORMATEX format, oformat;
    HWAVEOUT wout;
    UINT ndev = waveOutGetNumDevs();
    trace("found %d WaveOut devices\n", ndev);

    // Valid numbers run from 0 to ndev - 1, so this one lies past the end; with two devices, 0 and
    // 1, it asks for 3.
    MMRESULT rc = waveOutGetDevCapsA(ndev + 1, &caps, sizeof(caps));
    ok(rc == MMSYSERR_BADDEVICEID, "waveOutGetDevCapsA: MMSYSERR_BADDEVICEID expected, got %d\n", rc);

    // An ordinary format, so that the refusal can be put down to the device number.
    set_format(&format, 44100, 16, 2);
    rc = waveOutOpen(&wout, ndev + 1, &format, 0, 0, CALLBACK_NULL);
    ok(rc == MMSYSERR_BADDEVICEID, "waveOutOpen: MMSYSERR_BADDEVICEID expected, got %d\n", rc);

    for (UINT d = 0; d < ndev; d++) {
        /* Only a device that is gone is skipped; after any other failure
           the device is still tested with the record as the query left it,
           zeros where it wrote nothing. */
        memset(&caps, 0, sizeof(caps));
        rc = waveOutGetDevCapsA(d, &caps, sizeof(caps));
        ok(rc == MMSYSERR_NOERROR || rc == MMSYSERR_BADDEVICEID,
           "waveOutGetDevCapsA: failed to get capabilities of device %d: rc=%d\n", d, rc);
        if (rc == MMSYSERR_BADDEVICEID)
            continue;

        char *name = interface_name(d, out_message, 0);
        trace("  %d: \"%s\" (%s) %d.%d (%d:%d): channels=%d formats=%05lx support=%04lx\n", d, caps.szPname,
              name ? name : "unknown", caps.vDriverVersion >> 8, caps.vDriverVersion & 0xff, caps.wMid, caps.wPid,
              caps.wChannels, caps.dwFormats, caps.dwSupport);
        free(name);

        // Each claimed format is opened twice, without and with direct access. If the query left
        // the record zeroed, no row matches and only the 2 MHz checks remain.
        for (UINT f = 0; f < NB_WIN_FORMATS; f++) {
            if (caps.dwFormats & pcm_format_table[f][0]) {
                test_wave_out_format(d, f, 0, &caps);
                test_wave_out_format(d, f, WAVE_FORMAT_DIRECT, &caps);
            }
        }

        trace("Testing invalid 2MHz format\n");
        set_format(&format, 2000000, 16, 2);
        // A copy of the request, so that an unexpected success can be traced with both what was
        // asked for and what the record holds afterwards.
        oformat = format;
        rc = waveOutOpen(&wout, d, &format, 0, 0, CALLBACK_NULL | WAVE_FORMAT_DIRECT);
        ok(rc == WAVERR_BADFORMAT, "waveOutOpen: opening the device at 2MHz should fail %d: rc=%d\n", d, rc);
        if (rc == MMSYSERR_NOERROR) {
            trace("     got %ldx%2dx%d for %ldx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
                  format.nChannels, oformat.nSamplesPerSec, oformat.wBitsPerSample, oformat.nChannels);
            // An open that should have failed still yields a handle; it is closed so that the
            // device is free for the opens that follow.
            waveOutClose(wout);
        }

        // Filled afresh so that this open does not depend on what the previous one left in the
        // record.
        set_format(&format, 2000000, 16, 2);
        rc = waveOutOpen(&wout, d, &format, 0, 0, CALLBACK_NULL | WAVE_FORMAT_DIRECT);
        ok(rc == WAVERR_BADFORMAT || rc == MMSYSERR_INVALFLAG,
           "waveOutOpen: opening the device at 2MHz should fail %d: rc=%d\n", d, rc);
        if (rc == MMSYSERR_NOERROR) {
            trace("     got %ldx%2dx%d for %dx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
                  format.nChannels, 2000000, 16, 2);
            waveOutClose(wout);
        }
    }
}

// The recording counterpart of test_wave_out_format. Here the open and close notifications are
// checked in every mode, not just the interactive one.
static void test_wave_in_format(UINT device, int row, DWORD flags, const WAVEINCAPSA *caps)
{
    HANDLE event = CreateEventA(NULL, FALSE, FALSE, NULL);
    ok(event != NULL, "CreateEvent: error=%ld\n", GetLastError());
    if (event == NULL)
        return;

    WAVEFORMATEX format;
    HWAVEIN win = NULL;
    set_row_format(&format, row);
    MMRESULT rc = waveInOpen(&win, device, &format, (DWORD_PTR)event, 0, flags | CALLBACK_EVENT);
    // Without WAVE_FORMAT_DIRECT, a refused format counts as a failure, because the caller passes
    // only rows the device claims.
    ok(rc == MMSYSERR_NOERROR || rc == MMSYSERR_BADDEVICEID ||
           (rc == WAVERR_BADFORMAT && (flags & WAVE_FORMAT_DIRECT) && (caps->dwFormats & pcm_format_table[row][0])) ||
           (rc == MMSYSERR_INVALFLAG && (flags & WAVE_FORMAT_DIRECT)),
       "waveInOpen: device=%d format=%ldx%2dx%d flags=%lx(%s) rc=%d(%s)\n", device, format.nSamplesPerSec,
       format.wBitsPerSample, format.nChannels, flags | CALLBACK_EVENT, open_flags_text(flags | CALLBACK_EVENT), rc,
       wave_in_error_text(rc));
    if (rc != MMSYSERR_NOERROR) {
        CloseHandle(event);
        return;
    }
    // Also clears the event, so that the later waits see the full buffer and the close rather than
    // the open.
    DWORD res = WaitForSingleObject(event, 1000);
    ok(res == WAIT_OBJECT_0, "WaitForSingleObject failed for open\n");

    ok(format.nChannels == pcm_format_table[row][3] && format.wBitsPerSample == pcm_format_table[row][2] &&
           format.nSamplesPerSec == pcm_format_table[row][1],
       "got the wrong format: %ldx%2dx%d instead of %dx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
       format.nChannels, pcm_format_table[row][1], pcm_format_table[row][2], pcm_format_table[row][3]);

    WAVEHDR frag;
    // Room for one second of sound: 11025 bytes for the smallest row, 96000 * 4 = 384000 for the
    // largest.
    frag.lpData = (char *)malloc(format.nAvgBytesPerSec);
    frag.dwBufferLength = format.nAvgBytesPerSec;
    frag.dwBytesRecorded = 0;
    frag.dwUser = 0;
    frag.dwFlags = 0;
    frag.dwLoops = 0;
    frag.lpNext = 0;

    rc = waveInPrepareHeader(win, &frag, sizeof(frag));
    ok(rc == MMSYSERR_NOERROR, "waveInPrepareHeader: device=%d rc=%d(%s)\n", device, rc, wave_in_error_text(rc));
    ok(frag.dwFlags & WHDR_PREPARED, "waveInPrepareHeader: prepared flag not set\n");

    if (interactive_mode && rc == MMSYSERR_NOERROR) {
        trace("Recording at %ldx%2dx%d %04lx\n", format.nSamplesPerSec, format.wBitsPerSample, format.nChannels,
              flags);

        // The buffer is queued before recording starts, so the first samples already have
        // somewhere to go.
        rc = waveInAddBuffer(win, &frag, sizeof(frag));
        ok(rc == MMSYSERR_NOERROR, "waveInAddBuffer: device=%d rc=%d(%s)\n", device, rc, wave_in_error_text(rc));

        rc = waveInStart(win);
        ok(rc == MMSYSERR_NOERROR, "waveInStart: device=%d rc=%d(%s)\n", device, rc, wave_in_error_text(rc));

        // The buffer takes 1000 ms to fill, which leaves 200 ms for the device to start and to
        // notify.
        res = WaitForSingleObject(event, 1200);
        ok(res == WAIT_OBJECT_0, "WaitForSingleObject failed for header\n");
        ok(frag.dwFlags & WHDR_DONE, "WHDR_DONE not set in frag.dwFlags\n");
        // A buffer handed back early would also signal the event; the byte count shows that the
        // whole second was recorded.
        ok(frag.dwBytesRecorded == format.nAvgBytesPerSec, "frag.dwBytesRecorded=%ld, should=%ld\n",
           frag.dwBytesRecorded, format.nAvgBytesPerSec);
        /* stop playing on error */
        if (res != WAIT_OBJECT_0) {
            rc = waveInStop(win);
            ok(rc == MMSYSERR_NOERROR, "waveInStop: device=%d rc=%d(%s)\n", device, rc, wave_in_error_text(rc));
        }
    }

    // Fails while the buffer is still queued, which is why a recording that timed out is stopped
    // first.
    rc = waveInUnprepareHeader(win, &frag, sizeof(frag));
    ok(rc == MMSYSERR_NOERROR, "waveInUnprepareHeader: device=%d rc=%d(%s)\n", device, rc, wave_in_error_text(rc));

    waveInClose(win);
    // Closing signals the event once more, so the event handle has to outlive this wait.
    res = WaitForSingleObject(event, 1000);
    ok(res == WAIT_OBJECT_0, "WaitForSingleObject failed for close\n");
    free(frag.lpData);
    CloseHandle(event);
}

// Follows the same steps as the output side, with input calls and error texts in the messages.
static void test_wave_in_devices(void)
{
    WAVEINCAPSA caps;
    WAVEFORMATEX format, oformat;
    HWAVEIN win;
    UINT ndev = waveInGetNumDevs();
    trace("found %d WaveIn devices\n", ndev);

    MMRESULT rc = waveInGetDevCapsA(ndev + 1, &caps, sizeof(caps));
    ok(rc == MMSYSERR_BADDEVICEID, "waveInGetDevCapsA: MMSYSERR_BADDEVICEID expected, got %d(%s)\n", rc,
       wave_in_error_text(rc));

    set_format(&format, 44100, 16, 2);
    rc = waveInOpen(&win, ndev + 1, &format, 0, 0, CALLBACK_NULL);
    ok(rc == MMSYSERR_BADDEVICEID, "waveInOpen: MMSYSERR_BADDEVICEID expected, got %d(%s)\n", rc,
       wave_in_error_text(rc));

    for (UINT d = 0; d < ndev; d++) {
        // Clears the previous device's data, so that a failed query cannot pass off its formats as
        // this device's.
        memset(&caps, 0, sizeof(caps));
        rc = waveInGetDevCapsA(d, &caps, sizeof(caps));
        ok(rc == MMSYSERR_NOERROR || rc == MMSYSERR_BADDEVICEID,
           "waveInGetDevCapsA: failed to get capabilities of device %d: rc=%d(%s)\n", d, rc, wave_in_error_text(rc));
        if (rc == MMSYSERR_BADDEVICEID)
            continue;

        char *name = interface_name(d, in_message, 1);
        trace("  %d: \"%s\" (%s) %d.%d (%d:%d): channels=%d formats=%05lx\n", d, caps.szPname,
              name ? name : "unknown", caps.vDriverVersion >> 8, caps.vDriverVersion & 0xff, caps.wMid, caps.wPid,
              caps.wChannels, caps.dwFormats);
        free(name);

        // The table's capability bits are shared by input and output devices, so the same rows
        // serve here.
        for (UINT f = 0; f < NB_WIN_FORMATS; f++) {
            if (caps.dwFormats & pcm_format_table[f][0]) {
                test_wave_in_format(d, f, 0, &caps);
                test_wave_in_format(d, f, WAVE_FORMAT_DIRECT, &caps);
            }
        }

        trace("Testing invalid 2MHz format\n");
        set_format(&format, 2000000, 16, 2);
        oformat = format;
        rc = waveInOpen(&win, d, &format, 0, 0, CALLBACK_NULL | WAVE_FORMAT_DIRECT);
        ok(rc == WAVERR_BADFORMAT, "waveInOpen: opening the device at 2MHz should fail %d: rc=%d\n", d, rc);
        if (rc == MMSYSERR_NOERROR) {
            trace("     got %ldx%2dx%d for %ldx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
                  format.nChannels, oformat.nSamplesPerSec, oformat.wBitsPerSample, oformat.nChannels);
            waveInClose(win);
        }

        set_format(&format, 2000000, 16, 2);
        rc = waveInOpen(&win, d, &format, 0, 0, CALLBACK_NULL | WAVE_FORMAT_DIRECT);
        ok(rc == WAVERR_BADFORMAT || rc == MMSYSERR_INVALFLAG,
           "waveInOpen: opening the device at 2MHz should fail %d: rc=%d\n", d, rc);
        if (rc == MMSYSERR_NOERROR) {
            trace("     got %ldx%2dx%d for %dx%2dx%d\n", format.nSamplesPerSec, format.wBitsPerSample,
                  format.nChannels, 2000000, 16, 2);
            waveInClose(win);
        }
    }
}

// Reached through the "wave" row of the test table. The two halves pass nothing to each other, and
// with no devices present each still runs its checks on an invalid device number.
void entry_wave(void)
{
    test_wave_out_devices();
    test_wave_in_devices();
}
