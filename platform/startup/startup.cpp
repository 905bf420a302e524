/* The process entry of every program: start the layer, then run the
   program's main with the argument vector the platform's rules give. */

int harness_main(int argc, char **argv);
extern "C" void __vorq_startup(int *argc, char ***argv);

int main(int argc, char **argv)
{
    __vorq_startup(&argc, &argv);
    return harness_main(argc, argv);
}
