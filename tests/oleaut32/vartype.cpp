/* VARIANT type conversions: every Var<To>From<From> function over whole
   input ranges and at the bounds of each type, VariantCopy and
   VariantChangeTypeEx per type, date parsing, currency and decimal
   arithmetic, BSTR allocation and object variants. */
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <oleauto.h>

#include "harness.h"

// Checks the conversion, arithmetic, copy and string functions of oleaut32.dll against fixed
// expectations. entry_vartype loads the library and runs the tests in turn; the tests of Var
// functions look their function up with CHECKPTR and return early when it is absent. The
// conversion macros write to locals named out and hres, which the check macros read, so a check
// belongs directly after its conversion. OUTFMT, OUTARG, VALARG and some checks are redefined
// between groups, so a test's place in the text decides how it is judged. Currency arithmetic also
// needs the pointer that test_VarCyFromR8 sets.
static HMODULE oleaut32_module;

/* The capability probes: asked anew each time, never cached. */
static BOOL oleaut32_has_i8(void) { return GetProcAddress(oleaut32_module, "VarI8FromI1") != NULL; }
// A library without VarI1FromI2 counts as old. The copy tests and sweeps with a CHAR, USHORT or
// ULONG source then return at once, and the remaining sweeps expect DISP_E_BADVARTYPE for the
// targets VT_I1, VT_UI2, VT_UI4, VT_INT and VT_UINT.
static BOOL oleaut32_is_old(void) { return GetProcAddress(oleaut32_module, "VarI1FromI2") == NULL; }
// Stands for knowledge of VT_RECORD. With the export, a change to VT_RECORD has to fail as a type
// mismatch; without it the sweeps leave that row out and expected_change answers
// DISP_E_BADVARTYPE.
static BOOL oleaut32_has_record(void) { return GetProcAddress(oleaut32_module, "SafeArraySetRecordInfo") != NULL; }
// Decides two things: whether CONVERT_BADDEC sends its malformed inputs at all, and whether the
// sweeps try VT_DECIMAL as a target.
static BOOL oleaut32_has_decimal(void) { return GetProcAddress(oleaut32_module, "VarDecAdd") != NULL; }
// Decides whether the sweeps try VT_CY as a target. The currency tests themselves do not ask it;
// they look up their own functions.
static BOOL oleaut32_has_cy(void) { return GetProcAddress(oleaut32_module, "VarCyAdd") != NULL; }
// Gates the rows whose result depends on a language: the French and Polish booleans, the French
// boolean texts, and the date text written with VARIANT_USE_NLS.
static BOOL oleaut32_has_locales(void)
{
    // Both exports must be there. The second lookup is the one oleaut32_has_i8 makes, so a library
    // that passes here also passes that probe.
    return GetProcAddress(oleaut32_module, "GetVarConversionLocaleSetting") != NULL &&
           GetProcAddress(oleaut32_module, "VarI8FromI1") != NULL;
}

#define CY_MULTIPLIER 10000

/* One pointer per function under test, of the function's own prototype. */
#define FUNCPTR(func) static decltype(&func) p##func

/* Looks the function under test up; a missing one skips its test. */
#define CHECKPTR(func)                                                        \
    p##func = (decltype(p##func))GetProcAddress(oleaut32_module, #func);      \
    if (!p##func) {                                                           \
        trace("function " #func " not available, not testing it\n");          \
        return;                                                               \
    }

/* The check forms.  OUTFMT and OUTARG give the output's conversion in the
   messages; each group of tests defines them for its target. */
#define EXPECT(x)                                                             \
    ok(hres == S_OK && out == (decltype(out))(x), "expected (" #x "), got " OUTFMT "; hres=0x%08lx\n", \
       OUTARG(out), hres)
// Passes in two ways: the call failed with the code, or it gave S_OK and out holds the code
// itself, cut to the type of out. For a CHAR, DISP_E_OVERFLOW (0x8002000A) is cut to 0x0A, so S_OK
// with 10 in out is accepted as well. A different failure code does not pass.
#define EXPECT_CODE(code, text)                                               \
    ok(hres == (code) || (hres == S_OK && out == (decltype(out))(LONG)(code)), \
       "expected (" text "), got " OUTFMT "; hres=0x%08lx\n", OUTARG(out), hres)
// OVERFLOWRANGE and ROUNDING_UNSIGNED name this macro, so they use whichever definition is in
// force where they are expanded. The VT_I8 and VT_UI8 group swaps in the looser
// EXPECT_OVERFLOW_HRES and puts this form back at its end.
#define EXPECT_OVERFLOW EXPECT_CODE(DISP_E_OVERFLOW, "(HRESULT)0x8002000AL")
// The answer for a null string and for text that cannot be read as the target, and in the sweeps
// for a target a VARIANT can hold but the source cannot become.
#define EXPECT_MISMATCH EXPECT_CODE(DISP_E_TYPEMISMATCH, "(HRESULT)0x80020005L")
// The answer for a DECIMAL with a scale or sign byte outside its format, and for a negative number
// of places in VarR8Round.
#define EXPECT_INVALID EXPECT_CODE(E_INVALIDARG, "(HRESULT)0x80070057L")
// The answer for a type number that VariantChangeTypeEx does not accept as a target, such as
// VT_PTR or VT_CLSID.
#define EXPECT_BADVAR EXPECT_CODE(DISP_E_BADVARTYPE, "(HRESULT)0x80020008L")

// S_OK passes besides the named code and out is not looked at, so this form only rules out other
// failures.
#define EXPECT_HRES(code, name) \
    ok(hres == S_OK || hres == (code), "expected hres " name ", got hres=0x%08lx\n", hres)
// Also the form for the CY tests: there out is a structure, which EXPECT_CODE could not cast from
// a number and compare.
#define EXPECT_OVERFLOW_HRES EXPECT_HRES(DISP_E_OVERFLOW, "DISP_E_OVERFLOW")
// Serves the null strings of VarI8FromStr, VarUI8FromStr and VarDecFromStr, and the mismatch rows
// of the 64-bit sweeps.
#define EXPECT_MISMATCH_HRES EXPECT_HRES(DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH")
// Serves the malformed decimals of the 64-bit and CY targets, and the negative number of places in
// VarCyRound.
#define EXPECT_INVALID_HRES EXPECT_HRES(E_INVALIDARG, "E_INVALIDARG")
// Used through the BADVAR form that the two 64-bit sweeps switch to.
#define EXPECT_BADVAR_HRES EXPECT_HRES(DISP_E_BADVARTYPE, "DISP_E_BADVARTYPE")

/* Inputs by source type. */
#define CONVERT(func, val) hres = p##func(val, &out)
// Needs a CY named in. Adding 0.5 and taking the floor rounds to the nearest ten-thousandth on
// both sides of zero: -0.4 gives floor(-4000 + 0.5) = -4000, where a plain cast could lose a unit
// if the product came out slightly short. It expands to two statements, so it cannot be the
// unbraced body of an if or a loop.
#define CONVERT_CY(func, val)                                                 \
    in.int64 = (LONGLONG)floor((double)(val) * CY_MULTIPLIER + 0.5);          \
    hres = p##func(in, &out)
// The value is (hi32 * 2^64 + lo64) / 10^scale, with the sign kept apart in its own byte: 0x80 for
// negative, 0 otherwise. So scale 2, sign 0x80 and lo64 12800 stand for -128.00. Lo64 covers the
// Lo32 and Mid32 words. Four statements result, so braces are needed under an if.
#define SETDEC(dec, scl, sgn, hi32, lo64)                                     \
    (dec).scale = (BYTE)(scl);                                                \
    (dec).sign = (BYTE)(sgn);                                                 \
    (dec).Hi32 = (ULONG)(hi32);                                               \
    (dec).Lo64 = (ULONG64)(lo64)
// Needs a DECIMAL named in, which goes to the function by address, unlike a CY, which goes by
// value.
#define CONVERT_DEC(func, scl, sgn, hi, lo)                                   \
    SETDEC(in, scl, sgn, hi, lo);                                             \
    hres = p##func(&in, &out)
// Here in is the LCID of the call, not the value. The literal is widened into the local buff,
// terminator included because of the length -1, and buff's size is given in characters. A NULL
// literal skips the copy and reaches the function as a null pointer.
#define CONVERT_STR(func, str, flags)                                         \
    SetLastError(0);                                                          \
    if (str)                                                                  \
        MultiByteToWideChar(CP_ACP, 0, str, -1, buff, sizeof(buff) / sizeof(WCHAR)); \
    hres = p##func(str ? buff : NULL, in, flags, &out)

// Both ends are included, so i must be able to hold end + 1; an int does for the largest end used,
// 65535. EXPECT prints the text of its argument, so a failure reads "expected (i), got ..." and
// the value has to be taken from the second part.
#define CONVERTRANGE(func, start, end)                                        \
    for (i = start; i <= end; i++) {                                           \
        CONVERT(func, i);                                                     \
        EXPECT(i);                                                            \
    }
// Each value from start to end must be refused. What the function left in out does not matter as
// long as hres carries the overflow code.
#define OVERFLOWRANGE(func, start, end)                                       \
    for (i = start; i <= end; i++) {                                           \
        CONVERT(func, i);                                                     \
        EXPECT_OVERFLOW;                                                      \
    }

/* The malformed DECIMALs every conversion from VT_DECIMAL rejects. */
#define CONVERT_BADDEC(func, check)                                           \
    if (oleaut32_has_decimal()) {                                             \
        CONVERT_DEC(func, 29, 0, 0, 0);                                       \
        check;                                                                \
        CONVERT_DEC(func, 0, 0x1, 0, 0);                                      \
        check;                                                                \
        CONVERT_DEC(func, 0, 0x40, 0, 0);                                     \
        check;                                                                \
        CONVERT_DEC(func, 0, 0x7f, 0, 0);                                     \
        check;                                                                \
    }

/* The rounding inputs -1.5, -0.6, -0.5, -0.4, 0.4, 0.5, 0.6, 1.5, passed by
   CONV, with the expectations of a signed or an unsigned target. */
#define ROUNDING_SIGNED(CONV, func)                                           \
    CONV(func, -1.5);                                                         \
    EXPECT(-2);                                                               \
    CONV(func, -0.6);                                                         \
    EXPECT(-1);                                                               \
    CONV(func, -0.5);                                                         \
    EXPECT(0);                                                                \
    CONV(func, -0.4);                                                         \
    EXPECT(0);                                                                \
    CONV(func, 0.4);                                                          \
    EXPECT(0);                                                                \
    CONV(func, 0.5);                                                          \
    EXPECT(0);                                                                \
    CONV(func, 0.6);                                                          \
    EXPECT(1);                                                                \
    CONV(func, 1.5);                                                          \
    EXPECT(2)
// An unsigned target refuses an input only if its rounded value is negative: -0.5 and -0.4 round
// to 0 and convert, while -0.6 rounds to -1 and -1.5 to -2. Halves go to the even neighbour, so
// 0.5 gives 0 and 1.5 gives 2. CONV is the bare name of a conversion macro such as CONVERT_CY.
#define ROUNDING_UNSIGNED(CONV, func)                                         \
    CONV(func, -1.5);                                                         \
    EXPECT_OVERFLOW;                                                          \
    CONV(func, -0.6);                                                         \
    EXPECT_OVERFLOW;                                                          \
    CONV(func, -0.5);                                                         \
    EXPECT(0);                                                                \
    CONV(func, -0.4);                                                         \
    EXPECT(0);                                                                \
    CONV(func, 0.4);                                                          \
    EXPECT(0);                                                                \
    CONV(func, 0.5);                                                          \
    EXPECT(0);                                                                \
    CONV(func, 0.6);                                                          \
    EXPECT(1);                                                                \
    CONV(func, 1.5);                                                          \
    EXPECT(2)
// Lets the double literals of the rounding lists reach a FLOAT parameter. The cast moves 0.6 and
// 0.4 to their nearest floats, but not across the half, so the same expectations hold as for
// doubles.
#define CONVERT_R4(func, val) hres = p##func((FLOAT)(val), &out)
// Serves the DATE sources too, since a DATE is a double.
#define CONVERT_R8(func, val) hres = p##func((DOUBLE)(val), &out)
// The signed rounding list as text. It needs its own rows because the inputs are string literals,
// and it relies on the caller's locale, 0x409, in which '.' separates the decimals.
#define ROUNDING_SIGNED_STR(func)                                             \
    CONVERT_STR(func, "-1.5", 0);                                             \
    EXPECT(-2);                                                               \
    CONVERT_STR(func, "-0.6", 0);                                             \
    EXPECT(-1);                                                               \
    CONVERT_STR(func, "-0.5", 0);                                             \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "-0.4", 0);                                             \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.4", 0);                                              \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.5", 0);                                              \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.6", 0);                                              \
    EXPECT(1);                                                                \
    CONVERT_STR(func, "1.5", 0);                                              \
    EXPECT(2)
// The text list for unsigned targets, with the same split: "-0.5" rounds to 0 and converts, "-0.6"
// rounds to -1 and overflows.
#define ROUNDING_UNSIGNED_STR(func)                                           \
    CONVERT_STR(func, "-1.5", 0);                                             \
    EXPECT_OVERFLOW;                                                          \
    CONVERT_STR(func, "-0.6", 0);                                             \
    EXPECT_OVERFLOW;                                                          \
    CONVERT_STR(func, "-0.5", 0);                                             \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "-0.4", 0);                                             \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.4", 0);                                              \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.5", 0);                                              \
    EXPECT(0);                                                                \
    CONVERT_STR(func, "0.6", 0);                                              \
    EXPECT(1);                                                                \
    CONVERT_STR(func, "1.5", 0);                                              \
    EXPECT(2)

/* ---- VT_I1 ---- */
#define OUTFMT "%d"
// Stays in force for the VT_I1, VT_UI1, VT_I2 and VT_UI2 groups, whose results all fit an int. The
// check macros expand OUTFMT and OUTARG where they are used, so a later redefinition changes only
// the tests below it.
#define OUTARG(x) (int)(x)

// These pointers are null until CHECKPTR in the matching test fills them. decltype takes the
// prototype from the header without calling the function, so a changed signature shows up when the
// tests are built.
FUNCPTR(VarI1FromI2);
FUNCPTR(VarI1FromI4);
FUNCPTR(VarI1FromI8);
FUNCPTR(VarI1FromUI1);
FUNCPTR(VarI1FromUI2);
FUNCPTR(VarI1FromUI4);
FUNCPTR(VarI1FromUI8);
FUNCPTR(VarI1FromBool);
FUNCPTR(VarI1FromR4);
FUNCPTR(VarI1FromR8);
FUNCPTR(VarI1FromDate);
FUNCPTR(VarI1FromCy);
FUNCPTR(VarI1FromDec);
FUNCPTR(VarI1FromStr);

// Walks all 65536 SHORT values: 32640 below the range, the 256 a CHAR can hold and 32640 above it.
static void test_VarI1FromI2(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromI2);
    OVERFLOWRANGE(VarI1FromI2, -32768, -129);
    CONVERTRANGE(VarI1FromI2, -128, 127);
    OVERFLOWRANGE(VarI1FromI2, 128, 32767);
}

// A LONG has too many values to walk, so only the nearest value on either side of the CHAR range
// stands for the ones that overflow.
static void test_VarI1FromI4(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromI4);
    CONVERT(VarI1FromI4, -129);
    EXPECT_OVERFLOW;
    CONVERTRANGE(VarI1FromI4, -128, 127);
    CONVERT(VarI1FromI4, 128);
    EXPECT_OVERFLOW;
}

// The int arguments are widened to 64 bits by the call, so the negative half of the walk arrives
// sign-extended.
static void test_VarI1FromI8(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromI8);
    CONVERT(VarI1FromI8, -129);
    EXPECT_OVERFLOW;
    CONVERTRANGE(VarI1FromI8, -128, 127);
    CONVERT(VarI1FromI8, 128);
    EXPECT_OVERFLOW;
}

// From 128 up a BYTE uses the bit that is the sign of a CHAR. Such values must be refused, not
// turned into -128 to -1.
static void test_VarI1FromUI1(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromUI1);
    CONVERTRANGE(VarI1FromUI1, 0, 127);
    OVERFLOWRANGE(VarI1FromUI1, 128, 255);
}

// The walk ends at 32767; USHORT values from 32768 up are not tried.
static void test_VarI1FromUI2(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromUI2);
    CONVERTRANGE(VarI1FromUI2, 0, 127);
    OVERFLOWRANGE(VarI1FromUI2, 128, 32767);
}

// An unsigned source has no lower side to test, so the one overflow row is 128.
static void test_VarI1FromUI4(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromUI4);
    CONVERTRANGE(VarI1FromUI4, 0, 127);
    CONVERT(VarI1FromUI4, 128);
    EXPECT_OVERFLOW;
}

// As for the 32-bit source, 0 to 127 convert and 128 is the first value refused.
static void test_VarI1FromUI8(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromUI8);
    CONVERTRANGE(VarI1FromUI8, 0, 127);
    CONVERT(VarI1FromUI8, 128);
    EXPECT_OVERFLOW;
}

// Unlike the integer sources, a boolean does not overflow: values outside the CHAR range have an
// expected result too.
static void test_VarI1FromBool(void)
{
    CHAR out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI1FromBool);
    /* A VARIANT_BOOL is reduced to its low byte. */
    CONVERT(VarI1FromBool, -129);
    // -129 is 0xFF7F, and its low byte 0x7F is 127.
    EXPECT(127);
    CONVERTRANGE(VarI1FromBool, -128, 127);
    CONVERT(VarI1FromBool, 128);
    // 128 is 0x0080, and the byte 0x80 read as a signed CHAR is -128.
    EXPECT(-128);
}

// Whole numbers this small are exact in a float, so the rows at -129 and 128 test the range check
// itself and not the rounding of the input. ROUNDING_SIGNED then covers the fractions.
static void test_VarI1FromR4(void)
{
    CHAR out = 0;
    HRESULT hres;

    CHECKPTR(VarI1FromR4);
    CONVERT(VarI1FromR4, -129.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarI1FromR4, -128.0f);
    EXPECT(-128);
    CONVERT(VarI1FromR4, -1.0f);
    EXPECT(-1);
    CONVERT(VarI1FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarI1FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarI1FromR4, 127.0f);
    EXPECT(127);
    CONVERT(VarI1FromR4, 128.0f);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R4, VarI1FromR4);
}

// The same rows as for a FLOAT source, passed as doubles.
static void test_VarI1FromR8(void)
{
    CHAR out = 0;
    HRESULT hres;

    CHECKPTR(VarI1FromR8);
    CONVERT(VarI1FromR8, -129.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI1FromR8, -128.0);
    EXPECT(-128);
    CONVERT(VarI1FromR8, -1.0);
    EXPECT(-1);
    CONVERT(VarI1FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarI1FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarI1FromR8, 127.0);
    EXPECT(127);
    CONVERT(VarI1FromR8, 128.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI1FromR8);
}

// A DATE counts days with the time of day as the fraction, and it converts like any double: the
// nearest whole number is taken, so 1.5, noon of day 1, gives 2.
static void test_VarI1FromDate(void)
{
    CHAR out = 0;
    HRESULT hres;

    CHECKPTR(VarI1FromDate);
    CONVERT(VarI1FromDate, -129.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI1FromDate, -128.0);
    EXPECT(-128);
    CONVERT(VarI1FromDate, -1.0);
    EXPECT(-1);
    CONVERT(VarI1FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarI1FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarI1FromDate, 127.0);
    EXPECT(127);
    CONVERT(VarI1FromDate, 128.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI1FromDate);
}

// The range check has to apply to the amount and not to the scaled integer: 127 arrives as 1270000
// in int64 and must still convert.
static void test_VarI1FromCy(void)
{
    CHAR out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarI1FromCy);
    CONVERT_CY(VarI1FromCy, -129);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarI1FromCy, -128);
    EXPECT(-128);
    CONVERT_CY(VarI1FromCy, -1);
    EXPECT(-1);
    CONVERT_CY(VarI1FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarI1FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarI1FromCy, 127);
    EXPECT(127);
    CONVERT_CY(VarI1FromCy, 128);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_CY, VarI1FromCy);
}

// Sign and magnitude are separate in a DECIMAL, so the same magnitude 128 fits a CHAR with sign
// 0x80 and overflows without it.
static void test_VarI1FromDec(void)
{
    CHAR out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarI1FromDec);
    // The malformed inputs all have the value 0, so nothing but the bad field can cause the
    // refusal: scale 29 is past the largest scale, 28, and the sign bytes 1, 0x40 and 0x7f are
    // neither 0 nor 0x80. The check is passed by name and expanded after each conversion.
    CONVERT_BADDEC(VarI1FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarI1FromDec, 0, 0x80, 0, 129);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarI1FromDec, 0, 0x80, 0, 128);
    EXPECT(-128);
    CONVERT_DEC(VarI1FromDec, 0, 0x80, 0, 1);
    EXPECT(-1);
    CONVERT_DEC(VarI1FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarI1FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarI1FromDec, 0, 0, 0, 127);
    EXPECT(127);
    CONVERT_DEC(VarI1FromDec, 0, 0, 0, 128);
    EXPECT_OVERFLOW;
    // 12800 with scale 2 is 128.00: the scale must be applied before the range is checked, or this
    // row would overflow.
    CONVERT_DEC(VarI1FromDec, 2, 0x80, 0, 12800);
    EXPECT(-128);
    CONVERT_DEC(VarI1FromDec, 2, 0, 0, 12700);
    EXPECT(127);
}

// in is the locale for reading the text, US English. The bounds are tested as text, then the
// rounding inputs.
static void test_VarI1FromStr(void)
{
    CHAR out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarI1FromStr);
    // A null string is an error and does not count as an empty text or as 0.
    CONVERT_STR(VarI1FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarI1FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarI1FromStr, "-129", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarI1FromStr, "-128", 0);
    EXPECT(-128);
    CONVERT_STR(VarI1FromStr, "127", 0);
    EXPECT(127);
    CONVERT_STR(VarI1FromStr, "128", 0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED_STR(VarI1FromStr);
}

/* ---- VT_UI1 ---- */
FUNCPTR(VarUI1FromI1);
FUNCPTR(VarUI1FromI2);
FUNCPTR(VarUI1FromI4);
FUNCPTR(VarUI1FromI8);
FUNCPTR(VarUI1FromUI2);
FUNCPTR(VarUI1FromUI4);
FUNCPTR(VarUI1FromUI8);
FUNCPTR(VarUI1FromBool);
FUNCPTR(VarUI1FromR4);
FUNCPTR(VarUI1FromR8);
FUNCPTR(VarUI1FromDate);
FUNCPTR(VarUI1FromCy);
FUNCPTR(VarUI1FromDec);
FUNCPTR(VarUI1FromStr);

// All 256 CHAR values: the negative half has no BYTE counterpart, the other half passes unchanged.
static void test_VarUI1FromI1(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromI1);
    OVERFLOWRANGE(VarUI1FromI1, -128, -1);
    CONVERTRANGE(VarUI1FromI1, 0, 127);
}

// All 65536 SHORT values, split at the two ends of the BYTE range.
static void test_VarUI1FromI2(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromI2);
    OVERFLOWRANGE(VarUI1FromI2, -32768, -1);
    CONVERTRANGE(VarUI1FromI2, 0, 255);
    OVERFLOWRANGE(VarUI1FromI2, 256, 32767);
}

// -1 and 256 are the nearest values outside; the whole BYTE range between them is walked.
static void test_VarUI1FromI4(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromI4);
    CONVERT(VarUI1FromI4, -1);
    EXPECT_OVERFLOW;
    CONVERTRANGE(VarUI1FromI4, 0, 255);
    CONVERT(VarUI1FromI4, 256);
    EXPECT_OVERFLOW;
}

// The widened -1 must be refused by its sign and not cut to its low byte, 255.
static void test_VarUI1FromI8(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromI8);
    CONVERT(VarUI1FromI8, -1);
    EXPECT_OVERFLOW;
    CONVERTRANGE(VarUI1FromI8, 0, 255);
    CONVERT(VarUI1FromI8, 256);
    EXPECT_OVERFLOW;
}

// All 65536 USHORT values are tried. The counter is an int, so it can step to 65536 and end the
// loop.
static void test_VarUI1FromUI2(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromUI2);
    CONVERTRANGE(VarUI1FromUI2, 0, 255);
    OVERFLOWRANGE(VarUI1FromUI2, 256, 65535);
}

// The sole overflow row is 256, since the source has no negative values.
static void test_VarUI1FromUI4(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromUI4);
    CONVERTRANGE(VarUI1FromUI4, 0, 255);
    CONVERT(VarUI1FromUI4, 256);
    EXPECT_OVERFLOW;
}

// The 64-bit counterpart of the row set above, with 256 as the first value refused.
static void test_VarUI1FromUI8(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromUI8);
    CONVERTRANGE(VarUI1FromUI8, 0, 255);
    CONVERT(VarUI1FromUI8, 256);
    EXPECT_OVERFLOW;
}

// No value overflows here either; the tests at both ends show that the high byte is dropped.
static void test_VarUI1FromBool(void)
{
    BYTE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI1FromBool);
    /* A VARIANT_BOOL is reduced to its low byte. */
    CONVERT(VarUI1FromBool, -1);
    // -1 is 0xFFFF, whose low byte is 255. This is what VARIANT_TRUE becomes as a BYTE.
    EXPECT(255);
    CONVERTRANGE(VarUI1FromBool, 0, 255);
    CONVERT(VarUI1FromBool, 256);
    // 256 is 0x0100 with a low byte of 0, so a non-zero boolean can become 0.
    EXPECT(0);
}

// -1.0f overflows although -0.5 and -0.4 in the rounding list do not: the decision falls on the
// rounded value.
static void test_VarUI1FromR4(void)
{
    BYTE out = 0;
    HRESULT hres;

    CHECKPTR(VarUI1FromR4);
    CONVERT(VarUI1FromR4, -1.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarUI1FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarUI1FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarUI1FromR4, 255.0f);
    EXPECT(255);
    CONVERT(VarUI1FromR4, 256.0f);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R4, VarUI1FromR4);
}

// The rows of the FLOAT test passed as doubles.
static void test_VarUI1FromR8(void)
{
    BYTE out = 0;
    HRESULT hres;

    CHECKPTR(VarUI1FromR8);
    CONVERT(VarUI1FromR8, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI1FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarUI1FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarUI1FromR8, 255.0);
    EXPECT(255);
    CONVERT(VarUI1FromR8, 256.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI1FromR8);
}

// Days before day 0 are negative, so a DATE of -1.0 overflows a BYTE just as the number does.
static void test_VarUI1FromDate(void)
{
    BYTE out = 0;
    HRESULT hres;

    CHECKPTR(VarUI1FromDate);
    CONVERT(VarUI1FromDate, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI1FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarUI1FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarUI1FromDate, 255.0);
    EXPECT(255);
    CONVERT(VarUI1FromDate, 256.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI1FromDate);
}

// -1 arrives as -10000 in int64 and 256 as 2560000; both must be refused as amounts, -1 and 256.
static void test_VarUI1FromCy(void)
{
    BYTE out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarUI1FromCy);
    CONVERT_CY(VarUI1FromCy, -1);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarUI1FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarUI1FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarUI1FromCy, 255);
    EXPECT(255);
    CONVERT_CY(VarUI1FromCy, 256);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_CY, VarUI1FromCy);
}

// The magnitude 1 with sign 0x80 is -1 and overflows; sign 0 makes the same magnitude convert.
static void test_VarUI1FromDec(void)
{
    BYTE out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarUI1FromDec);
    CONVERT_BADDEC(VarUI1FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarUI1FromDec, 0, 0x80, 0, 1);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarUI1FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarUI1FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarUI1FromDec, 0, 0, 0, 255);
    EXPECT(255);
    CONVERT_DEC(VarUI1FromDec, 0, 0, 0, 256);
    EXPECT_OVERFLOW;
    // 100 with scale 2 is 1.00, so with the sign set this is -1 in another form and must overflow
    // too.
    CONVERT_DEC(VarUI1FromDec, 2, 0x80, 0, 100);
    EXPECT_OVERFLOW;
    // 25500 with scale 2 is 255.00, the largest BYTE.
    CONVERT_DEC(VarUI1FromDec, 2, 0, 0, 25500);
    EXPECT(255);
}

// The text "-1" is read as a number and then refused by range, which gives an overflow and not a
// mismatch.
static void test_VarUI1FromStr(void)
{
    BYTE out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarUI1FromStr);
    CONVERT_STR(VarUI1FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarUI1FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarUI1FromStr, "-1", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarUI1FromStr, "255", 0);
    EXPECT(255);
    CONVERT_STR(VarUI1FromStr, "256", 0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED_STR(VarUI1FromStr);
}

/* ---- VT_I2 ---- */
FUNCPTR(VarI2FromI1);
FUNCPTR(VarI2FromI4);
FUNCPTR(VarI2FromI8);
FUNCPTR(VarI2FromUI1);
FUNCPTR(VarI2FromUI2);
FUNCPTR(VarI2FromUI4);
FUNCPTR(VarI2FromUI8);
FUNCPTR(VarI2FromBool);
FUNCPTR(VarI2FromR4);
FUNCPTR(VarI2FromR8);
FUNCPTR(VarI2FromDate);
FUNCPTR(VarI2FromCy);
FUNCPTR(VarI2FromDec);
FUNCPTR(VarI2FromStr);

