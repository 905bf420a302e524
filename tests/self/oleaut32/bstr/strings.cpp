/* Own tests of BSTR: reallocation over its own text, and lengths no string
   can have. */
#include <windows.h>
#include <oleauto.h>

#include "harness.h"
#include "values.h"

void entry_strings(void)
{
    /* Reallocation from a text inside the string itself. */
    BSTR s = SysAllocString(u"abcdef");
    ok(SysReAllocStringLen(&s, s + 2, 3) && same(s, u"cde") && SysStringLen(s) == 3, "own text, shorter\n");
    SysFreeString(s);
    ok(SysAllocStringLen(u"x", 0x7fffffff) == NULL, "a length past every string\n");
}
