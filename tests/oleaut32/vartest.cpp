/* VARIANT functions: the life cycle swept over every VARTYPE and flag
   combination, number parsing, dates, formatting, and the unary,
   arithmetic and logical operations. */
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <ole2.h>

#include "harness.h"

// Set by entry_vartest before the first test runs. The capability probes and LOOKUP pass it to
// GetProcAddress, whereas VariantInit, VariantClear, VariantCopy and VariantCopyInd are called
// directly by name and need no lookup.
static HMODULE oleaut32_module;

/* Capability probes: asked afresh at every use. */
static bool oleaut32_has_i8(void) { return GetProcAddress(oleaut32_module, "VarI8FromI1") != nullptr; }
// Judged by the absence of one export, VarI1FromI2. When this is true, the VARTYPE sweeps of
// VariantClear, VariantCopy and VariantCopyInd leave at their first step, and the single VT_UI4
// check of VariantClear also accepts a refusal.
static bool oleaut32_is_old(void) { return GetProcAddress(oleaut32_module, "VarI1FromI2") == nullptr; }
static bool oleaut32_has_record(void) { return GetProcAddress(oleaut32_module, "SafeArraySetRecordInfo") != nullptr; }

/* Looks the function under test up, or traces its absence and returns. */
#define LOOKUP(name)                                                                                                   \
    do {                                                                                                               \
        fn_##name = (name##_fn)GetProcAddress(oleaut32_module, #name);                                                 \
        if (!fn_##name) {                                                                                              \
            trace("function " #name " not available, not testing it\n");                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

/* ---- VARTYPE sweeps ---- */

static const VARTYPE vt_flag_combos[16] = {0x0000, 0x1000, 0x2000, 0x4000, 0x8000, 0x3000, 0x5000, 0x9000,
                                           0x7000, 0xB000, 0xD000, 0xF000, 0x6000, 0xA000, 0xE000, 0xC000};

// Tells whether VariantClear should accept a type and flag pair; the copy and logic sweeps start
// from the same rule and add exceptions of their own. vt holds the low twelve bits and flags the
// top four, so callers pass them apart. The answer starts from the type's range, and the later
// tests can turn it to false but not back to true.
static bool vt_valid_for_copy(VARTYPE vt, VARTYPE flags)
{
    // The gaps matter: 15 lies between VT_DECIMAL (14) and VT_I1 (16), and 24 to 31 lie above
    // VT_UINT (23), so VT_VOID and VT_LPWSTR come out invalid, while VT_RECORD (36) and VT_CLSID
    // (72) are admitted by name.
    bool valid = vt <= VT_DECIMAL || (vt >= VT_I1 && vt <= VT_UINT) || vt == VT_RECORD || vt == VT_CLSID;
    // VT_EMPTY and VT_NULL carry no value that an array or a reference could refer to: VT_NULL |
    // VT_BYREF is invalid, while VT_NULL alone passes.
    if (vt <= VT_NULL && (flags & (VT_ARRAY | VT_BYREF)))
        valid = false;
    // Of the sixteen flag combinations four survive. Anything with VT_VECTOR or VT_RESERVED in it
    // fails, so VT_I4 | 0x6000 is valid and VT_I4 | 0x7000 is not.
    if (flags != 0 && flags != VT_BYREF && flags != VT_ARRAY && flags != (VT_ARRAY | VT_BYREF))
        valid = false;
    if (vt == VT_RECORD && !oleaut32_has_record())
        valid = false;
    if ((vt == VT_I8 || vt == VT_UI8) && !oleaut32_has_i8())
        valid = false;
    return valid;
}

// The counterpart of vt_valid_for_copy for a source with VT_BYREF set; copyind_source uses it to
// choose between S_OK and E_INVALIDARG. It makes no capability probe, which is why the caller
// settles plain references to VT_I8 and VT_UI8 before asking here.
static bool vt_valid_for_copyind(VARTYPE vt, VARTYPE flags)
{
    if (flags & VT_ARRAY)
        return true;
    if (flags & (VT_VECTOR | VT_RESERVED))
        return false;
    // VT_EMPTY and VT_NULL fall below the first range, so a reference to either is expected to
    // fail. 15 falls between the two ranges, and VT_RECORD and VT_CLSID lie above both.
    return (vt >= VT_I2 && vt <= VT_DECIMAL) || (vt >= VT_I1 && vt <= VT_UINT);
}

// Turns a type number into text for the failure messages of mod_case. Both tables are indexed by
// number, the first from 0 and the second from 64, so an entry added or dropped in the middle
// would shift the names after it. The strings are literals, so the caller has nothing to free.
static const char *vt_name(int vt)
{
    // Holds 32 names for 0 to 31, with a filler at 15, which has no VARTYPE, to keep VT_I1 at
    // index 16.
    static const char *const low[] = {
        "VT_EMPTY", "VT_NULL",     "VT_I2",      "VT_I4",       "VT_R4",       "VT_R8",          "VT_CY",
        "VT_DATE",  "VT_BSTR",     "VT_DISPATCH", "VT_ERROR",   "VT_BOOL",     "VT_VARIANT",     "VT_UNKNOWN",
        "VT_DECIMAL", "notdefined", "VT_I1",      "VT_UI1",     "VT_UI2",      "VT_UI4",         "VT_I8",
        "VT_UI8",   "VT_INT",      "VT_UINT",    "VT_VOID",     "VT_HRESULT",  "VT_PTR",         "VT_SAFEARRAY",
        "VT_CARRAY", "VT_USERDEFINED", "VT_LPSTR", "VT_LPWSTR",
    };
    static const char *const objects[] = {"VT_FILETIME",        "VT_BLOB",          "VT_STREAM",
                                          "VT_STORAGE",         "VT_STREAMED_OBJECT", "VT_STORED_OBJECT",
                                          "VT_BLOB_OBJECT",     "VT_CF",            "VT_CLSID"};
    if (vt >= 0 && vt <= 31)
        return low[vt];
    if (vt >= 64 && vt <= 72)
        return objects[vt - 64];
    switch (vt) {
    case 36:
        return "VT_RECORD";
    case 0x0fff:
        return "VT_BSTR_BLOB/VT_ILLEGALMASKED/VT_TYPEMASK";
    case 0x1000:
        return "VT_VECTOR";
    case 0x2000:
        return "VT_ARRAY";
    case 0x4000:
    case 0x8000:
        return "VT_BYREF";
    case 0xffff:
        return "VT_ILLEGAL";
    }
    // Reached by numbers in the gaps, such as 32 to 35 or 73, and by a type combined with a flag,
    // such as VT_I4 | VT_BYREF, since the switch matches whole values.
    return "defineme";
}

/* ---- life cycle ---- */

static void test_VariantInit(void)
{
    VARIANT v, expected;

    // Filling with 0xff rather than zero makes a stray write visible: VariantInit may change vt
    // and nothing else, so an implementation that cleared the whole structure would differ from
    // expected in the remaining bytes.
    memset(&v, 0xff, sizeof v);
    memcpy(&expected, &v, sizeof v);
    expected.vt = VT_EMPTY;
    VariantInit(&v);
    ok(!memcmp(&v, &expected, sizeof v), "VariantInit() set extra fields\n");
}

static void test_VariantClear(void)
{
    VARIANT v;
    HRESULT hres;

    v.vt = VT_UI4;
    v.ulVal = 0xffffffff;
    hres = VariantClear(&v);
    // An old library may refuse VT_UI4 outright, in which case the type has to stay as it was. In
    // both outcomes ulVal must keep its bits, as clearing a variant resets the type and does not
    // wipe the value.
    ok((hres == S_OK && v.vt == VT_EMPTY) || (oleaut32_is_old() && hres == DISP_E_BADVARTYPE && v.vt == VT_UI4),
       "VariantClear: Type set to %d, res %08lx\n", v.vt, hres);
    ok(v.ulVal == 0xffffffff, "VariantClear: Overwrote value\n");

    // The sixteen combinations cover the top four bits and the inner loop the twelve below, so the
    // sweep passes through all 65536 values a VARTYPE can hold.
    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        // VT_TYPEMASK is 0x0fff, so vt stops at 0x1000, well inside sixteen bits, and the
        // inclusive bound cannot make it wrap.
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            // Zeroing gives pointer types such as VT_BSTR and VT_DISPATCH a null pointer, so a
            // call that accepts the type finds nothing to release. With leftover bytes it would
            // try to free a stray address.
            memset(&v, 0, sizeof v);
            v.vt = vt | flags;
            HRESULT expected = vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
            hres = VariantClear(&v);
            ok(hres == expected, "VariantClear: expected 0x%lX, got 0x%lX for vt %d | 0x%X\n", expected, hres, vt,
               flags);
        }
    }
}

// Three sweeps that vary one thing at a time: one variant as both source and destination, a good
// source with a swept destination, and a swept source with an empty destination. The old-library
// test sits inside each outer loop and ends it before the first call.
static void test_VariantCopy(void)
{
    VARIANT src, dst;
    HRESULT hres, expected;

    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            memset(&src, 0, sizeof src);
            src.vt = vt | flags;
            // VT_CLSID can be cleared but not copied, so it is taken out before vt_valid_for_copy
            // is asked, which accepts it for the sake of VariantClear.
            expected = vt == VT_CLSID ? DISP_E_BADVARTYPE : vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
            hres = VariantCopy(&src, &src);
            ok(hres == expected, "Copy(src==dst): expected 0x%lX, got 0x%lX for src==dest vt %d|0x%X\n", expected,
               hres, vt, flags);
        }
    }

    memset(&src, 0, sizeof src);
    src.vt = VT_UI1;
    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            memset(&dst, 0, sizeof dst);
            dst.vt = vt | flags;
            // Here the swept type is in the destination, which VariantCopy clears before writing.
            // The expectation is therefore that of VariantClear, and VT_CLSID succeeds.
            expected = vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
            hres = VariantCopy(&dst, &src);
            ok(hres == expected, "Copy(bad dst): expected 0x%lX, got 0x%lX for dest vt %d|0x%X\n", expected, hres,
               vt, flags);
            // Whatever the destination held, it ends with the type of the source; a flag such as
            // VT_BYREF must not survive the copy.
            if (hres == S_OK)
                ok(dst.vt == VT_UI1, "Copy(bad dst): expected vt = VT_UI1, got %d\n", dst.vt);
        }
    }

    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            memset(&dst, 0, sizeof dst);
            memset(&src, 0, sizeof src);
            src.vt = vt | flags;
            expected = vt == VT_CLSID ? DISP_E_BADVARTYPE : vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
            hres = VariantCopy(&dst, &src);
            ok(hres == expected, "Copy(bad src): expected 0x%lX, got 0x%lX for src vt %d|0x%X\n", expected, hres,
               vt, flags);
            // VariantCopy does not follow references, so the flags travel with the type: a VT_I4 |
            // VT_BYREF source gives a VT_I4 | VT_BYREF destination.
            if (hres == S_OK)
                ok(dst.vt == (vt | flags), "Copy(bad src): expected vt = %d, got %d\n", vt | flags, dst.vt);
        }
    }
}

/* The target of every by-reference variant of the CopyInd sweeps. */
static BYTE ind_target[64];

/* Builds the source of a CopyInd sweep case; false when the case is
   skipped. */
static bool copyind_source(VARIANT *v, VARTYPE vt, VARTYPE flags, HRESULT *expected)
{
    memset(v, 0, sizeof *v);
    v->vt = vt | flags;
    // The flag decides which error a bad source gives. With VT_BYREF it is E_INVALIDARG; without
    // it VariantCopyInd behaves like VariantCopy and answers DISP_E_BADVARTYPE. The undefined type
    // 15 thus expects the first as a reference and the second alone.
    if (flags & VT_BYREF) {
        // On this path *expected is left unwritten, so a caller that gets false must move on
        // without reading it or making the call.
        if (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_SAFEARRAY || vt == VT_RECORD)
            return false;
        v->byref = ind_target;
        // vt_valid_for_copyind does not probe for 64-bit support, so plain references to the two
        // 64-bit types are decided here. With further flags they go on to the general rule, which
        // refuses VT_VECTOR and VT_RESERVED.
        if ((vt == VT_I8 || vt == VT_UI8) && flags == VT_BYREF)
            *expected = oleaut32_has_i8() ? S_OK : E_INVALIDARG;
        else
            *expected = vt_valid_for_copyind(vt, flags) ? S_OK : E_INVALIDARG;
    } else
        *expected = vt != VT_CLSID && vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
    return true;
}