// Every CHAR fits a SHORT, so there is no overflow row; the negative half checks the sign
// extension.
static void test_VarI2FromI1(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromI1);
    CONVERTRANGE(VarI2FromI1, -128, 127);
}

// The whole SHORT range is walked, with one value beyond each end.
static void test_VarI2FromI4(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromI4);
    CONVERT(VarI2FromI4, -32769);
    EXPECT_OVERFLOW;
    CONVERTRANGE(VarI2FromI4, -32768, 32767);
    CONVERT(VarI2FromI4, 32768);
    EXPECT_OVERFLOW;
}

// Only the two ends and their outer neighbours are tried, so no counter is needed.
static void test_VarI2FromI8(void)
{
    SHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarI2FromI8);
    CONVERT(VarI2FromI8, -32769);
    EXPECT_OVERFLOW;
    CONVERT(VarI2FromI8, -32768);
    EXPECT(-32768);
    CONVERT(VarI2FromI8, 32767);
    EXPECT(32767);
    CONVERT(VarI2FromI8, 32768);
    EXPECT_OVERFLOW;
}

// A BYTE is widened without a sign: 255 must stay 255 and not become -1.
static void test_VarI2FromUI1(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromUI1);
    CONVERTRANGE(VarI2FromUI1, 0, 255);
}

// 32768 is 0x8000, which as a SHORT would be -32768; it must be refused and not reinterpreted.
static void test_VarI2FromUI2(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromUI2);
    CONVERTRANGE(VarI2FromUI2, 0, 32767);
    CONVERT(VarI2FromUI2, 32768);
    EXPECT_OVERFLOW;
}

// Walks all the non-negative SHORT values, then the first one beyond.
static void test_VarI2FromUI4(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromUI4);
    CONVERTRANGE(VarI2FromUI4, 0, 32767);
    CONVERT(VarI2FromUI4, 32768);
    EXPECT_OVERFLOW;
}

// The same walk with the argument widened to an unsigned 64-bit value.
static void test_VarI2FromUI8(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromUI8);
    CONVERTRANGE(VarI2FromUI8, 0, 32767);
    CONVERT(VarI2FromUI8, 32768);
    EXPECT_OVERFLOW;
}

// A VARIANT_BOOL is itself a 16-bit signed number and passes as it is: 2 stays 2 and is not turned
// into VARIANT_TRUE.
static void test_VarI2FromBool(void)
{
    SHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI2FromBool);
    CONVERTRANGE(VarI2FromBool, -32768, 32767);
}

// 32769 needs 16 significant bits and a float has 24, so the rows just outside the range are exact
// inputs.
static void test_VarI2FromR4(void)
{
    SHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarI2FromR4);
    CONVERT(VarI2FromR4, -32769.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarI2FromR4, -32768.0f);
    EXPECT(-32768);
    CONVERT(VarI2FromR4, -1.0f);
    EXPECT(-1);
    CONVERT(VarI2FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarI2FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarI2FromR4, 32767.0f);
    EXPECT(32767);
    CONVERT(VarI2FromR4, 32768.0f);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R4, VarI2FromR4);
}

// The FLOAT rows again as doubles.
static void test_VarI2FromR8(void)
{
    SHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarI2FromR8);
    CONVERT(VarI2FromR8, -32769.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI2FromR8, -32768.0);
    EXPECT(-32768);
    CONVERT(VarI2FromR8, -1.0);
    EXPECT(-1);
    CONVERT(VarI2FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarI2FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarI2FromR8, 32767.0);
    EXPECT(32767);
    CONVERT(VarI2FromR8, 32768.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI2FromR8);
}

// The whole SHORT range is allowed as a day count, negative days included; fractions are rounded
// as for a double.
static void test_VarI2FromDate(void)
{
    SHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarI2FromDate);
    CONVERT(VarI2FromDate, -32769.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI2FromDate, -32768.0);
    EXPECT(-32768);
    CONVERT(VarI2FromDate, -1.0);
    EXPECT(-1);
    CONVERT(VarI2FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarI2FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarI2FromDate, 32767.0);
    EXPECT(32767);
    CONVERT(VarI2FromDate, 32768.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI2FromDate);
}

// The largest row, 32768, is 327680000 in int64, so the range has to be checked after dividing by
// 10000.
static void test_VarI2FromCy(void)
{
    SHORT out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarI2FromCy);
    CONVERT_CY(VarI2FromCy, -32769);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarI2FromCy, -32768);
    EXPECT(-32768);
    CONVERT_CY(VarI2FromCy, -1);
    EXPECT(-1);
    CONVERT_CY(VarI2FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarI2FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarI2FromCy, 32767);
    EXPECT(32767);
    CONVERT_CY(VarI2FromCy, 32768);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_CY, VarI2FromCy);
}

// Covers the ends at scale 0 and again at scale 2, so that the scaling and the range check are
// tested together.
static void test_VarI2FromDec(void)
{
    SHORT out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarI2FromDec);
    CONVERT_BADDEC(VarI2FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarI2FromDec, 0, 0x80, 0, 32769);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarI2FromDec, 0, 0x80, 0, 32768);
    EXPECT(-32768);
    CONVERT_DEC(VarI2FromDec, 0, 0x80, 0, 1);
    EXPECT(-1);
    CONVERT_DEC(VarI2FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarI2FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarI2FromDec, 0, 0, 0, 32767);
    EXPECT(32767);
    CONVERT_DEC(VarI2FromDec, 0, 0, 0, 32768);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarI2FromDec, 2, 0x80, 0, 3276800);
    EXPECT(-32768);
    CONVERT_DEC(VarI2FromDec, 2, 0, 0, 3276700);
    EXPECT(32767);
    // 327.68 hundreds, that is 3276800 with scale 2, is 32768.00. The same digits with sign 0x80
    // convert above, because -32768 is in range.
    CONVERT_DEC(VarI2FromDec, 2, 0, 0, 3276800);
    EXPECT_OVERFLOW;
}

// Both ends are tried as text, each with its nearest neighbour outside.
static void test_VarI2FromStr(void)
{
    SHORT out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarI2FromStr);
    CONVERT_STR(VarI2FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarI2FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarI2FromStr, "-32769", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarI2FromStr, "-32768", 0);
    EXPECT(-32768);
    CONVERT_STR(VarI2FromStr, "32767", 0);
    EXPECT(32767);
    CONVERT_STR(VarI2FromStr, "32768", 0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED_STR(VarI2FromStr);
}

/* ---- VT_UI2 ---- */
FUNCPTR(VarUI2FromI1);
FUNCPTR(VarUI2FromI2);
FUNCPTR(VarUI2FromI4);
FUNCPTR(VarUI2FromI8);
FUNCPTR(VarUI2FromUI1);
FUNCPTR(VarUI2FromUI4);
FUNCPTR(VarUI2FromUI8);
FUNCPTR(VarUI2FromBool);
FUNCPTR(VarUI2FromR4);
FUNCPTR(VarUI2FromR8);
FUNCPTR(VarUI2FromDate);
FUNCPTR(VarUI2FromCy);
FUNCPTR(VarUI2FromDec);
FUNCPTR(VarUI2FromStr);

// A negative CHAR must be refused and not sign-extended into a large USHORT such as 65535.
static void test_VarUI2FromI1(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromI1);
    OVERFLOWRANGE(VarUI2FromI1, -128, -1);
    CONVERTRANGE(VarUI2FromI1, 0, 127);
}

// All SHORT values: half of them are negative and overflow, the rest pass unchanged.
static void test_VarUI2FromI2(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromI2);
    OVERFLOWRANGE(VarUI2FromI2, -32768, -1);
    CONVERTRANGE(VarUI2FromI2, 0, 32767);
}

// The negative side is walked down to -32768; upward only the end of the range, 65535, and 65536
// are tried.
static void test_VarUI2FromI4(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromI4);
    OVERFLOWRANGE(VarUI2FromI4, -32768, -1);
    CONVERT(VarUI2FromI4, 0);
    EXPECT(0);
    CONVERT(VarUI2FromI4, 65535);
    EXPECT(65535);
    CONVERT(VarUI2FromI4, 65536);
    EXPECT_OVERFLOW;
}

// The same rows as for a LONG source, widened to 64 bits.
static void test_VarUI2FromI8(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromI8);
    OVERFLOWRANGE(VarUI2FromI8, -32768, -1);
    CONVERT(VarUI2FromI8, 0);
    EXPECT(0);
    CONVERT(VarUI2FromI8, 65535);
    EXPECT(65535);
    CONVERT(VarUI2FromI8, 65536);
    EXPECT_OVERFLOW;
}

// Widening without loss, so no overflow row is needed.
static void test_VarUI2FromUI1(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromUI1);
    CONVERTRANGE(VarUI2FromUI1, 0, 255);
}

// 65535 is the last value that fits and 65536 the first that needs a seventeenth bit.
static void test_VarUI2FromUI4(void)
{
    USHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarUI2FromUI4);
    CONVERT(VarUI2FromUI4, 0);
    EXPECT(0);
    CONVERT(VarUI2FromUI4, 65535);
    EXPECT(65535);
    CONVERT(VarUI2FromUI4, 65536);
    EXPECT_OVERFLOW;
}

// The same two bounds for the 64-bit source.
static void test_VarUI2FromUI8(void)
{
    USHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarUI2FromUI8);
    CONVERT(VarUI2FromUI8, 0);
    EXPECT(0);
    CONVERT(VarUI2FromUI8, 65535);
    EXPECT(65535);
    CONVERT(VarUI2FromUI8, 65536);
    EXPECT_OVERFLOW;
}

// The 16 bits are kept and only read as unsigned, so VARIANT_TRUE becomes 65535 and not 1, and no
// value overflows.
static void test_VarUI2FromBool(void)
{
    USHORT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI2FromBool);
    CONVERT(VarUI2FromBool, -1);
    EXPECT(65535);
    CONVERTRANGE(VarUI2FromBool, 0, 32767);
}

// 65535 and 65536 are both exact in a float, so the upper bound can be tested directly.
static void test_VarUI2FromR4(void)
{
    USHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarUI2FromR4);
    CONVERT(VarUI2FromR4, -1.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarUI2FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarUI2FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarUI2FromR4, 65535.0f);
    EXPECT(65535);
    CONVERT(VarUI2FromR4, 65536.0f);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R4, VarUI2FromR4);
}

// The FLOAT rows as doubles.
static void test_VarUI2FromR8(void)
{
    USHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarUI2FromR8);
    CONVERT(VarUI2FromR8, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI2FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarUI2FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarUI2FromR8, 65535.0);
    EXPECT(65535);
    CONVERT(VarUI2FromR8, 65536.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI2FromR8);
}

// Day counts up to 65535 are allowed; negative days overflow unless they round to 0.
static void test_VarUI2FromDate(void)
{
    USHORT out = 0;
    HRESULT hres;

    CHECKPTR(VarUI2FromDate);
    CONVERT(VarUI2FromDate, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI2FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarUI2FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarUI2FromDate, 65535.0);
    EXPECT(65535);
    CONVERT(VarUI2FromDate, 65536.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI2FromDate);
}

// 65535 is 655350000 in int64; the check concerns the amount.
static void test_VarUI2FromCy(void)
{
    USHORT out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarUI2FromCy);
    CONVERT_CY(VarUI2FromCy, -1);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarUI2FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarUI2FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarUI2FromCy, 65535);
    EXPECT(65535);
    CONVERT_CY(VarUI2FromCy, 65536);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_CY, VarUI2FromCy);
}

// 65535 and 65536 are tried at scale 0 and again at scale 2, and -1 at both scales.
static void test_VarUI2FromDec(void)
{
    USHORT out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarUI2FromDec);
    CONVERT_BADDEC(VarUI2FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarUI2FromDec, 0, 0x80, 0, 1);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarUI2FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarUI2FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarUI2FromDec, 0, 0, 0, 65535);
    EXPECT(65535);
    CONVERT_DEC(VarUI2FromDec, 0, 0, 0, 65536);
    EXPECT_OVERFLOW;
    // -1.00, a negative number that is not hidden by its scale.
    CONVERT_DEC(VarUI2FromDec, 2, 0x80, 0, 100);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarUI2FromDec, 2, 0, 0, 6553500);
    EXPECT(65535);
    CONVERT_DEC(VarUI2FromDec, 2, 0, 0, 6553600);
    EXPECT_OVERFLOW;
}

// Range errors in text give an overflow; only the null string gives a mismatch here.
static void test_VarUI2FromStr(void)
{
    USHORT out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarUI2FromStr);
    CONVERT_STR(VarUI2FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarUI2FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarUI2FromStr, "-1", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarUI2FromStr, "65535", 0);
    EXPECT(65535);
    CONVERT_STR(VarUI2FromStr, "65536", 0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED_STR(VarUI2FromStr);
}

/* ---- VT_I4 ---- */
#undef OUTFMT
#undef OUTARG
// On Windows a LONG is a long, so this format goes with the cast in OUTARG. The two have to be
// changed together.
#define OUTFMT "%ld"
// The cast makes the argument a LONG whatever out is, as %ld requires.
#define OUTARG(x) (LONG)(x)

FUNCPTR(VarI4FromI1);
FUNCPTR(VarI4FromI2);
FUNCPTR(VarI4FromI8);
FUNCPTR(VarI4FromUI1);
FUNCPTR(VarI4FromUI2);
FUNCPTR(VarI4FromUI4);
FUNCPTR(VarI4FromUI8);
FUNCPTR(VarI4FromBool);
FUNCPTR(VarI4FromR4);
FUNCPTR(VarI4FromR8);
FUNCPTR(VarI4FromDate);
FUNCPTR(VarI4FromCy);
FUNCPTR(VarI4FromDec);
FUNCPTR(VarI4FromStr);

// Sign extension from 8 to 32 bits over the whole CHAR range.
static void test_VarI4FromI1(void)
{
    LONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI4FromI1);
    CONVERTRANGE(VarI4FromI1, -128, 127);
}

// Sign extension from 16 to 32 bits over the whole SHORT range.
static void test_VarI4FromI2(void)
{
    LONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI4FromI2);
    CONVERTRANGE(VarI4FromI2, -32768, 32767);
}

// Both ends of the LONG range are tried, with the values just beyond them as 64-bit literals.
static void test_VarI4FromI8(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromI8);
    CONVERT(VarI4FromI8, -1);
    EXPECT(-1);
    CONVERT(VarI4FromI8, 0);
    EXPECT(0);
    CONVERT(VarI4FromI8, 1);
    EXPECT(1);
    CONVERT(VarI4FromI8, -2147483649LL);
    EXPECT_OVERFLOW;
    CONVERT(VarI4FromI8, -2147483648LL);
    // Written as a difference because 2147483648 does not fit a 32-bit int, so -2147483648 would
    // be the negation of a literal of another type.
    EXPECT(-2147483647 - 1);
    CONVERT(VarI4FromI8, 2147483647LL);
    EXPECT(2147483647);
    CONVERT(VarI4FromI8, 2147483648LL);
    EXPECT_OVERFLOW;
}

// Each BYTE stays positive after widening.
static void test_VarI4FromUI1(void)
{
    LONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI4FromUI1);
    CONVERTRANGE(VarI4FromUI1, 0, 255);
}

// 65535 must stay 65535: the top bit of a USHORT is not a sign.
static void test_VarI4FromUI2(void)
{
    LONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI4FromUI2);
    CONVERTRANGE(VarI4FromUI2, 0, 65535);
}

// 2147483648 is 0x80000000, the first ULONG that would turn negative as a LONG.
static void test_VarI4FromUI4(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromUI4);
    CONVERT(VarI4FromUI4, 0);
    EXPECT(0);
    CONVERT(VarI4FromUI4, 1);
    EXPECT(1);
    CONVERT(VarI4FromUI4, 2147483647);
    EXPECT(2147483647);
    CONVERT(VarI4FromUI4, 2147483648ul);
    EXPECT_OVERFLOW;
}

// The same upper bound for the 64-bit source; there is no lower one.
static void test_VarI4FromUI8(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromUI8);
    CONVERT(VarI4FromUI8, 0);
    EXPECT(0);
    CONVERT(VarI4FromUI8, 1);
    EXPECT(1);
    CONVERT(VarI4FromUI8, 2147483647);
    EXPECT(2147483647);
    CONVERT(VarI4FromUI8, 2147483648ull);
    EXPECT_OVERFLOW;
}

// Sign-extends the 16-bit value, so VARIANT_TRUE gives -1 and other values keep their number.
static void test_VarI4FromBool(void)
{
    LONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI4FromBool);
    CONVERTRANGE(VarI4FromBool, -32768, 32767);
}

static void test_VarI4FromR4(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromR4);
    /* No input at the bounds: a float has no exact -2147483649. */
    CONVERT(VarI4FromR4, -1.0f);
    EXPECT(-1);
    CONVERT(VarI4FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarI4FromR4, 1.0f);
    EXPECT(1);
    ROUNDING_SIGNED(CONVERT_R4, VarI4FromR4);
}

// A double holds all 32-bit integers exactly, so the values one beyond each end can be tested
// here, unlike with a FLOAT source.
static void test_VarI4FromR8(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromR8);
    CONVERT(VarI4FromR8, -2147483649.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI4FromR8, -2147483648.0);
    EXPECT(-2147483647 - 1);
    CONVERT(VarI4FromR8, -1.0);
    EXPECT(-1);
    CONVERT(VarI4FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarI4FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarI4FromR8, 2147483647.0);
    EXPECT(2147483647);
    CONVERT(VarI4FromR8, 2147483648.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI4FromR8);
}

// The conversion accepts day counts far beyond any calendar date: the limits are those of a LONG.
static void test_VarI4FromDate(void)
{
    LONG out = 0;
    HRESULT hres;

    CHECKPTR(VarI4FromDate);
    CONVERT(VarI4FromDate, -2147483649.0);
    EXPECT_OVERFLOW;
    CONVERT(VarI4FromDate, -2147483648.0);
    EXPECT(-2147483647 - 1);
    CONVERT(VarI4FromDate, -1.0);
    EXPECT(-1);
    CONVERT(VarI4FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarI4FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarI4FromDate, 2147483647.0);
    EXPECT(2147483647);
    CONVERT(VarI4FromDate, 2147483648.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_R8, VarI4FromDate);
}

// -2147483649 times 10000 still fits the 64 bits of a CY, so the overflow comes from the
// conversion and not from building the input.
static void test_VarI4FromCy(void)
{
    LONG out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarI4FromCy);
    CONVERT_CY(VarI4FromCy, -1);
    EXPECT(-1);
    CONVERT_CY(VarI4FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarI4FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarI4FromCy, -2147483649.0);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarI4FromCy, -2147483648.0);
    EXPECT(-2147483647 - 1);
    CONVERT_CY(VarI4FromCy, 2147483647.0);
    EXPECT(2147483647ul);
    CONVERT_CY(VarI4FromCy, 2147483648.0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED(CONVERT_CY, VarI4FromCy);
}

// The scaled rows need more than 32 bits of magnitude, so they also exercise the Mid32 word.
static void test_VarI4FromDec(void)
{
    LONG out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarI4FromDec);
    CONVERT_BADDEC(VarI4FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarI4FromDec, 0, 0x80, 0, 1);
    EXPECT(-1);
    CONVERT_DEC(VarI4FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarI4FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarI4FromDec, 0, 0x80, 0, 2147483649ull);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarI4FromDec, 0, 0x80, 0, 2147483648ull);
    EXPECT(-2147483647 - 1);
    CONVERT_DEC(VarI4FromDec, 0, 0, 0, 2147483647ull);
    EXPECT(2147483647ul);
    CONVERT_DEC(VarI4FromDec, 0, 0, 0, 2147483648ull);
    EXPECT_OVERFLOW;
    // 214748364900 with scale 2 is 2147483649.00, one below the smallest LONG once the sign is
    // applied.
    CONVERT_DEC(VarI4FromDec, 2, 0x80, 0, 214748364900ull);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarI4FromDec, 2, 0x80, 0, 214748364800ull);
    EXPECT(-2147483647 - 1);
    CONVERT_DEC(VarI4FromDec, 2, 0, 0, 214748364700ull);
    EXPECT(2147483647);
    // Without the sign the digits of -2147483648.00 are one too large, since the positive range
    // ends at 2147483647.
    CONVERT_DEC(VarI4FromDec, 2, 0, 0, 214748364800ull);
    EXPECT_OVERFLOW;
}

// The bounds as text. "-2147483648" must convert although its digits alone would overflow a LONG.
static void test_VarI4FromStr(void)
{
    LONG out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarI4FromStr);
    CONVERT_STR(VarI4FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarI4FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarI4FromStr, "-2147483649", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarI4FromStr, "-2147483648", 0);
    EXPECT(-2147483647 -1);
    CONVERT_STR(VarI4FromStr, "2147483647", 0);
    EXPECT(2147483647);
    CONVERT_STR(VarI4FromStr, "2147483648", 0);
    EXPECT_OVERFLOW;
    ROUNDING_SIGNED_STR(VarI4FromStr);
}

/* ---- VT_UI4 ---- */
#undef OUTFMT
#undef OUTARG
// Unsigned output: 4294967295 is printed as such and not as -1.
#define OUTFMT "%lu"
// Widens or narrows to ULONG to match %lu.
#define OUTARG(x) (ULONG)(x)

FUNCPTR(VarUI4FromI1);
FUNCPTR(VarUI4FromI2);
FUNCPTR(VarUI4FromUI2);
FUNCPTR(VarUI4FromI8);
FUNCPTR(VarUI4FromUI1);
FUNCPTR(VarUI4FromI4);
FUNCPTR(VarUI4FromUI8);
FUNCPTR(VarUI4FromBool);
FUNCPTR(VarUI4FromR4);
FUNCPTR(VarUI4FromR8);
FUNCPTR(VarUI4FromDate);
FUNCPTR(VarUI4FromCy);
FUNCPTR(VarUI4FromDec);
FUNCPTR(VarUI4FromStr);

// The negative CHAR values must be refused, not extended to values near 4294967295.
static void test_VarUI4FromI1(void)
{
    ULONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI4FromI1);
    OVERFLOWRANGE(VarUI4FromI1, -128, -1);
    CONVERTRANGE(VarUI4FromI1, 0, 127);
}

// All SHORT values, refused below 0 and unchanged from there on.
static void test_VarUI4FromI2(void)
{
    ULONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI4FromI2);
    OVERFLOWRANGE(VarUI4FromI2, -32768, -1);
    CONVERTRANGE(VarUI4FromI2, 0, 32767);
}

// The whole USHORT range fits.
static void test_VarUI4FromUI2(void)
{
    ULONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI4FromUI2);
    CONVERTRANGE(VarUI4FromUI2, 0, 65535);
}

// 4294967296 is 2^32, whose low 32 bits are 0; a plain cut would turn it into 0.
static void test_VarUI4FromI8(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromI8);
    CONVERT(VarUI4FromI8, -1);
    EXPECT_OVERFLOW;
    CONVERT(VarUI4FromI8, 0);
    EXPECT(0);
    CONVERT(VarUI4FromI8, 1);
    EXPECT(1);
    CONVERT(VarUI4FromI8, 4294967295LL);
    EXPECT(4294967295ul);
    CONVERT(VarUI4FromI8, 4294967296LL);
    EXPECT_OVERFLOW;
}

// All BYTE values pass unchanged.
static void test_VarUI4FromUI1(void)
{
    ULONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI4FromUI1);
    CONVERTRANGE(VarUI4FromUI1, 0, 255);
}

// A LONG cannot exceed a ULONG, so the largest one converts and -1 is the only refusal.
static void test_VarUI4FromI4(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromI4);
    CONVERT(VarUI4FromI4, -1);
    EXPECT_OVERFLOW;
    CONVERT(VarUI4FromI4, 0);
    EXPECT(0);
    CONVERT(VarUI4FromI4, 1);
    EXPECT(1);
    CONVERT(VarUI4FromI4, 2147483647);
    EXPECT(2147483647);
}

// The last 32-bit value and the first beyond it.
static void test_VarUI4FromUI8(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromUI8);
    CONVERT(VarUI4FromUI8, 0);
    EXPECT(0);
    CONVERT(VarUI4FromUI8, 1);
    EXPECT(1);
    CONVERT(VarUI4FromUI8, 4294967295ull);
    EXPECT(4294967295ul);
    CONVERT(VarUI4FromUI8, 4294967296ull);
    EXPECT_OVERFLOW;
}

// EXPECT casts i to the type of out, so a negative i is compared in the same extended form that
// the function is to give.
static void test_VarUI4FromBool(void)
{
    ULONG out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI4FromBool);
    /* Sign extension: -1 gives 4294967295. */
    CONVERTRANGE(VarUI4FromBool, -32768, 32767);
}

// No upper bound is tried; the rows cover -1, 0, 1 and the fractions.
static void test_VarUI4FromR4(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromR4);
    CONVERT(VarUI4FromR4, -1.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarUI4FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarUI4FromR4, 1.0f);
    EXPECT(1);
    ROUNDING_UNSIGNED(CONVERT_R4, VarUI4FromR4);
}

// 4294967295 is exact in a double, so both sides of the upper end are tested.
static void test_VarUI4FromR8(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromR8);
    CONVERT(VarUI4FromR8, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI4FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarUI4FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarUI4FromR8, 4294967295.0);
    EXPECT(4294967295ul);
    CONVERT(VarUI4FromR8, 4294967296.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI4FromR8);
}

// The DOUBLE rows again through a DATE parameter, which has the same representation.
static void test_VarUI4FromDate(void)
{
    ULONG out = 0;
    HRESULT hres;

    CHECKPTR(VarUI4FromDate);
    CONVERT(VarUI4FromDate, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI4FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarUI4FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarUI4FromDate, 4294967295.0);
    EXPECT(4294967295ul);
    CONVERT(VarUI4FromDate, 4294967296.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI4FromDate);
}

// 4294967296 times 10000 fits the 64 bits of a CY, so the refusal must come from the conversion.
static void test_VarUI4FromCy(void)
{
    ULONG out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarUI4FromCy);
    CONVERT_CY(VarUI4FromCy, -1);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarUI4FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarUI4FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarUI4FromCy, 4294967295.0);
    EXPECT(4294967295ul);
    CONVERT_CY(VarUI4FromCy, 4294967296.0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED(CONVERT_CY, VarUI4FromCy);
}

// The upper end is tried at scale 0 and at scale 2.
static void test_VarUI4FromDec(void)
{
    ULONG out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarUI4FromDec);
    CONVERT_BADDEC(VarUI4FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarUI4FromDec, 0, 0x80, 0, 1);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarUI4FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarUI4FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarUI4FromDec, 0, 0, 0, 4294967295ull);
    EXPECT(4294967295ul);
    CONVERT_DEC(VarUI4FromDec, 0, 0, 0, 4294967296ull);
    EXPECT_OVERFLOW;
    // 429496729500 with scale 2 is 4294967295.00; the magnitude is larger than a ULONG but the
    // value is not.
    CONVERT_DEC(VarUI4FromDec, 2, 0, 0, 429496729500ull);
    EXPECT(4294967295ul);
    CONVERT_DEC(VarUI4FromDec, 2, 0, 0, 429496729600ull);
    EXPECT_OVERFLOW;
}

// The text "4294967295" is beyond a signed LONG and must still convert.
static void test_VarUI4FromStr(void)
{
    ULONG out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarUI4FromStr);
    CONVERT_STR(VarUI4FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarUI4FromStr, "-1", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarUI4FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarUI4FromStr, "4294967295", 0);
    EXPECT(4294967295ul);
    CONVERT_STR(VarUI4FromStr, "4294967296", 0);
    EXPECT_OVERFLOW;
    ROUNDING_UNSIGNED_STR(VarUI4FromStr);
}

/* ---- VT_I8 and VT_UI8 ---- */
/* The 64-bit checks print both halves; out-of-range inputs may also give
   S_OK.  Inside this group EXPECT and the code checks take these forms. */
#define EXPECTI8X(x, text)                                                    \
    ok(hres == S_OK && out == (decltype(out))(x),                             \
       "expected " text "(%lu,%lu), got (%lu,%lu); hres=0x%08lx\n", (ULONG)((ULONG64)(x) >> 32), \
       (ULONG)((ULONG64)(x) & 0xFFFFFFFF), (ULONG)((ULONG64)out >> 32), (ULONG)((ULONG64)out & 0xFFFFFFFF), hres)
// Passes the argument's own text to the message. EXPECTI8X is called directly where the message is
// to show another text.
#define EXPECTI8(x) EXPECTI8X(x, #x)
#undef EXPECT
#undef EXPECT_OVERFLOW
// CONVERTRANGE, ROUNDING_SIGNED and the other shared macros name EXPECT and resolve it where they
// are expanded, so this redefinition makes them check 64-bit results without separate copies.
#define EXPECT(x) EXPECTI8(x)
// Affects the shared macros as well: the overflow rows of ROUNDING_UNSIGNED accept S_OK in the
// VT_UI8 tests.
#define EXPECT_OVERFLOW EXPECT_OVERFLOW_HRES

FUNCPTR(VarI8FromI1);
FUNCPTR(VarI8FromUI1);
FUNCPTR(VarI8FromI2);
FUNCPTR(VarI8FromUI2);
FUNCPTR(VarI8FromUI4);
FUNCPTR(VarI8FromR4);
FUNCPTR(VarI8FromR8);
FUNCPTR(VarI8FromBool);
FUNCPTR(VarI8FromUI8);
FUNCPTR(VarI8FromCy);
FUNCPTR(VarI8FromDec);
FUNCPTR(VarI8FromDate);
FUNCPTR(VarI8FromStr);

