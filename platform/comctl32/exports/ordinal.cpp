/* The exports the loader finds by number: GetProcAddress with an ordinal
   asks this table (kernel32 looks the symbol up in the library).  The
   pointer-array functions have their platform numbers; they are exported
   by name as well. */
#include <commctrl.h>

namespace {

struct Ordinal {
    WORD number;
    FARPROC function;
};

const Ordinal ordinals[] = {
    {328, (FARPROC)DPA_Create},
    {329, (FARPROC)DPA_Destroy},
    {330, (FARPROC)DPA_Grow},
    {335, (FARPROC)DPA_SetPtr},
    {339, (FARPROC)DPA_Search},
};

} // namespace

extern "C" DECLSPEC_EXPORT FARPROC __vorq_ordinal(WORD number)
{
    for (const Ordinal &o : ordinals)
        if (o.number == number)
            return o.function;
    return nullptr;
}