// Repeats the three sweeps of test_VariantCopy for the call that follows references, then checks
// by hand how many levels it follows. Array combinations are left out of the two sweeps that vary
// the source, but remain in the one that varies the destination.
static void test_VariantCopyInd(void)
{
    VARIANT src, dst, inner, inner2;
    HRESULT hres, expected;

    // The zero bytes have a meaning: read as a VARIANT they give vt 0, VT_EMPTY, which the third
    // sweep relies on for VT_VARIANT | VT_BYREF. The buffer must stay zero until the sweeps are
    // over.
    memset(ind_target, 0, sizeof ind_target);

    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        if (flags & VT_ARRAY)
            continue;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            if (!copyind_source(&src, vt, flags, &expected))
                continue;
            hres = VariantCopyInd(&src, &src);
            ok(hres == expected, "CopyInd(src==dst): expected 0x%lX, got 0x%lX for src==dst vt %d|0x%X\n", expected,
               hres, vt, flags);
        }
    }

    memset(&src, 0, sizeof src);
    src.vt = VT_BYREF | VT_UI1;
    src.pbVal = ind_target;
    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            memset(&dst, 0, sizeof dst);
            dst.vt = vt | flags;
            // The destination is cleared before it is written, so the rule of VariantClear applies
            // again, this time with a source that refers to one byte.
            expected = vt_valid_for_copy(vt, flags) ? S_OK : DISP_E_BADVARTYPE;
            hres = VariantCopyInd(&dst, &src);
            ok(hres == expected, "CopyInd(bad dst): expected 0x%lX, got 0x%lX for dst vt %d|0x%X\n", expected, hres,
               vt, flags);
            if (hres == S_OK)
                ok(dst.vt == VT_UI1, "CopyInd(bad dst): expected vt = VT_UI1, got %d\n", dst.vt);
        }
    }

    for (VARTYPE flags : vt_flag_combos) {
        if (oleaut32_is_old())
            break;
        if (flags & VT_ARRAY)
            continue;
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            if (!copyind_source(&src, vt, flags, &expected))
                continue;
            memset(&dst, 0, sizeof dst);
            hres = VariantCopyInd(&dst, &src);
            ok(hres == expected, "CopyInd(bad src): expected 0x%lX, got 0x%lX for src vt %d|0x%X\n", expected, hres,
               vt, flags);
            if (hres != S_OK)
                continue;
            // A followed reference yields the value itself, so the flag is dropped from the
            // expected type: VT_I4 | VT_BYREF arrives as VT_I4.
            VARTYPE without = flags & ~VT_BYREF;
            // This pair is the exception, because the result takes the type of the variant pointed
            // to and not VT_VARIANT. ind_target is all zero, so that type is VT_EMPTY.
            if (vt == VT_VARIANT && flags == VT_BYREF)
                ok(dst.vt == VT_EMPTY, "CopyInd(bad src): expected dst vt = VT_EMPTY, got %d|0x%X\n",
                   dst.vt & VT_TYPEMASK, dst.vt & 0xf000);
            else
                ok(dst.vt == (vt | without), "CopyInd(bad src): expected dst vt = %d|0x%X, got %d|0x%X\n", vt, without,
                   dst.vt & VT_TYPEMASK, dst.vt & 0xf000);
        }
    }

    // One level: the reference leads to a variant that holds its byte directly, and the
    // destination receives both type and value, VT_UI1 and 0x77.
    inner.vt = VT_UI1;
    inner.bVal = 0x77;
    src.vt = VT_BYREF | VT_VARIANT;
    src.pvarVal = &inner;
    VariantInit(&dst);
    VariantCopyInd(&dst, &src);
    ok(dst.vt == VT_UI1 && dst.bVal == 0x77, "CopyInd(deref): expected dst vt = VT_UI1, val 0x77, got %d|0x%X, 0x%2X\n",
       dst.vt & VT_TYPEMASK, dst.vt & 0xf000, dst.bVal);

    // Two levels of different kinds: the outer reference leads to a variant that is itself a
    // reference to a byte. Both are followed, so the destination holds 0x88 from ind_target[0] and
    // no VT_BYREF.
    ind_target[0] = 0x88;
    inner.vt = VT_BYREF | VT_UI1;
    inner.pbVal = ind_target;
    src.vt = VT_BYREF | VT_VARIANT;
    src.pvarVal = &inner;
    VariantInit(&dst);
    VariantCopyInd(&dst, &src);
    ok(dst.vt == VT_UI1 && dst.bVal == 0x88, "CopyInd(deref): expected dst vt = VT_UI1, val 0x77, got %d|0x%X, 0x%2X\n",
       dst.vt & VT_TYPEMASK, dst.vt & 0xf000, dst.bVal);

    // A reference to a variant that again refers to a variant is refused, even though the end of
    // the chain holds a plain byte. dst held just a byte before this, so VariantInit can reset it
    // without a clear.
    inner2.vt = VT_UI1;
    inner2.bVal = 0x77;
    inner.vt = VT_BYREF | VT_VARIANT;
    inner.pvarVal = &inner2;
    src.vt = VT_BYREF | VT_VARIANT;
    src.pvarVal = &inner;
    VariantInit(&dst);
    hres = VariantCopyInd(&dst, &src);
    ok(hres == E_INVALIDARG, "CopyInd(ref->ref): expected E_INVALIDARG, got 0x%08lx\n", hres);
}

/* ---- number parsing ---- */

typedef HRESULT(WINAPI *VarParseNumFromStr_fn)(LPCOLESTR, LCID, ULONG, NUMPARSE *, BYTE *);
// Filled by LOOKUP, which builds this name, the name of the typedef and the exported name from one
// word. The fn_ prefix and the _fn suffix must therefore be kept.
static VarParseNumFromStr_fn fn_VarParseNumFromStr;

// One string and what VarParseNumFromStr should report for it. text, cdig_in and flags are input,
// the rest is expected output; apart from result and digits, it is compared after a success alone.
// The number is the digits times ten to the power, so digits 1 and 5 with power 19 stand for
// 1.5e20.
struct parse_case {
    const char *text;
    // Capacity of the digit buffer, passed in cDig, which the call then overwrites with the number
    // of digits kept. With room for 1, "11" keeps one digit, has power 1 and sets 0x20000 in
    // out_flags.
    int cdig_in;
    ULONG flags;
    HRESULT result;
    // Digits that count. Zeros at the end may be folded into power instead: "0100" gives 1 here
    // with power 2, although the two zeros also lie in the buffer behind the 1.
    int cdig;
    ULONG out_flags;
    // Characters consumed, which can be fewer than the string has. "0 " uses 1 without flag 0x2
    // and 2 with it, and both succeed; 0x1000 without 0x2 turns the leftover space into a failure.
    int used;
    // Bits per digit for input with a base prefix, 4 in the "&H" rows and 3 in the "&O" rows that
    // succeed, and 0 for decimal input.
    int shift;
    int power;
    // Expected bytes from the start of the buffer, where 255 is the fill value and so means not
    // written. The -1 has to be spelled out, as elements left out become 0 and would be read as
    // further digits. With six elements, at most five bytes can be checked.
    int digits[6]; /* ended by -1 */
};

