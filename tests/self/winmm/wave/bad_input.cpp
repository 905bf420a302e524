/* Every wave function with what a caller may get wrong: handles that are
   no open stream (made up, closed, of the other side), missing pointers,
   short records and headers, unknown flags, formats a null device does not
   take.  Each gets its documented result and nothing is touched. */
#include <stdlib.h>
#include <string.h>
#include <windows.h>
#include <mmsystem.h>

#include "harness.h"

// Checks the refusals of the wave functions, and that a refused call leaves its arguments and the
// open streams as they were. set_pcm builds a consistent PCM format, which the tests pass as it is
// or spoil in one field. check_out_calls and check_in_calls run one bad handle through the calls
// of a side, and test_dead_handles supplies those handles. entry_wave_input runs the four tests in
// turn, each closing the streams it opened; entry_wave_devices instead compares the machine with a
// device count from the command line.
static void set_pcm(WAVEFORMATEX *f, DWORD rate, WORD bits, WORD channels)
{
    f->wFormatTag = WAVE_FORMAT_PCM;
    f->nChannels = channels;
    f->wBitsPerSample = bits;
    f->nSamplesPerSec = rate;
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a block, so 96000 blocks a second make 384000
    // bytes. The product comes before the division, and 12 bits mono rounds down to 1.
    f->nBlockAlign = channels * bits / 8;
    f->nAvgBytesPerSec = rate * f->nBlockAlign;
    f->cbSize = 0;
}

/* The results of every call that takes an output handle, or an input one,
   given one that is no open stream of its side. */
static void check_out_calls(HWAVEOUT h)
{
    // The header and its data are good, so the handle is the only thing the header calls can
    // refuse.
    WAVEHDR hdr = {};
    char data[16];
    DWORD volume, size;
    hdr.lpData = data;
    hdr.dwBufferLength = sizeof data;
    // A braced list is evaluated from left to right, so the calls run in this order and i in the
    // message below is the place in it: 0 is the close. The capabilities call passes a size of 0,
    // and the bad handle must still be reported.
    MMRESULT res[] = {
        waveOutClose(h),
        waveOutPrepareHeader(h, &hdr, sizeof hdr),
        waveOutUnprepareHeader(h, &hdr, sizeof hdr),
        waveOutWrite(h, &hdr, sizeof hdr),
        waveOutGetVolume(h, &volume),
        waveOutSetVolume(h, 0),
        waveOutMessage(h, DRV_QUERYDEVICEINTERFACESIZE, (DWORD_PTR)&size, 0),
        waveOutGetDevCapsA((UINT_PTR)h, (WAVEOUTCAPSA *)data, 0),
    };
    for (size_t i = 0; i < sizeof res / sizeof res[0]; i++)
        ok(res[i] == MMSYSERR_INVALHANDLE, "output handle %p, call %zu: %u\n", (void *)h, i, res[i]);
    ok(hdr.dwFlags == 0, "a refused call changed the header: %lx\n", hdr.dwFlags);
}

static void check_in_calls(HWAVEIN h)
{
    WAVEHDR hdr = {};
    char data[16];
    DWORD size;
    hdr.lpData = data;
    hdr.dwBufferLength = sizeof data;
    MMRESULT res[] = {
        waveInClose(h),
        waveInPrepareHeader(h, &hdr, sizeof hdr),
        waveInUnprepareHeader(h, &hdr, sizeof hdr),
        waveInAddBuffer(h, &hdr, sizeof hdr),
        waveInStart(h),
        waveInStop(h),
        waveInMessage(h, DRV_QUERYDEVICEINTERFACESIZE, (DWORD_PTR)&size, 0),
        waveInGetDevCapsA((UINT_PTR)h, (WAVEINCAPSA *)data, 0),
    };
    for (size_t i = 0; i < sizeof res / sizeof res[0]; i++)
        ok(res[i] == MMSYSERR_INVALHANDLE, "input handle %p, call %zu: %u\n", (void *)h, i, res[i]);
    ok(hdr.dwFlags == 0, "a refused call changed the header: %lx\n", hdr.dwFlags);
}

