/* The process entry of every program: start the layer, then run the
   program's main with the argument vector the platform's rules give. */

#include "kernel32/layer.h"

int harness_main(int argc, char **argv);

int main(int argc, char **argv)
{
    kernel32::startup(&argc, &argv);
    return harness_main(argc, argv);
}
