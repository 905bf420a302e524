/* Own tests of the decimal arithmetic: a sum too large for its scale, and
   a scale no DECIMAL has. */
#include <windows.h>
#include <oleauto.h>

#include "harness.h"
#include "values.h"

void entry_decimal(void)
{
    DECIMAL d, r;
    HRESULT hr;

    /* A sum too large for its scale gives up a place. */
    d = dec(1, 0, 0xffffffff, ~0ull);
    r = dec(1, 0, 0, 5);
    hr = VarDecAdd(&d, &r, &d);
    ok(hr == S_OK && d.scale == 0 && d.Hi32 == 0x19999999 && d.Lo64 == 0x999999999999999aull,
       "rescaled sum: %lx, %d\n", hr, d.scale);
    d = dec(29, 0, 0, 1);
    ok(VarDecAdd(&d, &d, &r) == E_INVALIDARG, "scale 29 added\n");
}