// The rows are independent, and many repeat a text under changed flags to show what one flag
// admits. Some, such as "1,000" and "1.5e20", end their digits straight after the last counted one
// and leave the bytes that follow unchecked.
static const parse_case parse_cases[] = {
    {"7", 128, 0x0, S_OK, 1, 0x0, 1, 0, 0, {7, 255, -1}},
    {"10", 128, 0x0, S_OK, 1, 0x0, 2, 0, 1, {1, -1}},
    {"11", 1, 0x0, S_OK, 1, 0x20000, 2, 0, 1, {1, 255, -1}},
    {"01", 128, 0x0, S_OK, 1, 0x0, 2, 0, 0, {1, 255, -1}},
    {"01", 1, 0x0, S_OK, 1, 0x0, 2, 0, 0, {1, 255, -1}},
    {"a", 128, 0x0, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {" 0", 128, 0x0, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {" 0", 128, 0x1, S_OK, 1, 0x1, 2, 0, 0, {0, 255, -1}},
    {"\t0", 128, 0x1, S_OK, 1, 0x1, 2, 0, 0, {0, 255, -1}},
    {"0 ", 128, 0x0, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0 ", 128, 0x2, S_OK, 1, 0x2, 2, 0, 0, {0, 255, -1}},
    {" 0 ", 128, 0x1, S_OK, 1, 0x1, 2, 0, 0, {0, 255, -1}},
    {" 0 ", 128, 0x3, S_OK, 1, 0x3, 3, 0, 0, {0, 255, -1}},
    {"+0", 128, 0x0, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"+0", 128, 0x4, S_OK, 1, 0x4, 2, 0, 0, {0, 255, -1}},
    {"0+", 128, 0x0, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0+", 128, 0x8, S_OK, 1, 0x8, 2, 0, 0, {0, 255, -1}},
    {"+0+", 128, 0x4, S_OK, 1, 0x4, 2, 0, 0, {0, 255, -1}},
    {"+0+", 128, 0xc, S_OK, 1, 0x4, 2, 0, 0, {0, 255, -1}},
    {"-0", 128, 0x0, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"-0", 128, 0x10, S_OK, 1, 0x10010, 2, 0, 0, {0, 255, -1}},
    {"0-", 128, 0x0, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0-", 128, 0x20, S_OK, 1, 0x10020, 2, 0, 0, {0, 255, -1}},
    {"-0-", 128, 0x10, S_OK, 1, 0x10010, 2, 0, 0, {0, 255, -1}},
    {"-0-", 128, 0x30, S_OK, 1, 0x10010, 2, 0, 0, {0, 255, -1}},
    {"0", 128, 0x40, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0h", 128, 0x40, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0x", 128, 0x40, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0x0", 128, 0x40, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"FE", 128, 0x40, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"0100", 128, 0x40, S_OK, 1, 0x0, 4, 0, 2, {1, 0, 0, 255, -1}},
    {"&HF800", 128, 0x40, S_OK, 4, 0x40, 6, 4, 0, {15, 8, 0, 0, 255, -1}},
    {"&h0abcd", 128, 0x40, S_OK, 4, 0x40, 7, 4, 0, {10, 11, 12, 13, 255, -1}},
    {"&O300", 128, 0x40, S_OK, 3, 0x40, 5, 3, 0, {3, 0, 0, 255, -1}},
    {"&o0777", 128, 0x40, S_OK, 3, 0x40, 6, 3, 0, {7, 7, 7, 255, -1}},
    {"&o128", 128, 0x40, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"()", 128, 0x80, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"0()", 128, 0x80, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"(0)", 128, 0x80, S_OK, 1, 0x10080, 3, 0, 0, {0, 255, -1}},
    {"0", 128, 0x200, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"1,000", 128, 0x200, S_OK, 1, 0x200, 5, 0, 3, {1, -1}},
    {"1,000.0", 128, 0x200, S_OK, 1, 0x200, 5, 0, 3, {1, -1}},
    {"$11", 128, 0x0, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"$11", 128, 0x400, S_OK, 2, 0x400, 3, 0, 0, {1, 1, 255, -1}},
    {"$11.1", 128, 0x400, S_OK, 2, 0x400, 3, 0, 0, {1, 1, 255, -1}},
    {"$11.1", 128, 0x500, S_OK, 3, 0x500, 5, 0, -1, {1, 1, 1, 255, -1}},
    {"$1,234", 128, 0x600, S_OK, 4, 0x600, 6, 0, 0, {1, 2, 3, 4, 255, -1}},
    {"1.1", 128, 0x100, S_OK, 2, 0x100, 3, 0, -1, {1, 1, 255, -1}},
    {"1.", 128, 0x100, S_OK, 1, 0x100, 2, 0, 0, {1, 255, -1}},
    {"1.1.", 128, 0x100, S_OK, 2, 0x100, 3, 0, -1, {1, 1, 255, -1}},
    {"1e1", 128, 0x0, S_OK, 1, 0x0, 1, 0, 0, {1, 255, -1}},
    {"1e1", 128, 0x800, S_OK, 1, 0x800, 3, 0, 1, {1, 255, -1}},
    {"1e-1", 128, 0x800, S_OK, 1, 0x800, 4, 0, -1, {1, 255, -1}},
    {"1e+01", 128, 0x800, S_OK, 1, 0x800, 5, 0, 1, {1, 255, -1}},
    {"1e1.", 128, 0x800, S_OK, 1, 0x800, 3, 0, 1, {1, 255, -1}},
    {"1.5e20", 128, 0x900, S_OK, 2, 0x900, 6, 0, 19, {1, 5, -1}},
    {"1.5e-20", 128, 0x900, S_OK, 2, 0x900, 7, 0, -21, {1, 5, -1}},
    {"0", 128, 0x1000, S_OK, 1, 0x0, 1, 0, 0, {0, 255, -1}},
    {"0 ", 128, 0x1000, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {0, 255, -1}},
    {"0 ", 128, 0x1002, S_OK, 1, 0x2, 2, 0, 0, {0, 255, -1}},
    {"+ 0 ", 128, 0x5, S_OK, 1, 0x5, 3, 0, 0, {0, 255, -1}},
    {" +0", 128, 0x5, S_OK, 1, 0x5, 3, 0, 0, {0, 255, -1}},
    {" + 0", 128, 0x5, S_OK, 1, 0x5, 4, 0, 0, {0, 255, -1}},
    {"+ +0", 128, 0x5, DISP_E_TYPEMISMATCH, 0, 0, 0, 0, 0, {255, -1}},
    {"10", 1, 0x0, S_OK, 1, 0x0, 2, 0, 1, {1, 255, -1}},
    {"-0.51", 128, 0x1fff, S_OK, 2, 0x10110, 5, 0, -2, {5, 1, -1}},
};

static void test_VarParseNumFromStr(void)
{
    WCHAR text[128];
    BYTE digits[128];
    NUMPARSE np;
    HRESULT hres;

    // Returns from the whole test when the export is missing, so the macro fits void functions and
    // has to stand before the first call through the pointer.
    LOOKUP(VarParseNumFromStr);
    for (const auto &c : parse_cases) {
        MultiByteToWideChar(CP_ACP, 0, c.text, -1, text, sizeof text / sizeof text[0]);
        // Both outputs start as 0xff, so that an untouched digit shows as 255 and an unset field
        // as a wrong number. The two inputs go into np afterwards, since cDig and dwInFlags share
        // the structure with the results.
        memset(digits, 0xff, sizeof digits);
        memset(&np, 0xff, sizeof np);
        np.cDig = c.cdig_in;
        np.dwInFlags = c.flags;
        // The locale is fixed to US English and user overrides are off, so "$", "," and "." in the
        // table keep their meaning whatever the user's regional settings are.
        hres = fn_VarParseNumFromStr(text, MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT),
                                     LOCALE_NOUSEROVERRIDE, &np, digits);
        if (c.result == S_OK) {
            ok(hres == S_OK, "Call failed, hres = %08lx\n", hres);
            if (hres == S_OK) {
                ok(np.cDig == c.cdig, "Expected cDig = %d, got %d\n", c.cdig, np.cDig);
                ok(np.dwInFlags == c.flags, "Expected dwInFlags = 0x%lx, got 0x%lx\n", c.flags, np.dwInFlags);
                ok(np.dwOutFlags == c.out_flags, "Expected dwOutFlags = 0x%lx, got 0x%lx\n", c.out_flags,
                   np.dwOutFlags);
                ok(np.cchUsed == c.used, "Expected cchUsed = %d, got %d\n", c.used, np.cchUsed);
                ok(np.nBaseShift == c.shift, "Expected nBaseShift = %d, got %d\n", c.shift, np.nBaseShift);
                ok(np.nPwr10 == c.power, "Expected nPwr10 = %d, got %d\n", c.power, np.nPwr10);
            }
        } else
            ok(hres == DISP_E_TYPEMISMATCH, "Call succeeded, hres = %08lx\n", hres);
        // Runs after failures as well. A refused text mostly leaves the first byte at 255, but "0
        // " with flag 0x1000 has stored its digit 0 by the time it is refused, and its row says
        // so.
        for (int i = 0; c.digits[i] >= 0; i++)
            ok(digits[i] == c.digits[i], "Digit[%d], expected %d, got %d\n", i, c.digits[i], digits[i]);
    }
}

typedef HRESULT(WINAPI *VarNumFromParseNum_fn)(NUMPARSE *, BYTE *, ULONG, VARIANT *);
static VarNumFromParseNum_fn fn_VarNumFromParseNum;

// Input for the second half of parsing, from digits to value, with the type the call should pick.
// digits, count, out_flags and power go in as if VarParseNumFromStr had produced them; vt and
// value are not looked at when result is an overflow.
struct number_case {
    BYTE digits[5];
    int count;
    // 0x10000 marks the number as negative: under the same mask the digits 1, 2, 8 give 128 as
    // VT_UI1 without it and -128 as VT_I1 with it.
    ULONG out_flags;
    int power;
    // Types the caller allows, one bit per VARTYPE at the position of its number: 0x10000 is bit
    // 16, VT_I1, and 0x20000 is bit 17, VT_UI1. 0x3f000c allows VT_I2, VT_I4 and the numbers 16 to
    // 21.
    ULONG mask;
    HRESULT result;
    VARTYPE vt;
    LONG value;
};

// Under the wide mask the smallest fitting type wins, the signed one before the unsigned: 127 is
// VT_I1, 128 VT_UI1, 256 VT_I2 and 32768 VT_UI2. Where VT_UI1 alone is allowed, a negative number
// still fits if it rounds to zero, so -0.5 gives 0 while -0.6 overflows.
static const number_case number_cases[] = {
    {{1}, 1, 0x0, 0, 0x10000, S_OK, VT_I1, 1},
    {{1}, 1, 0x0, 0, 0x20000, S_OK, VT_UI1, 1},
    {{1}, 1, 0x0, 0, 0x30000, S_OK, VT_I1, 1},
    {{1}, 1, 0x0, 0, 0x20004, S_OK, VT_UI1, 1},
    {{1}, 1, 0x0, 0, 0x3f000c, S_OK, VT_I1, 1},
    {{1, 2, 7}, 3, 0x0, 0, 0x3f000c, S_OK, VT_I1, 127},
    {{1, 2, 8}, 3, 0x0, 0, 0x3f000c, S_OK, VT_UI1, 128},
    {{2, 5, 5}, 3, 0x0, 0, 0x3f000c, S_OK, VT_UI1, 255},
    {{2, 5, 6}, 3, 0x0, 0, 0x3f000c, S_OK, VT_I2, 256},
    {{3, 2, 7, 6, 7}, 5, 0x0, 0, 0x3f000c, S_OK, VT_I2, 32767},
    {{3, 2, 7, 6, 8}, 5, 0x0, 0, 0x3f000c, S_OK, VT_UI2, 32768},
    {{1, 2, 8}, 3, 0x10000, 0, 0x3f000c, S_OK, VT_I1, -128},
    {{1, 2, 9}, 3, 0x10000, 0, 0x3f000c, S_OK, VT_I2, -129},
    {{3, 2, 7, 6, 8}, 5, 0x10000, 0, 0x3f000c, S_OK, VT_I2, -32768},
    {{3, 2, 7, 6, 9}, 5, 0x10000, 0, 0x3f000c, S_OK, VT_I4, -32769},
    {{1}, 1, 0x10000, 0, 0x20000, DISP_E_OVERFLOW, 0, 0},
    {{6}, 1, 0x10000, -1, 0x20000, DISP_E_OVERFLOW, 0, 0},
    {{5}, 1, 0x10000, -1, 0x20000, S_OK, VT_UI1, 0},
    {{1}, 1, 0x0, 0, 0x10, S_OK, VT_R4, 1},
    {{1}, 1, 0x0, 0, 0x20, S_OK, VT_R8, 1},
    {{1}, 1, 0x0, 0, 0x40, S_OK, VT_CY, 1},
    {{1}, 1, 0x0, 0, 0x30, S_OK, VT_R4, 1},
    {{1}, 1, 0x0, 0, 0x60, S_OK, VT_R8, 1},
    {{1}, 1, 0x0, 0, 0x4040, S_OK, VT_CY, 1},
};

// Checks the type and then the member that belongs to it. The integer arms use c.value; the VT_R4,
// VT_R8 and VT_CY arms compare with a constant, so rows of those types have to stand for 1. A new
// result type needs an arm here, or its rows are checked for S_OK and no more.
static void check_number(const number_case &c, const VARIANT &v)
{
    switch (c.vt) {
    case VT_I1:
        ok(v.vt == VT_I1, "Expected Type = VT_I1, got %d\n", v.vt);
        ok(v.cVal == c.value, "Expected i1 = %d, got %d\n", (int)c.value, v.cVal);
        break;
    case VT_UI1:
        ok(v.vt == VT_UI1, "Expected Type = VT_UI1, got %d\n", v.vt);
        ok(v.bVal == c.value, "Expected ui1 = %d, got %d\n", (int)c.value, v.bVal);
        break;
    case VT_I2:
        ok(v.vt == VT_I2, "Expected Type = VT_I2, got %d\n", v.vt);
        ok(v.iVal == c.value, "Expected i2 = %d, got %d\n", (int)c.value, v.iVal);
        break;
    case VT_UI2:
        ok(v.vt == VT_UI2, "Expected Type = VT_UI2, got %d\n", v.vt);
        ok(v.uiVal == c.value, "Expected ui2 = %d, got %d\n", (int)c.value, v.uiVal);
        break;
    case VT_I4:
        ok(v.vt == VT_I4, "Expected Type = VT_I4, got %d\n", v.vt);
        ok(v.lVal == c.value, "Expected i4 = %ld, got %ld\n", c.value, v.lVal);
        break;
    case VT_R4:
        ok(v.vt == VT_R4, "Expected Type = VT_R4, got %d\n", v.vt);
        ok(v.fltVal == 1.0f, "Expected r4 = %f, got %f\n", 1.0, (double)v.fltVal);
        break;
    case VT_R8:
        ok(v.vt == VT_R8, "Expected Type = VT_R8, got %d\n", v.vt);
        ok(v.dblVal == 1.0, "Expected r8 = %g, got %g\n", 1.0, v.dblVal);
        break;
    case VT_CY:
        ok(v.vt == VT_CY, "Expected Type = VT_CY, got %d\n", v.vt);
        // Currency is an integer scaled by 10000, so the value 1 of these rows is stored as 10000.
        ok(v.cyVal.int64 == 10000, "Expected r8 = %lld, got %lld\n", (long long)c.value, (long long)v.cyVal.int64);
        break;
    }
}

static void test_VarNumFromParseNum(void)
{
    BYTE digits[128];
    NUMPARSE np;
    VARIANT v;
    HRESULT hres;

    LOOKUP(VarNumFromParseNum);
    for (const auto &c : number_cases) {
        // The row's digits are copied over a 0xff fill, so a call that read more than cDig digits
        // would meet 255 instead of a plausible zero.
        memset(digits, 0xff, sizeof digits);
        memcpy(digits, c.digits, c.count);
        np.cDig = c.count;
        np.dwInFlags = 0;
        np.dwOutFlags = c.out_flags;
        np.cchUsed = c.count;
        np.nBaseShift = 0;
        np.nPwr10 = c.power;
        hres = fn_VarNumFromParseNum(&np, digits, c.mask, &v);
        if (c.result == S_OK) {
            ok(hres == S_OK, "Call failed, hres = %08lx\n", hres);
            if (hres == S_OK)
                check_number(c, v);
        } else
            ok(hres == DISP_E_OVERFLOW, "Expected overflow, hres = %08lx\n", hres);
    }
}

/* ---- dates ---- */

/* DATEs agree when they differ by less than this. */
static bool same_date(double a, double b) { return fabs(a - b) < 1e-11; }

typedef HRESULT(WINAPI *VarUdateFromDate_fn)(DATE, ULONG, UDATE *);
static VarUdateFromDate_fn fn_VarUdateFromDate;

// A DATE counts days from 30 December 1899, with the time of day in the fraction: 29221.25 is 1
// January 1980, 06:00. dow counts from 0 for Sunday and doy from 1. The zeros in failing rows are
// fillers, since the fields are compared after a success alone.
struct udate_case {
    DATE date;
    ULONG flags;
    HRESULT result;
    int d, m, y, h, mn, s, ms, dow, doy;
};

// The rows mark both ends of the range: -657434 is 1 January 100 and 2958465 is 31 December 9999,
// and one day beyond either is refused. Times are rounded to whole seconds with a carry: the
// fraction .9888884444 is 85439.96 seconds and comes out as 23:44:00 with zero milliseconds.
static const udate_case udate_cases[] = {
    {29221.0, 0, S_OK, 1, 1, 1980, 0, 0, 0, 0, 2, 1},
    {29222.0, 0, S_OK, 2, 1, 1980, 0, 0, 0, 0, 3, 2},
    {33238.0, 0, S_OK, 31, 12, 1990, 0, 0, 0, 0, 1, 365},
    {0.0, 0, S_OK, 30, 12, 1899, 0, 0, 0, 0, 6, 364},
    {-657434.0, 0, S_OK, 1, 1, 100, 0, 0, 0, 0, 5, 1},
    {-657435.0, 0, E_INVALIDARG, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2958465.0, 0, S_OK, 31, 12, 9999, 0, 0, 0, 0, 5, 365},
    {2958466.0, 0, E_INVALIDARG, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-657435.0, 4, E_INVALIDARG, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2958466.0, 4, E_INVALIDARG, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {29221.25, 0, S_OK, 1, 1, 1980, 6, 0, 0, 0, 2, 1},
    {29221.33333333, 0, S_OK, 1, 1, 1980, 8, 0, 0, 0, 2, 1},
    {29221.5, 0, S_OK, 1, 1, 1980, 12, 0, 0, 0, 2, 1},
    {29221.9888884444, 0, S_OK, 1, 1, 1980, 23, 44, 0, 0, 2, 1},
    {29221.7508765432, 0, S_OK, 1, 1, 1980, 18, 1, 16, 0, 2, 1},
};

static void test_VarUdateFromDate(void)
{
    UDATE ud;
    HRESULT hres;

    LOOKUP(VarUdateFromDate);
    for (const auto &c : udate_cases) {
        memset(&ud, 0, sizeof ud);
        hres = fn_VarUdateFromDate(c.date, c.flags, &ud);
        const SYSTEMTIME &st = ud.st;
        ok(hres == c.result &&
               (FAILED(hres) || (st.wYear == c.y && st.wMonth == c.m && st.wDay == c.d && st.wHour == c.h &&
                                 st.wMinute == c.mn && st.wSecond == c.s && st.wMilliseconds == c.ms &&
                                 st.wDayOfWeek == c.dow && ud.wDayOfYear == c.doy)),
           "%.16g expected %lx, %d,%d,%d,%d,%d,%d,%d  %d %d, got %lx, %d,%d,%d,%d,%d,%d,%d  %d %d\n", c.date, c.result,
           c.d, c.m, c.y, c.h, c.mn, c.s, c.ms, c.dow, c.doy, hres, st.wDay, st.wMonth, st.wYear, st.wHour,
           st.wMinute, st.wSecond, st.wMilliseconds, st.wDayOfWeek, ud.wDayOfYear);
    }
}

typedef HRESULT(WINAPI *VarDateFromUdate_fn)(UDATE *, ULONG, DATE *);
static VarDateFromUdate_fn fn_VarDateFromUdate;

// The reverse direction, fields in and DATE out. 31 December 1990 is given with dow and doy both 0
// and still has to yield 33238, so these two fields do not take part in the result.
struct date_from_udate_case {
    int y, m, d, h, mn, s, ms, dow, doy;
    HRESULT result;
    DATE date;
};

// Fields out of range are carried, not refused: day 0 of January 1980 is 29220, one day before
// 29221, and month 13 of 1980 is 29587, 366 days after it, as 1980 is a leap year. Year 90 reads
// as 1990, while year 100 is taken as written and year 10000 fails.
static const date_from_udate_case date_from_udate_cases[] = {
    {1980, 1, 1, 0, 0, 0, 0, 2, 1, S_OK, 29221.0},
    {1980, 1, 2, 0, 0, 0, 0, 3, 2, S_OK, 29222.0},
    {1990, 12, 31, 0, 0, 0, 0, 0, 0, S_OK, 33238.0},
    {90, 12, 31, 0, 0, 0, 0, 0, 0, S_OK, 33238.0},
    {1899, 12, 30, 0, 0, 0, 0, 6, 364, S_OK, 0.0},
    {100, 1, 1, 0, 0, 0, 0, 0, 0, S_OK, -657434.0},
    {9999, 12, 31, 0, 0, 0, 0, 0, 0, S_OK, 2958465.0},
    {10000, 1, 1, 0, 0, 0, 0, 0, 0, E_INVALIDARG, 0.0},
    {1980, 1, 1, 18, 1, 16, 0, 2, 1, S_OK, 29221.75087962963},
    {1980, 1, 0, 0, 0, 0, 0, 2, 1, S_OK, 29220.0},
    {1980, 13, 1, 0, 0, 0, 0, 2, 1, S_OK, 29587.0},
};

static void test_VarDateFromUdate(void)
{
    UDATE ud;
    DATE date;
    HRESULT hres;

    LOOKUP(VarDateFromUdate);
    for (const auto &c : date_from_udate_cases) {
        ud.st.wYear = c.y;
        ud.st.wMonth = c.m;
        ud.st.wDay = c.d;
        ud.st.wHour = c.h;
        ud.st.wMinute = c.mn;
        ud.st.wSecond = c.s;
        ud.st.wMilliseconds = c.ms;
        ud.st.wDayOfWeek = c.dow;
        ud.wDayOfYear = c.doy;
        // Reset so that a call which reports success without writing does not leave the previous
        // row's date to be compared.
        date = 0.0;
        hres = fn_VarDateFromUdate(&ud, 0, &date);
        ok(hres == c.result && (FAILED(hres) || same_date(date, c.date)), "expected %lx, %.16g, got %lx, %.16g\n",
           c.result, c.date, hres, date);
    }
}

typedef INT(WINAPI *SystemTimeToVariantTime_fn)(LPSYSTEMTIME, double *);
static SystemTimeToVariantTime_fn fn_SystemTimeToVariantTime;

// result is the TRUE or FALSE that the function returns in place of an HRESULT. The date of a
// FALSE row is not compared.
struct systemtime_case {
    int y, m, d;
    INT result;
    DATE date;
};

// Day 0 is carried back to 31 December 1979 as in VarDateFromUdate, but month 13 is refused here,
// where that function accepts it.
static const systemtime_case systemtime_cases[] = {
    {1980, 1, 1, TRUE, 29221.0}, {1980, 1, 2, TRUE, 29222.0}, {1980, 1, 0, TRUE, 29220.0},
    {1980, 13, 1, FALSE, 29587.0}, {90, 12, 31, TRUE, 33238.0},
};

static void test_SystemTimeToVariantTime(void)
{
    SYSTEMTIME st;
    double date;

    LOOKUP(SystemTimeToVariantTime);
    for (const auto &c : systemtime_cases) {
        st.wYear = c.y;
        st.wMonth = c.m;
        st.wDayOfWeek = 0;
        st.wDay = c.d;
        st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
        date = 0.0;
        INT result = fn_SystemTimeToVariantTime(&st, &date);
        ok(result == c.result && (!result || same_date(date, c.date)), "expected %d, %.16g, got %d, %.16g\n",
           c.result, c.date, result, date);
    }
}

typedef INT(WINAPI *VariantTimeToSystemTime_fn)(double, LPSYSTEMTIME);
static VariantTimeToSystemTime_fn fn_VariantTimeToSystemTime;

// Both cases are whole days, so the time fields are expected to be zero. st is zeroed before the
// call as well, so it is the date fields that prove the call wrote something. The weekday is not
// compared.
static void test_VariantTimeToSystemTime(void)
{
    static const struct {
        DATE date;
        INT result;
        int d, m, y, h, mn, s, ms;
    } cases[] = {
        {29221.0, TRUE, 1, 1, 1980, 0, 0, 0, 0},
        {29222.0, TRUE, 2, 1, 1980, 0, 0, 0, 0},
    };
    SYSTEMTIME st;

    LOOKUP(VariantTimeToSystemTime);
    for (const auto &c : cases) {
        memset(&st, 0, sizeof st);
        INT result = fn_VariantTimeToSystemTime(c.date, &st);
        ok(result == c.result &&
               (!result || (st.wYear == c.y && st.wMonth == c.m && st.wDay == c.d && st.wHour == c.h &&
                            st.wMinute == c.mn && st.wSecond == c.s && st.wMilliseconds == c.ms)),
           "%.16g expected %d, %d,%d,%d,%d,%d,%d,%d, got %d, %d,%d,%d,%d,%d,%d,%d\n", c.date, c.result, c.d, c.m, c.y,
           c.h, c.mn, c.s, c.ms, result, st.wDay, st.wMonth, st.wYear, st.wHour, st.wMinute, st.wSecond,
           st.wMilliseconds);
    }
}

typedef INT(WINAPI *DosDateTimeToVariantTime_fn)(USHORT, USHORT, double *);
static DosDateTimeToVariantTime_fn fn_DosDateTimeToVariantTime;

static void test_DosDateTimeToVariantTime(void)
{
    // The packed date has the day in bits 0 to 4, the month in bits 5 to 8 and the years since
    // 1980 above. The packed time has two-second units in bits 0 to 4, minutes in bits 5 to 10 and
    // hours above. So 0x21 is 1 January 1980, and time 0xe is 14 units, 28 seconds or 0.000324074
    // of a day.
    static const struct {
        USHORT dos_date, dos_time;
        INT result;
        DATE date;
    } cases[] = {
        {0x21, 0x0, TRUE, 29221.0},         {0xef9f, 0x0, TRUE, 73050.0},      {0xf19f, 0x0, FALSE, 0.0},
        {0x20, 0x0, TRUE, 29220.0},         {0x1, 0x0, TRUE, 29190.0},         {0x0, 0x0, TRUE, 29189.0},
        {0x25d, 0x0, TRUE, 29646.0},        {0x25e, 0x0, TRUE, 29647.0},       {0x5d, 0x0, TRUE, 29280.0},
        {0x1a2, 0x0, FALSE, 0.0},           {0x21, 0xe, TRUE, 29221.00032407407}, {0x21, 0xf, TRUE, 29221.00034722222},
        {0x21, 0x760, TRUE, 29221.04097222222}, {0x21, 0x780, FALSE, 0.0},  {0x21, 0xb800, TRUE, 29221.95833333333},
        {0x21, 0xc000, FALSE, 0.0},
    };
    double date;

    LOOKUP(DosDateTimeToVariantTime);
    // Days that do not exist and zero months are carried: 0x0 becomes 30 November 1979, 29189, and
    // 29 February 1981, 0x25d, becomes 1 March, 29646. Month 13 (0x1a2), minute 60 (0x780), hour
    // 24 (0xc000) and the year 2100 (0xf19f) are refused.
    for (const auto &c : cases) {
        date = 0.0;
        INT result = fn_DosDateTimeToVariantTime(c.dos_date, c.dos_time, &date);
        ok(result == c.result && (!result || same_date(date, c.date)), "expected %d, %.16g, got %d, %.16g\n",
           c.result, c.date, result, date);
    }
}

typedef INT(WINAPI *VariantTimeToDosDateTime_fn)(double, USHORT *, USHORT *);
static VariantTimeToDosDateTime_fn fn_VariantTimeToDosDateTime;

static void test_VariantTimeToDosDateTime(void)
{
    // The packed format bounds this direction: 29220 is the day before 1980 begins, and 73415 is
    // 31 December 2100, a year after the last accepted row, so both return FALSE. The packed
    // values in those two rows are not compared.
    static const struct {
        DATE date;
        INT result;
        USHORT dos_date, dos_time;
    } cases[] = {
        {29221.0, TRUE, 0x21, 0x0},           {73050.0, TRUE, 0xef9f, 0x0},         {29220.0, FALSE, 0x8800, 0x0},
        {73415.0, FALSE, 0x8800, 0x0},        {29221.00032407407, TRUE, 0x21, 0xe}, {29221.00034722222, TRUE, 0x21, 0xf},
        {29221.04097222222, TRUE, 0x21, 0x760}, {29221.95833333333, TRUE, 0x21, 0xb800},
    };
    USHORT dos_date, dos_time;

    LOOKUP(VariantTimeToDosDateTime);
    for (const auto &c : cases) {
        dos_date = dos_time = 0;
        INT result = fn_VariantTimeToDosDateTime(c.date, &dos_date, &dos_time);
        ok(result == c.result && (!result || (dos_time == c.dos_time && dos_date == c.dos_date)),
           "%g: expected %d,%d(%d/%d/%d),%d(%d:%d:%d) got %d,%d(%d/%d/%d),%d(%d:%d:%d)\n", c.date, c.result,
           c.dos_date, c.dos_date & 0x1f, (c.dos_date >> 5) & 0xf, (c.dos_date >> 9) + 1980, c.dos_time,
           c.dos_time >> 11, (c.dos_time >> 5) & 0x3f, c.dos_time & 0x1f, result, dos_date, dos_date & 0x1f,
           (dos_date >> 5) & 0xf, (dos_date >> 9) + 1980, dos_time, dos_time >> 11, (dos_time >> 5) & 0x3f,
           dos_time & 0x1f);
    }
}

/* ---- formatting ---- */

typedef HRESULT(WINAPI *VarFormatNumber_fn)(LPVARIANT, int, int, int, int, ULONG, BSTR *);
typedef HRESULT(WINAPI *VarFormat_fn)(LPVARIANT, LPOLESTR, int, int, ULONG, BSTR *);
static VarFormatNumber_fn fn_VarFormatNumber;
static VarFormat_fn fn_VarFormat;

// Compares a returned string with a literal, length included. The loop ends at the terminator of
// expected, and a shorter s stops it earlier because its own zero differs, so s is not read past
// its end. A null s counts as different.
static bool equal_wide(BSTR s, const WCHAR *expected)
{
    if (!s)
        return false;
    size_t i = 0;
    for (; expected[i]; i++)
        if (s[i] != expected[i])
            return false;
    return s[i] == 0;
}

/* Stores the value in the member of the type. */
static void set_number(VARIANT *v, VARTYPE vt, LONG64 value)
{
    v->vt = vt;
    // Types that share storage share an arm, so VT_UI4 goes through lVal and VT_BOOL through iVal.
    // The value is stored as it is: 1 in a VT_BOOL stays 1 and does not become VARIANT_TRUE. A
    // type without an arm gets the new vt and keeps the old bytes.
    switch (vt) {
    case VT_I1:
        v->cVal = (CHAR)value;
        break;
    case VT_UI1:
        v->bVal = (BYTE)value;
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        v->iVal = (SHORT)value;
        break;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        v->lVal = (LONG)value;
        break;
    case VT_I8:
    case VT_UI8:
        v->llVal = value;
        break;
    case VT_R4:
        v->fltVal = (float)value;
        break;
    case VT_R8:
        v->dblVal = (double)value;
        break;
    }
}

static void test_VarFormatNumber(void)
{
    static const VARTYPE types[] = {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_R4, VT_R8, VT_BOOL};
    char buffer[8];
    VARIANT v;
    BSTR out;
    HRESULT hres;

    LOOKUP(VarFormatNumber);
    // The expected texts contain a point, while the calls format with the user's locale, so a
    // different separator ends the test instead of failing it.
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer);
    if (strcmp(buffer, ".")) {
        trace("Skipping VarFormatNumber tests as decimal separator is '%s'\n", buffer);
        return;
    }

    for (VARTYPE vt : types) {
        if ((vt == VT_I8 || vt == VT_UI8) && !oleaut32_has_i8())
            continue;
        VariantInit(&v);
        set_number(&v, vt, 1);
        /* A call that writes nothing must not pass on the last text. */
        out = nullptr;
        // Asks for 2 digits after the separator, which has to turn 1 into "1.00" for all the
        // listed types, VT_BOOL included.
        hres = fn_VarFormatNumber(&v, 2, 0, 0, 0, 0, &out);
        ok(hres == S_OK, "VarFormatNumber (vt %d): returned %8lx\n", vt, hres);
        if (hres == S_OK) {
            ok(out && equal_wide(out, u"1.00"), "VarFormatNumber (vt %d): string different\n", vt);
            SysFreeString(out);
        }
    }

    // The string is released by hand and not through VariantClear, so vt stays VT_BSTR for the
    // second string, which replaces the freed pointer. out can be freed whatever the result was,
    // as it is null when nothing was written and SysFreeString ignores null.
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"1");
    out = nullptr;
    hres = fn_VarFormatNumber(&v, 2, 0, 0, 0, 0, &out);
    ok(hres == S_OK, "VarFormatNumber (bstr): returned %8lx\n", hres);
    if (hres == S_OK)
        ok(out && equal_wide(out, u"1.00"), "VarFormatNumber (bstr): string different\n");
    SysFreeString(v.bstrVal);
    SysFreeString(out);

    v.bstrVal = SysAllocString(u"-1");
    out = nullptr;
    // The -1 is the argument that asks for parentheses around a negative number, so "-1" becomes
    // "(1.00)" without a minus sign.
    hres = fn_VarFormatNumber(&v, 2, 0, -1, 0, 0, &out);
    ok(hres == S_OK, "VarFormatNumber (bstr): returned %8lx\n", hres);
    if (hres == S_OK)
        ok(out && equal_wide(out, u"(1.00)"), "VarFormatNumber (-bstr): string different\n");
    SysFreeString(v.bstrVal);
    SysFreeString(out);
}

// Owns the string of the latest VarFormat call. varformat_case frees it on entry, so whenever a
// check starts it must be null or a string that SysFreeString may take.
static BSTR varformat_out;
// Narrow copy of the result for comparing and printing. test_VarFormat also borrows it as the
// buffer of its locale queries, before the first check.
static char varformat_text[256];
static WCHAR varformat_format[256];

/* One VarFormat check.  The text buffer is emptied first, so that a call
   that writes nothing is not compared with the text of the one before. */
static void varformat_case(int line, VARTYPE vt, VARTYPE flags, VARIANT *in, const char *format, int first_day,
                           int first_week, HRESULT expected, const char *expected_text)
{
    SysFreeString(varformat_out);
    varformat_out = nullptr;
    // A null format and an empty one reach the function as different arguments, and the table of
    // number cases has both. For null the wide buffer keeps its old text, which is then not passed
    // on.
    if (format)
        MultiByteToWideChar(CP_ACP, 0, format, -1, varformat_format, 256);
    HRESULT hres = fn_VarFormat(in, format ? varformat_format : nullptr, first_day, first_week, 0, &varformat_out);
    varformat_text[0] = 0;
    if (SUCCEEDED(hres))
        WideCharToMultiByte(CP_ACP, 0, varformat_out, -1, varformat_text, 256, nullptr, nullptr);
    // Reports the check against the line of the VARFMT use and not against this helper. Inside a
    // table loop all rows share one line, so the format in the message has to tell them apart.
    harness_set_location(__FILE__, line);
    // The text counts when success is expected. For an expected error the HRESULT alone decides,
    // and expected_text is just printed.
    harness_check(SUCCEEDED(expected) ? hres == expected && !strcmp(varformat_text, expected_text) : hres == expected,
                  "VT %d|0x%04x Format %s: expected 0x%08lx, '%s', got 0x%08lx, '%s'\n", vt, flags,
                  format ? format : "<null>", expected, expected_text, hres, varformat_text);
}

#define VARFMT(vt, flags, in, format, day, week, expected, text)                                                        \
    varformat_case(__LINE__, vt, flags, in, format, day, week, expected, text)

// Expected texts for the values 1 and 0 in the numeric types. "#" drops a zero that "0" would
// print, so "#.#" turns 1 into "1." and 0 into ".". With two sections separated by a semicolon
// zero uses the first, and with three it has its own.
static const struct {
    const char *format;
    const char *one, *zero;
} varformat_number_cases[] = {
    {nullptr, "1", "0"},
    {"", "1", "0"},
    {"General Number", "1", "0"},
    {"Percent", "100.00%", "0.00%"},
    {"Standard", "1.00", "0.00"},
    {"Scientific", "1.00E+00", "0.00E+00"},
    {"True/False", "True", "False"},
    {"On/Off", "On", "Off"},
    {"Yes/No", "Yes", "No"},
    {"#", "1", ""},
    {"##", "1", ""},
    {"#.#", "1.", "."},
    {"0", "1", "0"},
    {"00", "01", "00"},
    {"0.0", "1.0", "0.0"},
    {"00\\c\\o\\p\\y", "01copy", "00copy"},
    {"\"pos\";\"neg\"", "pos", "pos"},
    {"\"pos\";\"neg\";\"zero\"", "pos", "zero"},
};

// Position matters: test_VarFormat passes index + 1 as the first day of the week for the first
// seven rows, so nothing may be put before or between them. Date 0 is a Saturday, the seventh day
// when weeks start on Sunday (1) and the first when they start on Saturday (7).
static const struct {
    double date;
    // "mm" can mean month or minute, and the rows pin down which. 2.525 is 1 January 1900, 12:36:
    // "hh:mm" gives 12:36, "dd :mm:mm" gives the month twice, and "nn" in the last place of that
    // format gives 36.
    const char *format;
    const char *expected;
} varformat_date_cases[] = {
    {0.0, "w", "7"},
    {0.0, "w", "6"},
    {0.0, "w", "5"},
    {0.0, "w", "4"},
    {0.0, "w", "3"},
    {0.0, "w", "2"},
    {0.0, "w", "1"},
    {2.525, "am/pm", "pm"},
    {2.525, "AM/PM", "PM"},
    {2.525, "A/P", "P"},
    {2.525, "a/p", "p"},
    {2.525, "q", "1"},
    {2.525, "d", "1"},
    {2.525, "dd", "01"},
    {2.525, "ddd", "Mon"},
    {2.525, "dddd", "Monday"},
    {2.525, "mmm", "Jan"},
    {2.525, "mmmm", "January"},
    {2.525, "y", "1"},
    {2.525, "yy", "00"},
    {2.525, "yyy", "001"},
    {2.525, "yyyy", "1900"},
    {2.525, "dd mm yyyy hh:mm:ss", "01 01 1900 12:36:00"},
    {2.525, "dd mm yyyy mm", "01 01 1900 01"},
    {2.525, "dd mm yyyy :mm", "01 01 1900 :01"},
    {2.525, "dd mm yyyy hh:mm", "01 01 1900 12:36"},
    {2.525, "mm mm", "01 01"},
    {2.525, "mm :mm:ss", "01 :01:00"},
    {2.525, "mm :ss:mm", "01 :00:01"},
    {2.525, "hh:mm :ss:mm", "12:36 :00:01"},
    {2.525, "hh:dd :mm:mm", "12:01 :01:01"},
    {2.525, "dd:hh :mm:mm", "01:12 :36:01"},
    {2.525, "hh :mm:mm", "12 :36:01"},
    {2.525, "dd :mm:mm", "01 :01:01"},
    {2.525, "dd :mm:nn", "01 :01:36"},
    {2.725, "hh:nn:ss A/P", "05:24:00 P"},
};

// "@" and "&" stand for one character and differ when the text is too short: for the seven letters
// of "testing", eight "@" give a leading space and eight "&" do not. Text left over after the last
// placeholder is put out there, so "@\x" places the x after the first letter and the rest before
// it would be wrong: the row expects "txesting".
static const struct {
    const char *format;
    const char *expected;
} varformat_string_cases[] = {
    {"", "testing"},
    {"@", "testing"},
    {"&", "testing"},
    {"\\x@\\x@", "xtxesting"},
    {"\\x&\\x&", "xtxesting"},
    {"@\\x", "txesting"},
    {"@@@@@@@@", " testing"},
    {"@\\x@@@@@@@", " xtesting"},
    {"&&&&&&&&", "testing"},
    {"!&&&&&&&", "testing"},
    {"&&&&&&&!", "testing"},
    {">&&", "TESTING"},
    {"<&&", "testing"},
    {"<&>&", "testing"},
};

static void test_VarFormat(void)
{
    static const VARTYPE types[] = {VT_I1,  VT_I2,  VT_I4,  VT_I8,   VT_INT, VT_UI1,
                                    VT_UI2, VT_UI4, VT_UI8, VT_UINT, VT_R4,  VT_R8};
    VARIANT in;
    VARIANT_BOOL true_value = VARIANT_TRUE, false_value = VARIANT_FALSE;
    HRESULT hres;
    int first_day = 0;

    LOOKUP(VarFormat);
    // Names such as "Monday" and "January" are expected in English. This test and the two below it
    // turn an unsuitable user locale into a skipped test.
    if (PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())) != LANG_ENGLISH) {
        trace("Skipping VarFormat tests for non english language\n");
        return;
    }
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, varformat_text, sizeof varformat_text);
    if (strcmp(varformat_text, ".")) {
        trace("Skipping VarFormat tests as decimal separator is '%s'\n", varformat_text);
        return;
    }
    // "Percent", "Standard" and "Scientific" take their number of decimals from the locale, and
    // the table assumes two.
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDIGITS, varformat_text, sizeof varformat_text);
    if (strcmp(varformat_text, "2")) {
        trace("Skipping VarFormat tests as decimal places is '%s'\n", varformat_text);
        return;
    }

    in.vt = VT_BOOL;
    in.boolVal = VARIANT_TRUE;
    VARFMT(VT_BOOL, 0, &in, "True/False", 0, 0, S_OK, "True");
    in.boolVal = VARIANT_FALSE;
    VARFMT(VT_BOOL, 0, &in, "True/False", 0, 0, S_OK, "False");

    for (VARTYPE vt : types) {
        if ((vt == VT_I8 || vt == VT_UI8) && !oleaut32_has_i8())
            continue;
        for (const auto &row : varformat_number_cases) {
            set_number(&in, vt, 1);
            VARFMT(vt, 0, &in, row.format, 0, 0, S_OK, row.one);
            set_number(&in, vt, 0);
            VARFMT(vt, 0, &in, row.format, 0, 0, S_OK, row.zero);
        }
        // The unsigned types cannot hold -1, so the negative section is tried with the signed and
        // floating types. It has to be chosen both with and without a third section behind it.
        if (vt == VT_I1 || vt == VT_I2 || vt == VT_I4 || vt == VT_I8 || vt == VT_R4 || vt == VT_R8) {
            set_number(&in, vt, -1);
            VARFMT(vt, 0, &in, "\"pos\";\"neg\"", 0, 0, S_OK, "neg");
            set_number(&in, vt, -1);
            VARFMT(vt, 0, &in, "\"pos\";\"neg\";\"zero\"", 0, 0, S_OK, "neg");
        }
    }

    // The same two checks through a reference, which VarFormat has to follow. The variant points
    // at the two locals and owns nothing.
    in.vt = VT_BOOL | VT_BYREF;
    in.pboolVal = &true_value;
    VARFMT(VT_BOOL, VT_BYREF, &in, "True/False", 0, 0, S_OK, "True");
    in.pboolVal = &false_value;
    VARFMT(VT_BOOL, VT_BYREF, &in, "True/False", 0, 0, S_OK, "False");

    for (size_t i = 0; i < sizeof varformat_date_cases / sizeof varformat_date_cases[0]; i++) {
        // The first seven rows get the first days 1 to 7 and the others 0. The last row leaves
        // first_day at 0, and the string cases below pass that value on.
        first_day = i < 7 ? (int)i + 1 : 0;
        in.vt = VT_DATE;
        in.date = varformat_date_cases[i].date;
        VARFMT(VT_DATE, 0, &in, varformat_date_cases[i].format, first_day, 0, S_OK, varformat_date_cases[i].expected);
    }

    BSTR testing = SysAllocString(u"testing");
    for (const auto &c : varformat_string_cases) {
        in.vt = VT_BSTR;
        // Lent to the variant for the check: in is not cleared, and the one string is freed after
        // the loop.
        in.bstrVal = testing;
        VARFMT(VT_BSTR, 0, &in, c.format, first_day, 0, S_OK, c.expected);
    }
    SysFreeString(testing);

    in.vt = VT_I1;
    in.cVal = 1;
    VARFMT(VT_I1, 0, &in, "<&>&", first_day, 0, S_OK, "1");

    /* The output is out-only: a marker that is no string must be left
       alone by the call, and is not freed here either. */
    varformat_out = (BSTR)1;
    fn_VarFormat(&in, nullptr, 0, 0, 0, &varformat_out);
    // varformat_case starts by freeing varformat_out, so the marker has to be taken out before the
    // next check.
    varformat_out = nullptr;

    hres = fn_VarFormat(&in, nullptr, 0, 0, 0, nullptr);
    ok(hres == E_INVALIDARG, "Null out: expected E_INVALIDARG, got 0x%08lx\n", hres);
    hres = fn_VarFormat(nullptr, nullptr, 0, 0, 0, &varformat_out);
    ok(hres == E_INVALIDARG, "Null in: expected E_INVALIDARG, got 0x%08lx\n", hres);

    in.vt = VT_BOOL;
    in.boolVal = VARIANT_TRUE;
    // One step outside both ranges: the first day may run from 0 to 7 and the first week from 0 to
    // 3, so -1 and 8 are refused for the one, and -1 and 4 for the other. The empty expected text
    // is not compared.
    VARFMT(VT_BOOL, 0, &in, "", -1, 0, E_INVALIDARG, "");
    VARFMT(VT_BOOL, 0, &in, "", 8, 0, E_INVALIDARG, "");
    VARFMT(VT_BOOL, 0, &in, "", 0, -1, E_INVALIDARG, "");
    VARFMT(VT_BOOL, 0, &in, "", 0, 4, E_INVALIDARG, "");
}

