/* The life of a stream on a null device: notifications through the event,
   buffers that stay the device's while queued, played and recorded at the
   format's rate, a recording stopped half way, and the volume. */
#include <string.h>
#include <windows.h>
#include <mmsystem.h>

#include "harness.h"

/* 8000 bytes a second: a buffer of 400 bytes lasts 50 ms. */
static const DWORD rate = 8000;
// Tied to rate and buffer_ms, as 400 * 1000 / 8000 = 50, so the three change together. It must
// also stay even, because test_silence_16 expects it to hold whole 16-bit samples.
static const DWORD buffer_bytes = 400;
static const DWORD buffer_ms = 50;
/* The longest a notification may be late on a busy machine. */
static const DWORD slack_ms = 2000;

static void set_format(WAVEFORMATEX *f)
{
    f->wFormatTag = WAVE_FORMAT_PCM;
    f->nChannels = 1;
    f->wBitsPerSample = 8;
    f->nSamplesPerSec = rate;
    f->nBlockAlign = 1;
    f->nAvgBytesPerSec = rate;
    f->cbSize = 0;
}

// A wait of 0 only looks at the event. The events here reset themselves, so a true answer also
// uses up the notification and the next call waits for a new one.
static bool signalled(HANDLE event, DWORD ms) { return WaitForSingleObject(event, ms) == WAIT_OBJECT_0; }

// The flags must start at 0, because the tests compare them whole after the prepare. The header
// keeps only the pointer, so the data has to last until the buffer comes back.
static void init_header(WAVEHDR *h, char *data, DWORD size)
{
    memset(h, 0, sizeof *h);
    h->lpData = data;
    h->dwBufferLength = size;
}

