/* Own tests of the currency arithmetic: results that leave the type are
   refused, never wrapped, and products round once. */
#include <windows.h>
#include <oleauto.h>

#include "harness.h"

static CY cy(LONG64 v)
{
    CY c;
    c.int64 = v;
    return c;
}

void entry_currency(void)
{
    static const LONG64 max_cy = 0x7fffffffffffffffLL;
    CY c;
    HRESULT hr;

    ok(VarCyAdd(cy(max_cy), cy(1), &c) == DISP_E_OVERFLOW, "CY sum\n");
    ok(VarCySub(cy(-max_cy - 1), cy(1), &c) == DISP_E_OVERFLOW, "CY difference\n");
    ok(VarCyMulI4(cy(max_cy / 2 + 1), 2, &c) == DISP_E_OVERFLOW, "CY times 2\n");
    ok(VarCyMul(cy(9223372036854770000LL), cy(20000), &c) == DISP_E_OVERFLOW, "CY product\n");
    ok(VarCyNeg(cy(-max_cy - 1), &c) == DISP_E_OVERFLOW, "CY negation of the minimum\n");
    ok(VarCyRound(cy(5432), -1, &c) == E_INVALIDARG, "negative places\n");

    /* The exact product of two amounts, halves to even: 0.0001 * 0.5 is
       half a unit and goes to 0, 0.0003 * 0.5 to 0.0002. */
    hr = VarCyMul(cy(1), cy(5000), &c);
    ok(hr == S_OK && c.int64 == 0, "tiny product: %lx, %ld\n", hr, (LONG)c.int64);
    hr = VarCyMul(cy(3), cy(5000), &c);
    ok(hr == S_OK && c.int64 == 2, "tiny product: %lx, %ld\n", hr, (LONG)c.int64);
    hr = VarCyMul(cy(-max_cy), cy(10000), &c);
    ok(hr == S_OK && c.int64 == -max_cy, "product by one: %lx\n", hr);
}