/* ---- unary operations ---- */

typedef HRESULT(WINAPI *unary_fn)(LPVARIANT, LPVARIANT);
// Five functions share one signature, which lets run_value_cases and sweep_fix_int_neg take them
// as a parameter. VarRound has an extra argument and so needs its own type and its own loop.
typedef unary_fn VarAbs_fn, VarNot_fn, VarFix_fn, VarInt_fn, VarNeg_fn;
typedef HRESULT(WINAPI *VarRound_fn)(LPVARIANT, int, LPVARIANT);
static VarAbs_fn fn_VarAbs;
static VarNot_fn fn_VarNot;
static VarFix_fn fn_VarFix;
static VarInt_fn fn_VarInt;
static VarNeg_fn fn_VarNeg;
static VarRound_fn fn_VarRound;

/* A value case: the source's type and value, the result's type and value;
   text is the source of a VT_BSTR case. */
struct value_case {
    VARTYPE vt;
    // A double carries the values of all the types, integers included, and is cast to the member's
    // type by set_value and has_value. It holds limits such as -2147483648 exactly. For VT_CY it
    // is the scaled integer, so 10000 stands for 1.
    double value;
    VARTYPE result_vt;
    double result;
    const OLECHAR *text;
};

static void set_value(VARIANT *v, VARTYPE vt, double value, const OLECHAR *text)
{
    v->vt = vt;
    // Unlike set_number this takes a double, so 1.4 keeps its fraction in a VT_R4, and it covers
    // dates, currency and strings. A type outside the switch changes vt and leaves the value bytes
    // alone.
    switch (vt) {
    case VT_BOOL:
    case VT_I2:
        v->iVal = (SHORT)value;
        break;
    case VT_UI1:
        v->bVal = (BYTE)value;
        break;
    case VT_I4:
        v->lVal = (LONG)value;
        break;
    case VT_UI4:
        v->ulVal = (ULONG)value;
        break;
    case VT_I8:
        v->llVal = (LONG64)value;
        break;
    case VT_UI8:
        v->ullVal = (ULONG64)value;
        break;
    case VT_R4:
        v->fltVal = (float)value;
        break;
    case VT_R8:
    case VT_DATE:
        v->dblVal = value;
        break;
    case VT_CY:
        v->cyVal.int64 = (LONG64)value;
        break;
    case VT_BSTR:
        // Points at the literal of the case and not at an allocated string, so a variant set here
        // does not own it and is not to be cleared.
        v->bstrVal = (BSTR)text;
        break;
    }
}