// Sign extension from 8 to 64 bits.
static void test_VarI8FromI1(void)
{
    LONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI8FromI1);
    CONVERTRANGE(VarI8FromI1, -128, 127);
}

// Widening without a sign, up to 255.
static void test_VarI8FromUI1(void)
{
    LONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI8FromUI1);
    CONVERTRANGE(VarI8FromUI1, 0, 255);
}

// Sign extension from 16 to 64 bits over the whole SHORT range.
static void test_VarI8FromI2(void)
{
    LONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI8FromI2);
    CONVERTRANGE(VarI8FromI2, -32768, 32767);
}

// The whole USHORT range, which must stay positive.
static void test_VarI8FromUI2(void)
{
    LONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI8FromUI2);
    CONVERTRANGE(VarI8FromUI2, 0, 65535);
}

// 4294967295 must arrive as a positive number; going through a LONG on the way would give -1.
static void test_VarI8FromUI4(void)
{
    LONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarI8FromUI4);
    CONVERT(VarI8FromUI4, 0);
    EXPECT(0);
    CONVERT(VarI8FromUI4, 1);
    EXPECT(1);
    CONVERT(VarI8FromUI4, 4294967295ul);
    EXPECT(4294967295ul);
}

// No overflow rows: the inputs are small whole numbers and the rounding list.
static void test_VarI8FromR4(void)
{
    LONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarI8FromR4);
    CONVERT(VarI8FromR4, -128.0f);
    EXPECT(-128);
    CONVERT(VarI8FromR4, -1.0f);
    EXPECT(-1);
    CONVERT(VarI8FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarI8FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarI8FromR4, 127.0f);
    EXPECT(127);
    ROUNDING_SIGNED(CONVERT_R4, VarI8FromR4);
}

// The FLOAT rows as doubles.
static void test_VarI8FromR8(void)
{
    LONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarI8FromR8);
    CONVERT(VarI8FromR8, -128.0);
    EXPECT(-128);
    CONVERT(VarI8FromR8, -1.0);
    EXPECT(-1);
    CONVERT(VarI8FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarI8FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarI8FromR8, 127.0);
    EXPECT(127);
    ROUNDING_SIGNED(CONVERT_R8, VarI8FromR8);
}

// The 16-bit value is sign-extended, so VARIANT_TRUE gives -1.
static void test_VarI8FromBool(void)
{
    LONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarI8FromBool);
    CONVERTRANGE(VarI8FromBool, -32768, 32767);
}

// 0x7FFFFFFFFFFFFFFF is the largest signed value, and the next one has the sign bit set. For that
// one S_OK is accepted besides the overflow code.
static void test_VarI8FromUI8(void)
{
    LONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarI8FromUI8);
    CONVERT(VarI8FromUI8, 0);
    EXPECT(0);
    CONVERT(VarI8FromUI8, 1);
    EXPECT(1);
    CONVERT(VarI8FromUI8, 0x7FFFFFFFFFFFFFFFull);
    EXPECTI8X(0x7FFFFFFFFFFFFFFFull, "0x7fffffff");
    CONVERT(VarI8FromUI8, 0x8000000000000000ull);
    EXPECT_OVERFLOW;
}

// The rows are written out because ROUNDING_SIGNED does not describe this function: it expects 0
// for -0.5 and -0.4, where -1 is expected here. From 0 up the results are the usual ones, with
// halves going to the even neighbour.
static void test_VarI8FromCy(void)
{
    LONG64 out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarI8FromCy);
    /* A negative amount gives one less than its truncation. */
    CONVERT_CY(VarI8FromCy, -128);
    // The truncation of -128 is -128 itself, and one less is -129; so even a whole negative amount
    // is moved.
    EXPECT(-129);
    CONVERT_CY(VarI8FromCy, -1);
    EXPECT(-2);
    CONVERT_CY(VarI8FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarI8FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarI8FromCy, 127);
    EXPECT(127);
    CONVERT_CY(VarI8FromCy, -1.5);
    EXPECT(-2);
    CONVERT_CY(VarI8FromCy, -0.6);
    // -0.6 truncates to 0 and one less is -1, as for -0.5 and -0.4 below. -1.5 truncates to -1 and
    // gives -2 by the same rule.
    EXPECT(-1);
    CONVERT_CY(VarI8FromCy, -0.5);
    EXPECT(-1);
    CONVERT_CY(VarI8FromCy, -0.4);
    EXPECT(-1);
    CONVERT_CY(VarI8FromCy, 0.4);
    EXPECT(0);
    CONVERT_CY(VarI8FromCy, 0.5);
    EXPECT(0);
    CONVERT_CY(VarI8FromCy, 0.6);
    EXPECT(1);
    CONVERT_CY(VarI8FromCy, 1.5);
    EXPECT(2);
}

// Malformed input may also give S_OK in this group. The valid rows cover both signs at scale 0 and
// scale 2.
static void test_VarI8FromDec(void)
{
    LONG64 out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarI8FromDec);
    CONVERT_BADDEC(VarI8FromDec, EXPECT_INVALID_HRES);
    CONVERT_DEC(VarI8FromDec, 0, 0x80, 0, 128);
    EXPECT(-128);
    CONVERT_DEC(VarI8FromDec, 0, 0x80, 0, 1);
    EXPECT(-1);
    CONVERT_DEC(VarI8FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarI8FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarI8FromDec, 0, 0, 0, 127);
    EXPECT(127);
    // 12700 with scale 2 and the sign set is -127.00.
    CONVERT_DEC(VarI8FromDec, 2, 0x80, 0, 12700);
    EXPECT(-127);
    CONVERT_DEC(VarI8FromDec, 2, 0, 0, 12700);
    EXPECT(127);
}

// Rounds the day count to the nearest whole number as for a double; the time of day is not cut
// off.
static void test_VarI8FromDate(void)
{
    LONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarI8FromDate);
    CONVERT(VarI8FromDate, -128.0);
    EXPECT(-128);
    CONVERT(VarI8FromDate, -1.0);
    EXPECT(-1);
    CONVERT(VarI8FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarI8FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarI8FromDate, 127.0);
    EXPECT(127);
    ROUNDING_SIGNED(CONVERT_R8, VarI8FromDate);
}

// The largest text is the end of the LONG range, so the 64-bit bounds are not covered here.
static void test_VarI8FromStr(void)
{
    LONG64 out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarI8FromStr);
    CONVERT_STR(VarI8FromStr, NULL, 0);
    EXPECT_MISMATCH_HRES;
    CONVERT_STR(VarI8FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarI8FromStr, "-1", 0);
    EXPECT(-1);
    CONVERT_STR(VarI8FromStr, "2147483647", 0);
    EXPECT(2147483647);
    ROUNDING_SIGNED_STR(VarI8FromStr);
}

FUNCPTR(VarUI8FromI1);
FUNCPTR(VarUI8FromUI1);
FUNCPTR(VarUI8FromI2);
FUNCPTR(VarUI8FromUI2);
FUNCPTR(VarUI8FromUI4);
FUNCPTR(VarUI8FromR4);
FUNCPTR(VarUI8FromR8);
FUNCPTR(VarUI8FromBool);
FUNCPTR(VarUI8FromI8);
FUNCPTR(VarUI8FromCy);
FUNCPTR(VarUI8FromDec);
FUNCPTR(VarUI8FromDate);
FUNCPTR(VarUI8FromStr);

// Written as one loop because the check changes at 0: below it S_OK or an overflow passes, from 0
// on the value itself is required.
static void test_VarUI8FromI1(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI8FromI1);
    for (i = -128; i < 128; i++) {
        CONVERT(VarUI8FromI1, i);
        // Each check macro is a single ok call, so it can stand unbraced in a branch and still let
        // the else bind.
        if (i < 0)
            EXPECT_OVERFLOW;
        else
            EXPECT(i);
    }
}

// All BYTE values pass unchanged.
static void test_VarUI8FromUI1(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI8FromUI1);
    CONVERTRANGE(VarUI8FromUI1, 0, 255);
}

// The loop of test_VarUI8FromI1 over the SHORT range, with the same change of check at 0.
static void test_VarUI8FromI2(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI8FromI2);
    for (i = -32768; i < 32768; i++) {
        CONVERT(VarUI8FromI2, i);
        if (i < 0)
            EXPECT_OVERFLOW;
        else
            EXPECT(i);
    }
}

// All USHORT values pass unchanged.
static void test_VarUI8FromUI2(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI8FromUI2);
    CONVERTRANGE(VarUI8FromUI2, 0, 65535);
}

// The largest ULONG must not be sign-extended into the upper 32 bits.
static void test_VarUI8FromUI4(void)
{
    ULONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarUI8FromUI4);
    CONVERT(VarUI8FromUI4, 0);
    EXPECT(0);
    CONVERT(VarUI8FromUI4, 0xffffffff);
    EXPECT(0xffffffff);
}

// -1.0f may give S_OK or an overflow; the non-negative rows have to match exactly.
static void test_VarUI8FromR4(void)
{
    ULONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarUI8FromR4);
    CONVERT(VarUI8FromR4, -1.0f);
    EXPECT_OVERFLOW;
    CONVERT(VarUI8FromR4, 0.0f);
    EXPECT(0);
    CONVERT(VarUI8FromR4, 1.0f);
    EXPECT(1);
    CONVERT(VarUI8FromR4, 255.0f);
    EXPECT(255);
    ROUNDING_UNSIGNED(CONVERT_R4, VarUI8FromR4);
}

// The FLOAT rows as doubles.
static void test_VarUI8FromR8(void)
{
    ULONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarUI8FromR8);
    CONVERT(VarUI8FromR8, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI8FromR8, 0.0);
    EXPECT(0);
    CONVERT(VarUI8FromR8, 1.0);
    EXPECT(1);
    CONVERT(VarUI8FromR8, 255.0);
    EXPECT(255);
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI8FromR8);
}

// Only the return code is tested, so out may hold anything after a negative input.
static void test_VarUI8FromBool(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarUI8FromBool);
    /* Every VARIANT_BOOL converts, whatever it gives. */
    for (i = -32768; i < 32768; i++) {
        CONVERT(VarUI8FromBool, i);
        ok(hres == S_OK, "expected hres (i), got hres=0x%08lx\n", hres);
    }
}

// A 64-bit source differs from this target only in the sign, so -1 is the one value refused.
static void test_VarUI8FromI8(void)
{
    ULONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarUI8FromI8);
    CONVERT(VarUI8FromI8, -1);
    EXPECT_OVERFLOW;
    CONVERT(VarUI8FromI8, 0);
    EXPECT(0);
    CONVERT(VarUI8FromI8, 1);
    EXPECT(1);
}

// Negative amounts may overflow or give S_OK, except that -0.5 and -0.4 have to round to 0.
static void test_VarUI8FromCy(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarUI8FromCy);
    CONVERT_CY(VarUI8FromCy, -1);
    EXPECT_OVERFLOW;
    CONVERT_CY(VarUI8FromCy, 0);
    EXPECT(0);
    CONVERT_CY(VarUI8FromCy, 1);
    EXPECT(1);
    CONVERT_CY(VarUI8FromCy, 255);
    EXPECT(255);
    ROUNDING_UNSIGNED(CONVERT_CY, VarUI8FromCy);
}

// The scaled rows: 100 with scale 2 and the sign set is -1.00, and 25500 with scale 2 is 255.00.
static void test_VarUI8FromDec(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarUI8FromDec);
    CONVERT_BADDEC(VarUI8FromDec, EXPECT_INVALID_HRES);
    CONVERT_DEC(VarUI8FromDec, 0, 0, 0, 0);
    EXPECT(0);
    CONVERT_DEC(VarUI8FromDec, 0, 0, 0, 1);
    EXPECT(1);
    CONVERT_DEC(VarUI8FromDec, 0, 0, 0, 255);
    EXPECT(255);
    CONVERT_DEC(VarUI8FromDec, 2, 0x80, 0, 100);
    EXPECT_OVERFLOW;
    CONVERT_DEC(VarUI8FromDec, 2, 0, 0, 25500);
    EXPECT(255);
}

// Day counts behave as doubles here too, with the negative ones checked loosely.
static void test_VarUI8FromDate(void)
{
    ULONG64 out = 0;
    HRESULT hres;

    CHECKPTR(VarUI8FromDate);
    CONVERT(VarUI8FromDate, -1.0);
    EXPECT_OVERFLOW;
    CONVERT(VarUI8FromDate, 0.0);
    EXPECT(0);
    CONVERT(VarUI8FromDate, 1.0);
    EXPECT(1);
    CONVERT(VarUI8FromDate, 255.0);
    EXPECT(255);
    ROUNDING_UNSIGNED(CONVERT_R8, VarUI8FromDate);
}

// "-1" may give S_OK or an overflow; the null string may give S_OK or a mismatch.
static void test_VarUI8FromStr(void)
{
    ULONG64 out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarUI8FromStr);
    CONVERT_STR(VarUI8FromStr, NULL, 0);
    EXPECT_MISMATCH_HRES;
    CONVERT_STR(VarUI8FromStr, "0", 0);
    EXPECT(0);
    CONVERT_STR(VarUI8FromStr, "-1", 0);
    EXPECT_OVERFLOW;
    CONVERT_STR(VarUI8FromStr, "2147483647", 0);
    EXPECT(2147483647);
    ROUNDING_UNSIGNED_STR(VarUI8FromStr);
}

#undef EXPECT
#undef EXPECT_OVERFLOW
// The general form again, in force for the real, date and boolean tests below. It has to stay
// identical in effect to the definition at the head of the text, because the shared macros are
// used on both sides of the 64-bit group.
#define EXPECT(x)                                                             \
    ok(hres == S_OK && out == (decltype(out))(x), "expected (" #x "), got " OUTFMT "; hres=0x%08lx\n", \
       OUTARG(out), hres)
// Back to the strict form, which needs the code in hres, or S_OK with the code in out.
#define EXPECT_OVERFLOW EXPECT_CODE(DISP_E_OVERFLOW, "(HRESULT)0x8002000AL")

/* ---- VT_R4 and VT_R8 ---- */
#undef OUTFMT
#undef OUTARG
// Fifteen decimals, so that small differences between two reals show in a failure message.
#define OUTFMT "%15.15f"
// A FLOAT is widened for printing only; the comparison in EXPECT is made in the type of out.
#define OUTARG(x) (double)(x)

/* The rounding inputs as reals keep their fractions. */
#define FRACTIONS_R4(CONV, func)                                              \
    CONV(func, -1.5);                                                         \
    EXPECT(-1.5f);                                                            \
    CONV(func, -0.6);                                                         \
    EXPECT(-0.6f);                                                            \
    CONV(func, -0.5);                                                         \
    EXPECT(-0.5f);                                                            \
    CONV(func, -0.4);                                                         \
    EXPECT(-0.4f);                                                            \
    CONV(func, 0.4);                                                          \
    EXPECT(0.4f);                                                             \
    CONV(func, 0.5);                                                          \
    EXPECT(0.5f);                                                             \
    CONV(func, 0.6);                                                          \
    EXPECT(0.6f);                                                             \
    CONV(func, 1.5);                                                          \
    EXPECT(1.5f)
// The comparison is exact: -0.6 held in a CY as -6000 has to become the very double that the
// literal -0.6 denotes, with no tolerance.
#define FRACTIONS_R8(CONV, func)                                              \
    CONV(func, -1.5);                                                         \
    EXPECT(-1.5);                                                             \
    CONV(func, -0.6);                                                         \
    EXPECT(-0.6);                                                             \
    CONV(func, -0.5);                                                         \
    EXPECT(-0.5);                                                             \
    CONV(func, -0.4);                                                         \
    EXPECT(-0.4);                                                             \
    CONV(func, 0.4);                                                          \
    EXPECT(0.4);                                                              \
    CONV(func, 0.5);                                                          \
    EXPECT(0.5);                                                              \
    CONV(func, 0.6);                                                          \
    EXPECT(0.6);                                                              \
    CONV(func, 1.5);                                                          \
    EXPECT(1.5)

// The pointers of the FLOAT group, null until their tests run.
FUNCPTR(VarR4FromI1);
FUNCPTR(VarR4FromUI1);
FUNCPTR(VarR4FromI2);
FUNCPTR(VarR4FromUI2);
FUNCPTR(VarR4FromI4);
FUNCPTR(VarR4FromUI4);
FUNCPTR(VarR4FromR8);
FUNCPTR(VarR4FromBool);
FUNCPTR(VarR4FromCy);
FUNCPTR(VarR4FromI8);
FUNCPTR(VarR4FromUI8);
FUNCPTR(VarR4FromDec);
FUNCPTR(VarR4FromDate);
FUNCPTR(VarR4FromStr);

// Each CHAR is exact in a float.
static void test_VarR4FromI1(void)
{
    FLOAT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR4FromI1);
    CONVERTRANGE(VarR4FromI1, -128, 127);
}

// Each BYTE is exact in a float.
static void test_VarR4FromUI1(void)
{
    FLOAT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR4FromUI1);
    CONVERTRANGE(VarR4FromUI1, 0, 255);
}

// A float has 24 significant bits, so all 16-bit values pass without rounding and can be compared
// exactly.
static void test_VarR4FromI2(void)
{
    FLOAT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR4FromI2);
    CONVERTRANGE(VarR4FromI2, -32768, 32767);
}

// As for SHORT, the 16 bits of a USHORT fit the 24 significant bits of a float.
static void test_VarR4FromUI2(void)
{
    FLOAT out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR4FromUI2);
    CONVERTRANGE(VarR4FromUI2, 0, 65535);
}

// -2147483648 is a power of two and therefore exact, while the upper end of the LONG range is not.
static void test_VarR4FromI4(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromI4);
    CONVERT(VarR4FromI4, -2147483647 - 1);
    EXPECT(-2147483648.0f);
    CONVERT(VarR4FromI4, -1);
    EXPECT(-1.0f);
    CONVERT(VarR4FromI4, 0);
    EXPECT(0.0f);
    CONVERT(VarR4FromI4, 1);
    EXPECT(1.0f);
    /* The float nearest to 2147483647 is 2^31, as is the literal. */
    CONVERT(VarR4FromI4, 2147483647);
    EXPECT(2147483647.0f);
}

// Only values that are simple in a float are used below the upper end.
static void test_VarR4FromUI4(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromUI4);
    CONVERT(VarR4FromUI4, 0);
    EXPECT(0.0f);
    CONVERT(VarR4FromUI4, 1);
    EXPECT(1.0f);
    CONVERT(VarR4FromUI4, 4294967295ul);
    // 4294967295 has 32 significant bits; the nearest float is 2^32, which is 4294967296.
    EXPECT(4294967296.0f);
}

// The inputs, 1.5 included, are exact in both types, so the narrowing loses nothing.
static void test_VarR4FromR8(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromR8);
    CONVERT(VarR4FromR8, -1.0);
    EXPECT(-1.0f);
    CONVERT(VarR4FromR8, 0.0);
    EXPECT(0.0f);
    CONVERT(VarR4FromR8, 1.0);
    EXPECT(1.0f);
    CONVERT(VarR4FromR8, 1.5);
    EXPECT(1.5f);
}

// VARIANT_TRUE is -1, so a true value becomes -1.0 and not 1.0.
static void test_VarR4FromBool(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromBool);
    CONVERT(VarR4FromBool, VARIANT_TRUE);
    // The cast makes 0xFFFF the 16-bit value -1 before it is multiplied; as an int it would be
    // 65535.
    EXPECT(((VARIANT_BOOL)0xFFFF) * 1.0f);
    CONVERT(VarR4FromBool, VARIANT_FALSE);
    EXPECT(((VARIANT_BOOL)0x0000) * 1.0f);
}

// The whole amounts are exact in a float. The fractions from FRACTIONS_R4 must equal the float
// literals.
static void test_VarR4FromCy(void)
{
    FLOAT out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarR4FromCy);
    CONVERT_CY(VarR4FromCy, -32768);
    EXPECT(-32768.0f);
    CONVERT_CY(VarR4FromCy, -1);
    EXPECT(-1.0f);
    CONVERT_CY(VarR4FromCy, 0);
    EXPECT(0.0f);
    CONVERT_CY(VarR4FromCy, 1);
    EXPECT(1.0f);
    CONVERT_CY(VarR4FromCy, 32768);
    EXPECT(32768.0f);
    FRACTIONS_R4(CONVERT_CY, VarR4FromCy);
}

// Only small values are tried, so rounding to 24 bits plays no part.
static void test_VarR4FromI8(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromI8);
    CONVERT(VarR4FromI8, -1);
    EXPECT(-1.0f);
    CONVERT(VarR4FromI8, 0);
    EXPECT(0.0f);
    CONVERT(VarR4FromI8, 1);
    EXPECT(1.0f);
}

// As above, without a negative row.
static void test_VarR4FromUI8(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromUI8);
    CONVERT(VarR4FromUI8, 0);
    EXPECT(0.0f);
    CONVERT(VarR4FromUI8, 1);
    EXPECT(1.0f);
}

// 32768 is tried at scale 0 and, as 3276800, at scale 2; both forms must give the same float.
static void test_VarR4FromDec(void)
{
    FLOAT out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarR4FromDec);
    CONVERT_BADDEC(VarR4FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarR4FromDec, 0, 0x80, 0, 32768);
    EXPECT(-32768.0f);
    CONVERT_DEC(VarR4FromDec, 0, 0x80, 0, 1);
    EXPECT(-1.0f);
    CONVERT_DEC(VarR4FromDec, 0, 0, 0, 0);
    EXPECT(0.0f);
    CONVERT_DEC(VarR4FromDec, 0, 0, 0, 1);
    EXPECT(1.0f);
    CONVERT_DEC(VarR4FromDec, 0, 0, 0, 32767);
    EXPECT(32767.0f);
    CONVERT_DEC(VarR4FromDec, 2, 0x80, 0, 3276800);
    EXPECT(-32768.0f);
    CONVERT_DEC(VarR4FromDec, 2, 0, 0, 3276700);
    EXPECT(32767.0f);
}

// The number of days passes as a real; nothing is rounded to whole numbers.
static void test_VarR4FromDate(void)
{
    FLOAT out = 0;
    HRESULT hres;

    CHECKPTR(VarR4FromDate);
    CONVERT(VarR4FromDate, -1.0);
    EXPECT(-1.0f);
    CONVERT(VarR4FromDate, 0.0);
    EXPECT(0.0f);
    CONVERT(VarR4FromDate, 1.0);
    EXPECT(1.0f);
}

// The fractions are compared with float literals: "0.6" must give the float nearest to 0.6.
static void test_VarR4FromStr(void)
{
    FLOAT out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarR4FromStr);
    CONVERT_STR(VarR4FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarR4FromStr, "-1", 0);
    EXPECT(-1.0f);
    CONVERT_STR(VarR4FromStr, "0", 0);
    EXPECT(0.0f);
    CONVERT_STR(VarR4FromStr, "1", 0);
    EXPECT(1.0f);
    CONVERT_STR(VarR4FromStr, "-1.5", 0);
    EXPECT(-1.5f);
    CONVERT_STR(VarR4FromStr, "-0.6", 0);
    EXPECT(-0.6f);
    CONVERT_STR(VarR4FromStr, "-0.5", 0);
    EXPECT(-0.5f);
    CONVERT_STR(VarR4FromStr, "-0.4", 0);
    EXPECT(-0.4f);
    CONVERT_STR(VarR4FromStr, "0.4", 0);
    EXPECT(0.4f);
    CONVERT_STR(VarR4FromStr, "0.5", 0);
    EXPECT(0.5f);
    CONVERT_STR(VarR4FromStr, "0.6", 0);
    EXPECT(0.6f);
    CONVERT_STR(VarR4FromStr, "1.5", 0);
    EXPECT(1.5f);
}

// The pointers of the DOUBLE group, with VarR8Round besides the conversions.
FUNCPTR(VarR8FromI1);
FUNCPTR(VarR8FromUI1);
FUNCPTR(VarR8FromI2);
FUNCPTR(VarR8FromUI2);
FUNCPTR(VarR8FromI4);
FUNCPTR(VarR8FromUI4);
FUNCPTR(VarR8FromR4);
FUNCPTR(VarR8FromBool);
FUNCPTR(VarR8FromCy);
FUNCPTR(VarR8FromI8);
FUNCPTR(VarR8FromUI8);
FUNCPTR(VarR8FromDec);
FUNCPTR(VarR8FromDate);
FUNCPTR(VarR8FromStr);
FUNCPTR(VarR8Round);

// All CHAR values, exact in a double.
static void test_VarR8FromI1(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR8FromI1);
    CONVERTRANGE(VarR8FromI1, -128, 127);
}

// All BYTE values, exact in a double.
static void test_VarR8FromUI1(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR8FromUI1);
    CONVERTRANGE(VarR8FromUI1, 0, 255);
}

// All SHORT values, exact in a double.
static void test_VarR8FromI2(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR8FromI2);
    CONVERTRANGE(VarR8FromI2, -32768, 32767);
}

// All USHORT values, exact in a double.
static void test_VarR8FromUI2(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarR8FromUI2);
    CONVERTRANGE(VarR8FromUI2, 0, 65535);
}

// Unlike a float, a double holds both ends of the LONG range exactly, so 2147483647 keeps its last
// digit.
static void test_VarR8FromI4(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromI4);
    CONVERT(VarR8FromI4, -2147483647 - 1);
    EXPECT(-2147483648.0);
    CONVERT(VarR8FromI4, -1);
    EXPECT(-1.0);
    CONVERT(VarR8FromI4, 0);
    EXPECT(0.0);
    CONVERT(VarR8FromI4, 1);
    EXPECT(1.0);
    CONVERT(VarR8FromI4, 2147483647);
    EXPECT(2147483647.0);
}

// 4294967295 fits the 53 significant bits of a double and must come out unrounded.
static void test_VarR8FromUI4(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromUI4);
    CONVERT(VarR8FromUI4, 0);
    EXPECT(0.0);
    CONVERT(VarR8FromUI4, 1);
    EXPECT(1.0);
    CONVERT(VarR8FromUI4, 4294967295ul);
    EXPECT(4294967295.0);
}

// Widening a float loses nothing, so 1.5 stays exactly 1.5.
static void test_VarR8FromR4(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromR4);
    CONVERT(VarR8FromR4, -1.0f);
    EXPECT(-1.0);
    CONVERT(VarR8FromR4, 0.0f);
    EXPECT(0.0);
    CONVERT(VarR8FromR4, 1.0f);
    EXPECT(1.0);
    CONVERT(VarR8FromR4, 1.5f);
    EXPECT(1.5);
}

// True becomes -1.0, the signed value of VARIANT_TRUE.
static void test_VarR8FromBool(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromBool);
    CONVERT(VarR8FromBool, VARIANT_TRUE);
    EXPECT(((VARIANT_BOOL)0xFFFF) * 1.0);
    CONVERT(VarR8FromBool, VARIANT_FALSE);
    EXPECT(((VARIANT_BOOL)0x0000) * 1.0);
}

// The int64 is divided by 10000 with the fraction kept: -32769 arrives as -327690000 and gives
// -32769.0.
static void test_VarR8FromCy(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarR8FromCy);
    CONVERT_CY(VarR8FromCy, -32769);
    EXPECT(-32769.0);
    CONVERT_CY(VarR8FromCy, -32768);
    EXPECT(-32768.0);
    CONVERT_CY(VarR8FromCy, -1);
    EXPECT(-1.0);
    CONVERT_CY(VarR8FromCy, 0);
    EXPECT(0.0);
    CONVERT_CY(VarR8FromCy, 1);
    EXPECT(1.0);
    CONVERT_CY(VarR8FromCy, 32767);
    EXPECT(32767.0);
    CONVERT_CY(VarR8FromCy, 32768);
    EXPECT(32768.0);
    FRACTIONS_R8(CONVERT_CY, VarR8FromCy);
}

// The largest 64-bit value shows the rounding to 53 significant bits.
static void test_VarR8FromI8(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromI8);
    CONVERT(VarR8FromI8, -1);
    EXPECT(-1.0);
    CONVERT(VarR8FromI8, 0);
    EXPECT(0.0);
    CONVERT(VarR8FromI8, 1);
    EXPECT(1.0);
    CONVERT(VarR8FromI8, 0x7FFFFFFFFFFFFFFFLL);
    // 0x7FFFFFFFFFFFFFFF is 2^63 - 1, which has 63 significant bits; the nearest double is 2^63.
    EXPECT(9223372036854775808.0);
}

// 0x8000000000000000 is 2^63, exact in a double. It must stay positive although its top bit is
// set.
static void test_VarR8FromUI8(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromUI8);
    CONVERT(VarR8FromUI8, 0);
    EXPECT(0.0);
    CONVERT(VarR8FromUI8, 1);
    EXPECT(1.0);
    CONVERT(VarR8FromUI8, 0x8000000000000000ull);
    EXPECT(9223372036854775808.0);
}

// Both forms of each bound, at scale 0 and scale 2, have to give the same double.
static void test_VarR8FromDec(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarR8FromDec);
    CONVERT_BADDEC(VarR8FromDec, EXPECT_INVALID);
    CONVERT_DEC(VarR8FromDec, 0, 0x80, 0, 32768);
    EXPECT(-32768.0);
    CONVERT_DEC(VarR8FromDec, 0, 0x80, 0, 1);
    EXPECT(-1.0);
    CONVERT_DEC(VarR8FromDec, 0, 0, 0, 0);
    EXPECT(0.0);
    CONVERT_DEC(VarR8FromDec, 0, 0, 0, 1);
    EXPECT(1.0);
    CONVERT_DEC(VarR8FromDec, 0, 0, 0, 32767);
    EXPECT(32767.0);
    CONVERT_DEC(VarR8FromDec, 2, 0x80, 0, 3276800);
    EXPECT(-32768.0);
    CONVERT_DEC(VarR8FromDec, 2, 0, 0, 3276700);
    EXPECT(32767.0);
}

