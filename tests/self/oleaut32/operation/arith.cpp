/* Own tests of the VARIANT operations: subtraction's result types. */
#include <string.h>
#include <windows.h>
#include <ole2.h>

#include "harness.h"

/* Subtraction widens on overflow and keeps exact decimals. */
void entry_arith(void)
{
    VARIANT a, b, r;
    a.vt = VT_I2;
    a.iVal = -32768;
    b.vt = VT_I2;
    b.iVal = 1;
    // The exact difference needs 17 bits, so VT_I2 cannot hold it.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_I4 && r.lVal == -32769, "I2 overflow did not widen: vt %d\n", r.vt);

    a.vt = VT_I4;
    a.lVal = -2147483647 - 1;
    b.vt = VT_I4;
    b.lVal = 1;
    // The next type up from I4 is a double here, which holds every 32-bit result exactly.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_R8 && r.dblVal == -2147483649.0, "I4 overflow: vt %d\n", r.vt);

    a.vt = VT_DATE;
    a.date = 10.5;
    b.vt = VT_I4;
    b.lVal = 1;
    // Whole days come off the integer part; the .5, noon, stays.
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_DATE && r.date == 9.5, "DATE - I4: vt %d\n", r.vt);

    /* 0.3 - 0.1 exactly, as a DECIMAL. */
    memset(&a, 0, sizeof a);
    // Fields left unset below, such as Hi32 and sign, must be zero.
    memset(&b, 0, sizeof b);
    a.decVal.Lo64 = 3;
    a.decVal.scale = 1;
    // vt shares storage with the DECIMAL's reserved word, so assigning a whole decVal after this
    // would overwrite it.
    a.vt = VT_DECIMAL;
    b.vt = VT_R8;
    b.dblVal = 0.1;
    ok(VarSub(&a, &b, &r) == S_OK && r.vt == VT_DECIMAL && r.decVal.Lo64 == 2 && r.decVal.scale == 1 &&
           r.decVal.sign == 0,
       "decimal subtraction: vt %d lo %lu scale %d\n", r.vt, (ULONG)r.decVal.Lo64, r.decVal.scale);

    a.vt = VT_I4;
    a.lVal = -2147483647 - 1;
    b.vt = VT_I4;
    b.lVal = -1;
    // Tests the one I4 pair whose quotient overflows although its remainder is 0.
    ok(VarMod(&a, &b, &r) == S_OK && r.vt == VT_I4 && r.lVal == 0, "most negative %% -1: vt %d\n", r.vt);
}
