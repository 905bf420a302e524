/* The resources of the program, written by tools/gen_resources.py from resources.txt. */

#include <vorq_resource_table.h>

// Two blocks of 16-bit units are bound by the entries array into one exported table of constant
// data, which gives the count and points to the entries.
static const unsigned short string_block_1_0[20] = {
    0x0004, 0x0074, 0x0065, 0x0078, 0x0074, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
};

static const unsigned short string_block_2_0[21] = {
    0x0000, 0x0005, 0x0062, 0x006c, 0x006f, 0x0063, 0x006b, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
};

// The fourth number is the block's size in bytes, not units: 20 units make 40, 21 make 42.
static const struct vorq_resource entries[2] = {
    {6, 1, 0x0000, 40, string_block_1_0},
    {6, 2, 0x0000, 42, string_block_2_0},
};

// A const object in C++ has internal linkage by default; this earlier extern declaration is what
// gives the definition below its external C name.
extern "C" __attribute__((visibility("default"))) const struct vorq_resource_table __vorq_resources;
const struct vorq_resource_table __vorq_resources = {2, entries};