// A DATE is already a double, so the value passes as it is.
static void test_VarR8FromDate(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8FromDate);
    CONVERT(VarR8FromDate, -1.0);
    EXPECT(-1.0);
    /* Either sign of zero passes. */
    CONVERT(VarR8FromDate, -0.0);
    EXPECT(0.0);
    CONVERT(VarR8FromDate, 1.0);
    EXPECT(1.0);
}

// Text with no digits, such as a single blank, is a mismatch and does not count as 0. The
// fractions must equal the double literals exactly.
static void test_VarR8FromStr(void)
{
    DOUBLE out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarR8FromStr);
    CONVERT_STR(VarR8FromStr, NULL, 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarR8FromStr, "", 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarR8FromStr, " ", 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarR8FromStr, "0", 0);
    EXPECT(0.0);
    CONVERT_STR(VarR8FromStr, "-1.5", 0);
    EXPECT(-1.5);
    CONVERT_STR(VarR8FromStr, "-0.6", 0);
    EXPECT(-0.6);
    CONVERT_STR(VarR8FromStr, "-0.5", 0);
    EXPECT(-0.5);
    CONVERT_STR(VarR8FromStr, "-0.4", 0);
    EXPECT(-0.4);
    CONVERT_STR(VarR8FromStr, "0.4", 0);
    EXPECT(0.4);
    CONVERT_STR(VarR8FromStr, "0.5", 0);
    EXPECT(0.5);
    CONVERT_STR(VarR8FromStr, "0.6", 0);
    EXPECT(0.6);
    CONVERT_STR(VarR8FromStr, "1.5", 0);
    EXPECT(1.5);
}

// digits is the number of decimal places to keep; the result goes to out, where EXPECT compares it
// exactly.
#define ROUND(val, digits) hres = pVarR8Round(val, digits, &out)

// Steps the number of places down from more than the value has to fewer than none, once for a
// value whose later digits round down and once for one whose digits round up.
static void test_VarR8Round(void)
{
    DOUBLE out = 0;
    HRESULT hres;

    CHECKPTR(VarR8Round);
    // The value has four decimal places, so asking for 5 or 4 must leave it as it is.
    ROUND(0.5432, 5);
    EXPECT(0.5432);
    ROUND(0.5432, 4);
    EXPECT(0.5432);
    ROUND(0.5432, 3);
    EXPECT(0.543);
    ROUND(0.5432, 2);
    EXPECT(0.54);
    ROUND(0.5432, 1);
    EXPECT(0.5);
    ROUND(0.5532, 0);
    EXPECT(1);
    // Rounding to tens is not offered: a negative number of places is refused with E_INVALIDARG.
    ROUND(0.5532, -1);
    EXPECT_INVALID;

    ROUND(0.5568, 5);
    EXPECT(0.5568);
    ROUND(0.5568, 4);
    EXPECT(0.5568);
    // 0.5568 to three places lies between 0.556 and 0.557 and is nearer to the second.
    ROUND(0.5568, 3);
    EXPECT(0.557);
    ROUND(0.5568, 2);
    EXPECT(0.56);
    ROUND(0.5568, 1);
    EXPECT(0.6);
    ROUND(0.5568, 0);
    EXPECT(1);
    ROUND(0.5568, -1);
    EXPECT_INVALID;

    /* Halves go to the even neighbour. */
    ROUND(0.4999, 0);
    EXPECT(0);
    // 0.5 is exact in a double and lies midway between 0 and 1, so the even one, 0, is expected;
    // 1.5 below goes to 2 by the same rule.
    ROUND(0.5, 0);
    EXPECT(0);
    ROUND(0.5001, 0);
    EXPECT(1);
    ROUND(1.4999, 0);
    EXPECT(1);
    ROUND(1.5, 0);
    EXPECT(2);
    ROUND(1.5001, 0);
    EXPECT(2);
}

/* ---- VT_DATE ---- */
/* OUTFMT is still "%15.15f". */
FUNCPTR(VarDateFromI1);
FUNCPTR(VarDateFromUI1);
FUNCPTR(VarDateFromI2);
FUNCPTR(VarDateFromUI2);
FUNCPTR(VarDateFromI4);
FUNCPTR(VarDateFromUI4);
FUNCPTR(VarDateFromR4);
FUNCPTR(VarDateFromR8);
FUNCPTR(VarDateFromBool);
FUNCPTR(VarDateFromCy);
FUNCPTR(VarDateFromI8);
FUNCPTR(VarDateFromUI8);
FUNCPTR(VarDateFromDec);
FUNCPTR(VarDateFromStr);

// The number becomes a count of whole days, negative ones included.
static void test_VarDateFromI1(void)
{
    DATE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarDateFromI1);
    CONVERTRANGE(VarDateFromI1, -128, 127);
}

// Day counts 0 to 255.
static void test_VarDateFromUI1(void)
{
    DATE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarDateFromUI1);
    CONVERTRANGE(VarDateFromUI1, 0, 255);
}

// The whole SHORT range lies within the dates a DATE can express, so nothing overflows.
static void test_VarDateFromI2(void)
{
    DATE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarDateFromI2);
    CONVERTRANGE(VarDateFromI2, -32768, 32767);
}

// The same holds for the USHORT range up to day 65535.
static void test_VarDateFromUI2(void)
{
    DATE out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarDateFromUI2);
    CONVERTRANGE(VarDateFromUI2, 0, 65535);
}

// The accepted days run from -657434 to 2958465, which are 1 January 100 and 31 December 9999; the
// neighbour beyond each end must be refused.
static void test_VarDateFromI4(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromI4);
    /* A refusal as a type mismatch is not checked. */
    CONVERT(VarDateFromI4, -657435);
    // The unbraced if governs just the one check that follows it.
    if (hres != DISP_E_TYPEMISMATCH)
        EXPECT_OVERFLOW;
    CONVERT(VarDateFromI4, -657434);
    EXPECT(-657434);
    CONVERT(VarDateFromI4, -1);
    EXPECT(-1.0);
    CONVERT(VarDateFromI4, 0);
    EXPECT(0.0);
    CONVERT(VarDateFromI4, 1);
    EXPECT(1.0);
    CONVERT(VarDateFromI4, 2958465);
    EXPECT(2958465);
    CONVERT(VarDateFromI4, 2958466);
    // The upper end is treated like the lower one: a type mismatch is let through, another result
    // must be the overflow.
    if (hres != DISP_E_TYPEMISMATCH)
        EXPECT_OVERFLOW;
}

// An unsigned source can pass only the upper end of the date range.
static void test_VarDateFromUI4(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromUI4);
    CONVERT(VarDateFromUI4, 0);
    EXPECT(0.0);
    CONVERT(VarDateFromUI4, 1);
    EXPECT(1.0);
    CONVERT(VarDateFromUI4, 2958465);
    EXPECT(2958465);
    CONVERT(VarDateFromUI4, 2958466);
    if (hres != DISP_E_TYPEMISMATCH)
        EXPECT_OVERFLOW;
}

// The fraction survives: 1.5 is noon of day 1.
static void test_VarDateFromR4(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromR4);
    CONVERT(VarDateFromR4, -1.0f);
    EXPECT(-1.0);
    CONVERT(VarDateFromR4, 0.0f);
    EXPECT(0.0);
    CONVERT(VarDateFromR4, 1.0f);
    EXPECT(1.0);
    CONVERT(VarDateFromR4, 1.5f);
    EXPECT(1.5);
}

// The same representation on both sides, so the values must be equal.
static void test_VarDateFromR8(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromR8);
    CONVERT(VarDateFromR8, -1.0);
    EXPECT(-1.0);
    CONVERT(VarDateFromR8, 0.0);
    EXPECT(0.0);
    CONVERT(VarDateFromR8, 1.0);
    EXPECT(1.0);
    CONVERT(VarDateFromR8, 1.5);
    EXPECT(1.5);
}

// True becomes day -1, the signed value of VARIANT_TRUE.
static void test_VarDateFromBool(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromBool);
    CONVERT(VarDateFromBool, VARIANT_TRUE);
    EXPECT(((VARIANT_BOOL)0xFFFF) * 1.0);
    CONVERT(VarDateFromBool, VARIANT_FALSE);
    EXPECT(((VARIANT_BOOL)0x0000) * 1.0);
}

// Whole amounts around the SHORT range first, then fractions, which become times of day.
static void test_VarDateFromCy(void)
{
    DATE out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarDateFromCy);
    CONVERT_CY(VarDateFromCy, -32769);
    EXPECT(-32769.0);
    CONVERT_CY(VarDateFromCy, -32768);
    EXPECT(-32768.0);
    CONVERT_CY(VarDateFromCy, -1);
    EXPECT(-1.0);
    CONVERT_CY(VarDateFromCy, 0);
    EXPECT(0.0);
    CONVERT_CY(VarDateFromCy, 1);
    EXPECT(1.0);
    CONVERT_CY(VarDateFromCy, 32767);
    EXPECT(32767.0);
    CONVERT_CY(VarDateFromCy, 32768);
    EXPECT(32768.0);
    /* No rounding to whole days. */
    FRACTIONS_R8(CONVERT_CY, VarDateFromCy);
}

// The bounds of the LONG test, but here a type mismatch is not let through: the refusal has to be
// an overflow.
static void test_VarDateFromI8(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromI8);
    CONVERT(VarDateFromI8, -657435);
    EXPECT_OVERFLOW;
    CONVERT(VarDateFromI8, -657434);
    EXPECT(-657434);
    CONVERT(VarDateFromI8, -1);
    EXPECT(-1.0);
    CONVERT(VarDateFromI8, 0);
    EXPECT(0.0);
    CONVERT(VarDateFromI8, 1);
    EXPECT(1.0);
    CONVERT(VarDateFromI8, 2958465);
    EXPECT(2958465);
    CONVERT(VarDateFromI8, 2958466);
    EXPECT_OVERFLOW;
}

// Only the upper end of the date range can be passed.
static void test_VarDateFromUI8(void)
{
    DATE out = 0;
    HRESULT hres;

    CHECKPTR(VarDateFromUI8);
    CONVERT(VarDateFromUI8, 0);
    EXPECT(0.0);
    CONVERT(VarDateFromUI8, 1);
    EXPECT(1.0);
    CONVERT(VarDateFromUI8, 2958465);
    EXPECT(2958465);
    CONVERT(VarDateFromUI8, 2958466);
    EXPECT_OVERFLOW;
}

// A scale of 2 is divided out: 3276700 becomes day 32767.
static void test_VarDateFromDec(void)
{
    DATE out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarDateFromDec);
    CONVERT_BADDEC(VarDateFromDec, EXPECT_INVALID);
    CONVERT_DEC(VarDateFromDec, 0, 0x80, 0, 32768);
    EXPECT(-32768.0);
    CONVERT_DEC(VarDateFromDec, 0, 0x80, 0, 1);
    EXPECT(-1.0);
    CONVERT_DEC(VarDateFromDec, 0, 0, 0, 0);
    EXPECT(0.0);
    CONVERT_DEC(VarDateFromDec, 0, 0, 0, 1);
    EXPECT(1.0);
    CONVERT_DEC(VarDateFromDec, 0, 0, 0, 32767);
    EXPECT(32767.0);
    CONVERT_DEC(VarDateFromDec, 2, 0x80, 0, 3276800);
    EXPECT(-32768.0);
    CONVERT_DEC(VarDateFromDec, 2, 0, 0, 3276700);
    EXPECT(32767.0);
}

/* ---- date parsing ---- */
FUNCPTR(SystemTimeToVariantTime);

/* The 93 texts that are no date. */
static const char *const bad_date_strings[] = {
    "True", "False", "0.", ".0", "-1.1", "1.1-", "1;2;3", "1*2*3", "1@2@3", "1#2#3", "(1:2)", "<1:2>",
    "1|2|3", "0", "1", "0.60", "24.00", "0:60", "24:00", "1 2 am", "1 am 2", "1.5 2", "1 5.2", "2 32 3",
    "1 2 am 3", "1 2.3 4", "1.2.3 4", "1 2.3.4", "1.2 3.4", "1.2.3.4", "1 2 3 4", "1 am 2 3.4", "1 2 am 3.4",
    "1.2 3 am 4", "1.2 3 4 am", "1.2.3.4.5", "1.2.3.4 5", "1.2.3 4.5", "1.2 3.4.5", "1.2 3.4 5", "1.2 3 4.5",
    "1 2.3.4.5", "1 2.3.4 5", "1 2.3 4.5", "1 2.3 4 5", "1 2 3.4 5", "1 2 3 4 5", "1.2.3 4 am 5",
    "1.2.3 4 5 am", "1.2 3 am 4 5", "1.2 3 4 am 5", "1.2 3 4 5 am", "1 am 2 3.4.5", "1 2 am 3.4.5",
    "1 am 2 3 4.5", "1 2 am 3 4.5", "1 2 3 am 4.5", "1.2.3.4.5.6", "1.2.3.4.5 6", "1.2.3.4 5.6", "1.2.3.4 5 6",
    "1.2.3 4.5.6", "1.2.3 4.5 6", "1.2.3 4 5.6", "1.2 3.4.5.6", "1.2 3.4.5 6", "1.2 3.4 5.6", "1.2 3.4 5 6",
    "1.2 3 4.5.6", "1.2 3 4.5 6", "1.2 3 4 5.6", "1.2 3 4 5 6", "1 2.3.4.5.6", "1 2.3.4.5 6", "1 2.3.4 5.6",
    "1 2.3.4 5 6", "1 2.3 4.5.6", "1 2.3 4.5 6", "1 2.3 4 5.6", "1 2.3 4 5 6", "1 2 3.4.5.6", "1 2 3.4.5 6",
    "1 2 3.4 5.6", "1 2 3.4 5 6", "1 2 3 4.5 6", "1 2 3 4 5.6", "1 2 3 4 5 6", "1.2.3 4 am 5 6",
    "1.2.3 4 5 am 6", "1.2.3 4 5 6 am", "1 am 2 3 4.5.6", "1 2 am 3 4.5.6", "1 2 3 am 4.5.6",
};

// buff and out are reset first, so neither the text nor the date of the row before can carry over.
// LOCALE_NOUSEROVERRIDE keeps the user's own regional settings out, so the results depend on the
// locale alone. Needs lcid, buff, out and hres as locals.
#define DFS(str)                                                              \
    buff[0] = '\0';                                                           \
    out = 0.0;                                                                \
    if (str)                                                                  \
        MultiByteToWideChar(CP_ACP, 0, str, -1, buff, sizeof(buff) / sizeof(WCHAR)); \
    hres = pVarDateFromStr(str ? buff : NULL, lcid, LOCALE_NOUSEROVERRIDE, &out)
// The tolerance is absolute. It allows for the last digits of times below one day, but doubles
// near 25570 are about 3.6e-12 apart, so for full dates it demands the very double that the
// literal denotes.
#define EXPECT_DBL(x)                                                         \
    ok(hres == S_OK && fabs(out - (x)) < 1.0e-14, "expected " #x ", got %16.16g; hres=0x%08lx\n", out, hres)
/* A date of the current year: month and day set, the rest from the clock. */
#define MKRELDATE(day, mth)                                                   \
    st.wMonth = mth;                                                          \
    st.wDay = day;                                                            \
    pSystemTimeToVariantTime(&st, &relative)
// Compares with the last value MKRELDATE stored. Rows without a MKRELDATE of their own rely on the
// one before, so they cannot be moved alone.
#define EXPECT_RELATIVE                                                       \
    ok(hres == S_OK && fabs(out - relative) < 1.0e-14, "expected relative, got %16.16g; hres=0x%08lx\n", out, hres)

// Checks how the parser decides what the numbers in a text are: first times, then dates of two and
// three parts, then mixtures, then texts with no reading at all. The locale is US English, so the
// month comes first where the numbers allow it.
static void test_VarDateFromStr(void)
{
    LCID lcid = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    SYSTEMTIME st;
    DATE out, relative;
    HRESULT hres;
    WCHAR buff[256];
    unsigned int i;

    CHECKPTR(VarDateFromStr);
    // MKRELDATE needs this function to build the expected dates, so without it the whole test is
    // given up.
    pSystemTimeToVariantTime = (decltype(pSystemTimeToVariantTime))GetProcAddress(oleaut32_module, "SystemTimeToVariantTime");
    if (!pSystemTimeToVariantTime) {
        trace("function SystemTimeToVariantTime not available, not testing it\n");
        return;
    }
    // Supplies the year for texts that name none. The zeroed time fields make relative a whole
    // day, to which the mixed rows add their time.
    GetSystemTime(&st);
    st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;

    DFS(NULL);
    EXPECT_MISMATCH;
    // Two readings are accepted for this text: the time 0:00, which is 0.0, or no date at all.
    DFS("0.0");
    if (hres == S_OK)
        EXPECT_DBL(0.0);
    else
        EXPECT_MISMATCH;

    /* Times: dots and colons, day periods. */
    DFS("1 am");
    // One hour is 1/24 of a day, 0.041666...
    EXPECT_DBL(0.04166666666666666);
    DFS("0.1");
    // The dot separates hours and minutes and is no decimal point: 0.1 is one minute past
    // midnight, 1/1440 of a day.
    EXPECT_DBL(0.0006944444444444445);
    DFS("0.40");
    EXPECT_DBL(0.02777777777777778);
    DFS("2.5");
    // 2.5 is 2:05, which is 125 minutes: 125/1440 = 0.0868...
    EXPECT_DBL(0.08680555555555555);
    DFS("0:1");
    EXPECT_DBL(0.0006944444444444445);
    DFS("0:20");
    EXPECT_DBL(0.01388888888888889);
    DFS("0:40");
    EXPECT_DBL(0.02777777777777778);
    DFS("3:5");
    // A single digit after the colon is a number of minutes: 3:05 is 185/1440 = 0.1284...
    EXPECT_DBL(0.1284722222222222);
    DFS("00:00 AM");
    EXPECT_DBL(0.0);
    DFS("00:00 a");
    EXPECT_DBL(0.0);
    DFS("12:59 AM");
    // Hour 12 in the morning counts as hour 0, so 59 minutes are left: 59/1440 = 0.0409...
    EXPECT_DBL(0.04097222222222222);
    DFS("12:59 A");
    EXPECT_DBL(0.04097222222222222);
    DFS("00:00 pm");
    // Hour 0 in the afternoon is noon, half a day.
    EXPECT_DBL(0.5);
    DFS("00:00 p");
    EXPECT_DBL(0.5);
    DFS("12:59 pm");
    // Hour 12 in the afternoon stays 12: 779 minutes / 1440 = 0.5409...
    EXPECT_DBL(0.5409722222222222);
    DFS("12:59 p");
    EXPECT_DBL(0.5409722222222222);
    DFS("13:00 AM");
    // An hour past 12 is taken as it stands and the day period changes nothing: 13/24 for AM as
    // for PM.
    EXPECT_DBL(0.5416666666666666);
    DFS("13:00 PM");
    EXPECT_DBL(0.5416666666666666);

    /* Two numbers: month and day of this year, or a month and a year. */
    DFS("1 2");
    // MKRELDATE takes the day first, the text has the month first: "1 2" is 2 January.
    MKRELDATE(2, 1);
    EXPECT_RELATIVE;
    DFS("2 1");
    MKRELDATE(1, 2);
    EXPECT_RELATIVE;
    DFS("14 1");
    // 14 cannot be a month, so the order is turned round: 14 January.
    MKRELDATE(14, 1);
    EXPECT_RELATIVE;
    DFS("1 14");
    // Still 14 January, from the MKRELDATE of the row above.
    EXPECT_RELATIVE;
    DFS("30 2");
    // Neither 30 February nor a month 30 exists, so 30 is taken as the year: 1 February 1930,
    // which is day 10990.
    EXPECT_DBL(10990.0);
    DFS("2 30");
    EXPECT_DBL(10990.0);
    DFS("32 49");
    // Neither number can be a month, so there is no date in it.
    EXPECT_MISMATCH;
    DFS("0 49");
    // 0 is not a month and 49 is not one either.
    EXPECT_MISMATCH;

    /* Month names. */
    DFS("Jan 2");
    MKRELDATE(2, 1);
    EXPECT_RELATIVE;
    DFS("2 Jan");
    // The month name may stand on either side of the day; relative is still 2 January.
    EXPECT_RELATIVE;
    DFS("Jan 35");
    // No month has 35 days, so 35 is the year and the day is the first: 1 January 1935 is day
    // 12785. The forms below, with other order or separators, give the same day.
    EXPECT_DBL(12785.0);
    DFS("35 Jan");
    EXPECT_DBL(12785.0);
    DFS("Jan-35");
    EXPECT_DBL(12785.0);
    DFS("35-Jan");
    EXPECT_DBL(12785.0);
    DFS("Jan/35");
    EXPECT_DBL(12785.0);
    DFS("35/Jan");
    EXPECT_DBL(12785.0);

    /* Times with seconds. */
    DFS("0.1.0");
    // With three parts the last one is the seconds.
    EXPECT_DBL(0.0006944444444444445);
    DFS("1.5.2");
    // 1:05:02 is 3902 seconds: 3902/86400 = 0.04516...
    EXPECT_DBL(0.04516203703703704);

    /* Three numbers, and two-digit years. */
    DFS("1 2 3");
    // Month, day, year: 2 January 2003.
    EXPECT_DBL(37623.0);
    DFS("14 2 3");
    // 14 is no month, so the text is read as year, month, day: 3 February 2014, the same day as "2
    // 3 14" below.
    EXPECT_DBL(41673.0);
    DFS("2 14 3");
    // Here 14 is in the middle, where it can be the day: 14 February 2003.
    EXPECT_DBL(37666.0);
    DFS("2 3 14");
    EXPECT_DBL(41673.0);
    DFS("32 2 3");
    // 32 can be neither month nor day, so it is the year: 3 February 1932.
    EXPECT_DBL(11722.0);
    DFS("2 3 32");
    EXPECT_DBL(11722.0);
    DFS("1 2 29");
    // Two-digit years up to 29 belong to the 2000s: 2 January 2029.
    EXPECT_DBL(47120.0);
    DFS("1 2 30");
    // From 30 on they belong to the 1900s: 2 January 1930. This row and the one above mark the
    // boundary.
    EXPECT_DBL(10960.0);
    DFS("1 2 31");
    EXPECT_DBL(11325.0);

    /* A time before or after the date.  The time is added to the day as
       its exact fraction: a rounded constant would meet the result only
       for the days whose doubles have the right spacing. */
    DFS("3 am 1 2");
    MKRELDATE(2, 1);
    // Three hours as a fraction of the 86400 seconds of a day.
    relative += (3 * 3600) / 86400.0;
    EXPECT_RELATIVE;
    DFS("1 2 3 am");
    // The same moment with the time after the date.
    EXPECT_RELATIVE;
    DFS("1.2 3 4");
    // The dotted part is the time 1:02 and the loose numbers are the date, 4 March.
    MKRELDATE(4, 3);
    relative += (1 * 3600 + 2 * 60) / 86400.0;
    EXPECT_RELATIVE;
    DFS("3 4 1.2");
    EXPECT_RELATIVE;
    DFS("1.2.3 4 5");
    // All three dotted parts belong to the time, 1:02:03; the date is 5 April of this year.
    MKRELDATE(5, 4);
    relative += (1 * 3600 + 2 * 60 + 3) / 86400.0;
    EXPECT_RELATIVE;
    DFS("1.2 3 4 5");
    // With three loose numbers the year is given, so the value is fixed: 4 March 2005 is day
    // 38415, and 1:02 adds 62/1440 = 0.0430...
    EXPECT_DBL(38415.04305555556);
    DFS("1 2 3.4.5");
    // The time comes last here: 2 January at 3:04:05.
    MKRELDATE(2, 1);
    relative += (3 * 3600 + 4 * 60 + 5) / 86400.0;
    EXPECT_RELATIVE;
    DFS("1 2 3 4.5");
    // 2 January 2003 is day 37623, and 4:05 adds 245/1440 = 0.1701...
    EXPECT_DBL(37623.17013888889);
    DFS("1.2.3 4 5 6");
    // 5 April 2006 is day 38812, and 1:02:03 adds 3723/86400 = 0.0430...
    EXPECT_DBL(38812.04309027778);
    DFS("1 2 3 4.5.6");
    // The time 4:05:06 has seconds: 14706/86400 = 0.1702...
    EXPECT_DBL(37623.17020833334);

    // The bound comes from the size of the array, so texts can be added to the list without
    // touching the loop.
    for (i = 0; i < sizeof(bad_date_strings) / sizeof(bad_date_strings[0]); i++) {
        DFS(bad_date_strings[i]);
        EXPECT_MISMATCH;
    }

    /* Written forms of 2 January 1970. */
    DFS("2 January, 1970");
    // Month names may be full or short, with blanks, commas, slashes or dashes between the parts;
    // in the purely numeric forms the month comes first.
    EXPECT_DBL(25570.0);
    DFS("2 January 1970");
    EXPECT_DBL(25570.0);
    DFS("2 Jan 1970");
    EXPECT_DBL(25570.0);
    DFS("2/Jan/1970");
    EXPECT_DBL(25570.0);
    DFS("2-Jan-1970");
    EXPECT_DBL(25570.0);
    DFS("1 2 1970");
    EXPECT_DBL(25570.0);
    DFS("1/2/1970");
    EXPECT_DBL(25570.0);
    DFS("1-2-1970");
    EXPECT_DBL(25570.0);
}

/* ---- VT_CY ---- */
/* CY results are checked by their halves: as an amount, or, near the
   limits, as the two halves the message names. */
#define EXPECTCY(x)                                                           \
    ok(hres == S_OK && out.int64 == (LONGLONG)floor((double)(x) * CY_MULTIPLIER + 0.5), \
       "expected " #x "*CY_MULTIPLIER, got (%8lx %8lx); hres=0x%08lx\n", out.Hi, out.Lo, hres)
// For amounts whose int64 is easier to state as two words: (5000, 0) is 5000 * 2^32 =
// 21474836480000, the amount 2147483648. Both halves are compared and printed as unsigned.
#define EXPECTCY64(hi, lo)                                                    \
    ok(hres == S_OK && (ULONG)out.Hi == (ULONG)(hi) && out.Lo == (ULONG)(lo), \
       "expected " #hi #lo "(%lu,%lu), got (%lu,%lu); hres=0x%08lx\n", (ULONG)(hi), (ULONG)(lo), \
       (ULONG)out.Hi, out.Lo, hres)
// The CY counterpart of CONVERTRANGE. It needs its own check because a CY cannot be compared with
// == against a number.
#define CYRANGE(func, start, end)                                             \
    for (i = start; i <= end; i++) {                                          \
        CONVERT(func, i);                                                     \
        EXPECTCY(i);                                                          \
    }
/* Rows 5 to 24 of the float list: the rounding inputs and the neighbours
   of the fourth decimal place. */
#define CY_REAL_ROUNDING(func)                                                \
    CONVERT(func, -1.5f);                                                     \
    EXPECTCY(-1.5);                                                           \
    CONVERT(func, -0.6f);                                                     \
    EXPECTCY(-0.6);                                                           \
    CONVERT(func, -0.5f);                                                     \
    EXPECTCY(-0.5);                                                           \
    CONVERT(func, -0.4f);                                                     \
    EXPECTCY(-0.4);                                                           \
    CONVERT(func, 0.4f);                                                      \
    EXPECTCY(0.4);                                                            \
    CONVERT(func, 0.5f);                                                      \
    EXPECTCY(0.5);                                                            \
    CONVERT(func, 0.6f);                                                      \
    EXPECTCY(0.6);                                                            \
    CONVERT(func, 1.5f);                                                      \
    EXPECTCY(1.5);                                                            \
    CONVERT(func, 1.00009f);                                                  \
    EXPECTCY(1.0001);                                                         \
    CONVERT(func, -1.00001f);                                                 \
    EXPECTCY(-1);                                                             \
    CONVERT(func, -1.00005f);                                                 \
    EXPECTCY(-1);                                                             \
    CONVERT(func, -0.00009f);                                                 \
    EXPECTCY(-0.0001);                                                        \
    CONVERT(func, -0.00005f);                                                 \
    EXPECTCY(0);                                                              \
    CONVERT(func, -0.00001f);                                                 \
    EXPECTCY(0);                                                              \
    CONVERT(func, 0.00001f);                                                  \
    EXPECTCY(0);                                                              \
    CONVERT(func, 0.00005f);                                                  \
    EXPECTCY(0);                                                              \
    CONVERT(func, 0.00009f);                                                  \
    EXPECTCY(0.0001);                                                         \
    CONVERT(func, -1.00001f);                                                 \
    EXPECTCY(-1);                                                             \
    CONVERT(func, -1.00005f);                                                 \
    EXPECTCY(-1);                                                             \
    CONVERT(func, -1.00009f);                                                 \
    EXPECTCY(-1.0001)

// The pointers of the CY group. pVarCyFromR8 outlives its own test: the arithmetic tests make
// their operands with it.
FUNCPTR(VarCyFromI1);
FUNCPTR(VarCyFromUI1);
FUNCPTR(VarCyFromI2);
FUNCPTR(VarCyFromUI2);
FUNCPTR(VarCyFromI4);
FUNCPTR(VarCyFromUI4);
FUNCPTR(VarCyFromR4);
FUNCPTR(VarCyFromR8);
FUNCPTR(VarCyFromBool);
FUNCPTR(VarCyFromI8);
FUNCPTR(VarCyFromUI8);
FUNCPTR(VarCyFromDec);
FUNCPTR(VarCyFromDate);

// Each value is expected as its multiple of 10000: -128 gives -1280000.
static void test_VarCyFromI1(void)
{
    CY out;
    HRESULT hres;
    int i;

    CHECKPTR(VarCyFromI1);
    CYRANGE(VarCyFromI1, -128, 127);
}

// All BYTE values, expected as multiples of 10000.
static void test_VarCyFromUI1(void)
{
    CY out;
    HRESULT hres;
    int i;

    CHECKPTR(VarCyFromUI1);
    CYRANGE(VarCyFromUI1, 0, 255);
}

// Covers the middle half of the SHORT range, -16384 to 16383.
static void test_VarCyFromI2(void)
{
    CY out;
    HRESULT hres;
    int i;

    CHECKPTR(VarCyFromI2);
    CYRANGE(VarCyFromI2, -16384, 16383);
}

// Covers the USHORT values up to 32767.
static void test_VarCyFromUI2(void)
{
    CY out;
    HRESULT hres;
    int i;

    CHECKPTR(VarCyFromUI2);
    CYRANGE(VarCyFromUI2, 0, 32767);
}

// The products at the ends of the LONG range pass 32 bits, so those rows check the high word as
// well.
static void test_VarCyFromI4(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromI4);
    CONVERT(VarCyFromI4, -1);
    EXPECTCY(-1);
    CONVERT(VarCyFromI4, 0);
    EXPECTCY(0);
    CONVERT(VarCyFromI4, 1);
    EXPECTCY(1);
    CONVERT(VarCyFromI4, 0x7fffffff);
    // 2147483647 * 10000 is 21474836470000, which is 0x1387FFFFD8F0: high word 0x1387, low word
    // 0xFFFFD8F0.
    EXPECTCY64(0x1387, 0xffffd8f0);
    CONVERT(VarCyFromI4, (LONG)0x80000000);
    // -2^31 * 10000 is -5000 * 2^32, so the low word is 0 and the high word is -5000, or
    // 0xFFFFEC78.
    EXPECTCY64(0xffffec78, 0);
}

// 0x80000000 must count as positive here.
static void test_VarCyFromUI4(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromUI4);
    CONVERT(VarCyFromUI4, 0);
    EXPECTCY(0);
    CONVERT(VarCyFromUI4, 1);
    EXPECTCY(1);
    CONVERT(VarCyFromUI4, 0x80000000);
    // 2^31 * 10000 is 5000 * 2^32. A signed reading of the input would give -5000 in the high
    // word.
    EXPECTCY64(5000, 0);
}