/* Whether the variant's member of type vt holds the value exactly. */
static bool has_value(const VARIANT *v, VARTYPE vt, double value)
{
    // The expected number is cast to the type of the member before comparing, so a float is
    // matched against the nearest float. Types without an arm, VT_UI4 and VT_UI8 among them, give
    // false, so a table that expects such a result needs an arm here first.
    switch (vt) {
    case VT_BOOL:
        return v->boolVal == (VARIANT_BOOL)value;
    case VT_I2:
        return v->iVal == (SHORT)value;
    case VT_UI1:
        return v->bVal == (BYTE)value;
    case VT_I4:
        return v->lVal == (LONG)value;
    case VT_I8:
        return v->llVal == (LONG64)value;
    case VT_R4:
        return v->fltVal == (float)value;
    case VT_R8:
    case VT_DATE:
        return v->dblVal == value;
    case VT_CY:
        return v->cyVal.int64 == (LONG64)value;
    }
    return false;
}

/* The member of type vt as an integer for the messages. */
static int value_as_int(const VARIANT *v, VARTYPE vt)
{
    // For VT_I8 and VT_CY the low 32 bits are returned, so a message can print equal numbers for
    // values that has_value found different.
    switch (vt) {
    case VT_BOOL:
    case VT_I2:
        return v->iVal;
    case VT_UI1:
        return v->bVal;
    case VT_R4:
        return (int)(LONG64)v->fltVal;
    case VT_R8:
    case VT_DATE:
        return (int)(LONG64)v->dblVal;
    case VT_I8:
    case VT_CY:
        return (int)v->lVal;
    }
    return (int)v->lVal;
}

/* Runs value cases through a unary operation with the message
   "<name>: expected 0x0,%d,%d, got 0x%lX,%d,%d\n". */
static void run_value_cases(const char *name, unary_fn fn, const value_case *cases, size_t count)
{
    VARIANT src, dst;
    memset(&src, 0, sizeof src);
    for (size_t i = 0; i < count; i++) {
        const value_case &c = cases[i];
        // Rows with VT_I8 on either side are passed over on a library without 64-bit support, so
        // one table serves both kinds of library.
        if ((c.vt == VT_I8 || c.result_vt == VT_I8) && !oleaut32_has_i8())
            continue;
        set_value(&src, c.vt, c.value, c.text);
        // Cleared for each row, so a call that reports S_OK without writing leaves VT_EMPTY behind
        // and fails the type check, instead of passing on the result of the row before.
        memset(&dst, 0, sizeof dst);
        HRESULT hres = fn(&src, &dst);
        ok(hres == S_OK && dst.vt == c.result_vt && has_value(&dst, c.result_vt, c.result),
           "%s: expected 0x0,%d,%d, got 0x%lX,%d,%d\n", name, c.result_vt, (int)(LONG64)c.result, hres, dst.vt,
           value_as_int(&dst, c.result_vt));
    }
}

static void test_VarAbs(void)
{
    // VARIANT_TRUE, -1, becomes 1 and comes back as a VT_I2, not a VT_BOOL; the other types in the
    // table keep theirs.
    static const value_case cases[] = {
        {VT_BOOL, -1, VT_I2, 1},  {VT_BOOL, 0, VT_I2, 0},     {VT_I2, 1, VT_I2, 1},     {VT_I2, -1, VT_I2, 1},
        {VT_I4, 1, VT_I4, 1},     {VT_I4, -1, VT_I4, 1},     {VT_UI1, 1, VT_UI1, 1},   {VT_R4, 1, VT_R4, 1},
        {VT_R4, -1, VT_R4, 1},    {VT_R8, 1, VT_R8, 1},       {VT_R8, -1, VT_R8, 1},
    };
    VARIANT src, dst;
    char buffer[8];
    HRESULT hres, expected;

    LOOKUP(VarAbs);
    for (VARTYPE flags : vt_flag_combos) {
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            // The order settles overlaps. An array flag wins over whatever else is set, then five
            // plain types give a mismatch (the VT_BSTR here holds a null pointer), then remaining
            // flags and numbers above 71 are bad types. VT_I4 | VT_BYREF thus expects
            // DISP_E_BADVARTYPE, and VT_I4 | 0x6000 expects DISP_E_TYPEMISMATCH.
            if (flags & VT_ARRAY)
                expected = DISP_E_TYPEMISMATCH;
            else if (!flags && (vt == VT_BSTR || vt == VT_DISPATCH || vt == VT_ERROR || vt == VT_UNKNOWN ||
                                vt == VT_RECORD))
                expected = DISP_E_TYPEMISMATCH;
            else if (flags || vt > 71 || vt == VT_VARIANT)
                expected = DISP_E_BADVARTYPE;
            else
                expected = vt_valid_for_copy(vt, 0) ? S_OK : DISP_E_BADVARTYPE;
            memset(&src, 0, sizeof src);
            src.vt = vt | flags;
            dst.vt = VT_EMPTY;
            hres = fn_VarAbs(&src, &dst);
            // The call is made for these types too, but its result is not judged. VT_UI1, 17, lies
            // between VT_I1 and VT_UI2 and is checked.
            if (vt == VT_I1 || (vt >= VT_UI2 && vt <= VT_UINT))
                continue;
            ok(hres == expected, "VarAbs: expected 0x%lX, got 0x%lX for vt %d | 0x%X\n", expected, hres, vt, flags);
        }
    }

    run_value_cases("VarAbs", fn_VarAbs, cases, sizeof cases / sizeof cases[0]);

    // A string operand is parsed with the user's separator, so "-1.1" is tried where that is a
    // point. The result has to be a VT_R8.
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer);
    if (!strcmp(buffer, ".")) {
        src.vt = VT_BSTR;
        src.bstrVal = (BSTR)u"-1.1";
        memset(&dst, 0, sizeof dst);
        hres = fn_VarAbs(&src, &dst);
        ok(hres == S_OK && dst.vt == VT_R8 && dst.dblVal == 1.1, "VarAbs: expected 0x0,%d,%g, got 0x%lX,%d,%g\n", VT_R8,
           1.1, hres, dst.vt, dst.dblVal);
    } else
        trace("Skipping VarAbs(BSTR) as decimal separator is '%s'\n", buffer);
}