/* Made up, closed, or open on the other side. */
static void test_dead_handles(void)
{
    WAVEFORMATEX f;
    HWAVEOUT out = NULL, closed_out = NULL;
    HWAVEIN in = NULL, closed_in = NULL;
    set_pcm(&f, 8000, 8, 1);
    // These two streams are closed before the next two are opened, so that a handle value used
    // again would show up in the comparison below. If it did, the calls on the closed handle would
    // reach a live stream.
    ok(waveOutOpen(&closed_out, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open failed\n");
    ok(waveOutClose(closed_out) == MMSYSERR_NOERROR, "close failed\n");
    ok(waveInOpen(&closed_in, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "input open failed\n");
    ok(waveInClose(closed_in) == MMSYSERR_NOERROR, "input close failed\n");
    ok(waveOutOpen(&out, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open failed\n");
    ok(waveInOpen(&in, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "input open failed\n");
    ok(out != closed_out && in != closed_in, "a handle was given twice\n");

    check_out_calls(closed_out);
    check_out_calls((HWAVEOUT)0x12345678);
    // An open input stream is still no output stream. check_out_calls begins with a close, which
    // must not end the input stream.
    check_out_calls((HWAVEOUT)in);
    check_in_calls(closed_in);
    check_in_calls((HWAVEIN)0x12345678);
    check_in_calls((HWAVEIN)out);

    // Both closes succeed only if the refused calls on the other side left these streams open.
    ok(waveOutClose(out) == MMSYSERR_NOERROR, "close failed\n");
    ok(waveInClose(in) == MMSYSERR_NOERROR, "input close failed\n");
    WAVEOUTCAPSA caps;
    // A small number is taken as a device identifier, so 100 gives a different result from the
    // made-up handle 0x12345678.
    ok(waveOutGetDevCapsA(100, &caps, sizeof caps) == MMSYSERR_BADDEVICEID, "caps of device 100\n");
}

// Goes through missing pointers and short sizes, first without a stream, then on an open output
// stream and an open input stream.
static void test_missing_pointers(void)
{
    WAVEFORMATEX f;
    HWAVEOUT h = NULL;
    set_pcm(&f, 8000, 8, 1);
    ok(waveOutGetDevCapsA(0, NULL, sizeof(WAVEOUTCAPSA)) == MMSYSERR_INVALPARAM, "caps into nothing\n");
    ok(waveInGetDevCapsA(0, NULL, sizeof(WAVEINCAPSA)) == MMSYSERR_INVALPARAM, "input caps into nothing\n");
    ok(waveOutOpen(&h, 0, NULL, 0, 0, CALLBACK_NULL) == MMSYSERR_INVALPARAM, "open without a format\n");
    ok(waveOutOpen(NULL, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_INVALPARAM, "open without a handle\n");
    ok(waveOutOpen(NULL, 0, &f, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR, "a query needs no handle\n");
    ok(waveInOpen(NULL, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_INVALPARAM, "input open without a handle\n");
    ok(h == NULL, "a refused open gave a handle\n");

    ok(waveOutOpen(&h, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open failed\n");
    // lpData stays NULL while the length is 16, which makes prepare fail even with the full size.
    // No prepare succeeds, so the flags stay 0 and the full-size write below is refused as
    // unprepared.
    WAVEHDR hdr = {};
    hdr.dwBufferLength = 16;
    ok(waveOutPrepareHeader(h, NULL, sizeof hdr) == MMSYSERR_INVALPARAM, "prepare of no header\n");
    ok(waveOutPrepareHeader(h, &hdr, sizeof hdr - 1) == MMSYSERR_INVALPARAM, "prepare of a short header\n");
    ok(waveOutPrepareHeader(h, &hdr, sizeof hdr) == MMSYSERR_INVALPARAM, "prepare without data\n");
    ok(waveOutUnprepareHeader(h, NULL, sizeof hdr) == MMSYSERR_INVALPARAM, "unprepare of no header\n");
    ok(waveOutWrite(h, NULL, sizeof hdr) == MMSYSERR_INVALPARAM, "write of no header\n");
    ok(waveOutWrite(h, &hdr, sizeof hdr - 1) == MMSYSERR_INVALPARAM, "write of a short header\n");
    ok(waveOutWrite(h, &hdr, sizeof hdr) == WAVERR_UNPREPARED, "write of an unprepared header\n");
    ok(hdr.dwFlags == 0, "the refusals changed the header: %lx\n", hdr.dwFlags);
    ok(waveOutGetVolume(h, NULL) == MMSYSERR_INVALPARAM, "volume into nothing\n");
    ok(waveOutMessage(h, DRV_QUERYDEVICEINTERFACESIZE, 0, 0) == MMSYSERR_INVALPARAM, "size into nothing\n");
    ok(waveOutMessage(h, DRV_QUERYDEVICEINTERFACE, 0, 100) == MMSYSERR_INVALPARAM, "name into nothing\n");
    // Four characters make 8 bytes, too few for the interface name. The answer is
    // MMSYSERR_MOREDATA and not a cut name, so the first x must survive.
    WCHAR name[4] = {u'x', u'x', u'x', u'x'};
    ok(waveOutMessage(h, DRV_QUERYDEVICEINTERFACE, (DWORD_PTR)name, sizeof name) == MMSYSERR_MOREDATA,
       "name into a short buffer\n");
    ok(name[0] == u'x', "a short buffer was written\n");
    ok(waveOutMessage(h, 0x7777, 0, 0) == MMSYSERR_NOTSUPPORTED, "unknown message\n");
    // A refused write must not have queued anything, or the close would give WAVERR_STILLPLAYING.
    ok(waveOutClose(h) == MMSYSERR_NOERROR, "close failed\n");

    HWAVEIN in = NULL;
    ok(waveInOpen(&in, 0, NULL, 0, 0, CALLBACK_NULL) == MMSYSERR_INVALPARAM, "input open without a format\n");
    ok(waveInOpen(&in, 0, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "input open failed\n");
    ok(waveInPrepareHeader(in, NULL, sizeof hdr) == MMSYSERR_INVALPARAM, "input prepare of no header\n");
    ok(waveInUnprepareHeader(in, &hdr, sizeof hdr - 1) == MMSYSERR_INVALPARAM, "input unprepare, short header\n");
    ok(waveInAddBuffer(in, NULL, sizeof hdr) == MMSYSERR_INVALPARAM, "add of no header\n");
    ok(waveInAddBuffer(in, &hdr, sizeof hdr) == WAVERR_UNPREPARED, "add of an unprepared header\n");
    ok(waveInMessage(in, DRV_QUERYDEVICEINTERFACESIZE, 0, 0) == MMSYSERR_INVALPARAM, "input size into nothing\n");
    ok(waveInClose(in) == MMSYSERR_NOERROR, "input close failed\n");
}

/* A record shorter than the whole gets its first bytes only. */
static void test_short_caps(void)
{
    WAVEOUTCAPSA caps;
    memset(&caps, 0xcc, sizeof caps);
    // Four bytes cover wMid and wPid, two each. vDriverVersion starts at offset 4 and must keep
    // its 0xcc filling.
    ok(waveOutGetDevCapsA(0, &caps, 4) == MMSYSERR_NOERROR, "short caps failed\n");
    ok(caps.wMid != 0xcccc && caps.wPid != 0xcccc && caps.vDriverVersion == 0xcccccccc,
       "a record of 4 bytes got %x %x %x\n", caps.wMid, caps.wPid, caps.vDriverVersion);
    // Two output records are larger than one input record, and the size passed is that of both.
    // The call may fill sizeof(WAVEINCAPSA) bytes at most, so the byte after them must still be
    // 0xcc.
    WAVEOUTCAPSA in[2];
    memset(in, 0xcc, sizeof in);
    ok(waveInGetDevCapsA(0, (WAVEINCAPSA *)in, sizeof in) == MMSYSERR_NOERROR, "input caps failed\n");
    ok(((BYTE *)in)[sizeof(WAVEINCAPSA)] == 0xcc, "input caps wrote past their record\n");
}

// Tries refused flags with a good format, then bad formats with good flags, and last a good open
// through the mapper.
static void test_flags_and_formats(void)
{
    WAVEFORMATEX f;
    HWAVEOUT h = NULL;
    set_pcm(&f, 8000, 8, 1);
    static const struct {
        DWORD flags;
        MMRESULT expected;
    } flags[] = {
        {0x80000000, MMSYSERR_INVALFLAG},
        {0x00040000, MMSYSERR_INVALFLAG},
        {CALLBACK_WINDOW, MMSYSERR_NOTSUPPORTED},
        {CALLBACK_FUNCTION, MMSYSERR_NOTSUPPORTED},
        {CALLBACK_THREAD, MMSYSERR_NOTSUPPORTED},
    };
    for (const auto &c : flags)
        ok(waveOutOpen(&h, 0, &f, 0, 0, c.flags) == c.expected, "flags %lx\n", c.flags);

    /* Each row spoils one field of a good format. */
    static const struct {
        WORD tag, channels, bits;
        DWORD rate;
        // Added to the values set_pcm works out, 0 leaving them consistent. A block_off of 1 on
        // 8-bit mono at 8000 gives a block of 2 while the average stays 8000.
        int block_off, avg_off;
    } formats[] = {
        {2, 1, 8, 8000, 0, 0},      {1, 0, 8, 8000, 0, 0},  {1, 3, 8, 8000, 0, 0},
        {1, 1, 12, 8000, 0, 0},     {1, 1, 8, 7999, 0, 0},  {1, 1, 8, 96001, 0, 0},
        {1, 2, 16, 2000000, 0, 0},  {1, 1, 8, 8000, 1, 0},  {1, 1, 8, 8000, 0, 1},
    };
    for (const auto &c : formats) {
        set_pcm(&f, c.rate, c.bits, c.channels);
        f.wFormatTag = c.tag;
        f.nBlockAlign += c.block_off;
        f.nAvgBytesPerSec += c.avg_off;
        WAVEFORMATEX copy = f;
        ok(waveOutOpen(&h, 0, &f, 0, 0, CALLBACK_NULL) == WAVERR_BADFORMAT, "format %u %u %u %lu\n", c.tag,
           c.channels, c.bits, c.rate);
        ok(waveOutOpen(NULL, 0, &f, 0, 0, WAVE_FORMAT_QUERY) == WAVERR_BADFORMAT, "query %lu\n", c.rate);
        ok(!memcmp(&copy, &f, sizeof f), "the open changed the format\n");
    }

    /* The mapper is the first device. */
    set_pcm(&f, 96000, 16, 2);
    h = NULL;
    ok(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR, "open of the mapper\n");
    ok(waveOutClose(h) == MMSYSERR_NOERROR, "close of the mapper's stream\n");
}

void entry_wave_input(void)
{
    ok(waveOutGetNumDevs() > 0 && waveInGetNumDevs() > 0, "the machine has no wave devices\n");
    test_dead_handles();
    test_missing_pointers();
    test_short_caps();
    test_flags_and_formats();
}

/* The setting VORQ_WAVE_DEVICES: the argument is the count each side must
   have. */
void entry_wave_devices(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    // Without argv[2] the count is 1. An argument of 0 is a valid case: no device is then
    // expected, and the mapper has nothing to open.
    UINT expected = argc > 2 ? atoi(argv[2]) : 1;
    ok(waveOutGetNumDevs() == expected, "%u output devices, %u expected\n", waveOutGetNumDevs(), expected);
    ok(waveInGetNumDevs() == expected, "%u input devices, %u expected\n", waveInGetNumDevs(), expected);
    WAVEFORMATEX f;
    set_pcm(&f, 8000, 8, 1);
    /* The identifiers end below the count: the count itself is refused as
       the one after it is, by every call that takes an identifier. */
    for (UINT id = expected; id <= expected + 1; id++) {
        WAVEOUTCAPSA out_caps;
        WAVEINCAPSA in_caps;
        HWAVEOUT out = NULL;
        HWAVEIN in = NULL;
        // For a count of 1 the identifiers tried are 1 and 2; for a count of 0 they are 0 and 1.
        // The handles start as NULL so that a refused open that stored one is noticed.
        MMRESULT res[] = {
            waveOutGetDevCapsA(id, &out_caps, sizeof out_caps),
            waveInGetDevCapsA(id, &in_caps, sizeof in_caps),
            waveOutOpen(&out, id, &f, 0, 0, CALLBACK_NULL),
            waveInOpen(&in, id, &f, 0, 0, CALLBACK_NULL),
            waveOutOpen(NULL, id, &f, 0, 0, WAVE_FORMAT_QUERY),
        };
        for (size_t i = 0; i < sizeof res / sizeof res[0]; i++)
            ok(res[i] == MMSYSERR_BADDEVICEID, "device %u exists for call %zu: %u\n", id, i, res[i]);
        ok(out == NULL && in == NULL, "device %u opened\n", id);
    }
    WAVEOUTCAPSA caps;
    HWAVEOUT h;
    MMRESULT rc = waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL);
    ok(rc == (expected ? MMSYSERR_NOERROR : MMSYSERR_BADDEVICEID), "open of the mapper: %u\n", rc);
    if (rc == MMSYSERR_NOERROR)
        waveOutClose(h);
    for (UINT d = 0; d < expected; d++) {
        // The five standard rates, 11025 to 96000, in mono and stereo and at 8 and 16 bits make
        // twenty format bits, which is 0xfffff.
        ok(waveOutGetDevCapsA(d, &caps, sizeof caps) == MMSYSERR_NOERROR && caps.dwFormats == 0xfffff,
           "device %u: formats %lx\n", d, caps.dwFormats);
    }
}