// The fractions are rounded to four places: 1.00009f is 10000.9 ten-thousandths and gives 1.0001,
// while 0.00001f is 0.1 of one and gives 0.
static void test_VarCyFromR4(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromR4);
    CONVERT(VarCyFromR4, -1.0f);
    EXPECTCY(-1);
    CONVERT(VarCyFromR4, 0.0f);
    EXPECTCY(0);
    CONVERT(VarCyFromR4, 1.0f);
    EXPECTCY(1);
    CONVERT(VarCyFromR4, 1.5f);
    EXPECTCY(1.5);
    CY_REAL_ROUNDING(VarCyFromR4);
}

// The large rows at the head test precision and range; CY_REAL_ROUNDING passes the same float
// literals as in the FLOAT test, widened to double.
static void test_VarCyFromR8(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromR8);
    /* The product is exact, not formed in a double. */
    CONVERT(VarCyFromR8, -461168601842738.8125);
    // The product is -4611686018427388125, which is -2^62 - 221. Its words are 0xBFFFFFFF and
    // 0xFFFFFF23. It needs more significant bits than the 53 of a double, so a product computed in
    // one would miss the low word.
    EXPECTCY64(0xbfffffff, 0xffffff23);
    // Times 10000 this is far beyond 64 bits. An overflow is expected, and S_OK is let through.
    CONVERT(VarCyFromR8, -4611686018427388928.0);
    EXPECT_OVERFLOW_HRES;
    CONVERT(VarCyFromR8, -1.0);
    EXPECTCY(-1);
    CONVERT(VarCyFromR8, -0.0);
    EXPECTCY(0);
    CONVERT(VarCyFromR8, 1.0);
    EXPECTCY(1);
    CONVERT(VarCyFromR8, 4611686018427387904.0);
    EXPECT_OVERFLOW_HRES;
    CY_REAL_ROUNDING(VarCyFromR8);
}

// The value counts as a signed number, so VARIANT_TRUE gives the amount -1 and 2 gives 2.
static void test_VarCyFromBool(void)
{
    CY out;
    HRESULT hres;
    int i;

    CHECKPTR(VarCyFromBool);
    CYRANGE(VarCyFromBool, -32768, 32767);
}

// The amounts 922337203685476 and its negative have to convert; for one more on either side S_OK
// or an overflow passes.
static void test_VarCyFromI8(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromI8);
    CONVERT(VarCyFromI8, -922337203685477LL);
    EXPECT_OVERFLOW_HRES;
    CONVERT(VarCyFromI8, -922337203685476LL);
    // -922337203685476 * 10000 is -2^63 + 15808: the high word is 0x80000000 and the low word
    // 15808.
    EXPECTCY64(2147483648ul, 15808);
    CONVERT(VarCyFromI8, -1);
    EXPECTCY(-1);
    CONVERT(VarCyFromI8, 0);
    EXPECTCY(0);
    CONVERT(VarCyFromI8, 1);
    EXPECTCY(1);
    CONVERT(VarCyFromI8, 922337203685476LL);
    // 922337203685476 * 10000 is 2^63 - 15808: the high word is 0x7FFFFFFF and the low word 2^32 -
    // 15808 = 4294951488.
    EXPECTCY64(2147483647ul, 4294951488ul);
    CONVERT(VarCyFromI8, 922337203685477LL);
    EXPECT_OVERFLOW_HRES;
}

// The positive half of the signed 64-bit test, with the same upper rows.
static void test_VarCyFromUI8(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromUI8);
    CONVERT(VarCyFromUI8, 0);
    EXPECTCY(0);
    CONVERT(VarCyFromUI8, 1);
    EXPECTCY(1);
    CONVERT(VarCyFromUI8, 922337203685476ULL);
    EXPECTCY64(2147483647ul, 4294951488ul);
    CONVERT(VarCyFromUI8, 922337203685477ULL);
    EXPECT_OVERFLOW_HRES;
}

// The scale of the input may differ from the four places of a CY, so the digits must be rescaled
// and not just copied.
static void test_VarCyFromDec(void)
{
    CY out;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarCyFromDec);
    CONVERT_BADDEC(VarCyFromDec, EXPECT_INVALID_HRES);
    CONVERT_DEC(VarCyFromDec, 0, 0x80, 0, 1);
    EXPECTCY(-1);
    CONVERT_DEC(VarCyFromDec, 0, 0, 0, 0);
    EXPECTCY(0);
    CONVERT_DEC(VarCyFromDec, 0, 0, 0, 1);
    EXPECTCY(1);
    CONVERT_DEC(VarCyFromDec, 0, 0, 0, 922337203685476ULL);
    EXPECTCY64(2147483647ul, 4294951488ul);
    CONVERT_DEC(VarCyFromDec, 0, 0, 0, 922337203685477ULL);
    EXPECT_OVERFLOW_HRES;
    // 100 with scale 2 is 1.00 and has to become 10000 in int64.
    CONVERT_DEC(VarCyFromDec, 2, 0, 0, 100);
    EXPECTCY(1);
    CONVERT_DEC(VarCyFromDec, 2, 0x80, 0, 100);
    EXPECTCY(-1);
    // The smallest step of scale 2: 0.01 is 100 ten-thousandths.
    CONVERT_DEC(VarCyFromDec, 2, 0x80, 0, 1);
    EXPECTCY(-0.01);
    CONVERT_DEC(VarCyFromDec, 2, 0, 0, 1);
    EXPECTCY(0.01);
    CONVERT_DEC(VarCyFromDec, 2, 0x80, 0, 1);
    EXPECTCY(-0.01);
    CONVERT_DEC(VarCyFromDec, 2, 0, 0, 999);
    EXPECTCY(9.99);
    CONVERT_DEC(VarCyFromDec, 2, 0x80, 0, 999);
    EXPECTCY(-9.99);
    // 1500 with scale 2 is 15.00, so trailing zeros in the digits do no harm.
    CONVERT_DEC(VarCyFromDec, 2, 0, 0, 1500);
    EXPECTCY(15);
    CONVERT_DEC(VarCyFromDec, 2, 0x80, 0, 1500);
    EXPECTCY(-15);
}

// The rows of the DOUBLE test through a DATE: the value is treated as an amount, with no calendar
// limits.
static void test_VarCyFromDate(void)
{
    CY out;
    HRESULT hres;

    CHECKPTR(VarCyFromDate);
    CONVERT(VarCyFromDate, -461168601842738.8125);
    EXPECTCY64(0xbfffffff, 0xffffff23);
    CONVERT(VarCyFromDate, -1.0);
    EXPECTCY(-1);
    CONVERT(VarCyFromDate, -0.0);
    EXPECTCY(0);
    CONVERT(VarCyFromDate, 1.0);
    EXPECTCY(1);
    CONVERT(VarCyFromDate, -4611686018427388928.0);
    EXPECT_OVERFLOW_HRES;
    CONVERT(VarCyFromDate, 4611686018427387904.0);
    EXPECT_OVERFLOW_HRES;
    CY_REAL_ROUNDING(VarCyFromDate);
}

/* ---- currency arithmetic ---- */
/* The operands are made by VarCyFromR8 through the pointer its test set. */
#define MATHVARS1                                                             \
    HRESULT hres;                                                             \
    double left = 0.0;                                                        \
    CY cyLeft, out
// For operations on two amounts. The test functions use these names through the MATH macros, so a
// test has to declare its locals with MATHVARS1 or MATHVARS2, or under the same names.
#define MATHVARS2                                                             \
    MATHVARS1;                                                                \
    double right = 0.0;                                                       \
    CY cyRight
// Only tests the pointer and does not look it up. entry_vartype therefore has to call
// test_VarCyFromR8 before the arithmetic tests, or they all skip themselves.
#define CHECK_CYFROMR8                                                        \
    if (!pVarCyFromR8) {                                                      \
        trace("function VarCyFromR8 not available, not testing it\n");        \
        return;                                                               \
    }
// Converts the double to a CY first and then calls the function on it. hres is that of the
// function under test; the result of the conversion before it is not checked.
#define MATH1(func, l)                                                        \
    left = l;                                                                 \
    pVarCyFromR8(left, &cyLeft);                                              \
    hres = p##func(cyLeft, &out)
// Both operands go through VarCyFromR8, so a fault there shows up in these tests as well.
#define MATH2(func, l, r)                                                     \
    left = l;                                                                 \
    right = r;                                                                \
    pVarCyFromR8(left, &cyLeft);                                              \
    pVarCyFromR8(right, &cyRight);                                            \
    hres = p##func(cyLeft, cyRight, &out)
// r stays a plain integer and is not scaled by 10000.
#define MATHMULI4(l, r)                                                       \
    left = l;                                                                 \
    pVarCyFromR8(left, &cyLeft);                                              \
    hres = pVarCyMulI4(cyLeft, r, &out)
// The 64-bit variant; the int literals of the rows are widened by the call.
#define MATHMULI8(l, r)                                                       \
    left = l;                                                                 \
    pVarCyFromR8(left, &cyLeft);                                              \
    hres = pVarCyMulI8(cyLeft, r, &out)
// hres holds the outcome of the comparison, so these rows are followed by EXPECT_LT, EXPECT_EQ or
// EXPECT_GT and not by a check of out.
#define MATHCMP(l, r)                                                         \
    left = l;                                                                 \
    right = r;                                                                \
    pVarCyFromR8(left, &cyLeft);                                              \
    pVarCyFromR8(right, &cyRight);                                            \
    hres = pVarCyCmp(cyLeft, cyRight)
// Only the left side becomes a CY; the right one is passed as the double it is.
#define MATHCMPR8(l, r)                                                       \
    left = l;                                                                 \
    right = r;                                                                \
    pVarCyFromR8(left, &cyLeft);                                              \
    hres = pVarCyCmpR8(cyLeft, right)
// r is the number of decimal places to keep.
#define MATHRND(l, r)                                                         \
    left = l;                                                                 \
    pVarCyFromR8(left, &cyLeft);                                              \
    hres = pVarCyRound(cyLeft, r, &out)
// The comparison results are small non-negative codes, so a failing call, which returns a negative
// HRESULT, matches none of the three.
#define EXPECT_LT ok(hres == (HRESULT)VARCMP_LT, "expected hres VARCMP_LT, got hres=0x%08lx\n", hres)
// Equality has a code of its own, VARCMP_EQ, which is 1: S_OK is 0 and means less here.
#define EXPECT_EQ ok(hres == (HRESULT)VARCMP_EQ, "expected hres VARCMP_EQ, got hres=0x%08lx\n", hres)
// The code for a left side that is larger.
#define EXPECT_GT ok(hres == (HRESULT)VARCMP_GT, "expected hres VARCMP_GT, got hres=0x%08lx\n", hres)
// The largest amount for which the conversion tests demand a result. It is below 2^53, so the
// double is exact and its negative is too.
#define CY_MAX 922337203685476.0
// CY_MAX times 10000 is 2^63 - 15808, given as its two words.
#define EXPECT_CYMAX EXPECTCY64(2147483647ul, 4294951488ul)
// The negative of it, -2^63 + 15808, has the high word 0x80000000 and the low word 15808.
#define EXPECT_CYMIN EXPECTCY64(2147483648ul, 15808)

// The pointers of the arithmetic group, each looked up by its own test.
FUNCPTR(VarCyAdd);
FUNCPTR(VarCyMul);
FUNCPTR(VarCySub);
FUNCPTR(VarCyAbs);
FUNCPTR(VarCyNeg);
FUNCPTR(VarCyMulI4);
FUNCPTR(VarCyMulI8);
FUNCPTR(VarCyCmp);
FUNCPTR(VarCyCmpR8);
FUNCPTR(VarCyRound);
FUNCPTR(VarCyFix);
FUNCPTR(VarCyInt);

// Small amounts in the sign combinations, then the limits: opposite limits cancel to 0, while two
// of the same sign leave the 64-bit range.
static void test_VarCyAdd(void)
{
    MATHVARS2;

    CHECKPTR(VarCyAdd);
    CHECK_CYFROMR8;
    MATH2(VarCyAdd, 0.5, 0.5);
    EXPECTCY(1);
    MATH2(VarCyAdd, 0.5, -0.4);
    EXPECTCY(0.1);
    MATH2(VarCyAdd, 0.5, -0.6);
    EXPECTCY(-0.1);
    MATH2(VarCyAdd, -0.5, -0.5);
    EXPECTCY(-1);
    MATH2(VarCyAdd, -CY_MAX, -CY_MAX);
    EXPECT_OVERFLOW_HRES;
    MATH2(VarCyAdd, -CY_MAX, CY_MAX);
    EXPECTCY(0);
    MATH2(VarCyAdd, CY_MAX, -CY_MAX);
    EXPECTCY(0);
    MATH2(VarCyAdd, CY_MAX, CY_MAX);
    EXPECT_OVERFLOW_HRES;
}

// Both int64 values carry the factor 10000, so their product has to be divided by it once: 0.5 *
// 0.5 is 5000 * 5000 / 10000 = 2500, which is 0.25.
static void test_VarCyMul(void)
{
    MATHVARS2;

    CHECKPTR(VarCyMul);
    CHECK_CYFROMR8;
    MATH2(VarCyMul, 534443.0, 0.0);
    EXPECTCY(0);
    MATH2(VarCyMul, 0.5, 0.5);
    EXPECTCY(0.25);
    MATH2(VarCyMul, 0.5, -0.4);
    EXPECTCY(-0.2);
    MATH2(VarCyMul, 0.5, -0.6);
    EXPECTCY(-0.3);
    MATH2(VarCyMul, -0.5, -0.5);
    EXPECTCY(0.25);
    // The amount would be about twenty thousand times the largest one, so an overflow is the
    // expected refusal.
    MATH2(VarCyMul, CY_MAX, 20000.0);
    EXPECT_OVERFLOW_HRES;
}

// The limits behave the other way round from the addition: equal ones give 0 and opposite ones
// leave the range.
static void test_VarCySub(void)
{
    MATHVARS2;

    CHECKPTR(VarCySub);
    CHECK_CYFROMR8;
    MATH2(VarCySub, 0.5, 0.5);
    EXPECTCY(0);
    MATH2(VarCySub, 0.5, -0.4);
    EXPECTCY(0.9);
    MATH2(VarCySub, 0.5, -0.6);
    EXPECTCY(1.1);
    MATH2(VarCySub, -0.5, -0.5);
    EXPECTCY(0);
    MATH2(VarCySub, -CY_MAX, -CY_MAX);
    EXPECTCY(0);
    MATH2(VarCySub, -CY_MAX, CY_MAX);
    EXPECT_OVERFLOW_HRES;
    MATH2(VarCySub, CY_MAX, -CY_MAX);
    EXPECT_OVERFLOW_HRES;
    MATH2(VarCySub, CY_MAX, CY_MAX);
    EXPECTCY(0);
}

// CY_MAX and its negative must both give CY_MAX, checked by words because the amount is close to
// the 64-bit limit.
static void test_VarCyAbs(void)
{
    MATHVARS1;

    CHECKPTR(VarCyAbs);
    CHECK_CYFROMR8;
    MATH1(VarCyAbs, 0.5);
    EXPECTCY(0.5);
    MATH1(VarCyAbs, -0.5);
    EXPECTCY(0.5);
    MATH1(VarCyAbs, CY_MAX);
    EXPECT_CYMAX;
    MATH1(VarCyAbs, -CY_MAX);
    EXPECT_CYMAX;
}

// The two limits used here are mirror images, so each negates to the other without overflow.
static void test_VarCyNeg(void)
{
    MATHVARS1;

    CHECKPTR(VarCyNeg);
    CHECK_CYFROMR8;
    MATH1(VarCyNeg, 0.5);
    EXPECTCY(-0.5);
    MATH1(VarCyNeg, -0.5);
    EXPECTCY(0.5);
    MATH1(VarCyNeg, CY_MAX);
    EXPECT_CYMIN;
    MATH1(VarCyNeg, -CY_MAX);
    EXPECT_CYMAX;
}

// The multiplier is a plain number: 0.5 by 2 is 5000 * 2 = 10000, the amount 1, with no division
// by 10000.
static void test_VarCyMulI4(void)
{
    MATHVARS1;

    CHECKPTR(VarCyMulI4);
    CHECK_CYFROMR8;
    MATHMULI4(534443.0, 0);
    EXPECTCY(0);
    MATHMULI4(0.5, 1);
    EXPECTCY(0.5);
    MATHMULI4(0.5, 2);
    EXPECTCY(1);
    MATHMULI4(CY_MAX, 1);
    EXPECT_CYMAX;
    // Twice the largest amount is beyond 64 bits; multiplying by 1 above must still leave it
    // whole.
    MATHMULI4(CY_MAX, 2);
    EXPECT_OVERFLOW_HRES;
}

// The rows of the 32-bit multiplier with a 64-bit one.
static void test_VarCyMulI8(void)
{
    MATHVARS1;

    CHECKPTR(VarCyMulI8);
    CHECK_CYFROMR8;
    MATHMULI8(534443.0, 0);
    EXPECTCY(0);
    MATHMULI8(0.5, 1);
    EXPECTCY(0.5);
    MATHMULI8(0.5, 2);
    EXPECTCY(1);
    MATHMULI8(CY_MAX, 1);
    EXPECT_CYMAX;
    MATHMULI8(CY_MAX, 2);
    EXPECT_OVERFLOW_HRES;
}

/* Both comparison tests share their rows; R8 passes the right side as is. */
#define CMP_ROWS(CMP)                                                         \
    CMP(-1.0, -1.0);                                                          \
    EXPECT_EQ;                                                                \
    CMP(-1.0, 0.0);                                                           \
    EXPECT_LT;                                                                \
    CMP(-1.0, 1.0);                                                           \
    EXPECT_LT;                                                                \
    CMP(-1.0, 2.0);                                                           \
    EXPECT_LT;                                                                \
    CMP(0.0, 1.0);                                                            \
    EXPECT_LT;                                                                \
    CMP(0.0, 0.0);                                                            \
    EXPECT_EQ;                                                                \
    CMP(0.0, -1.0);                                                           \
    EXPECT_GT;                                                                \
    CMP(1.0, -1.0);                                                           \
    EXPECT_GT;                                                                \
    CMP(1.0, 0.0);                                                            \
    EXPECT_GT;                                                                \
    CMP(1.0, 1.0);                                                            \
    EXPECT_EQ;                                                                \
    CMP(1.0, 2.0);                                                            \
    EXPECT_LT

// Declares its variables by hand because there is no out: the answer comes back in hres.
static void test_VarCyCmp(void)
{
    HRESULT hres;
    double left = 0.0, right = 0.0;
    CY cyLeft, cyRight;

    CHECKPTR(VarCyCmp);
    CHECK_CYFROMR8;
    CMP_ROWS(MATHCMP);
}

// The same rows with the right side left as a double, so there is no cyRight.
static void test_VarCyCmpR8(void)
{
    HRESULT hres;
    double left = 0.0, right = 0.0;
    CY cyLeft;

    CHECKPTR(VarCyCmpR8);
    CHECK_CYFROMR8;
    CMP_ROWS(MATHCMPR8);
}

// Follows the scheme of test_VarR8Round, but in ten-thousandths: 0.5432 is 5432, and three places
// give 5430.
static void test_VarCyRound(void)
{
    MATHVARS1;

    CHECKPTR(VarCyRound);
    CHECK_CYFROMR8;
    // A CY has four places, so asking for 5 or 4 changes nothing.
    MATHRND(0.5432, 5);
    EXPECTCY(0.5432);
    MATHRND(0.5432, 4);
    EXPECTCY(0.5432);
    MATHRND(0.5432, 3);
    EXPECTCY(0.543);
    MATHRND(0.5432, 2);
    EXPECTCY(0.54);
    MATHRND(0.5432, 1);
    EXPECTCY(0.5);
    MATHRND(0.5532, 0);
    EXPECTCY(1);
    // S_OK or E_INVALIDARG passes for a negative number of places.
    MATHRND(0.5532, -1);
    EXPECT_INVALID_HRES;

    MATHRND(0.5568, 5);
    EXPECTCY(0.5568);
    MATHRND(0.5568, 4);
    EXPECTCY(0.5568);
    MATHRND(0.5568, 3);
    EXPECTCY(0.557);
    MATHRND(0.5568, 2);
    EXPECTCY(0.56);
    MATHRND(0.5568, 1);
    EXPECTCY(0.6);
    MATHRND(0.5568, 0);
    EXPECTCY(1);
    MATHRND(0.5568, -1);
    EXPECT_INVALID_HRES;

    /* Halves go to the even neighbour. */
    MATHRND(0.4999, 0);
    EXPECTCY(0);
    // 5000 ten-thousandths lie midway between 0 and 10000, and 0 is the even neighbour; 1.5 below
    // goes up to 2.
    MATHRND(0.5000, 0);
    EXPECTCY(0);
    MATHRND(0.5001, 0);
    EXPECTCY(1);
    MATHRND(1.4999, 0);
    EXPECTCY(1);
    MATHRND(1.5000, 0);
    EXPECTCY(2);
    MATHRND(1.5001, 0);
    EXPECTCY(2);
}

/* Fix truncates toward zero, Int toward minus infinity. */
#define FIX_INT_ROWS(func, a, b, c, d, e, f, g, h, i_, j, k, l, m, n, o, p)   \
    MATH1(func, -1.0001);                                                     \
    EXPECTCY(a);                                                              \
    MATH1(func, -1.4999);                                                     \
    EXPECTCY(b);                                                              \
    MATH1(func, -1.5001);                                                     \
    EXPECTCY(c);                                                              \
    MATH1(func, -1.9999);                                                     \
    EXPECTCY(d);                                                              \
    MATH1(func, -0.0001);                                                     \
    EXPECTCY(e);                                                              \
    MATH1(func, -0.4999);                                                     \
    EXPECTCY(f);                                                              \
    MATH1(func, -0.5001);                                                     \
    EXPECTCY(g);                                                              \
    MATH1(func, -0.9999);                                                     \
    EXPECTCY(h);                                                              \
    MATH1(func, 0.0001);                                                      \
    EXPECTCY(i_);                                                             \
    MATH1(func, 0.4999);                                                      \
    EXPECTCY(j);                                                              \
    MATH1(func, 0.5001);                                                      \
    EXPECTCY(k);                                                              \
    MATH1(func, 0.9999);                                                      \
    EXPECTCY(l);                                                              \
    MATH1(func, 1.0001);                                                      \
    EXPECTCY(m);                                                              \
    MATH1(func, 1.4999);                                                      \
    EXPECTCY(n);                                                              \
    MATH1(func, 1.5001);                                                      \
    EXPECTCY(o);                                                              \
    MATH1(func, 1.9999);                                                      \
    EXPECTCY(p)

static void test_VarCyFix(void)
{
    MATHVARS1;

    CHECKPTR(VarCyFix);
    CHECK_CYFROMR8;
    FIX_INT_ROWS(VarCyFix, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1);
}

// Differs from Fix for the eight negative inputs only: -1.0001 goes down to -2 and -0.0001 to -1.
static void test_VarCyInt(void)
{
    MATHVARS1;

    CHECKPTR(VarCyInt);
    CHECK_CYFROMR8;
    FIX_INT_ROWS(VarCyInt, -2, -2, -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1);
}

/* ---- VT_DECIMAL ---- */
#define EXPECTDEC(scl, sgn, hi, lo)                                           \
    ok(hres == S_OK && out.scale == (BYTE)(scl) && out.sign == (BYTE)(sgn) && out.Hi32 == (ULONG)(hi) && \
           out.Lo64 == (ULONG64)(lo),                                         \
       "expected (%d,%d,%d,(%lx %lx)), got (%d,%d,%ld,(%lx %lx)) hres 0x%08lx\n", (int)(scl), (int)(sgn), \
       (int)(hi), (ULONG)((ULONG64)(lo) >> 32), (ULONG)((ULONG64)(lo) & 0xffffffff), out.scale, out.sign, \
       (LONG)out.Hi32, out.Mid32, out.Lo32, hres)
// A DECIMAL keeps sign and magnitude apart, so -5 is expected as sign 0x80 with Lo64 5, and 0 has
// no sign. EXPECTDEC compares the fields, which means that 1 and 1.0 would count as different.
#define DECRANGE(func, start, end)                                            \
    for (i = start; i <= end; i++) {                                          \
        CONVERT(func, i);                                                     \
        EXPECTDEC(0, i < 0 ? 0x80 : 0, 0, i < 0 ? -i : i);                    \
    }
/* The reals keep their one decimal place. */
#define DEC_FRACTIONS(func, T)                                                \
    CONVERT(func, (T)-0.6);                                                   \
    EXPECTDEC(1, 0x80, 0, 6);                                                 \
    CONVERT(func, (T)-0.5);                                                   \
    EXPECTDEC(1, 0x80, 0, 5);                                                 \
    CONVERT(func, (T)-0.4);                                                   \
    EXPECTDEC(1, 0x80, 0, 4);                                                 \
    CONVERT(func, (T)0.0);                                                    \
    EXPECTDEC(0, 0, 0, 0);                                                    \
    CONVERT(func, (T)0.4);                                                    \
    EXPECTDEC(1, 0, 0, 4);                                                    \
    CONVERT(func, (T)0.5);                                                    \
    EXPECTDEC(1, 0, 0, 5);                                                    \
    CONVERT(func, (T)0.6);                                                    \
    EXPECTDEC(1, 0, 0, 6)

// The pointers of the DECIMAL group.
FUNCPTR(VarDecFromI1);
FUNCPTR(VarDecFromI2);
FUNCPTR(VarDecFromI4);
FUNCPTR(VarDecFromI8);
FUNCPTR(VarDecFromUI1);
FUNCPTR(VarDecFromUI2);
FUNCPTR(VarDecFromUI4);
FUNCPTR(VarDecFromUI8);
FUNCPTR(VarDecFromR4);
FUNCPTR(VarDecFromR8);
FUNCPTR(VarDecFromDate);
FUNCPTR(VarDecFromStr);
FUNCPTR(VarDecFromCy);
FUNCPTR(VarDecFromBool);

// Whole numbers have scale 0, and -128 is held as the magnitude 128 with its sign.
static void test_VarDecFromI1(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromI1);
    DECRANGE(VarDecFromI1, -128, 127);
}

// The whole SHORT range; -32768 needs the magnitude 32768, which a SHORT itself could not hold.
static void test_VarDecFromI2(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromI2);
    DECRANGE(VarDecFromI2, -32768, 32767);
}

// Walks the values of a SHORT through the 32-bit function; the ends of the LONG range are not
// tried.
static void test_VarDecFromI4(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromI4);
    DECRANGE(VarDecFromI4, -32768, 32767);
}