static void test_VarNot(void)
{
    // The operation inverts bits, so 1 gives -2 and the byte 1 gives 254. Floating and string
    // operands are converted to an integer first and come back as VT_I4.
    static const value_case cases[] = {
        {VT_BOOL, -1, VT_BOOL, 0},     {VT_BOOL, 0, VT_BOOL, -1},    {VT_I2, -1, VT_I2, 0},   {VT_I2, 0, VT_I2, -1},
        {VT_I2, 1, VT_I2, -2},         {VT_I4, 1, VT_I4, -2},        {VT_I4, 0, VT_I4, -1},   {VT_UI1, 1, VT_UI1, 254},
        {VT_UI1, 0, VT_UI1, 255},      {VT_R4, 1, VT_I4, -2},        {VT_R4, 0, VT_I4, -1},   {VT_R8, 1, VT_I4, -2},
        {VT_R8, 0, VT_I4, -1},         {VT_BSTR, 0, VT_I4, -1, u"0"}, {VT_BSTR, 0, VT_I4, -2, u"1"},
    };
    // Currency operands are rounded to an integer before the bits are inverted: 10000 is 1 and
    // gives -2, while -1 is -0.0001, rounds to 0 and gives -1.
    static const value_case cy_cases[] = {
        {VT_CY, 10000, VT_I4, -2},
        {VT_CY, 0, VT_I4, -1},
        {VT_CY, -1, VT_I4, -1},
    };
    VARIANT src, dst;
    HRESULT hres, expected;

    LOOKUP(VarNot);
    for (VARTYPE flags : vt_flag_combos) {
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            // Type and flags are compared as one number, so a type named below means that type
            // without flags. The lowest flag, 0x1000, already lifts full above all the accepted
            // values.
            VARTYPE full = vt | flags;
            if (full <= VT_DATE || full == VT_BOOL || full == VT_DECIMAL || (full >= VT_I1 && full <= VT_UI4) ||
                full == VT_INT || full == VT_UINT)
                expected = S_OK;
            else if (full == VT_I8 || full == VT_UI8)
                expected = oleaut32_has_i8() ? S_OK : DISP_E_BADVARTYPE;
            else if (full == VT_BSTR || full == VT_DISPATCH || full == VT_ERROR || full == VT_UNKNOWN)
                expected = DISP_E_TYPEMISMATCH;
            else if (full == VT_RECORD)
                expected = oleaut32_has_record() ? DISP_E_TYPEMISMATCH : DISP_E_BADVARTYPE;
            else
                expected = vt_valid_for_copy(vt, flags) && vt != VT_CLSID ? DISP_E_TYPEMISMATCH : DISP_E_BADVARTYPE;
            memset(&src, 0, sizeof src);
            src.vt = full;
            dst.vt = VT_EMPTY;
            hres = fn_VarNot(&src, &dst);
            ok(hres == expected, "VarNot: expected 0x%lX, got 0x%lX vt %d|0x%X\n", expected, hres, vt, flags);
        }
    }

    run_value_cases("VarNot", fn_VarNot, cases, sizeof cases / sizeof cases[0]);

    src.vt = VT_DECIMAL;
    // DECIMAL overlays the variant, and its first word is where vt lies, so the fields are set one
    // at a time; assigning a whole DECIMAL would overwrite the type. Sign and low part together
    // make -1, whose inverted bits are 0.
    src.decVal.scale = 0;
    src.decVal.sign = DECIMAL_NEG;
    src.decVal.Hi32 = 0;
    src.decVal.Lo64 = 1;
    memset(&dst, 0, sizeof dst);
    hres = fn_VarNot(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_I4 && dst.lVal == 0, "VarNot: expected 0x0,%d,%d, got 0x%lX,%d,%d\n", VT_I4, 0,
       hres, dst.vt, (int)dst.lVal);

    run_value_cases("VarNot", fn_VarNot, cy_cases, sizeof cy_cases / sizeof cy_cases[0]);
}

/* The sweep shared by VarFix, VarInt and VarNeg. */
static void sweep_fix_int_neg(const char *name, unary_fn fn)
{
    VARIANT src, dst;
    HRESULT hres;

    for (VARTYPE flags : vt_flag_combos) {
        for (VARTYPE vt = 0; vt <= VT_TYPEMASK; vt++) {
            VARTYPE full = vt | flags;
            // The accepted set is narrower than that of VarNot: of the integer types above
            // VT_DECIMAL just VT_UI1 and VT_I8 succeed. Either of two errors is allowed for the
            // rest, so the sweep does not fix which refusal a type gets.
            bool success = full <= VT_DATE || full == VT_BOOL || full == VT_DECIMAL || full == VT_UI1 ||
                           (full == VT_I8 && oleaut32_has_i8());
            memset(&src, 0, sizeof src);
            src.vt = full;
            dst.vt = VT_EMPTY;
            hres = fn(&src, &dst);
            if (success)
                ok(hres == S_OK, "%s: expected S_OK, got 0x%lX vt %d|0x%X\n", name, hres, vt, flags);
            else
                ok(hres == DISP_E_TYPEMISMATCH || hres == DISP_E_BADVARTYPE,
                   "%s: expected failure, got 0x%lX vt %d|0x%X\n", name, hres, vt, flags);
        }
    }
}

/* The empty, null and decimal cases after the value cases of VarFix and
   VarInt; the destination is not cleared before them. */
static void fix_int_special_cases(const char *name, unary_fn fn, VARIANT *src, VARIANT *dst)
{
    HRESULT hres;

    // An empty operand counts as zero and comes back as a VT_I2, while a null one comes back null.
    src->vt = VT_EMPTY;
    hres = fn(src, dst);
    ok(hres == S_OK && dst->vt == VT_I2 && dst->iVal == 0, "%s: expected 0x0,%d,0 got 0x%lX,%d,%d\n", name, VT_EMPTY,
       hres, dst->vt, dst->iVal);

    src->vt = VT_NULL;
    hres = fn(src, dst);
    ok(hres == S_OK && dst->vt == VT_NULL, "%s: expected 0x0,%d got 0x%lX,%d\n", name, VT_NULL, hres, dst->vt);

    src->vt = VT_DECIMAL;
    src->decVal.scale = 0;
    src->decVal.sign = DECIMAL_NEG;
    src->decVal.Hi32 = 0;
    src->decVal.Lo64 = 1;
    hres = fn(src, dst);
    // Compares the variants byte for byte, which works because both callers zero src and dst
    // beforehand; bytes outside the decimal could otherwise hold leftovers that differ.
    ok(hres == S_OK && dst->vt == VT_DECIMAL && !memcmp(src, dst, sizeof *src),
       "%s: expected 0x0,%d,identical, got 0x%lX,%d\n", name, VT_DECIMAL, hres, dst->vt);

    src->vt = VT_CY;
    // -10000 is exactly -1, where cutting off and rounding down agree, so one helper can serve
    // both functions. The callers add a currency value with a fraction, where the two part.
    src->cyVal.int64 = -10000;
    hres = fn(src, dst);
    ok(hres == S_OK && dst->vt == VT_CY && dst->cyVal.int64 == -10000, "%s: VT_CY wrong, hres=0x%lX\n", name, hres);
}

// VarFix cuts the fraction off, so 1.6 gives 1 and -1.6 gives -1. The table equals int_cases
// except for the results of the three negative fractions.
static const value_case fix_cases[] = {
    {VT_BOOL, -1, VT_I2, -1},   {VT_BOOL, 0, VT_I2, 0},     {VT_BOOL, 1, VT_I2, 1},     {VT_UI1, 1, VT_UI1, 1},
    {VT_I2, -1, VT_I2, -1},     {VT_I4, -1, VT_I4, -1},     {VT_I8, -1, VT_I8, -1},     {VT_R4, 1.4, VT_R4, 1},
    {VT_R4, 1.5, VT_R4, 1},     {VT_R4, 1.6, VT_R4, 1},     {VT_R4, -1.4, VT_R4, -1},   {VT_R4, -1.5, VT_R4, -1},
    {VT_R4, -1.6, VT_R4, -1},   {VT_DATE, -1, VT_DATE, -1}, {VT_R8, -1, VT_R8, -1},     {VT_BSTR, 0, VT_R8, -1, u"-1"},
};

// VarInt rounds down, so -1.4 gives -2 where VarFix gives -1; positive fractions come out alike.
static const value_case int_cases[] = {
    {VT_BOOL, -1, VT_I2, -1},   {VT_BOOL, 0, VT_I2, 0},     {VT_BOOL, 1, VT_I2, 1},     {VT_UI1, 1, VT_UI1, 1},
    {VT_I2, -1, VT_I2, -1},     {VT_I4, -1, VT_I4, -1},     {VT_I8, -1, VT_I8, -1},     {VT_R4, 1.4, VT_R4, 1},
    {VT_R4, 1.5, VT_R4, 1},     {VT_R4, 1.6, VT_R4, 1},     {VT_R4, -1.4, VT_R4, -2},   {VT_R4, -1.5, VT_R4, -2},
    {VT_R4, -1.6, VT_R4, -2},   {VT_DATE, -1, VT_DATE, -1}, {VT_R8, -1, VT_R8, -1},     {VT_BSTR, 0, VT_R8, -1, u"-1"},
};

static void test_VarFix(void)
{
    VARIANT src, dst;
    HRESULT hres;

    LOOKUP(VarFix);
    sweep_fix_int_neg("VarFix", fn_VarFix);
    run_value_cases("VarFix", fn_VarFix, fix_cases, sizeof fix_cases / sizeof fix_cases[0]);
    memset(&src, 0, sizeof src);
    memset(&dst, 0, sizeof dst);
    fix_int_special_cases("VarFix", fn_VarFix, &src, &dst);
    src.vt = VT_CY;
    // -1.6 in currency, which is cut to -1 and stored as -10000.
    src.cyVal.int64 = -16000;
    hres = fn_VarFix(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_CY && dst.cyVal.int64 == -10000, "VarFix: VT_CY wrong, hres=0x%lX\n", hres);
}

static void test_VarInt(void)
{
    VARIANT src, dst;
    HRESULT hres;

    LOOKUP(VarInt);
    sweep_fix_int_neg("VarInt", fn_VarInt);
    run_value_cases("VarInt", fn_VarInt, int_cases, sizeof int_cases / sizeof int_cases[0]);
    memset(&src, 0, sizeof src);
    memset(&dst, 0, sizeof dst);
    fix_int_special_cases("VarInt", fn_VarInt, &src, &dst);
    src.vt = VT_CY;
    // -1.1 in currency, which is rounded down to -2 and stored as -20000.
    src.cyVal.int64 = -11000;
    hres = fn_VarInt(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_CY && dst.cyVal.int64 == -20000, "VarInt: VT_CY wrong, hres=0x%lX %lld\n", hres,
       (long long)dst.cyVal.int64);
}

static void test_VarNeg(void)
{
    // A result that does not fit widens the type: negating -32768 gives a VT_I4 and negating
    // -2147483648 a VT_R8. VT_UI1 gives VT_I2 in both rows, since a byte has no room for a
    // negative, and a VT_BOOL is negated as the stored number, so 1 gives -1.
    static const value_case cases[] = {
        {VT_BOOL, -1, VT_I2, 1},       {VT_BOOL, 0, VT_I2, 0},      {VT_BOOL, 1, VT_I2, -1},
        {VT_UI1, 1, VT_I2, -1},        {VT_UI1, 254, VT_I2, -254},  {VT_I2, -32768, VT_I4, 32768},
        {VT_I2, -1, VT_I2, 1},         {VT_I2, 1, VT_I2, -1},       {VT_I4, -2147483648.0, VT_R8, 2147483648.0},
        {VT_I4, -1, VT_I4, 1},         {VT_I4, 1, VT_I4, -1},       {VT_I8, 1, VT_I8, -1},
        {VT_I8, -1, VT_I8, 1},         {VT_R4, 1, VT_R4, -1},       {VT_R4, -1, VT_R4, 1},
        {VT_DATE, 1, VT_DATE, -1},     {VT_DATE, -1, VT_DATE, 1},   {VT_R8, 1, VT_R8, -1},
        {VT_R8, -1, VT_R8, 1},         {VT_BSTR, 0, VT_R8, 1, u"-1"}, {VT_BSTR, 0, VT_R8, -1, u"1"},
    };
    VARIANT src, dst;
    HRESULT hres;

    LOOKUP(VarNeg);
    sweep_fix_int_neg("VarNeg", fn_VarNeg);
    run_value_cases("VarNeg", fn_VarNeg, cases, sizeof cases / sizeof cases[0]);

    memset(&src, 0, sizeof src);
    memset(&dst, 0, sizeof dst);
    src.vt = VT_EMPTY;
    hres = fn_VarNeg(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_I2 && dst.iVal == 0, "VarNeg: expected 0x0,%d,0 got 0x%lX,%d,%d\n", VT_EMPTY, hres,
       dst.vt, dst.iVal);

    src.vt = VT_NULL;
    hres = fn_VarNeg(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_NULL, "VarNeg: expected 0x0,%d got 0x%lX,%d\n", VT_NULL, hres, dst.vt);

    src.vt = VT_DECIMAL;
    // Negating a decimal flips its sign byte: this call turns DECIMAL_NEG into 0, and the next one
    // feeds the same magnitude with sign 0 and expects DECIMAL_NEG. The magnitude of the result is
    // not compared.
    src.decVal.scale = 0;
    src.decVal.sign = DECIMAL_NEG;
    src.decVal.Hi32 = 0;
    src.decVal.Lo64 = 1;
    hres = fn_VarNeg(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_DECIMAL && dst.decVal.sign == 0, "VarNeg: expected 0x0,%d,0x00, got 0x%lX,%d,%02x\n",
       VT_DECIMAL, hres, dst.vt, dst.decVal.sign);

    src.decVal.sign = 0;
    hres = fn_VarNeg(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_DECIMAL && dst.decVal.sign == DECIMAL_NEG,
       "VarNeg: expected 0x0,%d,0x7f, got 0x%lX,%d,%02x\n", VT_DECIMAL, hres, dst.vt, dst.decVal.sign);

    src.vt = VT_CY;
    src.cyVal.int64 = -10000;
    hres = fn_VarNeg(&src, &dst);
    ok(hres == S_OK && dst.vt == VT_CY && dst.cyVal.int64 == 10000, "VarNeg: VT_CY wrong, hres=0x%lX\n", hres);
}

