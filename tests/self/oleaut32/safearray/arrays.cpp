/* Own tests of SAFEARRAY, for what the suite does not reach: arrays whose
   elements own memory, vectors that grow, VARIANT elements, and what may
   and may not be redimensioned. */
#include <windows.h>
#include <ole2.h>

#include "harness.h"
#include "values.h"

/* Whatever an array held before, the part a redimension adds reads as
   zero; a fixed-size or locked array keeps its size. */
static void test_redim(void)
{
    static const ULONG steps[][2] = {{8, 16}, {16, 2}, {2, 32}, {32, 32}, {1, 5}};
    SAFEARRAYBOUND bound = {8, 0};
    SAFEARRAY *sa = SafeArrayCreate(VT_I4, 1, &bound);
    ok(sa != nullptr, "no array\n");
    if (!sa)
        return;
    for (const auto &st : steps) {
        LONG *data = (LONG *)sa->pvData;
        for (ULONG i = 0; i < sa->rgsabound[0].cElements; i++)
            data[i] = -1;
        bound.cElements = st[0];
        ok(SafeArrayRedim(sa, &bound) == S_OK, "to %lu failed\n", st[0]);
        bound.cElements = st[1];
        ok(SafeArrayRedim(sa, &bound) == S_OK, "to %lu failed\n", st[1]);
        int nonzero = 0;
        for (ULONG i = st[0] < st[1] ? st[0] : st[1]; i < st[1]; i++)
            nonzero += ((LONG *)sa->pvData)[i] != 0;
        ok(nonzero == 0, "%lu then %lu: %d grown elements are not zero\n", st[0], st[1], nonzero);
    }

    bound.cElements = 3;
    sa->fFeatures |= FADF_FIXEDSIZE;
    ok(SafeArrayRedim(sa, &bound) == DISP_E_ARRAYISLOCKED && sa->rgsabound[0].cElements == 5,
       "a fixed-size array was redimensioned\n");
    sa->fFeatures &= ~FADF_FIXEDSIZE;
    ok(SafeArrayLock(sa) == S_OK, "lock\n");
    ok(SafeArrayRedim(sa, &bound) == DISP_E_ARRAYISLOCKED && sa->rgsabound[0].cElements == 5,
       "a locked array was redimensioned\n");
    SafeArrayUnlock(sa);
    ok(SafeArrayRedim(sa, &bound) == S_OK && sa->rgsabound[0].cElements == 3, "unlocked, it cannot shrink\n");
    SafeArrayDestroy(sa);
}

/* Elements that own memory: shrinking frees them, copies are deep, and
   destroying data twice releases nothing twice. */
void entry_arrays(void)
{
    test_redim();
    SAFEARRAYBOUND bound = {3, 0};
    SAFEARRAY *sa = SafeArrayCreate(VT_BSTR, 1, &bound), *copy = nullptr;
    ok(sa != nullptr, "no BSTR array\n");
    if (!sa)
        return;
    for (LONG i = 0; i < 3; i++) {
        BSTR s = SysAllocString(u"abc");
        ok(SafeArrayPutElement(sa, &i, s) == S_OK, "put %ld failed\n", i);
        SysFreeString(s);
    }
    ok(SafeArrayCopy(sa, &copy) == S_OK && copy, "copy failed\n");
    if (copy) {
        BSTR *a = (BSTR *)sa->pvData, *b = (BSTR *)copy->pvData;
        ok(a[1] != b[1] && same(b[1], u"abc"), "copy of a BSTR array is not deep\n");
    }
    bound.cElements = 1;
    ok(SafeArrayRedim(sa, &bound) == S_OK, "shrink failed\n");
    bound.cElements = 4;
    ok(SafeArrayRedim(sa, &bound) == S_OK, "grow failed\n");
    ok(((BSTR *)sa->pvData)[3] == nullptr && ((BSTR *)sa->pvData)[1] == nullptr, "grown elements are not empty\n");
    ok(SafeArrayDestroyData(copy) == S_OK && SafeArrayDestroyData(copy) == S_OK, "second DestroyData failed\n");
    SafeArrayDestroy(copy);
    SafeArrayDestroy(sa);

    /* A vector's data lives with its descriptor until it has to grow. */
    SAFEARRAY *v = SafeArrayCreateVector(VT_I4, 0, 2);
    ok(v != nullptr, "no vector\n");
    if (v) {
        ((LONG *)v->pvData)[1] = 7;
        bound.cElements = 100;
        ok(SafeArrayRedim(v, &bound) == S_OK && ((LONG *)v->pvData)[1] == 7 && ((LONG *)v->pvData)[99] == 0,
           "vector did not grow with its data\n");
        ok(SafeArrayDestroy(v) == S_OK, "grown vector not destroyed\n");
    }

    /* VARIANT elements are copied by value and cleared with the array. */
    bound.cElements = 2;
    sa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    VARIANT in, out;
    in.vt = VT_BSTR;
    in.bstrVal = SysAllocString(u"xy");
    LONG index = 1;
    ok(sa && SafeArrayPutElement(sa, &index, &in) == S_OK, "put variant failed\n");
    VariantInit(&out);
    ok(sa && SafeArrayGetElement(sa, &index, &out) == S_OK && out.vt == VT_BSTR && out.bstrVal != in.bstrVal &&
           same(out.bstrVal, u"xy"),
       "variant element not copied\n");
    VariantClear(&in);
    VariantClear(&out);
    SafeArrayDestroy(sa);
}
