/* Own tests of the decimal arithmetic: a sum too large for its scale, a
   scale no DECIMAL has, and comparisons of zeros of either sign. */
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

    /* A zero is a zero whatever its sign and scale; the sign of a zero
       does not put it below anything. */
    static const struct {
        DECIMAL a, b;
        HRESULT result;
    } cmp[] = {
        {dec(0, 0x80, 0, 0), dec(0, 0, 0, 0), VARCMP_EQ},
        {dec(0, 0, 0, 0), dec(0, 0x80, 0, 0), VARCMP_EQ},
        {dec(4, 0x80, 0, 0), dec(0, 0, 0, 0), VARCMP_EQ},
        {dec(0, 0x80, 0, 0), dec(0, 0, 0, 1), VARCMP_LT},
        {dec(0, 0x80, 0, 0), dec(0, 0x80, 0, 1), VARCMP_GT},
        {dec(1, 0x80, 0, 5), dec(0, 0x80, 0, 0), VARCMP_LT},
    };
    for (const auto &c : cmp) {
        DECIMAL a = c.a, b = c.b;
        HRESULT got = VarDecCmp(&a, &b);
        ok(got == c.result, "case %d: %ld\n", (int)(&c - cmp), got);
    }
}