// The same walk through the 64-bit function.
static void test_VarDecFromI8(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromI8);
    DECRANGE(VarDecFromI8, -32768, 32767);
}

// All BYTE values with scale 0 and no sign.
static void test_VarDecFromUI1(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromUI1);
    DECRANGE(VarDecFromUI1, 0, 255);
}

// All USHORT values; 65535 must not be taken for -1.
static void test_VarDecFromUI2(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromUI2);
    DECRANGE(VarDecFromUI2, 0, 65535);
}

// Covers 0 to 65535.
static void test_VarDecFromUI4(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromUI4);
    DECRANGE(VarDecFromUI4, 0, 65535);
}

// Covers 0 to 65535 through the 64-bit function.
static void test_VarDecFromUI8(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromUI8);
    DECRANGE(VarDecFromUI8, 0, 65535);
}

// The one conversion from a boolean here that does not keep the number: 2 and -32768 both give -1.
static void test_VarDecFromBool(void)
{
    DECIMAL out;
    HRESULT hres;
    int i;

    CHECKPTR(VarDecFromBool);
    /* Every true value is -1, positive ones included. */
    for (i = -32768; i < 32768; i++) {
        CONVERT(VarDecFromBool, i);
        if (i)
            EXPECTDEC(0, 0x80, 0, 1);
        else
            EXPECTDEC(0, 0, 0, 0);
    }
}

// The float nearest to 0.4 is slightly off it, yet the result must be exactly 4 with scale 1: the
// digits beyond the float's precision have to be rounded away.
static void test_VarDecFromR4(void)
{
    DECIMAL out;
    HRESULT hres;

    CHECKPTR(VarDecFromR4);
    DEC_FRACTIONS(VarDecFromR4, FLOAT);
}

// The same decimal places from doubles.
static void test_VarDecFromR8(void)
{
    DECIMAL out;
    HRESULT hres;

    CHECKPTR(VarDecFromR8);
    DEC_FRACTIONS(VarDecFromR8, DOUBLE);
}

// A day count is converted as a plain real, so the same results hold.
static void test_VarDecFromDate(void)
{
    DECIMAL out;
    HRESULT hres;

    CHECKPTR(VarDecFromDate);
    DEC_FRACTIONS(VarDecFromDate, DATE);
}

// LOCALE_NOUSEROVERRIDE keeps the user's own decimal separator from changing how "0.5" is read.
// The scale follows the text: "1" gives scale 0 and "0.5" scale 1.
static void test_VarDecFromStr(void)
{
    DECIMAL out;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarDecFromStr);
    CONVERT_STR(VarDecFromStr, NULL, 0);
    EXPECT_MISMATCH_HRES;
    CONVERT_STR(VarDecFromStr, "-1", LOCALE_NOUSEROVERRIDE);
    EXPECTDEC(0, 0x80, 0, 1);
    CONVERT_STR(VarDecFromStr, "0", LOCALE_NOUSEROVERRIDE);
    EXPECTDEC(0, 0, 0, 0);
    CONVERT_STR(VarDecFromStr, "1", LOCALE_NOUSEROVERRIDE);
    EXPECTDEC(0, 0, 0, 1);
    CONVERT_STR(VarDecFromStr, "0.5", LOCALE_NOUSEROVERRIDE);
    EXPECTDEC(1, 0, 0, 5);
}

// The int64 is taken over as the magnitude with scale 4 and is not reduced: 1 stays 10000 with
// scale 4.
static void test_VarDecFromCy(void)
{
    DECIMAL out;
    HRESULT hres;
    CY in;

    CHECKPTR(VarDecFromCy);
    /* The four decimal places of CY stay, even for 0. */
    CONVERT_CY(VarDecFromCy, -1);
    EXPECTDEC(4, 0x80, 0, 10000);
    CONVERT_CY(VarDecFromCy, 0);
    EXPECTDEC(4, 0, 0, 0);
    CONVERT_CY(VarDecFromCy, 1);
    EXPECTDEC(4, 0, 0, 10000);
    CONVERT_CY(VarDecFromCy, 0.5);
    EXPECTDEC(4, 0, 0, 5000);
}

/* ---- decimal arithmetic ---- */
#define MATHDEC1(func, scl, sgn, hi, lo)                                      \
    SETDEC(l, scl, sgn, hi, lo);                                              \
    hres = p##func(&l, &out)
// Needs DECIMAL locals named l, r and out. Both operands are set anew for each row, so no field is
// left over from the one before.
#define MATHDEC2(func, scl1, sgn1, hi1, lo1, scl2, sgn2, hi2, lo2)            \
    SETDEC(l, scl1, sgn1, hi1, lo1);                                          \
    SETDEC(r, scl2, sgn2, hi2, lo2);                                          \
    hres = p##func(&l, &r, &out)
// There is no result variable: the comparison code comes back in hres.
#define MATHDECCMP(scl1, sgn1, hi1, lo1, scl2, sgn2, hi2, lo2)                \
    SETDEC(l, scl1, sgn1, hi1, lo1);                                          \
    SETDEC(r, scl2, sgn2, hi2, lo2);                                          \
    hres = pVarDecCmp(&l, &r)

// The pointers of the decimal arithmetic, looked up by their own tests.
FUNCPTR(VarDecAbs);
FUNCPTR(VarDecNeg);
FUNCPTR(VarDecAdd);
FUNCPTR(VarDecSub);
FUNCPTR(VarDecCmp);

// Clears the sign also for a zero that carries one.
static void test_VarDecAbs(void)
{
    DECIMAL l, out;
    HRESULT hres;

    CHECKPTR(VarDecAbs);
    MATHDEC1(VarDecAbs, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC1(VarDecAbs, 0, 0, 0, 0);
    EXPECTDEC(0, 0, 0, 0);
    MATHDEC1(VarDecAbs, 0, 0x80, 0, 0);
    EXPECTDEC(0, 0, 0, 0);
    MATHDEC1(VarDecAbs, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 1);
    /* Only the DECIMAL_NEG bit changes. */
    MATHDEC1(VarDecAbs, 0, 0x7f, 0, 1);
    EXPECTDEC(0, 0x7f, 0, 1);
    // A large high word has to pass through untouched.
    MATHDEC1(VarDecAbs, 0, 0x80, 29, 1);
    EXPECTDEC(0, 0, 29, 1);
}

// Flips the 0x80 bit and nothing else. A zero is flipped as well and becomes a zero with the sign
// set.
static void test_VarDecNeg(void)
{
    DECIMAL l, out;
    HRESULT hres;

    CHECKPTR(VarDecNeg);
    MATHDEC1(VarDecNeg, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC1(VarDecNeg, 0, 0, 0, 0);
    EXPECTDEC(0, 0x80, 0, 0);
    MATHDEC1(VarDecNeg, 0, 0x80, 0, 0);
    EXPECTDEC(0, 0, 0, 0);
    MATHDEC1(VarDecNeg, 0, 0, 0, 1);
    EXPECTDEC(0, 0x80, 0, 1);
    // 0x7f with the 0x80 bit flipped is 0xff: the other bits of the sign byte are kept.
    MATHDEC1(VarDecNeg, 0, 0x7f, 0, 1);
    EXPECTDEC(0, 0xff, 0, 1);
    MATHDEC1(VarDecNeg, 0, 0x80, 29, 1);
    EXPECTDEC(0, 0, 29, 1);
    MATHDEC1(VarDecNeg, 0, 0, 29, 1);
    EXPECTDEC(0, 0x80, 29, 1);
}

// EXPECTDEC compares the sign byte even when the sum is 0, so the sign of a zero is part of what
// is tested.
static void test_VarDecAdd(void)
{
    DECIMAL l, r, out;
    HRESULT hres;

    CHECKPTR(VarDecAdd);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECTDEC(0, 0, 0, 0);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0x80, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0, 0, 1, 0, 0, 0, 0);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 2);
    /* Equal magnitudes of opposite signs: the right operand's sign. */
    MATHDEC2(VarDecAdd, 0, 0, 0, 1, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0x80, 0, 0);
    // 1 + -2: the larger magnitude gives the sign, and the smaller one is subtracted from it.
    MATHDEC2(VarDecAdd, 0, 0, 0, 1, 0, 0x80, 0, 2);
    EXPECTDEC(0, 0x80, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0x80, 0, 0, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0x80, 0, 1, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 0);
    MATHDEC2(VarDecAdd, 0, 0x80, 0, 1, 0, 0, 0, 2);
    EXPECTDEC(0, 0, 0, 1);
    MATHDEC2(VarDecAdd, 0, 0x80, 0, 1, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0x80, 0, 2);
    MATHDEC2(VarDecAdd, 0, 0x80, 0, 2, 0, 0, 0, 1);
    EXPECTDEC(0, 0x80, 0, 1);

    /* Carries and borrows across the words. */
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFF, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0, 0xFFFFFFFE);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0, 1);
    // 2^32 no longer fits Lo32 and has to carry into Mid32.
    EXPECTDEC(0, 0, 0, (ULONG64)1 << 32);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, (ULONG64)1 << 32);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFF00000000ull, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0, 0xFFFFFFFF00000001ull);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFF00000000ull, 0, 0x80, 0, 1);
    // The borrow runs the other way: Lo32 wraps to 0xFFFFFFFF and Mid32 loses one.
    EXPECTDEC(0, 0, 0, 0xFFFFFFFEFFFFFFFFull);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFFFFFFFFFFull, 0, 0, 0, 1);
    // 2^64 leaves Lo64 empty and puts 1 in Hi32.
    EXPECTDEC(0, 0, 1, 0);
    MATHDEC2(VarDecAdd, 0, 0, 0, 0xFFFFFFFFFFFFFFFFull, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0, 0xFFFFFFFFFFFFFFFEull);
    MATHDEC2(VarDecAdd, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 1);
    EXPECTDEC(0, 0, 0xFFFFFFFF, 1);
    MATHDEC2(VarDecAdd, 0, 0, 0xFFFFFFFF, 0, 0, 0x80, 0, 1);
    // Lo64 is 0 and has to borrow from Hi32, which falls to 0xFFFFFFFE.
    EXPECTDEC(0, 0, 0xFFFFFFFE, 0xFFFFFFFFFFFFFFFFull);
    MATHDEC2(VarDecAdd, 0, 0, 0xFFFFFFFF, 0xFFFFFFFFFFFFFFFFull, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0xFFFFFFFF, 0xFFFFFFFFFFFFFFFEull);
    // All 96 bits are set and the scale is 0, so there is no place to give up for one more. Only
    // DISP_E_OVERFLOW passes, and S_OK does not.
    MATHDEC2(VarDecAdd, 0, 0, 0xFFFFFFFF, 0xFFFFFFFFFFFFFFFFull, 0, 0, 0, 1);
    ok(hres == DISP_E_OVERFLOW, "Expected overflow, got (%d,%d,%ld,(%8lx,%8lx)x) hres 0x%08lx\n", out.scale,
       out.sign, (LONG)out.Hi32, out.Mid32, out.Lo32, hres);

    /* The sum keeps the larger scale. */
    MATHDEC2(VarDecAdd, 2, 0, 0, 0, 0, 0, 0, 0);
    EXPECTDEC(2, 0, 0, 0);
    // 1.00 + 1: the second operand has to be brought to scale 2 first, and 100 + 100 gives 200,
    // which is 2.00.
    MATHDEC2(VarDecAdd, 2, 0, 0, 100, 0, 0, 0, 1);
    EXPECTDEC(2, 0, 0, 200);
}

// The results are those of adding the right operand with its sign flipped. That explains the sign
// on 0 - 0 and 1 - 1: the magnitudes are equal, and the zero takes the flipped sign of the right
// side.
static void test_VarDecSub(void)
{
    DECIMAL l, r, out;
    HRESULT hres;

    CHECKPTR(VarDecSub);
    MATHDEC2(VarDecSub, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECTDEC(0, 0x80, 0, 0);
    MATHDEC2(VarDecSub, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECTDEC(0, 0x80, 0, 1);
    MATHDEC2(VarDecSub, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECTDEC(0, 0x80, 0, 0);
    // 1 - -1: the flipped sign makes it 1 + 1.
    MATHDEC2(VarDecSub, 0, 0, 0, 1, 0, 0x80, 0, 1);
    EXPECTDEC(0, 0, 0, 2);
}

// Equal, greater and less for small values of scale 0.
static void test_VarDecCmp(void)
{
    DECIMAL l, r;
    HRESULT hres;

    CHECKPTR(VarDecCmp);
    MATHDECCMP(0, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_EQ;
    MATHDECCMP(0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_GT;
    MATHDECCMP(0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_LT;
}

/* ---- VT_BOOL ---- */
#undef OUTFMT
#undef OUTARG
// Back to the small integer format, as a VARIANT_BOOL is a 16-bit number.
#define OUTFMT "%d"
// Widens the VARIANT_BOOL, so that a true value is printed as -1.
#define OUTARG(x) (int)(x)
// The cast gives -1, the value of VARIANT_TRUE, so a result of 1 does not pass for true.
#define EXPECT_TRUE EXPECT(((VARIANT_BOOL)0xFFFF))
// False is 0 and nothing else.
#define EXPECT_FALSE EXPECT(((VARIANT_BOOL)0x0000))
// Each value but 0 must give VARIANT_TRUE. The checks stand unbraced in the branches because each
// is a single ok call.
#define BOOLRANGE(func, start, end)                                           \
    for (i = start; i <= end; i++) {                                          \
        CONVERT(func, i);                                                     \
        if (i)                                                                \
            EXPECT_TRUE;                                                      \
        else                                                                  \
            EXPECT_FALSE;                                                     \
    }

// The pointers of the boolean group.
FUNCPTR(VarBoolFromI1);
FUNCPTR(VarBoolFromUI1);
FUNCPTR(VarBoolFromI2);
FUNCPTR(VarBoolFromUI2);
FUNCPTR(VarBoolFromI4);
FUNCPTR(VarBoolFromUI4);
FUNCPTR(VarBoolFromR4);
FUNCPTR(VarBoolFromR8);
FUNCPTR(VarBoolFromCy);
FUNCPTR(VarBoolFromI8);
FUNCPTR(VarBoolFromUI8);
FUNCPTR(VarBoolFromDec);
FUNCPTR(VarBoolFromDate);
FUNCPTR(VarBoolFromStr);

// Negative and positive values alike become VARIANT_TRUE.
static void test_VarBoolFromI1(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarBoolFromI1);
    BOOLRANGE(VarBoolFromI1, -128, 127);
}

// All BYTE values; just 0 is false.
static void test_VarBoolFromUI1(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarBoolFromUI1);
    BOOLRANGE(VarBoolFromUI1, 0, 255);
}

// The types have the same 16 bits, but the value is not passed through: 2 has to become -1.
static void test_VarBoolFromI2(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarBoolFromI2);
    BOOLRANGE(VarBoolFromI2, -32768, 32767);
}

// All USHORT values.
static void test_VarBoolFromUI2(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    int i;

    CHECKPTR(VarBoolFromUI2);
    BOOLRANGE(VarBoolFromUI2, 0, 65535);
}

// The smallest LONG has a low word of 0. Cutting it to 16 bits instead of comparing with 0 would
// make it false.
static void test_VarBoolFromI4(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromI4);
    CONVERT(VarBoolFromI4, -2147483647 - 1);
    EXPECT_TRUE;
    CONVERT(VarBoolFromI4, -1);
    EXPECT_TRUE;
    CONVERT(VarBoolFromI4, 0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromI4, 1);
    EXPECT_TRUE;
    CONVERT(VarBoolFromI4, 2147483647);
    EXPECT_TRUE;
}

// 0x80000000 has only its top bit set and must count as true.
static void test_VarBoolFromUI4(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromUI4);
    CONVERT(VarBoolFromUI4, 0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromUI4, 1);
    EXPECT_TRUE;
    CONVERT(VarBoolFromUI4, 0x80000000);
    EXPECT_TRUE;
}

// 0.4 and -0.4 are true although they would round to 0 as integers.
static void test_VarBoolFromR4(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromR4);
    CONVERT(VarBoolFromR4, -1.0f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 0.0f);
    EXPECT_FALSE;
    CONVERT(VarBoolFromR4, 1.0f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 1.5f);
    EXPECT_TRUE;
    /* Fractions are not rounded before the test for zero. */
    CONVERT(VarBoolFromR4, -1.5f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, -0.6f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, -0.5f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, -0.4f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 0.4f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 0.5f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 0.6f);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR4, 1.5f);
    EXPECT_TRUE;
}

// -0.0 equals 0.0 and is false in spite of its sign bit.
static void test_VarBoolFromR8(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromR8);
    CONVERT(VarBoolFromR8, -1.0);
    EXPECT_TRUE;
    CONVERT(VarBoolFromR8, -0.0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromR8, 1.0);
    EXPECT_TRUE;
}

// The amounts lie on both sides of the SHORT range and no overflow is expected, since only the
// test for 0 matters.
static void test_VarBoolFromCy(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    CY in;

    CHECKPTR(VarBoolFromCy);
    CONVERT_CY(VarBoolFromCy, -32769);
    EXPECT_TRUE;
    CONVERT_CY(VarBoolFromCy, -32768);
    EXPECT_TRUE;
    CONVERT_CY(VarBoolFromCy, -1);
    EXPECT_TRUE;
    CONVERT_CY(VarBoolFromCy, 0);
    EXPECT_FALSE;
    CONVERT_CY(VarBoolFromCy, 1);
    EXPECT_TRUE;
    CONVERT_CY(VarBoolFromCy, 32767);
    EXPECT_TRUE;
    CONVERT_CY(VarBoolFromCy, 32768);
    EXPECT_TRUE;
}

// Both signs and 0 through the 64-bit function.
static void test_VarBoolFromI8(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromI8);
    CONVERT(VarBoolFromI8, -1);
    EXPECT_TRUE;
    CONVERT(VarBoolFromI8, 0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromI8, 1);
    EXPECT_TRUE;
}

// The same for an unsigned source.
static void test_VarBoolFromUI8(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromUI8);
    CONVERT(VarBoolFromUI8, 0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromUI8, 1);
    EXPECT_TRUE;
}

// The value decides, not the sign byte or the scale, and any of the three magnitude words can make
// it true.
static void test_VarBoolFromDec(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    DECIMAL in;

    CHECKPTR(VarBoolFromDec);
    CONVERT_BADDEC(VarBoolFromDec, EXPECT_INVALID);
    if (oleaut32_has_decimal()) {
        CONVERT_DEC(VarBoolFromDec, 29, 0, 0, 0);
        EXPECT_INVALID;
        CONVERT_DEC(VarBoolFromDec, 0, 1, 0, 0);
        EXPECT_INVALID;
        CONVERT_DEC(VarBoolFromDec, 0, 0x40, 0, 0);
        EXPECT_INVALID;
        CONVERT_DEC(VarBoolFromDec, 0, 0x7f, 0, 0);
        EXPECT_INVALID;
    }
    CONVERT_DEC(VarBoolFromDec, 0, 0x80, 0, 1);
    EXPECT_TRUE;
    CONVERT_DEC(VarBoolFromDec, 0, 0, 0, 0);
    EXPECT_FALSE;
    CONVERT_DEC(VarBoolFromDec, 0, 0, 0, 1);
    EXPECT_TRUE;
    // The value is 2^64: Lo64 is 0 and only Hi32 is set, so a look at the low words alone would
    // miss it.
    CONVERT_DEC(VarBoolFromDec, 0, 0, 1, 0);
    EXPECT_TRUE;
    // 10000 with scale 2 is 100.00.
    CONVERT_DEC(VarBoolFromDec, 2, 0, 0, 10000);
    EXPECT_TRUE;
    CONVERT_DEC(VarBoolFromDec, 2, 0x80, 0, 10000);
    EXPECT_TRUE;
}

// Day 0, midnight of 30 December 1899, is the date that counts as false.
static void test_VarBoolFromDate(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;

    CHECKPTR(VarBoolFromDate);
    CONVERT(VarBoolFromDate, -1.0);
    EXPECT_TRUE;
    CONVERT(VarBoolFromDate, -0.0);
    EXPECT_FALSE;
    CONVERT(VarBoolFromDate, 1.0);
    EXPECT_TRUE;
}

// The accepted words depend on the locale in `in` and on the flags, and `in` is changed along the
// way from English to French to Polish and back. The order of the rows therefore matters.
static void test_VarBoolFromStr(void)
{
    VARIANT_BOOL out = 0;
    HRESULT hres;
    WCHAR buff[256];
    LCID in = 0x409;

    CHECKPTR(VarBoolFromStr);
    CONVERT_STR(VarBoolFromStr, NULL, 0);
    // A null string may be refused as an invalid argument or as a mismatch.
    if (hres != E_INVALIDARG)
        EXPECT_MISMATCH;

    /* The upper-case forms in hashes stand for themselves everywhere. */
    CONVERT_STR(VarBoolFromStr, "#FALSE#", 0);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "#TRUE#", 0);
    EXPECT_TRUE;
    // The forms in hashes are matched by case, unlike the plain words below.
    CONVERT_STR(VarBoolFromStr, "#False#", 0);
    EXPECT_MISMATCH;
    CONVERT_STR(VarBoolFromStr, "false", 0);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "False", 0);
    EXPECT_FALSE;
    // With all flag bits set, "On" and "Yes" are still no boolean words.
    CONVERT_STR(VarBoolFromStr, "On", 0xffffffff);
    EXPECT_MISMATCH;
    CONVERT_STR(VarBoolFromStr, "Yes", 0xffffffff);
    EXPECT_MISMATCH;

    in = MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_DEFAULT), SORT_DEFAULT);
    // The locale is French from here on. The forms in hashes are accepted with and without
    // VAR_LOCALBOOL.
    CONVERT_STR(VarBoolFromStr, "#FALSE#", 0);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "#TRUE#", 0);
    EXPECT_TRUE;
    CONVERT_STR(VarBoolFromStr, "#FALSE#", VAR_LOCALBOOL);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "#TRUE#", VAR_LOCALBOOL);
    EXPECT_TRUE;
    // The English words stay valid in the French locale.
    CONVERT_STR(VarBoolFromStr, "false", 0);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "False", 0);
    EXPECT_FALSE;
    if (oleaut32_has_locales()) {
        /* The French word only with VAR_LOCALBOOL, and not in Polish. */
        CONVERT_STR(VarBoolFromStr, "faux", 0);
        EXPECT_MISMATCH;
        // VAR_LOCALBOOL admits the words of the locale, here French for false, in either case.
        CONVERT_STR(VarBoolFromStr, "faux", VAR_LOCALBOOL);
        EXPECT_FALSE;
        CONVERT_STR(VarBoolFromStr, "Faux", VAR_LOCALBOOL);
        EXPECT_FALSE;
        in = MAKELCID(MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), SORT_DEFAULT);
        CONVERT_STR(VarBoolFromStr, "faux", VAR_LOCALBOOL);
        EXPECT_MISMATCH;
    }

    // Text that is a number is judged by its value: "0" is false, "-1" and "+1" are true.
    CONVERT_STR(VarBoolFromStr, "0", 0);
    EXPECT_FALSE;
    CONVERT_STR(VarBoolFromStr, "-1", 0);
    EXPECT_TRUE;
    CONVERT_STR(VarBoolFromStr, "+1", 0);
    EXPECT_TRUE;
    if (oleaut32_has_locales()) {
        /* '.' is not the Polish decimal separator. */
        CONVERT_STR(VarBoolFromStr, "0.1", 0);
        EXPECT_MISMATCH;
    }
    in = 0x409;
    // In the English locale "0.1" is a number, and it is true because it is not rounded to 0
    // first.
    CONVERT_STR(VarBoolFromStr, "0.1", 0);
    EXPECT_TRUE;
}

/* ---- VariantCopy and VariantCopyInd per type ---- */
/* CMP reduces the destination's value to what is compared with the source's,
   PR converts a value for the messages.  The three checks of a type share
   one line. */
#define AS_IS(x) (x)
// For the 64-bit copies: only the low 32 bits of the copied value take part in the comparison,
// sign-extended back to 64 bits.
#define LOW32_SIGNED(x) ((LONG64)(LONG)(x))
// The unsigned counterpart, which fills the upper half with zeros.
#define LOW32_UNSIGNED(x) ((ULONG64)(ULONG)(x))
// The PR macros fit an argument to its printf format and take no part in the comparison.
#define PR_INT(x) (int)(x)
// For %ld.
#define PR_LONG(x) (LONG)(x)
// For %lu.
#define PR_ULONG(x) (ULONG)(x)
// For %u.
#define PR_UINT(x) (unsigned int)(x)
// For the floating-point formats; a FLOAT is widened.
#define PR_DOUBLE(x) (double)(x)

// Needs vSrc, vDst, hres and a variable val of the type under test. Three steps follow:
// VariantCopy of the plain value, VariantCopy of a VT_BYREF variant, which must hand on the same
// pointer, and VariantCopyInd, which must follow it and drop VT_BYREF. VariantInit comes first
// because VariantCopy clears the destination and so reads its type. field##REF pastes V_I1 into
// V_I1REF.
#define COPYTEST(typ, field, CMP, fs, PR, expected)                           \
    VariantInit(&vSrc);                                                       \
    VariantInit(&vDst);                                                       \
    V_VT(&vSrc) = typ;                                                        \
    field(&vSrc) = val;                                                       \
    hres = VariantCopy(&vDst, &vSrc);                                         \
    ok(hres == S_OK && V_VT(&vDst) == (typ) && CMP(field(&vDst)) == val,      \
       "copy hres 0x%lX, type %d, value (" fs ") " fs "\n", hres, V_VT(&vDst), PR(expected), PR(field(&vDst))); \
    V_VT(&vSrc) = (typ) | VT_BYREF;                                           \
    field##REF(&vSrc) = &val;                                                 \
    hres = VariantCopy(&vDst, &vSrc);                                         \
    ok(hres == S_OK && V_VT(&vDst) == ((typ) | VT_BYREF) && field##REF(&vDst) == &val, \
       "ref hres 0x%lX, type %d, ref (%p) %p\n", hres, V_VT(&vDst), &val, field##REF(&vDst)); \
    hres = VariantCopyInd(&vDst, &vSrc);                                      \
    ok(hres == S_OK && V_VT(&vDst) == (typ) && CMP(field(&vDst)) == val,      \
       "ind hres 0x%lX, type %d, value (" fs ") " fs "\n", hres, V_VT(&vDst), PR(expected), PR(field(&vDst)))

// An old library does not know VT_I1, so there is nothing to copy.
static void test_I1_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    CHAR val = 1;

    if (oleaut32_is_old())
        return;
    COPYTEST(VT_I1, V_I1, AS_IS, "%d", PR_INT, 1);
}

// Runs on any library, as VT_UI1 is among the types the old ones know.
static void test_UI1_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    BYTE val = 1;

    COPYTEST(VT_UI1, V_UI1, AS_IS, "%d", PR_INT, 1);
}

// Plain 16-bit copy, with no condition on the library.
static void test_I2_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    SHORT val = 1;

    COPYTEST(VT_I2, V_I2, AS_IS, "%d", PR_INT, 1);
}

// Skipped on an old library, like VT_I1.
static void test_UI2_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    USHORT val = 1;

    if (oleaut32_is_old())
        return;
    COPYTEST(VT_UI2, V_UI2, AS_IS, "%d", PR_INT, 1);
}

// Plain 32-bit copy, with no condition on the library.
static void test_I4_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    LONG val = 1;

    COPYTEST(VT_I4, V_I4, AS_IS, "%ld", PR_LONG, 1);
}

// Skipped on an old library, like VT_I1 and VT_UI2.
static void test_UI4_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    ULONG val = 1;

    if (oleaut32_is_old())
        return;
    COPYTEST(VT_UI4, V_UI4, AS_IS, "%lu", PR_ULONG, 1);
}

// Needs the 64-bit conversions; the value is compared through LOW32_SIGNED and printed as an int.
static void test_I8_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    LONG64 val = 1;

    if (!oleaut32_has_i8())
        return;
    COPYTEST(VT_I8, V_I8, LOW32_SIGNED, "%d", PR_INT, 1);
}

// The unsigned 64-bit copy, compared through LOW32_UNSIGNED.
static void test_UI8_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    ULONG64 val = 1;

    if (!oleaut32_has_i8())
        return;
    COPYTEST(VT_UI8, V_UI8, LOW32_UNSIGNED, "%u", PR_UINT, 1);
}

// 77665544 is a multiple of 8, the spacing of floats of this size, so the float is exact and
// prints like the double given as expected.
static void test_R4_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    FLOAT val = 77665544.0f;

    COPYTEST(VT_R4, V_R4, AS_IS, "%15.15f", PR_DOUBLE, 77665544.0);
}

// A copy must not change a single bit of the value, so == is the right comparison.
static void test_R8_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    DOUBLE val = 77665544.0;

    COPYTEST(VT_R8, V_R8, AS_IS, "%16.16g", PR_DOUBLE, 77665544.0);
}

// The value is far past the last calendar date, 2958465: a copy does not check the range.
static void test_DATE_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    DATE val = 77665544.0;

    COPYTEST(VT_DATE, V_DATE, AS_IS, "%16.16g", PR_DOUBLE, 77665544.0);
}

// Shows that a copy, unlike a conversion to VT_BOOL, does not normalise the value.
static void test_BOOL_copy(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    VARIANT_BOOL val = 1; /* not VARIANT_TRUE: it must stay as it is */

    COPYTEST(VT_BOOL, V_BOOL, AS_IS, "%d", PR_INT, 1);
}