static void test_VarRound(void)
{
    // Whole numbers rounded to 0 places keep their value, and they keep their type too, except for
    // VT_BOOL, which becomes VT_I2. There is no VT_I8 row, so the loop needs no capability probe.
    static const value_case cases[] = {
        {VT_BOOL, -1, VT_I2, -1},        {VT_BOOL, 0, VT_I2, 0},     {VT_BOOL, 1, VT_I2, 1},
        {VT_UI1, 1, VT_UI1, 1},          {VT_UI1, 254, VT_UI1, 254}, {VT_I2, -32768, VT_I2, -32768},
        {VT_I2, -1, VT_I2, -1},          {VT_I2, 1, VT_I2, 1},       {VT_I4, -2147483648.0, VT_I4, -2147483648.0},
        {VT_I4, -1, VT_I4, -1},          {VT_I4, 1, VT_I4, 1},       {VT_R4, 1, VT_R4, 1},
        {VT_R4, -1, VT_R4, -1},          {VT_R8, 1, VT_R8, 1},       {VT_R8, -1, VT_R8, -1},
    };
    VARIANT src, dst;
    HRESULT hres;

    LOOKUP(VarRound);
    memset(&src, 0, sizeof src);
    for (const auto &c : cases) {
        set_value(&src, c.vt, c.value, c.text);
        memset(&dst, 0, sizeof dst);
        hres = fn_VarRound(&src, 0, &dst);
        bool good = hres == S_OK && dst.vt == c.result_vt && has_value(&dst, c.result_vt, c.result);
        if (c.result_vt == VT_R4 || c.result_vt == VT_R8)
            ok(good, "VarRound: expected 0x0,%d,%f, got 0x%lX,%d,%f\n", c.result_vt, c.result, hres, dst.vt,
               c.result_vt == VT_R4 ? (double)dst.fltVal : dst.dblVal);
        else
            ok(good, "VarRound: expected 0x0,%d,%d, got 0x%lX,%d,%d\n", c.result_vt, (int)(LONG64)c.result, hres,
               dst.vt, value_as_int(&dst, c.result_vt));
    }

    // src keeps the bytes of the last row, a VT_R8 of -1, under the new vt. The call has to go by
    // the type and return 0.
    src.vt = VT_EMPTY;
    hres = fn_VarRound(&src, 0, &dst);
    ok(hres == S_OK && dst.vt == VT_I2 && dst.iVal == 0, "VarRound: expected 0x0,%d,0 got 0x%lX,%d,%d\n", VT_EMPTY,
       hres, dst.vt, dst.iVal);
    src.vt = VT_NULL;
    hres = fn_VarRound(&src, 0, &dst);
    ok(hres == S_OK && dst.vt == VT_NULL, "VarRound: expected 0x0,%d got 0x%lX,%d\n", VT_NULL, hres, dst.vt);
    src.vt = VT_CY;
    src.cyVal.int64 = 10000;
    hres = fn_VarRound(&src, 0, &dst);
    ok(hres == S_OK && dst.vt == VT_CY && dst.cyVal.int64 == 10000, "VarRound: VT_CY wrong, hres=0x%lX\n", hres);
}

/* ---- subtraction and modulus ---- */

typedef HRESULT(WINAPI *binary_fn)(LPVARIANT, LPVARIANT, LPVARIANT);
// One signature for four functions, so sweep_logic and logic_values can serve VarXor and VarEqv
// alike.
typedef binary_fn VarSub_fn, VarMod_fn, VarXor_fn, VarEqv_fn;
static VarSub_fn fn_VarSub;
static VarMod_fn fn_VarMod;
static VarXor_fn fn_VarXor;
static VarEqv_fn fn_VarEqv;

static void test_VarSub(void)
{
    VARIANT left, right, result;
    HRESULT hres;

    LOOKUP(VarSub);
    // The difference of two dates is a number of days, so the type changes from VT_DATE to VT_R8.
    // The value is checked with a tolerance of 0.1.
    left.vt = VT_DATE;
    left.date = 200000.0;
    right.vt = VT_DATE;
    right.date = 100000.0;
    hres = fn_VarSub(&left, &right, &result);
    ok(hres == S_OK, "VarSub of VT_DATE - VT_DATE failed with %lx\n", hres);
    ok(result.vt == VT_R8, "VarSub of VT_DATE - VT_DATE returned vt 0x%x\n", result.vt);
    ok(result.dblVal > 99999.9 && result.dblVal < 100000.1,
       "VarSub of VT_DATE - VT_DATE  should return 100000.0, but returned %g\n", result.dblVal);
}

/* Sets a VarMod operand of block 1: the value in the member of its type. */
static void set_mod_operand(VARIANT *v, VARTYPE vt, int value)
{
    v->vt = vt;
    switch (vt) {
    case VT_BOOL:
    case VT_I2:
        v->iVal = (SHORT)value;
        break;
    case VT_I1:
        v->cVal = (CHAR)value;
        break;
    case VT_UI1:
        v->bVal = (BYTE)value;
        break;
    case VT_UI2:
        v->uiVal = (USHORT)value;
        break;
    case VT_R4:
        v->fltVal = (float)value;
        break;
    case VT_R8:
    case VT_DATE:
        v->dblVal = value;
        break;
    case VT_I8:
        v->llVal = value;
        break;
    default:
        v->lVal = value;
    }
}

/* The result's value read through the member of type vt. */
static LONG64 mod_value(const VARIANT *v, VARTYPE vt)
{
    // A failed call is expected to leave VT_EMPTY, which is read through lVal like the 32-bit
    // types.
    switch (vt) {
    case VT_I2:
        return v->iVal;
    case VT_UI1:
        return v->bVal;
    case VT_I8:
        return v->llVal;
    }
    return v->lVal;
}

/* One VarMod value check: the result is zeroed first. */
static void mod_case(VARIANT *left, VARIANT *right, VARIANT *result, HRESULT expected, VARTYPE vt, LONG64 value)
{
    // The failure cases expect VT_EMPTY and 0. A failing VarMod resets the type but leaves the
    // value bytes, so without this the remainder of an earlier case would show up as the value.
    memset(result, 0, sizeof *result);
    HRESULT hres = fn_VarMod(left, right, result);
    LONG64 got = mod_value(result, vt);
    ok(hres == expected && result->vt == vt && got == value, "VarMod: expected 0x%lx,%d(%s),%d, got 0x%lX,%d(%s),%d\n",
       expected, vt, vt_name(vt), (int)value, hres, result->vt, vt_name(result->vt), (int)got);
}

/* The second form: the result as the caller left it. */
static void mod_case_kept(VARIANT *left, VARIANT *right, VARIANT *result, HRESULT expected, VARTYPE vt, LONG value)
{
    // Nothing is cleared here, so the value read is what the call wrote or what was there before.
    // The VT_UNKNOWN case builds on this: it puts 1231 in and expects it back beside VT_EMPTY.
    HRESULT hres = fn_VarMod(left, right, result);
    ok(hres == expected && result->vt == vt && result->lVal == value, "VarMod: expected 0x%lx,%d,%d, got 0x%lX,%d,%ld\n",
       expected, vt, (int)value, hres, result->vt, result->lVal);
}

static bool mod_valid(int t)
{
    // The types VarMod can calculate with in the sweep: 0 to 7, VT_BOOL and 16 to 23. mod_expected
    // asks this about the left operand when the right one is at fault, so that an undefined left
    // type still ends as DISP_E_BADVARTYPE.
    return (t >= VT_EMPTY && t <= VT_DATE) || t == VT_BOOL || (t >= VT_I1 && t <= VT_UINT);
}

static bool mod_listed(int t)
{
    // Adds the types that are known but refused, so that a number outside this list can be
    // answered with DISP_E_BADVARTYPE.
    return mod_valid(t) || t == VT_ERROR || t == VT_VARIANT || t == VT_UNKNOWN || t == VT_DECIMAL || t == VT_RECORD;
}

// Predicts the HRESULT for a pair in the sweep by a list of rules in which the first match wins.
// The order is part of the meaning: special pairs come before wider rules that would also match
// them, so moving a rule can change the answer for pairs that two of them cover.
static HRESULT mod_expected(int l, int r)
{
    if (l == VT_I8 && r == VT_INT)
        return DISP_E_TYPEMISMATCH;
    if (l == VT_INT && r == VT_I8)
        return DISP_E_TYPEMISMATCH;
    if (l == VT_EMPTY && r == VT_NULL)
        return S_OK;
    if (l == VT_NULL && r == VT_EMPTY)
        return S_OK;
    if (l == VT_EMPTY && r == VT_CY)
        return S_OK;
    if (l == VT_EMPTY && r == VT_RECORD)
        return DISP_E_TYPEMISMATCH;
    // An empty right operand counts as zero. VT_NULL on the left also passes mod_valid, so null
    // with empty has to be answered by the rule above before this one is reached.
    if (r == VT_EMPTY && mod_valid(l))
        return DISP_E_DIVBYZERO;
    // Holds for undefined right types as well: VT_ERROR with type 100 is a mismatch and not a bad
    // type.
    if (l == VT_ERROR)
        return DISP_E_TYPEMISMATCH;
    if (r == VT_ERROR && mod_valid(l))
        return DISP_E_TYPEMISMATCH;
    if (l == VT_NULL && r == VT_NULL)
        return S_OK;
    if (l == VT_VARIANT)
        return DISP_E_TYPEMISMATCH;
    if (r == VT_VARIANT && mod_valid(l))
        return DISP_E_TYPEMISMATCH;
    if (l == VT_NULL && r == VT_RECORD)
        return DISP_E_TYPEMISMATCH;
    // Must come before the rule below that lets null pass with a listed type, since VT_DECIMAL is
    // listed.
    if (l == VT_NULL && r == VT_DECIMAL)
        return E_INVALIDARG;
    if (l == VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    if (r == VT_UNKNOWN && mod_valid(l))
        return DISP_E_TYPEMISMATCH;
    // Null wins over the value of the other operand but not over an undefined type: VT_NULL with
    // VT_VOID passes this rule by and ends as DISP_E_BADVARTYPE.
    if (l == VT_NULL && mod_listed(r))
        return S_OK;
    if (l == VT_DECIMAL)
        return E_INVALIDARG;
    if (r == VT_DECIMAL && mod_valid(l))
        return E_INVALIDARG;
    if (l == VT_RECORD)
        return DISP_E_TYPEMISMATCH;
    if (r == VT_RECORD && mod_valid(l))
        return DISP_E_TYPEMISMATCH;
    if (!mod_listed(l) || !mod_listed(r))
        return DISP_E_BADVARTYPE;
    return S_OK;
}

/* Sets a sweep operand; other types keep the upper bytes of their value. */
static void set_sweep_operand(VARIANT *v, int vt, LONG64 cy)
{
    v->vt = (VARTYPE)vt;
    // No value stored for the right operand is zero, so division by zero arises from VT_EMPTY
    // alone. Currency 10000 is 1, and the default 10000 is 0x2710, so a one-byte member still
    // reads 0x10.
    switch (vt) {
    case VT_CY:
        v->cyVal.int64 = cy;
        break;
    case VT_R4:
        v->fltVal = 100.0f;
        break;
    case VT_R8:
        v->dblVal = 100.0;
        break;
    case VT_UI8:
        v->ullVal = 100;
        break;
    case VT_DATE:
        v->date = 1000.0;
        break;
    default:
        v->lVal = 10000;
    }
}

static void test_VarMod(void)
{
    static const VARTYPE rights[] = {VT_BOOL, VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_R4, VT_R8, VT_I8};
    // results lines up with rights by position: column 0 is VT_BOOL on the right and column 9 is
    // VT_I8. Most pairs give VT_I4; VT_I8 on either side gives VT_I8, two VT_UI1 stay VT_UI1, and
    // VT_UI1 or VT_I2 on the left can give VT_I2 beside a narrow partner.
    static const struct {
        VARTYPE left;
        VARTYPE results[10];
    } block1[] = {
        {VT_I1, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_UI1, {VT_I2, VT_I4, VT_UI1, VT_I2, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_I2, {VT_I2, VT_I4, VT_I2, VT_I2, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_I4, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_UI4, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_R4, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_R8, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8}},
        {VT_I8, {VT_I8, VT_I8, VT_I8, VT_I8, VT_I8, VT_I8, VT_I8, VT_I8, VT_I8, VT_I8}},
    };
    static const VARTYPE rights_date[] = {VT_BOOL, VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4,
                                          VT_UI4,  VT_R4, VT_R8,  VT_I8, VT_DATE};
    // The same scheme with an eleventh column for VT_DATE, so the loop over this table has to use
    // rights_date and run to 11.
    static const struct {
        VARTYPE left;
        VARTYPE results[11];
    } block1_date[] = {
        {VT_BOOL, {VT_I2, VT_I4, VT_I2, VT_I2, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8, VT_I4}},
        {VT_DATE, {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I8, VT_I4}},
    };
    VARIANT left, right, result;
    HRESULT hres;

    LOOKUP(VarMod);
    memset(&left, 0, sizeof left);
    memset(&right, 0, sizeof right);

    for (const auto &row : block1)
        for (int i = 0; i < 10; i++) {
            // 100 by 10 leaves 0 for all the pairs, so this block tests result types and not
            // arithmetic. Remainders are tested with 125 below.
            set_mod_operand(&left, row.left, 100);
            set_mod_operand(&right, rights[i], 10);
            mod_case(&left, &right, &result, S_OK, row.results[i], 0);
        }
    set_mod_operand(&left, VT_INT, 100);
    set_mod_operand(&right, VT_INT, 10);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);
    set_mod_operand(&right, VT_UINT, 10);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);
    for (const auto &row : block1_date)
        for (int i = 0; i < 11; i++) {
            set_mod_operand(&left, row.left, 100);
            set_mod_operand(&right, rights_date[i], 10);
            mod_case(&left, &right, &result, S_OK, row.results[i], 0);
        }

    // 125 by 10 leaves 5, so a result that is merely zeroed fails. The strings are converted to
    // numbers, and the result is a VT_I4 except beside a VT_I8.
    BSTR left_string = SysAllocString(u"125"), right_string = SysAllocString(u"10");
    left.vt = VT_BSTR;
    left.bstrVal = left_string;
    right.vt = VT_BSTR;
    right.bstrVal = right_string;
    mod_case(&left, &right, &result, S_OK, VT_I4, 5);
    static const VARTYPE string_rights[] = {VT_I1, VT_I2, VT_I4, VT_R4, VT_R8, VT_I8};
    for (VARTYPE vt : string_rights) {
        set_mod_operand(&right, vt, 10);
        mod_case(&left, &right, &result, S_OK, vt == VT_I8 ? VT_I8 : VT_I4, 5);
    }
    set_mod_operand(&left, VT_I4, 125);
    right.vt = VT_BSTR;
    right.bstrVal = right_string;
    mod_case(&left, &right, &result, S_OK, VT_I4, 5);

    for (int l = 0; l < VT_TYPEMASK; l++) {
        // set_sweep_operand would store 10000 where these two types hold a pointer, so they are
        // left out on both sides.
        if (l == VT_BSTR || l == VT_DISPATCH)
            continue;
        for (int r = 0; r < VT_TYPEMASK; r++) {
            if (r == VT_BSTR || r == VT_DISPATCH)
                continue;
            HRESULT expected = mod_expected(l, r);
            set_sweep_operand(&left, l, 1000000);
            set_sweep_operand(&right, r, 10000);
            hres = fn_VarMod(&left, &right, &result);
            // The sweep compares the HRESULT alone; types and remainders are left to the tables
            // above and the fixed cases below.
            ok(hres == expected, "VarMod: expected 0x%lx, got 0x%lX for l type of %d, r type of %d,\n", expected, hres,
               l, r);
        }
    }

    /* Fixed cases: left 100 and right 10 unless said. */
    auto i4 = [](VARIANT *v, VARTYPE vt, LONG value) {
        // Writes the type and the low 32 bits whatever vt is, so a case can give VT_EMPTY or
        // VT_VOID a payload that VarMod should not look at. Upper bytes keep what an earlier case
        // left there.
        v->vt = vt;
        v->lVal = value;
    };
    i4(&left, VT_I4, -1);
    i4(&right, VT_I4, -1);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);
    i4(&left, VT_I4, 100);
    i4(&right, VT_I4, 0);
    mod_case(&left, &right, &result, DISP_E_DIVBYZERO, VT_EMPTY, 0);
    i4(&left, VT_I4, 0);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);
    // An empty divisor counts as zero in spite of the 10 in its payload.
    i4(&left, VT_I4, 100);
    i4(&right, VT_EMPTY, 10);
    mod_case(&left, &right, &result, DISP_E_DIVBYZERO, VT_EMPTY, 0);
    i4(&left, VT_EMPTY, 100);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);
    // A null operand on either side gives success with a VT_NULL result, as this case and the next
    // show.
    i4(&left, VT_NULL, 125);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, S_OK, VT_NULL, 0);
    i4(&left, VT_I4, 100);
    i4(&right, VT_NULL, 10);
    mod_case(&left, &right, &result, S_OK, VT_NULL, 0);
    i4(&left, VT_VOID, 100);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    i4(&left, VT_I4, 100);
    i4(&right, VT_VOID, 10);
    mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    // An invalid type beats null, from whichever side it comes.
    i4(&left, VT_NULL, 100);
    i4(&right, VT_VOID, 10);
    mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    i4(&left, VT_VOID, 100);
    i4(&right, VT_NULL, 10);
    mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);

    // Currency 100000 is 10, so the two calls divide first 10 and then 100 by 10, and both leave 0
    // as a VT_I4.
    left.vt = VT_CY;
    left.cyVal.int64 = 100000;
    right.vt = VT_CY;
    right.cyVal.int64 = 100000;
    mod_case_kept(&left, &right, &result, S_OK, VT_I4, 0);
    i4(&left, VT_I4, 100);
    mod_case_kept(&left, &right, &result, S_OK, VT_I4, 0);

    i4(&left, VT_UINT, 100);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, S_OK, VT_I4, 0);

    // VT_UNKNOWN on the left is refused before the empty divisor is considered, so the error is a
    // mismatch and not a division by zero.
    i4(&left, VT_UNKNOWN, 100);
    right.vt = VT_EMPTY;
    right.llVal = 100000;
    result.vt = VT_I4;
    result.lVal = 1231;
    mod_case_kept(&left, &right, &result, DISP_E_TYPEMISMATCH, VT_EMPTY, 1231);

    // VT_I8 and VT_INT do not go together, though VT_I8 works with VT_I4. mod_expected has the
    // same rule for both orders.
    left.vt = VT_I8;
    left.llVal = 100;
    i4(&right, VT_INT, 10);
    mod_case(&left, &right, &result, DISP_E_TYPEMISMATCH, VT_EMPTY, 0);

    static const VARTYPE rejected[] = {VT_ERROR, VT_VARIANT, VT_UNKNOWN, VT_DECIMAL};
    for (VARTYPE vt : rejected) {
        i4(&left, vt, 100);
        i4(&right, VT_I4, 10);
        mod_case(&left, &right, &result, vt == VT_DECIMAL ? E_INVALIDARG : DISP_E_TYPEMISMATCH, VT_EMPTY, 0);
    }
    // 24 to 31 are the numbers from VT_VOID to VT_LPWSTR, which exist as VARTYPEs but not as
    // contents of a variant.
    for (int vt = 24; vt <= 31; vt++) {
        i4(&left, (VARTYPE)vt, 100);
        i4(&right, VT_I4, 10);
        mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    }
    i4(&left, VT_RECORD, 100);
    i4(&right, VT_I4, 10);
    mod_case(&left, &right, &result, DISP_E_TYPEMISMATCH, VT_EMPTY, 0);
    for (int vt = 64; vt <= 71; vt++) {
        i4(&left, (VARTYPE)vt, 100);
        i4(&right, VT_I4, 10);
        mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    }
    i4(&left, VT_CLSID, 100);
    i4(&right, VT_CLSID, 10);
    mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    // A flag without type bits, which amounts to VT_EMPTY with that flag set.
    static const VARTYPE flag_types[] = {VT_VECTOR, VT_ARRAY, VT_BYREF};
    for (VARTYPE vt : flag_types) {
        i4(&left, vt, 100);
        i4(&right, VT_I4, 10);
        mod_case(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
    }
    // Two numbers without a VARTYPE. The form that does not zero works here because the loop above
    // ends with a cleared result, whose value the failing call leaves at 0.
    i4(&left, 456, 100);
    i4(&right, 234, 10);
    mod_case_kept(&left, &right, &result, DISP_E_BADVARTYPE, VT_EMPTY, 0);
}

