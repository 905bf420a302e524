/* The texts of the wave results: whole, cut to a short buffer, none for a
   size of 0, and refused for a code that has none. */
#include <string.h>
#include <windows.h>
#include <mmsystem.h>

#include "harness.h"

// Runs waveOutGetErrorTextA over a table of codes and buffer sizes, then gives waveInGetErrorTextA
// a missing buffer and an unknown code. Each row starts from a buffer full of '#', so the test can
// tell a text that was written, cut or withheld.
void entry_error_text(void)
{
    // Negative, so that neither can be mistaken for a real length such as the 0 expected for a
    // size of 1.
    enum { untouched = -1, whole = -2 };
    static const struct {
        MMRESULT code;
        UINT size;
        MMRESULT expected;
        int length; /* of the text written */
    } cases[] = {
        {MMSYSERR_NOERROR, 64, MMSYSERR_NOERROR, whole},
        {WAVERR_BADFORMAT, 64, MMSYSERR_NOERROR, whole},
        {MMSYSERR_LASTERROR, 64, MMSYSERR_NOERROR, whole},
        {WAVERR_LASTERROR, 64, MMSYSERR_NOERROR, whole},
        {MMSYSERR_BADDEVICEID, 5, MMSYSERR_NOERROR, 4},
        {MMSYSERR_BADDEVICEID, 1, MMSYSERR_NOERROR, 0},
        {MMSYSERR_BADDEVICEID, 0, MMSYSERR_NOERROR, untouched},
        {22, 64, MMSYSERR_BADERRNUM, untouched},
        {36, 64, MMSYSERR_BADERRNUM, untouched},
        {0xffff, 64, MMSYSERR_BADERRNUM, untouched},
    };
    for (const auto &c : cases) {
        char text[64];
        memset(text, '#', sizeof text);
        MMRESULT rc = waveOutGetErrorTextA(c.code, text, c.size);
        ok(rc == c.expected, "text of %u: %u\n", c.code, rc);
        // Without a terminator n becomes 64, which fails both length checks, and strlen never runs
        // off the buffer. A size of 5 must give 4 characters and the terminator.
        size_t n = memchr(text, 0, sizeof text) ? strlen(text) : sizeof text;
        if (c.length == untouched)
            ok(text[0] == '#', "text of %u written\n", c.code);
        else if (c.length == whole)
            ok(n > 10 && n < sizeof text, "text of %u: %.64s\n", c.code, text);
        else
            ok(n == (size_t)c.length, "text of %u cut to %zu\n", c.code, n);
    }
    char text[8];
    ok(waveInGetErrorTextA(MMSYSERR_NOERROR, NULL, 10) == MMSYSERR_INVALPARAM, "text into nothing\n");
    ok(waveInGetErrorTextA(0xffff, text, sizeof text) == MMSYSERR_BADERRNUM, "input text of 0xffff\n");
}