/* ---- VariantChangeTypeEx sweeps ---- */
/* Each sweep converts its source value 1 to every VARTYPE of one list with
   LCID 0 and flags 0, never clearing the destination.  OUTFMT and OUTARG
   print `out` in the error checks, VALARG in the value checks. */
#define BSTR_CHAR(v) ((V_VT(v) == VT_BSTR && V_BSTR(v)) ? V_BSTR(v)[0] : '?')

// out has the type of the sweep's source, so the converted value is cast back to it before it is
// compared with 1. res is written by the caller as the field of vDst that belongs to typ and is
// evaluated after the call.
#define TYPETEST(typ, res, fs)                                                \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    out = (decltype(out))res;                                                 \
    ok(hres == S_OK && V_VT(&vDst) == (typ) && out == 1,                      \
       "hres=0x%lX, type=%d (should be %d(" #typ ")), value=" fs " (should be 1)\n", hres, V_VT(&vDst), typ, \
       VALARG(out))
// out receives hres so that the message has something defined to print; the check itself is passed
// by hres.
#define BADVAR(typ)                                                           \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    out = (decltype(out))hres;                                                \
    EXPECT_BADVAR
// The same arrangement for the targets refused as a type mismatch.
#define MISMATCH(typ)                                                         \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    out = (decltype(out))hres;                                                \
    EXPECT_MISMATCH

/* The first rows: the types an old library lacks, then the plain ones. */
#define INITIAL_TYPETEST(srctype, field, fs)                                  \
    VariantInit(&vSrc);                                                       \
    VariantInit(&vDst);                                                       \
    V_VT(&vSrc) = srctype;                                                    \
    field(&vSrc) = in;                                                        \
    if (!oleaut32_is_old()) {                                                 \
        TYPETEST(VT_I1, V_I1(&vDst), fs);                                     \
        TYPETEST(VT_UI2, V_UI2(&vDst), fs);                                   \
        TYPETEST(VT_UI4, V_UI4(&vDst), fs);                                   \
        TYPETEST(VT_INT, V_INT(&vDst), fs);                                   \
        TYPETEST(VT_UINT, V_UINT(&vDst), fs);                                 \
    } else {                                                                  \
        BADVAR(VT_I1);                                                        \
        BADVAR(VT_UI2);                                                       \
        BADVAR(VT_UI4);                                                       \
        BADVAR(VT_INT);                                                       \
        BADVAR(VT_UINT);                                                      \
    }                                                                         \
    TYPETEST(VT_UI1, V_UI1(&vDst), fs);                                       \
    TYPETEST(VT_I2, V_I2(&vDst), fs);                                         \
    TYPETEST(VT_I4, V_I4(&vDst), fs);                                         \
    TYPETEST(VT_R4, V_R4(&vDst), fs);                                         \
    TYPETEST(VT_R8, V_R8(&vDst), fs);                                         \
    TYPETEST(VT_DATE, V_DATE(&vDst), fs);                                     \
    if (oleaut32_has_i8()) {                                                  \
        TYPETEST(VT_I8, V_I8(&vDst), fs);                                     \
        TYPETEST(VT_UI8, V_UI8(&vDst), fs);                                   \
    }

/* The 64-bit sweeps try their 13 value targets in their own order. */
#define INITIAL_TYPETESTI8(srctype, field)                                    \
    VariantInit(&vSrc);                                                       \
    VariantInit(&vDst);                                                       \
    V_VT(&vSrc) = srctype;                                                    \
    field(&vSrc) = in;                                                        \
    TYPETEST(VT_I1, V_I1(&vDst), "%d");                                       \
    TYPETEST(VT_UI1, V_UI1(&vDst), "%d");                                     \
    TYPETEST(VT_I2, V_I2(&vDst), "%d");                                       \
    TYPETEST(VT_UI2, V_UI2(&vDst), "%d");                                     \
    TYPETEST(VT_I4, V_I4(&vDst), "%d");                                       \
    TYPETEST(VT_UI4, V_UI4(&vDst), "%d");                                     \
    TYPETEST(VT_INT, V_INT(&vDst), "%d");                                     \
    TYPETEST(VT_UINT, V_UINT(&vDst), "%d");                                   \
    TYPETEST(VT_R4, V_R4(&vDst), "%d");                                       \
    TYPETEST(VT_R8, V_R8(&vDst), "%d");                                       \
    TYPETEST(VT_DATE, V_DATE(&vDst), "%d");                                   \
    TYPETEST(VT_I8, V_I8(&vDst), "%d");                                       \
    TYPETEST(VT_UI8, V_UI8(&vDst), "%d")

/* From VT_BOOL on, every sweep is the same. */
#define COMMON_TYPETEST                                                       \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_BOOL);                  \
    ok(hres == S_OK && V_VT(&vDst) == VT_BOOL &&                              \
           (V_BOOL(&vDst) == VARIANT_TRUE || (V_VT(&vSrc) == VT_BOOL && V_BOOL(&vDst) == 1)), \
       "->VT_BOOL hres=0x%lX, type=%d (should be VT_BOOL), value %d (should be VARIANT_TRUE)\n", hres, \
       V_VT(&vDst), V_BOOL(&vDst));                                           \
    if (oleaut32_has_cy()) {                                                  \
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_CY);                \
        ok(hres == S_OK && V_VT(&vDst) == VT_CY && (ULONG)V_CY(&vDst).Hi == 0 && \
               V_CY(&vDst).Lo == CY_MULTIPLIER,                               \
           "->VT_CY hres=0x%lX, type=%d (should be VT_CY), value (%08lx,%08lx) (should be CY_MULTIPLIER)\n", \
           hres, V_VT(&vDst), V_CY(&vDst).Hi, V_CY(&vDst).Lo);                \
    }                                                                         \
    if (V_VT(&vSrc) != VT_DATE) {                                             \
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_BSTR);              \
        ok(hres == S_OK && V_VT(&vDst) == VT_BSTR && V_BSTR(&vDst) && V_BSTR(&vDst)[0] == '1' && \
               V_BSTR(&vDst)[1] == '\0',                                      \
           "->VT_BSTR hres=0x%lX, type=%d (should be VT_BSTR), *bstr='%c'\n", hres, V_VT(&vDst), \
           BSTR_CHAR(&vDst));                                                 \
    }                                                                         \
    if (oleaut32_has_decimal()) {                                             \
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_DECIMAL);           \
        ok(hres == S_OK && V_VT(&vDst) == VT_DECIMAL && V_DECIMAL(&vDst).sign == 0 && \
               V_DECIMAL(&vDst).scale == 0 && V_DECIMAL(&vDst).Hi32 == 0 &&   \
               V_DECIMAL(&vDst).Lo64 == (ULONG64)in,                          \
           "->VT_DECIMAL hres=0x%lX, type=%d (should be VT_DECIMAL), sign=%d, scale=%d, hi=%lu, lo=(%8lx %8lx),\n", \
           hres, V_VT(&vDst), V_DECIMAL(&vDst).sign, V_DECIMAL(&vDst).scale, V_DECIMAL(&vDst).Hi32, \
           V_DECIMAL(&vDst).Mid32, V_DECIMAL(&vDst).Lo32);                    \
    }                                                                         \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_EMPTY);                 \
    ok(hres == S_OK && V_VT(&vDst) == VT_EMPTY, "->VT_EMPTY hres=0x%lX, type=%d (should be VT_EMPTY)\n", hres, \
       V_VT(&vDst));                                                          \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, VT_NULL);                  \
    ok(hres == S_OK && V_VT(&vDst) == VT_NULL, "->VT_NULL hres=0x%lX, type=%d (should be VT_NULL)\n", hres, \
       V_VT(&vDst));                                                          \
    MISMATCH(VT_DISPATCH);                                                    \
    MISMATCH(VT_ERROR);                                                       \
    MISMATCH(VT_UNKNOWN);                                                     \
    if (!oleaut32_is_old()) {                                                 \
        MISMATCH(VT_VARIANT);                                                 \
    } else {                                                                  \
        BADVAR(VT_VARIANT);                                                   \
    }                                                                         \
    if (oleaut32_has_record()) {                                              \
        MISMATCH(VT_RECORD);                                                  \
    }                                                                         \
    BADVAR(VT_VOID);                                                          \
    BADVAR(VT_HRESULT);                                                       \
    BADVAR(VT_SAFEARRAY);                                                     \
    BADVAR(VT_CARRAY);                                                        \
    BADVAR(VT_USERDEFINED);                                                   \
    BADVAR(VT_LPSTR);                                                         \
    BADVAR(VT_LPWSTR);                                                        \
    BADVAR(VT_PTR);                                                           \
    BADVAR(VT_INT_PTR);                                                       \
    BADVAR(VT_UINT_PTR);                                                      \
    BADVAR(VT_FILETIME);                                                      \
    BADVAR(VT_BLOB);                                                          \
    BADVAR(VT_STREAM);                                                        \
    BADVAR(VT_STORAGE);                                                       \
    BADVAR(VT_STREAMED_OBJECT);                                               \
    BADVAR(VT_STORED_OBJECT);                                                 \
    BADVAR(VT_BLOB_OBJECT);                                                   \
    BADVAR(VT_CF);                                                            \
    BADVAR(VT_CLSID);                                                         \
    BADVAR(0xFFF)

#undef OUTFMT
#undef OUTARG
// The small integer sweeps print their out as an int.
#define OUTFMT "%d"
// Used in the messages of BADVAR and MISMATCH, where out holds the error code cut to the source's
// type.
#define OUTARG(x) (int)(x)
// Used in the messages of TYPETEST. It is separate from OUTARG so that a sweep can print values in
// another format than codes.
#define VALARG(x) (int)(x)

// in and out are of the source type. Skipped on an old library, which cannot hold the source.
static void test_I1_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    CHAR in = 1, out = 0;

    if (oleaut32_is_old())
        return;
    // Sets vSrc up for the whole test; COMMON_TYPETEST goes on with the same variant, so it has to
    // come second.
    INITIAL_TYPETEST(VT_I1, V_I1, "%d");
    // Ends with the types that cannot be reached. Within it the VT_BSTR row is left out for a
    // VT_DATE source, whose text is a date and not "1", and the VT_BOOL row accepts 1 if the
    // source is VT_BOOL itself, because the value is then kept.
    COMMON_TYPETEST;
}

// Runs on old libraries too, where the rows for the newer targets expect a bad type.
static void test_UI1_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    BYTE in = 1, out = 0;

    INITIAL_TYPETEST(VT_UI1, V_UI1, "%d");
    COMMON_TYPETEST;
}

// The SHORT source, with the same two sets of rows.
static void test_I2_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    SHORT in = 1, out = 0;

    INITIAL_TYPETEST(VT_I2, V_I2, "%d");
    COMMON_TYPETEST;
}

// Needs a library that knows VT_UI2.
static void test_UI2_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    USHORT in = 1, out = 0;

    if (oleaut32_is_old())
        return;
    INITIAL_TYPETEST(VT_UI2, V_UI2, "%d");
    COMMON_TYPETEST;
}

static void test_BOOL_change_type(void);

#undef OUTFMT
#undef OUTARG
#undef VALARG
// The sweep from VT_I4 prints LONG values.
#define OUTFMT "%ld"
// Matches %ld for the code checks.
#define OUTARG(x) (LONG)(x)
// Matches the "%ld" that the sweep passes to INITIAL_TYPETEST.
#define VALARG(x) (LONG)(x)

// Runs on any library; the destination takes on type after type without being cleared in between,
// which VariantChangeTypeEx does itself.
static void test_I4_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    LONG in = 1, out = 0;

    INITIAL_TYPETEST(VT_I4, V_I4, "%ld");
    COMMON_TYPETEST;
}

#undef OUTFMT
#undef OUTARG
#undef VALARG
// The sweep from VT_UI4 prints ULONG values.
#define OUTFMT "%lu"
// Matches %lu for the code checks.
#define OUTARG(x) (ULONG)(x)
// Matches the "%lu" passed to INITIAL_TYPETEST.
#define VALARG(x) (ULONG)(x)

// Skipped on an old library, which has no VT_UI4.
static void test_UI4_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    ULONG in = 1, out = 0;

    if (oleaut32_is_old())
        return;
    INITIAL_TYPETEST(VT_UI4, V_UI4, "%lu");
    COMMON_TYPETEST;
}

/* The 64-bit sweeps accept S_OK where the others want the error code. */
#undef VALARG
#undef BADVAR
#undef MISMATCH
// The value rows of the 64-bit sweeps print with "%d", so a 64-bit out must be cut to an int for
// them.
#define VALARG(x) (int)(x)
// out is not set here, because EXPECT_BADVAR_HRES neither tests nor prints it. COMMON_TYPETEST
// picks this form up at its expansion.
#define BADVAR(typ)                                                           \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    EXPECT_BADVAR_HRES
// The loose form for the mismatch rows.
#define MISMATCH(typ)                                                         \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    EXPECT_MISMATCH_HRES

// Uses the rows of INITIAL_TYPETESTI8, which do not ask whether the library is old: one with
// VarI8FromI1 is taken to have the other targets too.
static void test_I8_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    LONG64 in = 1, out = 0;

    if (!oleaut32_has_i8())
        return;
    INITIAL_TYPETESTI8(VT_I8, V_I8);
    COMMON_TYPETEST;
}

// The same rows from an unsigned 64-bit source.
static void test_UI8_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    ULONG64 in = 1, out = 0;

    if (!oleaut32_has_i8())
        return;
    INITIAL_TYPETESTI8(VT_UI8, V_UI8);
    COMMON_TYPETEST;
}

#undef BADVAR
#undef MISMATCH
// The strict form again for the sweeps that follow. It has to match the first definition, as the
// same COMMON_TYPETEST is expanded with both.
#define BADVAR(typ)                                                           \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    out = (decltype(out))hres;                                                \
    EXPECT_BADVAR
// The strict mismatch check, also put back.
#define MISMATCH(typ)                                                         \
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0, 0, typ);                      \
    out = (decltype(out))hres;                                                \
    EXPECT_MISMATCH

#undef OUTFMT
#undef OUTARG
#undef VALARG
// The sweeps from real types and dates print with fifteen decimals in the code checks.
#define OUTFMT "%15.15f"
// A FLOAT or DATE is printed as a double.
#define OUTARG(x) (double)(x)
// Matches the "%f" and "%g" which these sweeps pass for their values.
#define VALARG(x) (double)(x)

// The value 1 is exact in each target, so the rows can compare with ==.
static void test_R4_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    FLOAT in = 1.0f, out = 0;

    INITIAL_TYPETEST(VT_R4, V_R4, "%f");
    COMMON_TYPETEST;
}

// The DOUBLE source, with the same rows.
static void test_R8_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    DOUBLE in = 1.0, out = 0;

    INITIAL_TYPETEST(VT_R8, V_R8, "%g");
    COMMON_TYPETEST;
}

/* The BSTR checks of the text blocks compare the whole text. */
#define BSTR_TEXT_CHECK(text)                                                 \
    ok(hres == S_OK && V_VT(&vDst) == VT_BSTR && V_BSTR(&vDst) && !lstrcmpW(V_BSTR(&vDst), text), \
       "hres=0x%lX, type=%d (should be VT_BSTR), *bstr='%c'\n", hres, V_VT(&vDst), BSTR_CHAR(&vDst))

// After the sweep, checks how a date is written as text. The sweep itself leaves the VT_BSTR row
// out for this source.
static void test_DATE_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    DATE in = 1.0, out = 0;

    INITIAL_TYPETEST(VT_DATE, V_DATE, "%g");
    COMMON_TYPETEST;

    /* 2 January 1970, midnight: the time is written only with the NLS flag. */
    V_VT(&vDst) = VT_EMPTY;
    V_VT(&vSrc) = VT_DATE;
    // Day 25570 with no fraction, so the time of day is midnight.
    V_DATE(&vSrc) = 25570.0;
    // VARIANT_NOUSEROVERRIDE keeps the user's own date format out of the text; the LCID 0x409
    // alone decides it.
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, VARIANT_NOUSEROVERRIDE, VT_BSTR);
    BSTR_TEXT_CHECK(u"1/2/1970");
    if (!oleaut32_has_locales())
        return;
    // The same value and locale with VARIANT_USE_NLS added, which brings out the midnight time.
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, VARIANT_USE_NLS | VARIANT_NOUSEROVERRIDE, VT_BSTR);
    BSTR_TEXT_CHECK(u"1/2/1970 12:00:00 AM");
}

#undef OUTFMT
#undef OUTARG
#undef VALARG
// Back to int printing for the sweep from VT_BOOL.
#define OUTFMT "%d"
// Matches %d for the code checks.
#define OUTARG(x) (int)(x)
// Matches the "%d" passed to INITIAL_TYPETEST.
#define VALARG(x) (int)(x)

// The source is 1 and not VARIANT_TRUE, so the sweep can expect 1 from the numeric targets, which
// keep the number of a boolean.
static void test_BOOL_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    VARIANT_BOOL in = 1, out = 0;

    INITIAL_TYPETEST(VT_BOOL, V_BOOL, "%d");
    COMMON_TYPETEST;

    /* The texts of a boolean: English unless the local names are asked for. */
    V_VT(&vSrc) = VT_BOOL;
    // Set to 1 again, still not VARIANT_TRUE: the text must be "True" for a non-zero value.
    V_BOOL(&vSrc) = 1;
    if (!oleaut32_is_old()) {
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, VARIANT_ALPHABOOL, VT_BSTR);
        BSTR_TEXT_CHECK(u"True");
        V_BOOL(&vSrc) = 0;
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, VARIANT_ALPHABOOL, VT_BSTR);
        BSTR_TEXT_CHECK(u"False");
    }
    if (!oleaut32_has_locales())
        return;
    V_BOOL(&vSrc) = 0;
    // 0x40c is French. VARIANT_ALPHABOOL alone still gives the English word.
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x40c, VARIANT_ALPHABOOL, VT_BSTR);
    BSTR_TEXT_CHECK(u"False");
    // VARIANT_LOCALBOOL gives the word of the locale, with or without VARIANT_ALPHABOOL beside it.
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x40c, VARIANT_LOCALBOOL, VT_BSTR);
    BSTR_TEXT_CHECK(u"Faux");
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x40c, VARIANT_LOCALBOOL | VARIANT_ALPHABOOL, VT_BSTR);
    BSTR_TEXT_CHECK(u"Faux");
}

/* ---- BSTR text and allocation ---- */
FUNCPTR(VarBstrFromR4);
// Looked up by test_VarBstrFromDate.
FUNCPTR(VarBstrFromDate);

static void test_VarBstrFromR4(void)
{
    HRESULT hres;
    BSTR bstr = NULL;

    CHECKPTR(VarBstrFromR4);
    // 654322.25 is exact in a float, so the shorter expected text, "654322.3", comes from writing
    // seven significant digits.
    hres = pVarBstrFromR4(654322.25f, 0x409, 0, &bstr);
    ok(hres == S_OK, "got hres 0x%08lx\n", hres);
    // The string belongs to the caller; bstr stays NULL if the call made none, and then there is
    // nothing to compare or free.
    if (bstr) {
        todo_vorq {
            /* The length first: the comparison reads the nine characters. */
            ok(SysStringLen(bstr) == 8 && !memcmp(bstr, u"654322.3", 9 * sizeof(WCHAR)), "string different\n");
        }
        SysFreeString(bstr);
    }
}

// Frees the string of the row before; SysFreeString accepts NULL, so the first row needs no
// special case. bstr is set to NULL so that a failed call cannot be judged by an old text, and
// buff is emptied if there is nothing to convert. The caller frees the last string.
#define BSTR_DATE(dt, str)                                                    \
    SysFreeString(bstr);                                                      \
    bstr = NULL;                                                              \
    hres = pVarBstrFromDate(dt, lcid, LOCALE_NOUSEROVERRIDE, &bstr);          \
    if (!bstr || !WideCharToMultiByte(CP_ACP, 0, bstr, -1, buff, sizeof(buff), 0, 0)) \
        buff[0] = 0;                                                          \
    ok(hres == S_OK && !strcmp(str, buff), "Expected '%s', got '%s', hres = 0x%08lx\n", str, buff, hres)

// Day 0 is 30 December 1899, so day 3 is 2 January 1900, and 0.34 of a day is 8:09:36.
static void test_VarBstrFromDate(void)
{
    char buff[256];
    LCID lcid = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    HRESULT hres;
    BSTR bstr = NULL;

    CHECKPTR(VarBstrFromDate);
    /* The time alone for no whole days, the date alone for no fraction. */
    BSTR_DATE(0.0, "12:00:00 AM");
    BSTR_DATE(3.34, "1/2/1900 8:09:36 AM");
    BSTR_DATE(3339.34, "2/20/1909 8:09:36 AM");
    BSTR_DATE(365.00, "12/30/1900");
    BSTR_DATE(365.25, "12/30/1900 6:00:00 AM");
    // None of the years 1900 to 1903 is a leap year, so 1460 days lead to 30 December 1903 and
    // 1461 to the 31st.
    BSTR_DATE(1461.0, "12/31/1903");
    BSTR_DATE(1461.5, "12/31/1903 12:00:00 PM");
    // BSTR_DATE frees only the string before its own, so the last one is freed here.
    SysFreeString(bstr);
}

/* A string made by hand: the length prefix and room for a few characters
   that are never set. */
struct hand_bstr {
    // A number of bytes, not of characters. It must lie directly in front of str, since the length
    // functions read the DWORD before the pointer they get.
    DWORD len;
    // Its address serves as the BSTR. The memory does not come from SysAllocString, so it must not
    // go to SysFreeString.
    OLECHAR str[32];
};

// The length comes from the prefix alone, which is why the characters need no value.
static void test_SysStringLen(void)
{
    struct hand_bstr bstr;
    BSTR str = bstr.str;

    bstr.len = 0;
    ok(SysStringLen(str) == 0, "Expected dwLen 0, got %d\n", SysStringLen(str));
    // Two bytes are one OLECHAR.
    bstr.len = 2;
    ok(SysStringLen(str) == 1, "Expected dwLen 1, got %d\n", SysStringLen(str));
}

// Returns the prefix as it is, so 2 stays 2 where SysStringLen gives 1.
static void test_SysStringByteLen(void)
{
    struct hand_bstr bstr;
    BSTR str = bstr.str;

    bstr.len = 0;
    ok(SysStringByteLen(str) == 0, "Expected dwLen 0, got %d\n", SysStringByteLen(str));
    bstr.len = 2;
    ok(SysStringByteLen(str) == 2, "Expected dwLen 2, got %d\n", SysStringByteLen(str));
}

// Reads the DWORD in front of the characters. str must be a real BSTR and not NULL.
static DWORD prefix_of(BSTR str) { return ((const DWORD *)str)[-1]; }

// Tests the raw prefix, independently of SysStringLen. n counts bytes without the terminator.
#define EXPECT_PREFIX(str, n) ok(prefix_of(str) == n, "Expected " #n ", got %ld\n", prefix_of(str))

// A null source gives a null result, while a text is copied together with its terminator.
static void test_SysAllocString(void)
{
    const OLECHAR szTest[5] = {'T', 'e', 's', 't', '\0'};
    BSTR str;

    str = SysAllocString(NULL);
    ok(str == NULL, "Expected NULL, got %p\n", str);

    str = SysAllocString(szTest);
    ok(str != NULL, "Expected non-NULL\n");
    if (!str)
        return;
    // Four characters of two bytes; the terminator is not counted.
    EXPECT_PREFIX(str, 8);
    ok(!lstrcmpW(str, szTest), "String different\n");
    SysFreeString(str);
}

// The length is given, so a null source is allowed: with length 0 the result is an empty string
// and not NULL.
static void test_SysAllocStringLen(void)
{
    const OLECHAR szTest[5] = {'T', 'e', 's', 't', '\0'};
    BSTR str;

    str = SysAllocStringLen(NULL, 0);
    ok(str != NULL, "Expected non-NULL\n");
    if (str) {
        EXPECT_PREFIX(str, 0);
        ok(!*str, "String not empty\n");
        SysFreeString(str);
    }

    // The 4 leaves the terminator out; the function has to add one, or the comparison below would
    // read past the text.
    str = SysAllocStringLen(szTest, 4);
    ok(str != NULL, "Expected non-NULL\n");
    if (!str)
        return;
    EXPECT_PREFIX(str, 8);
    ok(!lstrcmpW(str, szTest), "String different\n");
    SysFreeString(str);
}

// The length is in bytes and the content is copied without conversion, so the string can hold
// narrow text, which is then compared with lstrcmpA.
static void test_SysAllocStringByteLen(void)
{
    const OLECHAR szTest[10] = {'T', 'e', 's', 't', '\0'};
    const CHAR szTestA[6] = {'T', 'e', 's', 't', '\0', '?'};
    BSTR str;

    /* A length past the largest string gives none. */
    str = SysAllocStringByteLen(szTestA, 0x80000000);
    ok(str == NULL, "Expected NULL, got %p\n", str);
    // Only a string that was wrongly made needs to be freed.
    if (str)
        SysFreeString(str);

    // A null source with length 0 gives an empty string, as with SysAllocStringLen.
    str = SysAllocStringByteLen(NULL, 0);
    ok(str != NULL, "Expected non-NULL\n");
    if (str) {
        EXPECT_PREFIX(str, 0);
        ok(!*str, "String not empty\n");
        SysFreeString(str);
    }

    str = SysAllocStringByteLen(szTestA, 4);
    ok(str != NULL, "Expected non-NULL\n");
    if (str) {
        // Four bytes of narrow text, where the same word in OLECHARs would take 8.
        EXPECT_PREFIX(str, 4);
        ok(!lstrcmpA((LPCSTR)str, szTestA), "String different\n");
        SysFreeString(str);
    }

    /* Exactly the bytes asked for, then a terminator. */
    str = SysAllocStringByteLen(szTestA, 3);
    ok(str != NULL, "Expected non-NULL\n");
    if (str) {
        // An odd length is kept as it is and not rounded to whole characters.
        EXPECT_PREFIX(str, 3);
        ok(!lstrcmpA((LPCSTR)str, "Tes"), "String different\n");
        SysFreeString(str);
    }

    // The wide text passed as bytes: 8 bytes are its four characters.
    str = SysAllocStringByteLen((LPCSTR)szTest, 8);
    ok(str != NULL, "Expected non-NULL\n");
    if (!str)
        return;
    EXPECT_PREFIX(str, 8);
    ok(!lstrcmpW(str, szTest), "String different\n");
    SysFreeString(str);
}

/* REALLOC(&str, text) for each of the two reallocation functions. */
#define REALLOC_TEST(REALLOC_SHORT, REALLOC_LONG)                             \
    const OLECHAR szTest[5] = {'T', 'e', 's', 't', '\0'};                     \
    const OLECHAR szSmaller[2] = {'x', '\0'};                                 \
    const OLECHAR szLarger[7] = {'L', 'a', 'r', 'g', 'e', 'r', '\0'};         \
    BSTR str, old;                                                            \
    int changed;                                                              \
                                                                              \
    str = SysAllocStringLen(szTest, 4);                                       \
    ok(str != NULL, "Expected non-NULL\n");                                   \
    if (!str)                                                                 \
        return;                                                               \
    EXPECT_PREFIX(str, 8);                                                    \
    ok(!lstrcmpW(str, szTest), "String different\n");                         \
    old = str;                                                                \
                                                                              \
    changed = REALLOC_SHORT;                                                  \
    ok(changed == 1, "Expected 1, got %d\n", changed);                        \
    /* A shorter text keeps the string where it is. */                        \
    ok(str == old, "Created new string\n");                                   \
    if (str) {                                                                \
        EXPECT_PREFIX(str, 2);                                                \
        ok(!lstrcmpW(str, szSmaller), "String different\n");                  \
    }                                                                         \
                                                                              \
    changed = REALLOC_LONG;                                                   \
    ok(changed == 1, "Expected 1, got %d\n", changed);                        \
    if (str) {                                                                \
        EXPECT_PREFIX(str, 12);                                               \
        ok(!lstrcmpW(str, szLarger), "String different\n");                   \
    }                                                                         \
    SysFreeString(str)

// The arguments are whole calls that name str, szSmaller and szLarger, which the macro declares
// itself. They are evaluated in place, each once, with str passed by address because the function
// may move the string.
static void test_SysReAllocString(void)
{
    REALLOC_TEST(SysReAllocString(&str, szSmaller), SysReAllocString(&str, szLarger));
}

// The lengths 1 and 6 leave out the terminators; the prefixes must become 2 and 12 bytes as in the
// test without lengths.
static void test_SysReAllocStringLen(void)
{
    REALLOC_TEST(SysReAllocStringLen(&str, szSmaller, 1), SysReAllocStringLen(&str, szLarger, 6));
}

