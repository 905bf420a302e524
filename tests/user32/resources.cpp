/* The resources of the program, written by tools/gen_resources.py from resources.txt. */

#include <vorq_resource_table.h>

// One string block of sixteen length-prefixed strings: the first holds 0x000f = 15 units and the
// fifteen others have length 0, so 1 + 15 + 15 = 31 units, or the 62 bytes given below.
static const unsigned short string_block_1_0[31] = {
    0x000f, 0x0053, 0x0074, 0x0072, 0x0069, 0x006e, 0x0067, 0x0020, 0x0072, 0x0065, 0x0073, 0x006f,
    0x0075, 0x0072, 0x0063, 0x0065, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
};

static const struct vorq_resource entries[1] = {
    {6, 1, 0x0000, 62, string_block_1_0},
};

extern "C" __attribute__((visibility("default"))) const struct vorq_resource_table __vorq_resources;
const struct vorq_resource_table __vorq_resources = {1, entries};
