/* The tests of self_winmm, in byte order of name. */
#include "harness.h"

void entry_error_text(void);
void entry_wave_devices(void);
void entry_wave_input(void);
void entry_wave_stream(void);

const harness_test_entry test_table[] = {
    {"error_text", entry_error_text},
    {"wave_devices", entry_wave_devices},
    {"wave_input", entry_wave_input},
    {"wave_stream", entry_wave_stream},
    {nullptr, nullptr},
};