// A BSTR can hold an odd number of bytes, and a copy made by counting characters would lose the
// last one.
static void test_BSTR_copy(void)
{
    const CHAR szTestA[6] = {'T', 'e', 's', 't', '\0', '?'};
    VARIANT vt1, vt2;
    HRESULT hres;
    BSTR str;

    str = SysAllocStringByteLen(szTestA, 3);
    ok(str != NULL, "Expected non-NULL\n");
    if (!str)
        return;
    V_VT(&vt1) = VT_BSTR;
    V_BSTR(&vt1) = str;
    // An all-zero VARIANT is VT_EMPTY. VariantCopy clears its destination first, so vt2 must not
    // hold a random type.
    memset(&vt2, 0, sizeof(vt2));
    /* An odd number of bytes stays odd in the copy. */
    hres = VariantCopy(&vt2, &vt1);
    ok(hres == S_OK, "Failed to copy binary bstring with hres 0x%08lx\n", hres);
    if (V_BSTR(&vt2)) {
        EXPECT_PREFIX(V_BSTR(&vt2), 3);
        ok(!lstrcmpA((LPCSTR)V_BSTR(&vt2), "Tes"), "String different\n");
    }
    // Frees the copy. The original is freed through str, so vt1 itself is not cleared, which would
    // free it twice.
    VariantClear(&vt2);
    SysFreeString(str);
}

/* ---- a fake IDispatch and object variants ---- */
struct DummyDispatch;

// A function table laid out by hand in the order of IDispatch: the three IUnknown methods, then
// four of its own. oleaut32 calls by position, so no slot may be moved or left out.
struct DummyDispatchVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(DummyDispatch *This, REFIID riid, void **ppv);
    ULONG(STDMETHODCALLTYPE *AddRef)(DummyDispatch *This);
    ULONG(STDMETHODCALLTYPE *Release)(DummyDispatch *This);
    // This slot and the next two only keep the place of methods the object does not offer; they
    // are NULL in the table, so a call through them would crash.
    void *GetTypeInfoCount;
    void *GetTypeInfo;
    void *GetIDsOfNames;
    // The signature has to match IDispatch::Invoke, with the object as an explicit first
    // parameter.
    HRESULT(STDMETHODCALLTYPE *Invoke)(DummyDispatch *This, DISPID dispIdMember, REFIID riid, LCID lcid,
                                       WORD wFlags, DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                       EXCEPINFO *pExcepInfo, UINT *puArgErr);
};

// An object that counts its references and answers Invoke, used wherever a test needs a VT_UNKNOWN
// or VT_DISPATCH value.
struct DummyDispatch {
    // Must be the first member: a COM caller takes the object's first pointer as its function
    // table.
    const DummyDispatchVtbl *lpVtbl;
    // Read by the tests to see how many references a call took or gave back. Tests also set it
    // back to 1 between steps.
    LONG ref;
    // The type of the value that Invoke reports.
    VARTYPE vt;
    // Makes Invoke fail with E_OUTOFMEMORY.
    BOOL fail_invoke;
};

// Returns the count after the increase. The plain increment is enough for the single thread the
// tests run on.
static ULONG STDMETHODCALLTYPE dummy_dispatch_AddRef(DummyDispatch *This)
{
    trace("AddRef(%p)\n", This);
    return ++This->ref;
}

// Does not free anything at 0: the objects are static or live on a test's stack, so ref can still
// be read afterwards.
static ULONG STDMETHODCALLTYPE dummy_dispatch_Release(DummyDispatch *This)
{
    trace("Release(%p)\n", This);
    return --This->ref;
}

// Answers for IDispatch and IUnknown with the same pointer, since one table serves both, and takes
// a reference for the caller. Other interfaces are refused with *ppv set to NULL.
static HRESULT STDMETHODCALLTYPE dummy_dispatch_QueryInterface(DummyDispatch *This, REFIID riid, void **ppv)
{
    trace("QueryInterface(%p)\n", This);
    if (!ppv)
        return E_NOINTERFACE;
    *ppv = NULL;
    // In C++ a REFIID is a reference, so &riid is the address of the IID and the 16 bytes are
    // compared directly.
    if (!memcmp(&riid, &IID_IDispatch, sizeof(IID))) {
        trace("Asked for IID_IDispatch\n");
        *ppv = This;
    } else if (!memcmp(&riid, &IID_IUnknown, sizeof(IID))) {
        trace("Asked for IID_IUnknown\n");
        *ppv = This;
    }
    if (*ppv) {
        // The reference belongs to the caller, who must release it.
        dummy_dispatch_AddRef((DummyDispatch *)*ppv);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// Declared ahead because of a circle: the table needs Invoke, the static object needs the table,
// and the body of Invoke reads the static object.
static HRESULT STDMETHODCALLTYPE dummy_dispatch_Invoke(DummyDispatch *This, DISPID dispIdMember, REFIID riid,
                                                       LCID lcid, WORD wFlags, DISPPARAMS *pDispParams,
                                                       VARIANT *pVarResult, EXCEPINFO *pExcepInfo, UINT *puArgErr);

static const DummyDispatchVtbl dummy_dispatch_vtbl = {
    dummy_dispatch_QueryInterface, dummy_dispatch_AddRef, dummy_dispatch_Release, NULL, NULL, NULL,
    dummy_dispatch_Invoke,
};

// Starts with one reference. test_VarUI1FromDisp sets its two control fields before it uses the
// object.
static DummyDispatch dummy_dispatch = {&dummy_dispatch_vtbl, 1, VT_EMPTY, FALSE};

// Stands for the read of the object's default property. The checks on the call sit in here, so
// they run only when oleaut32 really calls the object.
static HRESULT STDMETHODCALLTYPE dummy_dispatch_Invoke(DummyDispatch *This, DISPID dispIdMember, REFIID riid,
                                                       LCID lcid, WORD wFlags, DISPPARAMS *pDispParams,
                                                       VARIANT *pVarResult, EXCEPINFO *pExcepInfo, UINT *puArgErr)
{
    trace("Invoke(%p)\n", This);
    // The flags must ask for a property read and nothing more.
    ok(wFlags == DISPATCH_PROPERTYGET, "Flags wrong\n");
    ok(pDispParams->cArgs == 0, "Property get has args\n");
    // Both control fields are taken from the static dummy_dispatch and not through This.
    if (dummy_dispatch.fail_invoke)
        return E_OUTOFMEMORY;
    // Cleared first, so the result is a zero value of the type set in the line below.
    memset(pVarResult, 0, sizeof(*pVarResult));
    V_VT(pVarResult) = dummy_dispatch.vt;
    return S_OK;
}


// The cast goes through void * because DummyDispatch is not related to IDispatch by type; it works
// because the function table pointer comes first.
#define AS_DISPATCH(o) ((IDispatch *)(void *)(o))
// The same for IUnknown, whose methods are the first three of the table.
#define AS_UNKNOWN(o) ((IUnknown *)(void *)(o))

FUNCPTR(VarUI1FromDisp);

/* Only the calls the object sees are checked; the results are traced. */
static void test_VarUI1FromDisp(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres;
    BYTE out;

    CHECKPTR(VarUI1FromDisp);
    VariantInit(&vSrc);
    VariantInit(&vDst);
    // The first round lets Invoke succeed with a BYTE, the second makes it fail.
    dummy_dispatch.fail_invoke = FALSE;
    dummy_dispatch.vt = VT_UI1;
    V_VT(&vSrc) = VT_DISPATCH;
    // The pointer is stored without AddRef, and vSrc is not cleared at the end, so the count of
    // the static object stays balanced.
    V_DISPATCH(&vSrc) = AS_DISPATCH(&dummy_dispatch);

    hres = VarUI1FromDisp(AS_DISPATCH(&dummy_dispatch), 0x409, &out);
    trace("0x%08lx\n", hres);
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, VT_UI1);
    trace("0x%08lx\n", hres);

    // From here Invoke returns E_OUTOFMEMORY after its own checks have passed.
    dummy_dispatch.fail_invoke = TRUE;
    hres = VarUI1FromDisp(AS_DISPATCH(&dummy_dispatch), 0x409, &out);
    trace("0x%08lx\n", hres);
    hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, VT_UI1);
    trace("0x%08lx\n", hres);
}

// Reads the locals o, v and hres. Return code, reference count and remaining type are tested
// together, so the message prints all three.
#define OBJECT_CHECK(text, hr, count, type)                                   \
    ok(hres == hr && o.ref == count && V_VT(&v) == (type),                      \
       text ": expected 0x%08lx, %d, %d, got 0x%08lx, %ld, %d\n", hr, count, type, hres, o.ref, V_VT(&v))

// Shows the ownership rule: a variant owns an object it holds directly, but not one it merely
// points to.
static void test_UNKNOWN_clear(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    // Kept in a variable because the second half needs the address of an interface pointer for
    // VT_BYREF.
    IUnknown *pu = AS_UNKNOWN(&o);
    VARIANT v;
    HRESULT hres;

    /* Held directly: released once. */
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = pu;
    hres = VariantClear(&v);
    // The count goes from 1 to 0, the one Release of the direct reference.
    OBJECT_CHECK("clear unknown", S_OK, 0, VT_EMPTY);

    /* Held by reference: not released. */
    o.ref = 1;
    V_VT(&v) = VT_UNKNOWN | VT_BYREF;
    V_UNKNOWNREF(&v) = &pu;
    hres = VariantClear(&v);
    OBJECT_CHECK("clear dispatch", S_OK, 1, VT_EMPTY);
}

// The same two cases for an IDispatch pointer.
static void test_DISPATCH_clear(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    IDispatch *pd = AS_DISPATCH(&o);
    VARIANT v;
    HRESULT hres;

    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = pd;
    hres = VariantClear(&v);
    OBJECT_CHECK("clear dispatch", S_OK, 0, VT_EMPTY);

    // Restores the count that the first half brought down to 0.
    o.ref = 1;
    V_VT(&v) = VT_DISPATCH | VT_BYREF;
    V_DISPATCHREF(&v) = &pd;
    hres = VariantClear(&v);
    OBJECT_CHECK("clear dispatch", S_OK, 1, VT_EMPTY);
}

// Like OBJECT_CHECK, but for a variant named by the caller, since the copy tests look at vDst and
// once at vSrc.
#define COPY_CHECK(text, var, hr, count, type)                                \
    ok(hres == hr && o.ref == count && V_VT(&var) == (type),                    \
       text ": expected 0x%08lx, %d, %d, got 0x%08lx, %ld, %d\n", hr, count, type, hres, o.ref, V_VT(&var))

// Four copies: direct, by reference, by reference with the pointer followed, and the last one in
// place. A copy that holds the object itself takes a reference; a copy of a pointer to it does
// not.
static void test_UNKNOWN_copy(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    IUnknown *pu = AS_UNKNOWN(&o);
    VARIANT vSrc, vDst;
    HRESULT hres;

    // VariantCopy clears its destination first, so vDst must have a valid type before the first
    // call.
    VariantInit(&vDst);
    V_VT(&vSrc) = VT_UNKNOWN;
    V_UNKNOWN(&vSrc) = pu;
    hres = VariantCopy(&vDst, &vSrc);
    COPY_CHECK("copy unknown", vDst, S_OK, 2, VT_UNKNOWN);

    // Init and not Clear: the reference of the copy before is dropped by setting o.ref back
    // instead of by a Release.
    VariantInit(&vDst);
    o.ref = 1;
    V_VT(&vSrc) = VT_UNKNOWN | VT_BYREF;
    V_UNKNOWNREF(&vSrc) = &pu;
    hres = VariantCopy(&vDst, &vSrc);
    COPY_CHECK("copy unknown", vDst, S_OK, 1, VT_UNKNOWN | VT_BYREF);

    VariantInit(&vDst);
    o.ref = 1;
    // vSrc still points to pu; the copy holds the object directly and therefore adds one
    // reference.
    hres = VariantCopyInd(&vDst, &vSrc);
    COPY_CHECK("copy unknown", vDst, S_OK, 2, VT_UNKNOWN);

    /* Into the source itself. */
    o.ref = 1;
    hres = VariantCopyInd(&vSrc, &vSrc);
    COPY_CHECK("copy unknown", vSrc, S_OK, 2, VT_UNKNOWN);
}

// The sequence of test_UNKNOWN_copy with VT_DISPATCH.
static void test_DISPATCH_copy(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    IDispatch *pd = AS_DISPATCH(&o);
    VARIANT vSrc, vDst;
    HRESULT hres;

    VariantInit(&vDst);
    V_VT(&vSrc) = VT_DISPATCH;
    V_DISPATCH(&vSrc) = pd;
    hres = VariantCopy(&vDst, &vSrc);
    COPY_CHECK("copy dispatch", vDst, S_OK, 2, VT_DISPATCH);

    VariantInit(&vDst);
    o.ref = 1;
    V_VT(&vSrc) = VT_DISPATCH | VT_BYREF;
    V_DISPATCHREF(&vSrc) = &pd;
    hres = VariantCopy(&vDst, &vSrc);
    COPY_CHECK("copy dispatch", vDst, S_OK, 1, VT_DISPATCH | VT_BYREF);

    VariantInit(&vDst);
    o.ref = 1;
    hres = VariantCopyInd(&vDst, &vSrc);
    COPY_CHECK("copy dispatch", vDst, S_OK, 2, VT_DISPATCH);

    o.ref = 1;
    // Source and destination are the same: the variant turns from a pointer to the interface into
    // an owner of it, with a count of 2.
    hres = VariantCopyInd(&vSrc, &vSrc);
    COPY_CHECK("copy dispatch", vSrc, S_OK, 2, VT_DISPATCH);
}

// Also compares the object pointer. V_UNKNOWN serves for VT_DISPATCH results as well, because both
// members share their place in the VARIANT.
#define CHANGE_CHECK(text, var, hr, count, type)                              \
    ok(hres == hr && o.ref == count && V_VT(&var) == (type) && V_UNKNOWN(&var) == AS_UNKNOWN(&o), \
       text ": expected 0x%08lx,%d,%d,%p, got 0x%08lx,%ld,%d,%p\n", hr, count, type, (void *)&o, hres, o.ref, \
       V_VT(&var), (void *)V_UNKNOWN(&var))

/* The expected code of a conversion from the sweeps' sources: S_OK where
   the table allows it, a mismatch for the other types a VARIANT can hold
   and a bad type for the rest. */
static HRESULT expected_change(VARTYPE from, VARTYPE vt)
{
    // The cases list the types that need a decision of their own; the other types a VARIANT can
    // hold are caught by the range test after the switch.
    switch (vt) {
    case VT_EMPTY:
        // Emptying works for an object and an empty source, but not for an error or a null.
        return from == VT_ERROR || from == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK;
    case VT_NULL:
        return from == VT_ERROR ? DISP_E_TYPEMISMATCH : S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // Of the sources in this table only an object can become an object.
        return from == VT_UNKNOWN ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_ERROR:
        return from == VT_ERROR ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_VARIANT:
        // An old library does not know the type as a target at all, a newer one knows it and
        // refuses the conversion.
        return oleaut32_is_old() ? DISP_E_BADVARTYPE : DISP_E_TYPEMISMATCH;
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        // These types are missing from an old library, so the kind of source no longer matters
        // there.
        if (oleaut32_is_old())
            return DISP_E_BADVARTYPE;
        // An empty source converts to the type's zero value; an object, an error or a null does
        // not.
        return from == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_I8:
    case VT_UI8:
        // Depends on the 64-bit probe and not on the one for an old library.
        if (!oleaut32_has_i8())
            return DISP_E_BADVARTYPE;
        return from == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_RECORD:
        return oleaut32_has_record() ? DISP_E_TYPEMISMATCH : DISP_E_BADVARTYPE;
    }
    // VT_I2 to VT_BSTR are the consecutive numbers 2 to 8: the two signed integers, the two reals,
    // currency, date and string.
    if ((vt >= VT_I2 && vt <= VT_BSTR) || vt == VT_BOOL || vt == VT_UI1)
        return from == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
    return DISP_E_BADVARTYPE;
}

// First the two changes that must succeed and keep the object, then a run over all type numbers
// against expected_change.
static void test_UNKNOWN_change_type(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    VARIANT v, vSrc, vDst;
    HRESULT hres, expected;
    VARTYPE vt;

    /* In place: the object changes its interface, not its count. */
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = AS_UNKNOWN(&o);
    // In place the new reference from QueryInterface and the release of the old one cancel out, so
    // the count stays 1.
    hres = VariantChangeTypeEx(&v, &v, 0x409, 0, VT_DISPATCH);
    CHANGE_CHECK("change unk(src=src)", v, S_OK, 1, VT_DISPATCH);

    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = AS_UNKNOWN(&o);
    o.ref = 1;
    VariantInit(&vDst);
    hres = VariantChangeTypeEx(&vDst, &v, 0x409, 0, VT_UNKNOWN);
    // With a separate destination both variants hold the object, hence 2.
    CHANGE_CHECK("change unk(src,dst)", vDst, S_OK, 2, VT_UNKNOWN);

    // Covers the 4096 plain type numbers without flag bits. The counter is a VARTYPE, 16 bits
    // wide, so it can reach 0x1000 and end the loop. References taken by the successful rows are
    // left standing, which does no harm because o is not freed by its count.
    for (vt = 0; vt <= 0xFFF; vt++) {
        V_VT(&vSrc) = VT_UNKNOWN;
        V_UNKNOWN(&vSrc) = AS_UNKNOWN(&o);
        VariantInit(&vDst);
        expected = expected_change(VT_UNKNOWN, vt);
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, vt);
        ok(hres == expected, "change unk(badvar): vt %d expected 0x%08lx, got 0x%08lx\n", vt, expected, hres);
    }
}

// The way back, from VT_DISPATCH to VT_UNKNOWN, in place and into a second variant, with the same
// counts as before.
static void test_DISPATCH_change_type(void)
{
    DummyDispatch o = {&dummy_dispatch_vtbl, 1, VT_UI1, FALSE};
    VARIANT v, vDst;
    HRESULT hres;

    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = AS_DISPATCH(&o);
    hres = VariantChangeTypeEx(&v, &v, 0x409, 0, VT_UNKNOWN);
    CHANGE_CHECK("change disp(src=src)", v, S_OK, 1, VT_UNKNOWN);

    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = AS_DISPATCH(&o);
    // The step above may have changed the count, so it is set again before the next one is judged.
    o.ref = 1;
    VariantInit(&vDst);
    hres = VariantChangeTypeEx(&vDst, &v, 0x409, 0, VT_UNKNOWN);
    CHANGE_CHECK("change disp(src,dst)", vDst, S_OK, 2, VT_UNKNOWN);
}

// An error code converts to itself and to nothing else: even VT_EMPTY and VT_NULL are refused by
// the table.
static void test_ERROR_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres, expected;
    VARTYPE vt;

    for (vt = 0; vt <= 0xFFF; vt++) {
        V_VT(&vSrc) = VT_ERROR;
        V_ERROR(&vSrc) = 1;
        VariantInit(&vDst);
        expected = expected_change(VT_ERROR, vt);
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, vt);
        ok(hres == expected, "change err: vt %d expected 0x%08lx, got 0x%08lx\n", vt, expected, hres);
    }
}

// An empty variant is the most convertible source in the table: it becomes the zero of the number
// types and the empty value of the others.
static void test_EMPTY_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres, expected;
    VARTYPE vt;

    for (vt = 0; vt <= 0xFFF; vt++) {
        VariantInit(&vSrc);
        // The whole structure is zeroed, so that no bits of the previous pass remain beside the
        // type.
        memset(&vDst, 0, sizeof(vDst));
        V_VT(&vDst) = VT_EMPTY;
        expected = expected_change(VT_EMPTY, vt);
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, vt);
        // On success the destination must also have taken the type asked for; after a refusal its
        // type is not looked at.
        ok(hres == expected && (hres != S_OK || V_VT(&vDst) == vt),
           "change empty: vt %d expected 0x%08lx, got 0x%08lx, vt %d\n", vt, expected, hres, V_VT(&vDst));
    }
}

// A null variant converts to VT_NULL alone; the table refuses it even for VT_EMPTY, where an empty
// one would pass.
static void test_NULL_change_type(void)
{
    VARIANT vSrc, vDst;
    HRESULT hres, expected;
    VARTYPE vt;

    for (vt = 0; vt <= 0xFFF; vt++) {
        VariantInit(&vSrc);
        V_VT(&vSrc) = VT_NULL;
        memset(&vDst, 0, sizeof(vDst));
        V_VT(&vDst) = VT_EMPTY;
        expected = expected_change(VT_NULL, vt);
        hres = VariantChangeTypeEx(&vDst, &vSrc, 0x409, 0, vt);
        ok(hres == expected && (hres != S_OK || V_VT(&vDst) == vt),
           "change null: vt %d expected 0x%08lx, got 0x%08lx, vt %d\n", vt, expected, hres, V_VT(&vDst));
    }
}

// The entry point. It fills oleaut32_module, on which CHECKPTR and the capability probes depend,
// and then runs the groups by target type: the conversions first, then the copy and the sweep from
// that type.
void entry_vartype(void)
{
    // The module is not released at the end, so the function pointers stay valid for the whole
    // run.
    oleaut32_module = LoadLibraryA("oleaut32.dll");
    ok(oleaut32_module != NULL, "Failed to load oleaut32.dll\n");
    // Without the module the lookups would have nothing to search, so no test is started.
    if (!oleaut32_module)
        return;

    test_VarI1FromI2();
    test_VarI1FromI4();
    test_VarI1FromI8();
    test_VarI1FromUI1();
    test_VarI1FromUI2();
    test_VarI1FromUI4();
    test_VarI1FromUI8();
    test_VarI1FromBool();
    test_VarI1FromR4();
    test_VarI1FromR8();
    test_VarI1FromDate();
    test_VarI1FromCy();
    test_VarI1FromDec();
    test_VarI1FromStr();
    // Runs with the VT_I1 group although its target is a BYTE; it depends on no other test.
    test_VarUI1FromDisp();
    test_I1_copy();
    test_I1_change_type();

    test_VarUI1FromI1();
    test_VarUI1FromI2();
    test_VarUI1FromI4();
    test_VarUI1FromI8();
    test_VarUI1FromUI2();
    test_VarUI1FromUI4();
    test_VarUI1FromUI8();
    test_VarUI1FromBool();
    test_VarUI1FromR4();
    test_VarUI1FromR8();
    test_VarUI1FromDate();
    test_VarUI1FromCy();
    test_VarUI1FromDec();
    test_VarUI1FromStr();
    test_UI1_copy();
    test_UI1_change_type();

    test_VarI2FromI1();
    test_VarI2FromI4();
    test_VarI2FromI8();
    test_VarI2FromUI1();
    test_VarI2FromUI2();
    test_VarI2FromUI4();
    test_VarI2FromUI8();
    test_VarI2FromBool();
    test_VarI2FromR4();
    test_VarI2FromR8();
    test_VarI2FromDate();
    test_VarI2FromCy();
    test_VarI2FromDec();
    test_VarI2FromStr();
    test_I2_copy();
    test_I2_change_type();

    test_VarUI2FromI1();
    test_VarUI2FromI2();
    test_VarUI2FromI4();
    test_VarUI2FromI8();
    test_VarUI2FromUI1();
    test_VarUI2FromUI4();
    test_VarUI2FromUI8();
    test_VarUI2FromBool();
    test_VarUI2FromR4();
    test_VarUI2FromR8();
    test_VarUI2FromDate();
    test_VarUI2FromCy();
    test_VarUI2FromDec();
    test_VarUI2FromStr();
    test_UI2_copy();
    test_UI2_change_type();

    test_VarI4FromI1();
    test_VarI4FromI2();
    test_VarI4FromI8();
    test_VarI4FromUI1();
    test_VarI4FromUI2();
    test_VarI4FromUI4();
    test_VarI4FromUI8();
    test_VarI4FromBool();
    test_VarI4FromR4();
    test_VarI4FromR8();
    test_VarI4FromDate();
    test_VarI4FromCy();
    test_VarI4FromDec();
    test_VarI4FromStr();
    test_I4_copy();
    test_I4_change_type();

    test_VarUI4FromI1();
    test_VarUI4FromI2();
    test_VarUI4FromUI2();
    test_VarUI4FromI8();
    test_VarUI4FromUI1();
    test_VarUI4FromI4();
    test_VarUI4FromUI8();
    test_VarUI4FromBool();
    test_VarUI4FromR4();
    test_VarUI4FromR8();
    test_VarUI4FromDate();
    test_VarUI4FromCy();
    test_VarUI4FromDec();
    test_VarUI4FromStr();
    test_UI4_copy();
    test_UI4_change_type();

    test_VarI8FromI1();
    test_VarI8FromUI1();
    test_VarI8FromI2();
    test_VarI8FromUI2();
    test_VarI8FromUI4();
    test_VarI8FromR4();
    test_VarI8FromR8();
    test_VarI8FromBool();
    test_VarI8FromUI8();
    test_VarI8FromCy();
    test_VarI8FromDec();
    test_VarI8FromDate();
    test_VarI8FromStr();
    test_I8_copy();
    test_I8_change_type();

    test_VarUI8FromI1();
    test_VarUI8FromUI1();
    test_VarUI8FromI2();
    test_VarUI8FromUI2();
    test_VarUI8FromUI4();
    test_VarUI8FromR4();
    test_VarUI8FromR8();
    test_VarUI8FromBool();
    test_VarUI8FromI8();
    test_VarUI8FromCy();
    test_VarUI8FromDec();
    test_VarUI8FromDate();
    test_VarUI8FromStr();
    test_UI8_copy();
    test_UI8_change_type();

    test_VarR4FromI1();
    test_VarR4FromUI1();
    test_VarR4FromI2();
    test_VarR4FromUI2();
    test_VarR4FromI4();
    test_VarR4FromUI4();
    test_VarR4FromR8();
    test_VarR4FromBool();
    test_VarR4FromCy();
    test_VarR4FromI8();
    test_VarR4FromUI8();
    test_VarR4FromDec();
    test_VarR4FromDate();
    test_VarR4FromStr();
    test_R4_copy();
    test_R4_change_type();

    test_VarR8FromI1();
    test_VarR8FromUI1();
    test_VarR8FromI2();
    test_VarR8FromUI2();
    test_VarR8FromI4();
    test_VarR8FromUI4();
    test_VarR8FromR4();
    test_VarR8FromBool();
    test_VarR8FromCy();
    test_VarR8FromI8();
    test_VarR8FromUI8();
    test_VarR8FromDec();
    test_VarR8FromDate();
    test_VarR8FromStr();
    test_R8_copy();
    test_R8_change_type();
    test_VarR8Round();

    test_VarDateFromI1();
    test_VarDateFromUI1();
    test_VarDateFromI2();
    test_VarDateFromUI2();
    test_VarDateFromI4();
    test_VarDateFromUI4();
    test_VarDateFromR4();
    test_VarDateFromR8();
    test_VarDateFromBool();
    test_VarDateFromCy();
    test_VarDateFromI8();
    test_VarDateFromUI8();
    test_VarDateFromDec();
    test_VarDateFromStr();
    test_DATE_copy();
    test_DATE_change_type();

    test_VarCyFromI1();
    test_VarCyFromUI1();
    test_VarCyFromI2();
    test_VarCyFromUI2();
    test_VarCyFromI4();
    test_VarCyFromUI4();
    test_VarCyFromR4();
    // Has to run before the currency arithmetic below, because it sets the pVarCyFromR8 pointer
    // used there.
    test_VarCyFromR8();
    test_VarCyFromBool();
    test_VarCyFromI8();
    test_VarCyFromUI8();
    test_VarCyFromDec();
    test_VarCyFromDate();
    // From here to test_VarCyInt the tests build their operands with VarCyFromR8 and skip
    // themselves if its pointer is null.
    test_VarCyAdd();
    test_VarCyMul();
    test_VarCySub();
    test_VarCyAbs();
    test_VarCyNeg();
    test_VarCyMulI4();
    test_VarCyMulI8();
    test_VarCyCmp();
    test_VarCyCmpR8();
    test_VarCyRound();
    test_VarCyFix();
    test_VarCyInt();

    test_VarDecFromI1();
    test_VarDecFromI2();
    test_VarDecFromI4();
    test_VarDecFromI8();
    test_VarDecFromUI1();
    test_VarDecFromUI2();
    test_VarDecFromUI4();
    test_VarDecFromUI8();
    test_VarDecFromR4();
    test_VarDecFromR8();
    test_VarDecFromDate();
    test_VarDecFromStr();
    test_VarDecFromCy();
    test_VarDecFromDate();
    test_VarDecFromBool();
    // The decimal arithmetic needs nothing from the conversions above: its operands are set field
    // by field.
    test_VarDecAbs();
    test_VarDecNeg();
    test_VarDecAdd();
    test_VarDecSub();
    test_VarDecCmp();

    test_VarBoolFromI1();
    test_VarBoolFromUI1();
    test_VarBoolFromI2();
    test_VarBoolFromUI2();
    test_VarBoolFromI4();
    test_VarBoolFromUI4();
    test_VarBoolFromR4();
    test_VarBoolFromR8();
    test_VarBoolFromCy();
    test_VarBoolFromI8();
    test_VarBoolFromUI8();
    test_VarBoolFromDec();
    test_VarBoolFromDate();
    test_VarBoolFromStr();
    test_BOOL_copy();
    test_BOOL_change_type();

    test_VarBstrFromR4();
    test_VarBstrFromDate();
    test_SysStringLen();
    test_SysStringByteLen();
    test_SysAllocString();
    test_SysAllocStringLen();
    test_SysAllocStringByteLen();
    test_SysReAllocString();
    test_SysReAllocStringLen();
    test_BSTR_copy();

    // The object tests bring their own DummyDispatch on the stack, so they do not depend on one
    // another or on the state of the static one.
    test_UNKNOWN_clear();
    test_UNKNOWN_copy();
    test_UNKNOWN_change_type();
    test_DISPATCH_clear();
    test_DISPATCH_copy();
    test_DISPATCH_change_type();
    test_ERROR_change_type();
    test_EMPTY_change_type();
    test_NULL_change_type();
}