static void test_playing(void)
{
    // Auto-reset and not signalled at first. A manual event would still carry the signal of the
    // open when the buffers are awaited.
    HANDLE event = CreateEventA(NULL, FALSE, FALSE, NULL);
    WAVEFORMATEX f;
    HWAVEOUT h = NULL;
    set_format(&f);
    ok(waveOutOpen(&h, 0, &f, (DWORD_PTR)event, 0, CALLBACK_EVENT) == MMSYSERR_NOERROR, "open failed\n");
    ok(signalled(event, 0), "no notification of the open\n");

    static char data[2][buffer_bytes];
    WAVEHDR hdr[2];
    for (int i = 0; i < 2; i++) {
        init_header(&hdr[i], data[i], buffer_bytes);
        ok(waveOutPrepareHeader(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "prepare %d failed\n", i);
        ok(hdr[i].dwFlags == WHDR_PREPARED, "prepared header %d: %lx\n", i, hdr[i].dwFlags);
    }
    DWORD start = GetTickCount();
    for (int i = 0; i < 2; i++)
        ok(waveOutWrite(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "write %d failed\n", i);
    // The second header is the one examined, because it cannot come back before both buffers have
    // played, about 100 ms after the first write. The three refusals below rely on that.
    ok(hdr[1].dwFlags == (WHDR_PREPARED | WHDR_INQUEUE), "queued header: %lx\n", hdr[1].dwFlags);
    /* Queued buffers are the device's. */
    ok(waveOutWrite(h, &hdr[1], sizeof hdr[1]) == WAVERR_STILLPLAYING, "a queued header written again\n");
    ok(waveOutUnprepareHeader(h, &hdr[1], sizeof hdr[1]) == WAVERR_STILLPLAYING, "a queued header unprepared\n");
    ok(waveOutClose(h) == WAVERR_STILLPLAYING, "closed while playing\n");

    /* They come back in order, one after the other. */
    ok(signalled(event, buffer_ms + slack_ms), "the first buffer did not come back\n");
    // The flags are read right after the wait, so the device must set them before it signals.
    ok(hdr[0].dwFlags == (WHDR_PREPARED | WHDR_DONE), "first header done: %lx\n", hdr[0].dwFlags);
    ok(signalled(event, buffer_ms + slack_ms), "the second buffer did not come back\n");
    DWORD elapsed = GetTickCount() - start;
    ok(hdr[1].dwFlags == (WHDR_PREPARED | WHDR_DONE), "second header done: %lx\n", hdr[1].dwFlags);
    // Two buffers last 100 ms, and with 5 ms allowed 95 passes and 94 does not. The upper limit
    // comes from the waits above. The unsigned difference stays right when the tick count wraps.
    ok(elapsed + 5 >= 2 * buffer_ms, "two buffers of %lu ms played in %lu ms\n", buffer_ms, elapsed);

    /* A header written again is no longer done until it has played again. */
    ok(waveOutWrite(h, &hdr[0], sizeof hdr[0]) == MMSYSERR_NOERROR, "second write failed\n");
    ok(hdr[0].dwFlags == (WHDR_PREPARED | WHDR_INQUEUE), "header written again: %lx\n", hdr[0].dwFlags);
    ok(signalled(event, buffer_ms + slack_ms), "the buffer written again did not come back\n");
    ok(hdr[0].dwFlags == (WHDR_PREPARED | WHDR_DONE), "header played again: %lx\n", hdr[0].dwFlags);

    for (int i = 0; i < 2; i++) {
        ok(waveOutUnprepareHeader(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "unprepare %d failed\n", i);
        ok(hdr[i].dwFlags == WHDR_DONE, "unprepared header %d: %lx\n", i, hdr[i].dwFlags);
    }
    ok(waveOutUnprepareHeader(h, &hdr[0], sizeof hdr[0]) == MMSYSERR_NOERROR, "unprepare twice\n");
    ok(waveOutClose(h) == MMSYSERR_NOERROR, "close failed\n");
    ok(signalled(event, 0), "no notification of the close\n");
    ok(waveOutClose(h) == MMSYSERR_INVALHANDLE, "closed twice\n");
    CloseHandle(event);
}

// Queues a short and a long buffer before the start, lets the first fill and stops in the second.
// The filling of 0x11 shows which bytes the device wrote.
static void test_recording(void)
{
    HANDLE event = CreateEventA(NULL, FALSE, FALSE, NULL);
    WAVEFORMATEX f;
    HWAVEIN h = NULL;
    set_format(&f);
    ok(waveInOpen(&h, 0, &f, (DWORD_PTR)event, 0, CALLBACK_EVENT) == MMSYSERR_NOERROR, "open failed\n");
    ok(signalled(event, 0), "no notification of the open\n");

    /* The second buffer is long, so that the stop finds it half full. */
    static char data[2][20 * buffer_bytes];
    WAVEHDR hdr[2];
    init_header(&hdr[0], data[0], buffer_bytes);
    init_header(&hdr[1], data[1], sizeof data[1]);
    memset(data, 0x11, sizeof data);
    for (int i = 0; i < 2; i++) {
        ok(waveInPrepareHeader(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "prepare %d failed\n", i);
        ok(waveInAddBuffer(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "add %d failed\n", i);
    }
    /* Nothing is recorded before the start. */
    ok(!signalled(event, 2 * buffer_ms), "a buffer came back before the start\n");
    ok(waveInClose(h) == WAVERR_STILLPLAYING, "closed with buffers queued\n");

    ok(waveInStart(h) == MMSYSERR_NOERROR, "start failed\n");
    ok(waveInStart(h) == MMSYSERR_NOERROR, "a second start failed\n");
    ok(signalled(event, buffer_ms + slack_ms), "the first buffer did not come back\n");
    ok(hdr[0].dwFlags == (WHDR_PREPARED | WHDR_DONE), "first header done: %lx\n", hdr[0].dwFlags);
    ok(hdr[0].dwBytesRecorded == buffer_bytes, "recorded %lu bytes\n", hdr[0].dwBytesRecorded);
    // 8-bit samples are unsigned with their middle at 0x80. The cast makes the comparison hold
    // when char is signed.
    ok(data[0][0] == (char)0x80 && data[0][buffer_bytes - 1] == (char)0x80, "8-bit silence is 0x80: %x\n",
       (BYTE)data[0][0]);

    // Lets about 400 of the 8000 bytes fill, which leaves most of a second before the buffer would
    // be full on its own.
    Sleep(buffer_ms);
    ok(waveInStop(h) == MMSYSERR_NOERROR, "stop failed\n");
    // The stop hands back the partly filled buffer before it returns, so the flags, the count and
    // the event are checked without a wait.
    ok(hdr[1].dwFlags == (WHDR_PREPARED | WHDR_DONE), "stopped header: %lx\n", hdr[1].dwFlags);
    ok(hdr[1].dwBytesRecorded > 0 && hdr[1].dwBytesRecorded < sizeof data[1], "stopped after %lu bytes\n",
       hdr[1].dwBytesRecorded);
    ok(data[1][hdr[1].dwBytesRecorded] == 0x11, "recorded past what the header says\n");
    ok(signalled(event, 0), "no notification of the stopped buffer\n");

    for (int i = 0; i < 2; i++)
        ok(waveInUnprepareHeader(h, &hdr[i], sizeof hdr[i]) == MMSYSERR_NOERROR, "unprepare %d failed\n", i);
    ok(waveInClose(h) == MMSYSERR_NOERROR, "close failed\n");
    ok(signalled(event, 0), "no notification of the close\n");
    CloseHandle(event);
}

/* A stream without a callback, and a 16-bit recording: silence is 0. */
static void test_silence_16(void)
{
    WAVEFORMATEX f;
    HWAVEIN h = NULL;
    set_format(&f);
    f.wBitsPerSample = 16;
    f.nBlockAlign = 2;
    f.nAvgBytesPerSec = 2 * rate;
    ok(waveInOpen(&h, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open failed\n");
    /* An odd length gets whole samples only. */
    static char data[buffer_bytes + 1];
    memset(data, 0x11, sizeof data);
    WAVEHDR hdr;
    init_header(&hdr, data, sizeof data);
    // The results are not looked at here; if one of these calls fails, the buffer does not come
    // back and the check after the loop reports it.
    waveInPrepareHeader(h, &hdr, sizeof hdr);
    waveInAddBuffer(h, &hdr, sizeof hdr);
    waveInStart(h);
    // No event is set, so the flag is polled, for at most 100 * 50 ms = 5 seconds.
    for (int i = 0; i < 100 && !(hdr.dwFlags & WHDR_DONE); i++)
        Sleep(buffer_ms);
    ok(hdr.dwFlags & WHDR_DONE, "the buffer did not come back\n");
    // Of 401 bytes, 200 samples fill 400 and the last byte keeps its 0x11.
    ok(hdr.dwBytesRecorded == buffer_bytes, "recorded %lu of %lu bytes\n", hdr.dwBytesRecorded, buffer_bytes + 1);
    ok(data[0] == 0 && data[buffer_bytes - 1] == 0 && data[buffer_bytes] == 0x11, "16-bit silence: %x %x %x\n",
       data[0], data[buffer_bytes - 1], data[buffer_bytes]);
    waveInUnprepareHeader(h, &hdr, sizeof hdr);
    ok(waveInClose(h) == MMSYSERR_NOERROR, "close failed\n");
}

/* The device keeps its volume, by handle or by identifier. */
static void test_volume(void)
{
    WAVEFORMATEX f;
    HWAVEOUT h = NULL;
    DWORD volume = 0;
    set_format(&f);
    // A handle of 0 means device 0 here, and no stream is open yet. The device must start at full
    // volume.
    ok(waveOutGetVolume((HWAVEOUT)0, &volume) == MMSYSERR_NOERROR && volume == 0xffffffff, "first volume %lx\n",
       volume);
    ok(waveOutOpen(&h, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open failed\n");
    // The low half is the left channel and the high half the right. With 0x5678 and 0x1234 a swap
    // or a lost half would show.
    ok(waveOutSetVolume(h, 0x12345678) == MMSYSERR_NOERROR, "set failed\n");
    ok(waveOutGetVolume(h, &volume) == MMSYSERR_NOERROR && volume == 0x12345678, "volume %lx\n", volume);
    ok(waveOutClose(h) == MMSYSERR_NOERROR, "close failed\n");
    ok(waveOutGetVolume((HWAVEOUT)0, &volume) == MMSYSERR_NOERROR && volume == 0x12345678, "device volume %lx\n",
       volume);
    // Puts back the full volume that the first check of this test expects.
    waveOutSetVolume((HWAVEOUT)0, 0xffffffff);
}

void entry_wave_stream(void)
{
    test_playing();
    test_recording();
    test_silence_16();
    test_volume();
}