/* ---- exclusive-or and equivalence ---- */

/* The result type of a pair that must succeed, or VT_EMPTY with *fail set
   for a pair that must fail. */
static VARTYPE logic_expected_type(VARTYPE l, VARTYPE r, bool *fail)
{
    // The first matching rule decides. An empty operand counts as zero and lets its partner choose
    // the type: VT_I2 beside another empty, VT_I2, VT_UI1 or VT_BOOL, VT_NULL beside null, VT_I8
    // beside VT_I8, and VT_I4 beside the rest.
    if (l == VT_EMPTY || r == VT_EMPTY) {
        if (l == r || l == VT_I2 || r == VT_I2 || l == VT_UI1 || r == VT_UI1 || l == VT_BOOL || r == VT_BOOL)
            return VT_I2;
        if (l == VT_NULL || r == VT_NULL)
            return VT_NULL;
        return l == VT_I8 || r == VT_I8 ? VT_I8 : VT_I4;
    }
    if (l == VT_NULL || r == VT_NULL)
        return VT_NULL;
    // From here on neither operand is empty or null. Two bytes stay VT_UI1, a byte with VT_I2 or
    // VT_BOOL gives VT_I2, and other partners lead to VT_I8 or VT_I4.
    if (l == VT_UI1 || r == VT_UI1) {
        if (l == r)
            return VT_UI1;
        if (l == VT_I2 || r == VT_I2 || l == VT_BOOL || r == VT_BOOL)
            return VT_I2;
        return l == VT_I8 || r == VT_I8 ? VT_I8 : VT_I4;
    }
    if (l == VT_I2 || r == VT_I2) {
        if (l == r || l == VT_BOOL || r == VT_BOOL)
            return VT_I2;
        return l == VT_I8 || r == VT_I8 ? VT_I8 : VT_I4;
    }
    if (l == VT_BOOL && r == VT_BOOL)
        return VT_BOOL;
    if (l == VT_I8 || r == VT_I8) {
        // VT_I8 with VT_INT is refused, as in VarMod. fail is set here and not cleared anywhere in
        // this function, so a verdict the caller reached before survives. The type returned with
        // it is not compared.
        if (l == VT_INT || r == VT_INT) {
            *fail = true;
            return VT_I4;
        }
        return VT_I8;
    }
    // Floating types, currency, dates, decimals and the 32-bit integers end here, so two VT_R8
    // operands expect a VT_I4. Undefined types end here too, with fail already set by the caller.
    return VT_I4;
}

static void sweep_logic(const char *name, binary_fn fn)
{
    VARIANT left, right, result;
    HRESULT hres;

    // By far the longest sweep: 16 flag combinations times 4093 left and 4093 right types make
    // about 268 million calls. Both operands carry the same flags, so mixed flags are not covered.
    for (int f = 0; f < 16; f++) {
        VARTYPE flags = vt_flag_combos[f];
        for (VARTYPE l = 0; l <= VT_TYPEMASK; l++) {
            if (l == VT_BSTR || l == VT_DISPATCH || l == VT_UNKNOWN)
                continue;
            for (VARTYPE r = 0; r <= VT_TYPEMASK; r++) {
                if (r == VT_BSTR || r == VT_DISPATCH || r == VT_UNKNOWN)
                    continue;
                bool fail = false;
                memset(&left, 0, sizeof left);
                memset(&right, 0, sizeof right);
                result.vt = VT_EMPTY;
                left.vt = l | flags;
                right.vt = r | flags;
                // Collects the reasons to fail that lie in one operand; the pair of VT_I8 and
                // VT_INT is added by logic_expected_type. As vt_valid_for_copy refuses VT_VECTOR
                // and VT_RESERVED, success remains possible just for pairs without flags.
                if ((flags & (VT_ARRAY | VT_BYREF)) || !vt_valid_for_copy(l, flags) || !vt_valid_for_copy(r, flags) ||
                    l == VT_CLSID || r == VT_CLSID || l == VT_RECORD || r == VT_RECORD || l == VT_VARIANT ||
                    r == VT_VARIANT || l == VT_ERROR || r == VT_ERROR)
                    fail = true;
                VARTYPE expected = logic_expected_type(l, r, &fail);
                hres = fn(&left, &right, &result);
                if (fail)
                    ok(hres == DISP_E_TYPEMISMATCH || hres == DISP_E_BADVARTYPE,
                       "%s: %d|0x%X, %d|0x%X: Expected failure, got 0x%lX vt %d\n", name, l, flags, r, flags, hres,
                       result.vt);
                else
                    ok(hres == S_OK && result.vt == expected,
                       "%s: %d|0x%X, %d|0x%X: expected S_OK, vt %d, got 0x%lX vt %d\n", name, l, flags, r, flags,
                       expected, hres, result.vt);
            }
        }
    }
}

/* The value cases of VarXor (xor) and VarEqv (equivalence). */
static void logic_values(const char *name, binary_fn fn, bool eqv)
{
    // eqv_value is the bitwise complement of xor_value in the width of the result: 5 xor 19 is 22,
    // whose complement is -23, and in a byte the complement of 1 is 254. VT_BOOL works on the
    // stored bits, so 6 xor 7 gives 1 and not VARIANT_TRUE.
    static const struct {
        VARTYPE l;
        LONG64 lv;
        VARTYPE r;
        LONG64 rv;
        VARTYPE vt;
        LONG64 xor_value, eqv_value;
    } cases[] = {
        {VT_BOOL, -1, VT_BOOL, -1, VT_BOOL, 0, -1}, {VT_BOOL, 0, VT_BOOL, -1, VT_BOOL, -1, 0},
        {VT_BOOL, 1, VT_BOOL, 1, VT_BOOL, 0, -1},   {VT_BOOL, 0, VT_BOOL, 0, VT_BOOL, 0, -1},
        {VT_BOOL, 1, VT_BOOL, 0, VT_BOOL, 1, -2},   {VT_BOOL, 0, VT_BOOL, 1, VT_BOOL, 1, -2},
        {VT_BOOL, 6, VT_BOOL, 7, VT_BOOL, 1, -2},   {VT_BOOL, 6, VT_BOOL, 6, VT_BOOL, 0, -1},
        {VT_BOOL, -1, VT_I2, -1, VT_I2, 0, -1},     {VT_BOOL, -1, VT_I2, 0, VT_I2, -1, 0},
        {VT_BOOL, 6, VT_I2, 7, VT_I2, 1, -2},       {VT_UI1, 1, VT_UI1, 1, VT_UI1, 0, 255},
        {VT_UI1, 1, VT_UI1, 0, VT_UI1, 1, 254},     {VT_UI1, 0, VT_UI1, 1, VT_UI1, 1, 254},
        {VT_UI4, 0, VT_I8, 0, VT_I8, 0, -1},        {VT_UI4, 5, VT_I8, 19, VT_I8, 22, -23},
        {VT_UI4, 0, VT_UI8, 0, VT_I4, 0, -1},
    };
    VARIANT left, right, result;

    memset(&left, 0, sizeof left);
    memset(&right, 0, sizeof right);
    for (const auto &c : cases) {
        // Returns and does not skip, so the VT_UI4 rows have to stay at the end of the table: a
        // row placed after them would be lost on a library without 64-bit support.
        if (c.l == VT_UI4 && !oleaut32_has_i8())
            return;
        // The first pass fills the left operand and the second the right. Both variants are reused
        // from row to row, so bytes beyond the member written may be left over from an earlier
        // row.
        for (int side = 0; side < 2; side++) {
            VARIANT *v = side ? &right : &left;
            VARTYPE vt = side ? c.r : c.l;
            LONG64 x = side ? c.rv : c.lv;
            v->vt = vt;
            if (vt == VT_BOOL || vt == VT_I2)
                v->iVal = (SHORT)x;
            else if (vt == VT_UI1)
                v->bVal = (BYTE)x;
            else if (vt == VT_UI4)
                v->ulVal = (ULONG)x;
            else
                v->llVal = x;
        }
        memset(&result, 0, sizeof result);
        HRESULT hres = fn(&left, &right, &result);
        LONG64 expected = eqv ? c.eqv_value : c.xor_value, got;
        // Reads through the member of the expected type, sign included, so the complement of 0
        // appears as 255 in a VT_UI1 and as -1 in a VT_I2.
        if (c.vt == VT_BOOL || c.vt == VT_I2)
            got = result.iVal;
        else if (c.vt == VT_UI1)
            got = result.bVal;
        else if (c.vt == VT_I8)
            got = result.llVal;
        else
            got = result.lVal;
        ok(hres == S_OK && result.vt == c.vt && got == expected, "%s(%d,%d): expected 0x0,%d,%d, got 0x%lX,%d,%d\n",
           name, c.l, c.r, c.vt, (int)expected, hres, result.vt, (int)got);
    }
}

static void test_VarXor(void)
{
    LOOKUP(VarXor);
    sweep_logic("VarXor", fn_VarXor);
    logic_values("VarXor", fn_VarXor, false);
}

static void test_VarEqv(void)
{
    LOOKUP(VarEqv);
    sweep_logic("VarEqv", fn_VarEqv);
    logic_values("VarEqv", fn_VarEqv, true);
}

// Runs the tests one after another as the "vartest" entry of test_table. Loading the module has to
// come first, because the probes and LOOKUP use its handle. Beyond that the tests do not build on
// each other: an export the library lacks ends its own test with a trace line, and the next test
// starts.
void entry_vartest(void)
{
    oleaut32_module = LoadLibraryA("oleaut32.dll");
    test_VariantInit();
    test_VariantClear();
    test_VariantCopy();
    test_VariantCopyInd();
    test_VarParseNumFromStr();
    test_VarNumFromParseNum();
    test_VarUdateFromDate();
    test_VarDateFromUdate();
    test_SystemTimeToVariantTime();
    test_VariantTimeToSystemTime();
    test_DosDateTimeToVariantTime();
    test_VariantTimeToDosDateTime();
    test_VarFormatNumber();
    test_VarFormat();
    test_VarAbs();
    test_VarNot();
    test_VarSub();
    test_VarMod();
    test_VarFix();
    test_VarInt();
    test_VarNeg();
    test_VarRound();
    test_VarXor();
    test_VarEqv();
}
