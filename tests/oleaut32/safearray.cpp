/* SAFEARRAY: creation for every VARTYPE, bounds, redimension, element
   access and addressing, feature flags and the VARTYPE and IID kept before
   the descriptor, copies, lock counts, destruction of locked arrays, array
   variants, record arrays and interface elements. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <new>
#include <windows.h>
#include <ole2.h>

#include "harness.h"

// Exercises the SAFEARRAY functions of oleaut32 and the VARIANT functions that handle arrays.
// entry_safearray loads the library, looks up the functions an older library may lack into the fn_
// pointers and runs the tests in order; where such a pointer is null, the checks that need it are
// skipped. The expected sizes and flags come from safearray_vartype_info and from
// expected_element_size. check_row_create corrects the rows of that table for the loaded library,
// and check_row_descriptor_ex later reads the corrected rows. Two fake COM objects count the calls
// the library makes on them.
static HMODULE oleaut32_module;

/* Capability probes: asked afresh at every use. */
static bool oleaut32_has_i8(void) { return GetProcAddress(oleaut32_module, "VarI8FromI1") != nullptr; }
// A library without VarI1FromI2 counts as old. Some checks then let it accept 65536 dimensions,
// lack the types in newer_type or leave out the flags for a stored IID or VARTYPE.
static bool oleaut32_is_old(void) { return GetProcAddress(oleaut32_module, "VarI1FromI2") == nullptr; }
static bool oleaut32_has_record(void) { return GetProcAddress(oleaut32_module, "SafeArraySetRecordInfo") != nullptr; }
static bool oleaut32_has_decimal(void) { return GetProcAddress(oleaut32_module, "VarDecAdd") != nullptr; }

typedef HRESULT(WINAPI *SafeArrayAllocDescriptorEx_fn)(VARTYPE, UINT, SAFEARRAY **);
typedef HRESULT(WINAPI *SafeArrayCopyData_fn)(SAFEARRAY *, SAFEARRAY *);
typedef HRESULT(WINAPI *SafeArrayGetIID_fn)(SAFEARRAY *, GUID *);
typedef HRESULT(WINAPI *SafeArraySetIID_fn)(SAFEARRAY *, REFGUID);
typedef HRESULT(WINAPI *SafeArrayGetVartype_fn)(SAFEARRAY *, VARTYPE *);
typedef SAFEARRAY *(WINAPI *SafeArrayCreateEx_fn)(VARTYPE, UINT, SAFEARRAYBOUND *, LPVOID);
typedef SAFEARRAY *(WINAPI *SafeArrayCreateVector_fn)(VARTYPE, LONG, ULONG);

static SafeArrayAllocDescriptorEx_fn fn_SafeArrayAllocDescriptorEx;
static SafeArrayCopyData_fn fn_SafeArrayCopyData;
static SafeArrayGetIID_fn fn_SafeArrayGetIID;
static SafeArraySetIID_fn fn_SafeArraySetIID;
static SafeArrayGetVartype_fn fn_SafeArrayGetVartype;
static SafeArrayCreateEx_fn fn_SafeArrayCreateEx;
static SafeArrayCreateVector_fn fn_SafeArrayCreateVector;

/* ---- fakes ---- */

static int dummy_record_info_fail_size;

// Being noreturn, this can be the whole body of a method that has a return type. It ends the whole
// test program with status 255, so an unexpected call cannot pass unnoticed.
[[noreturn]] static void dummy_record_info_unexpected(void)
{
    trace("Called an unexpected IRecordInfo method - please report!\n");
    fflush(nullptr);
    exit(255);
}

/* A record information object that counts how the library uses it and
   ends the program on any other call. */
struct dummy_record_info final : IRecordInfo {
    LONG ref;
    ULONG size_called;
    ULONG clear_called;

    STDMETHODIMP QueryInterface(REFIID, void **) override { dummy_record_info_unexpected(); }
    STDMETHODIMP_(ULONG) AddRef() override { return ++ref; }
    // Reaching 0 does not free the object, so a test can still read the counters after an array
    // has let go of its reference, and can set ref back to 1 and use the object again.
    STDMETHODIMP_(ULONG) Release() override { return --ref; }
    STDMETHODIMP RecordInit(PVOID) override { dummy_record_info_unexpected(); }
    STDMETHODIMP RecordClear(PVOID) override
    {
        clear_called++;
        return S_OK;
    }
    STDMETHODIMP RecordCopy(PVOID, PVOID) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetGuid(GUID *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetName(BSTR *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetSize(ULONG *size) override
    {
        // The size is written even when the call fails: with dummy_record_info_fail_size set the
        // caller gets 17 and E_UNEXPECTED, otherwise 64 and S_OK. A cbElements of 17 thus shows
        // that the library took the size and ignored the error.
        size_called++;
        *size = 17;
        if (dummy_record_info_fail_size)
            return E_UNEXPECTED;
        *size = 64;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(ITypeInfo **) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetField(PVOID, LPCOLESTR, VARIANT *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetFieldNoCopy(PVOID, LPCOLESTR, VARIANT *, PVOID *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP PutField(ULONG, PVOID, LPCOLESTR, VARIANT *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP PutFieldNoCopy(ULONG, PVOID, LPCOLESTR, VARIANT *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP GetFieldNames(ULONG *, BSTR *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP_(BOOL) IsMatchingType(IRecordInfo *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP_(PVOID) RecordCreate() override { dummy_record_info_unexpected(); }
    STDMETHODIMP RecordCreateCopy(PVOID, PVOID *) override { dummy_record_info_unexpected(); }
    STDMETHODIMP RecordDestroy(PVOID) override { dummy_record_info_unexpected(); }
};

static dummy_record_info *dummy_record_info_create(void)
{
    void *block = HeapAlloc(GetProcessHeap(), 0, sizeof(dummy_record_info));
    // Placement new without an initializer leaves the three counters undefined, so they are set by
    // hand. ref starts at 1 for the creator's own reference, and an array that takes the object
    // raises it to 2.
    auto *rec = new (block) dummy_record_info;
    rec->ref = 1;
    rec->size_called = 0;
    rec->clear_called = 0;
    return rec;
}

static LONG dummy_unknown_refs;

struct dummy_unknown_object final : IUnknown {
    // Each interface is refused and the out pointer is left alone, so the element test relies on
    // the library storing and handing back the very pointer it was given.
    STDMETHODIMP QueryInterface(REFIID, void **) override { return E_FAIL; }
    STDMETHODIMP_(ULONG) AddRef() override { return ++dummy_unknown_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --dummy_unknown_refs; }
};

static dummy_unknown_object dummy_unknown;

/* ---- element sizes and feature flags ---- */

struct vartype_info {
    unsigned int vt;
    // 0 means that SafeArrayCreate must give no array for this type.
    unsigned int elemsize;
    // These are the flags SafeArrayAllocDescriptorEx sets for the type. check_row_descriptor_ex
    // compares with them alone, since its descriptor has no data.
    unsigned int expflags;
    // A created array must show these flags on top of expflags. For VT_BSTR that means
    // FADF_HAVEVARTYPE and FADF_BSTR together.
    unsigned int addflags;
};

// The table is not const, because check_row_create rewrites elemsize for the 8-byte integers and
// expflags for a library without records, and the change lasts for later passes. Pointer types are
// listed at 4 bytes, their size in a 32-bit process. VT_I8 and VT_UI8 start at 0, as in a library
// without 8-byte integers.
static vartype_info safearray_vartype_info[] = {
    {VT_EMPTY, 0, FADF_HAVEVARTYPE, 0},
    {VT_NULL, 0, FADF_HAVEVARTYPE, 0},
    {VT_I2, 2, FADF_HAVEVARTYPE, 0},
    {VT_I4, 4, FADF_HAVEVARTYPE, 0},
    {VT_R4, 4, FADF_HAVEVARTYPE, 0},
    {VT_R8, 8, FADF_HAVEVARTYPE, 0},
    {VT_CY, 8, FADF_HAVEVARTYPE, 0},
    {VT_DATE, 8, FADF_HAVEVARTYPE, 0},
    {VT_BSTR, 4, FADF_HAVEVARTYPE, FADF_BSTR},
    {VT_DISPATCH, 4, FADF_HAVEIID, FADF_DISPATCH},
    {VT_ERROR, 4, FADF_HAVEVARTYPE, 0},
    {VT_BOOL, 2, FADF_HAVEVARTYPE, 0},
    {VT_VARIANT, 16, FADF_HAVEVARTYPE, FADF_VARIANT},
    {VT_UNKNOWN, 4, FADF_HAVEIID, FADF_UNKNOWN},
    {VT_DECIMAL, 16, FADF_HAVEVARTYPE, 0},
    {15, 0, FADF_HAVEVARTYPE, 0},
    {VT_I1, 1, FADF_HAVEVARTYPE, 0},
    {VT_UI1, 1, FADF_HAVEVARTYPE, 0},
    {VT_UI2, 2, FADF_HAVEVARTYPE, 0},
    {VT_UI4, 4, FADF_HAVEVARTYPE, 0},
    {VT_I8, 0, FADF_HAVEVARTYPE, 0},
    {VT_UI8, 0, FADF_HAVEVARTYPE, 0},
    {VT_INT, 4, FADF_HAVEVARTYPE, 0},
    {VT_UINT, 4, FADF_HAVEVARTYPE, 0},
    {VT_VOID, 0, FADF_HAVEVARTYPE, 0},
    {VT_HRESULT, 0, FADF_HAVEVARTYPE, 0},
    {VT_PTR, 0, FADF_HAVEVARTYPE, 0},
    {VT_SAFEARRAY, 0, FADF_HAVEVARTYPE, 0},
    {VT_CARRAY, 0, FADF_HAVEVARTYPE, 0},
    {VT_USERDEFINED, 0, FADF_HAVEVARTYPE, 0},
    {VT_LPSTR, 0, FADF_HAVEVARTYPE, 0},
    {VT_LPWSTR, 0, FADF_HAVEVARTYPE, 0},
    {VT_FILETIME, 0, FADF_HAVEVARTYPE, 0},
    {VT_RECORD, 0, FADF_RECORD, 0},
    {VT_BLOB, 0, FADF_HAVEVARTYPE, 0},
    {VT_STREAM, 0, FADF_HAVEVARTYPE, 0},
    {VT_STORAGE, 0, FADF_HAVEVARTYPE, 0},
    {VT_STREAMED_OBJECT, 0, FADF_HAVEVARTYPE, 0},
    {VT_STORED_OBJECT, 0, FADF_HAVEVARTYPE, 0},
    {VT_BLOB_OBJECT, 0, FADF_HAVEVARTYPE, 0},
    {VT_CF, 0, FADF_HAVEVARTYPE, 0},
    {VT_CLSID, 0, FADF_HAVEVARTYPE, 0},
};

// Gives the element size the creation sweeps expect for a VARTYPE, where 0 means that creation
// must fail. Types not listed, VT_RECORD among them, end at 0. The result depends on the loaded
// library: VT_I8 gives 8 when VarI8FromI1 is exported and 0 when it is not.
static DWORD expected_element_size(VARTYPE vt)
{
    switch (vt) {
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_BOOL:
    case VT_UI2:
        return 2;
    case VT_I4:
    case VT_R4:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_UNKNOWN:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_INT_PTR:
    case VT_UINT_PTR:
        return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        return 8;
    case VT_I8:
    case VT_UI8:
        return oleaut32_has_i8() ? 8 : 0;
    case VT_VARIANT:
        return 16;
    case VT_DECIMAL:
        return oleaut32_has_decimal() ? 16 : 0;
    }
    return 0;
}

/* Types an old library may lack. */
static bool newer_type(unsigned int vt)
{
    // This excuses a missing array only together with oleaut32_is_old; on a newer library these
    // types must work like the others.
    return vt == VT_DECIMAL || vt == VT_I1 || vt == VT_UI2 || vt == VT_UI4 || vt == VT_INT || vt == VT_UINT;
}

/* The VARTYPE and IID the library keeps before a descriptor. */
static DWORD stored_vartype(SAFEARRAY *sa) { return ((DWORD *)sa)[-1]; }
// The GUID takes the 16 bytes in front of the descriptor, and the VARTYPE is the last 4 of the
// same 16. Only one of them can be there at a time, so FADF_HAVEIID or FADF_HAVEVARTYPE has to be
// checked before either is read.
static const GUID *stored_iid(SAFEARRAY *sa) { return (const GUID *)((BYTE *)sa - sizeof(GUID)); }

/* ---- SAFEARRAY basics ---- */

/* Checks the flags and the element size of an array of a table row. */
static void check_row_array(const vartype_info &row, SAFEARRAY *sa)
{
    ok(sa->fFeatures == (row.expflags | row.addflags), "SAC of %d returned feature flags %x, expected %x\n", row.vt,
       sa->fFeatures, row.expflags | row.addflags);
    ok(SafeArrayGetElemsize(sa) == row.elemsize, "SAGE for vt %d returned elemsize %d instead of expected %d\n", row.vt,
       SafeArrayGetElemsize(sa), row.elemsize);
}

/* Checks the VARTYPE SafeArrayGetVartype gives for an array of a row. */
static void check_row_vartype(const vartype_info &row, SAFEARRAY *sa, const char *failed_message,
                              const char *dispatch_message)
{
    // failed_message must have places for the row's type and the result code, in that order, and
    // dispatch_message for one VARTYPE. The caller has already made sure that the function exists.
    VARTYPE vt;
    HRESULT hres = fn_SafeArrayGetVartype(sa, &vt);
    ok(hres == S_OK, failed_message, row.vt, hres);
    if (row.vt == VT_DISPATCH)
        ok(vt == VT_UNKNOWN, dispatch_message, vt);
    else
        ok(vt == row.vt, "SAGVT of array with vt %d returned %d\n", row.vt, vt);
}

// Allocates a one-dimensional descriptor without data for the row and checks its flags, its hidden
// IID or VARTYPE and the functions that read and write them. fn_SafeArrayAllocDescriptorEx must
// not be null; test_SafeArrayBasics checks that before its loop. If the library gives no
// descriptor for a type, the row is passed over.
static void check_row_descriptor_ex(vartype_info &row)
{
    SAFEARRAY *sa = nullptr;
    GUID guid;
    HRESULT hres;

    fn_SafeArrayAllocDescriptorEx((VARTYPE)row.vt, 1, &sa);
    if (!sa)
        return;
    ok(sa->fFeatures == row.expflags, "SAADE(%d) resulted with flags %x, expected %x\n", row.vt, sa->fFeatures,
       row.expflags);
    // The IID the library put there by itself is read before SafeArraySetIID below replaces it. It
    // is read twice, from the memory before the descriptor and through the function, and both must
    // agree with the type.
    if (sa->fFeatures & FADF_HAVEIID) {
        if (fn_SafeArrayGetIID) {
            hres = fn_SafeArrayGetIID(sa, &guid);
            ok(hres == S_OK, "SAGIID failed for vt %d with hres %lx\n", row.vt, hres);
            if (row.vt == VT_DISPATCH) {
                ok(IsEqualGUID(*stored_iid(sa), IID_IDispatch), "SAGIID returned wrong GUID for IDispatch\n");
                ok(IsEqualGUID(guid, IID_IDispatch), "SAGIID returned wrong GUID for IDispatch\n");
            } else if (row.vt == VT_UNKNOWN) {
                ok(IsEqualGUID(*stored_iid(sa), IID_IUnknown), "guid for VT_UNKNOWN is not IID_IUnknown\n");
                ok(IsEqualGUID(guid, IID_IUnknown), "SAGIID returned wrong GUID for IUnknown\n");
            } else
                ok(FALSE, "unknown vt %d with FADF_HAVEIID\n", row.vt);
        }
    } else if (fn_SafeArrayGetIID) {
        hres = fn_SafeArrayGetIID(sa, &guid);
        ok(hres == E_INVALIDARG, "SAGIID did not fail for vt %d with hres %lx\n", row.vt, hres);
    }
    if (sa->fFeatures & FADF_RECORD)
        ok(row.vt == VT_RECORD, "FADF_RECORD for non record %d\n", row.vt);
    if (sa->fFeatures & FADF_HAVEVARTYPE)
        ok(stored_vartype(sa) == row.vt, "FADF_HAVEVARTYPE set, but vt %d mismatch stored %ld\n", row.vt,
           (long)stored_vartype(sa));
    if (fn_SafeArrayGetVartype)
        check_row_vartype(row, sa, "SAGVT of array with vt %d failed with %lx\n",
                          "SAGVT of array with VT_DISPATCH returned not VT_UNKNOWN, but %d\n");
    if (sa->fFeatures & FADF_HAVEIID) {
        if (fn_SafeArraySetIID) {
            hres = fn_SafeArraySetIID(sa, IID_IStorage);
            ok(hres == S_OK, "SASIID failed with FADF_HAVEIID set for vt %d with %lx\n", row.vt, hres);
        }
        if (fn_SafeArrayGetIID) {
            hres = fn_SafeArrayGetIID(sa, &guid);
            ok(hres == S_OK, "SAGIID failed with FADF_HAVEIID set for vt %d with %lx\n", row.vt, hres);
            ok(IsEqualGUID(guid, IID_IStorage), "returned iid is not IID_IStorage\n");
        }
    } else if (fn_SafeArraySetIID) {
        hres = fn_SafeArraySetIID(sa, IID_IStorage);
        ok(hres == E_INVALIDARG, "SASIID did not failed with !FADF_HAVEIID set for vt %d with %lx\n", row.vt, hres);
    }
    hres = SafeArrayDestroyDescriptor(sa);
    ok(hres == S_OK, "SADD failed with hres %lx\n", hres);
}

// Creates an array of the row's type, checks it, copies it and checks the copy in the same way.
// The caller passes a bound of 0 elements, so this is tested on arrays without elements. The row
// is corrected for the loaded library before it is compared.
static void check_row_create(vartype_info &row, SAFEARRAYBOUND *bound)
{
    SAFEARRAY *sa, *copy = nullptr;
    HRESULT hres;

    // The table holds 0 for these two types. With 8-byte integer support the row becomes 8 for
    // good, so that the test expects an array rather than a refusal.
    if ((row.vt == VT_I8 || row.vt == VT_UI8) && oleaut32_has_i8())
        row.elemsize = 8;
    sa = SafeArrayCreate((VARTYPE)row.vt, 1, bound);
    // Three results pass: an array with the expected element size, no array for a row of size 0,
    // and either outcome for a newer type on an old library.
    ok((sa && sa->cbElements == row.elemsize) || (!sa && !row.elemsize) || (oleaut32_is_old() && newer_type(row.vt)),
       "SAC(%d,1,[1,0]), %p result %ld, expected %d\n", row.vt, (void *)sa, sa ? (long)sa->cbElements : 0L,
       row.elemsize);
    if (!sa)
        return;
    // This too stays in the row. For VT_BSTR the expected flags then shrink from FADF_HAVEVARTYPE
    // and FADF_BSTR to FADF_BSTR alone.
    if (!oleaut32_has_record())
        row.expflags = 0;
    check_row_array(row, sa);
    if (fn_SafeArrayGetVartype)
        check_row_vartype(row, sa, "SAGVT of arra y with vt %d failed with %lx\n",
                          "SAGVT of a        rray with VT_DISPATCH returned not VT_UNKNOWN, but %d\n");

    hres = SafeArrayCopy(sa, &copy);
    ok(hres == S_OK, "failed to copy safearray of vt %d with hres %lx\n", row.vt, hres);
    ok((copy ? copy->cbElements : 0) == row.elemsize, "copy of SAC(%d,1,[1,0]), result %ld, expected %d\n", row.vt,
       copy ? (long)copy->cbElements : 0L, row.elemsize);
    if (copy) {
        check_row_array(row, copy);
        if (fn_SafeArrayGetVartype)
            check_row_vartype(row, copy, "SAGVT of array with vt %d failed with %lx\n",
                              "SAGVT of array with VT_DISPATCH returned not VT_UNKNOWN, but %d\n");
        if (fn_SafeArrayCopyData) {
            hres = fn_SafeArrayCopyData(sa, copy);
            ok(hres == S_OK, "failed to copy safearray data of vt %d with hres %lx\n", row.vt, hres);
            hres = SafeArrayDestroyData(copy);
            ok(hres == S_OK, "SADD of copy of array with vt %d failed with hres %lx\n", row.vt, hres);
        }
    }
    hres = SafeArrayDestroy(sa);
    ok(hres == S_OK, "SAD of array with vt %d failed with hres %lx\n", row.vt, hres);
}

// Walks through the basic calls in steps. In between, the whole type table goes through
// check_row_create and, at the end, through check_row_descriptor_ex, in that order because the
// first corrects the rows the second reads. bound is carried from step to step: the arrays of the
// lock checks still use the 10 elements from 0 that were set for the string conversion.
static void test_SafeArrayBasics(void)
{
    SAFEARRAY *sa;
    SAFEARRAYBOUND bound, bounds[2];
    VARIANT v;
    LONG indices[2], l;
    void *data, *ptr;
    HRESULT hres;
    int diff;

    bound.cElements = 1;
    bound.lLbound = 0;
    sa = SafeArrayCreate(0xffff, 1, &bound);
    ok(sa == nullptr, "SAC(-1,1,[1,0]) not failed?\n");

    // An array may have 0 elements. Its lower bound is still 42, and the upper bound is lower +
    // count - 1, so 42 + 0 - 1 = 41, one below the lower bound.
    bound.cElements = 0;
    bound.lLbound = 42;
    sa = SafeArrayCreate(VT_I4, 1, &bound);
    ok(sa != nullptr, "SAC(VT_I4,1,[0,0]) failed.\n");
    if (sa) {
        hres = SafeArrayGetLBound(sa, 1, &l);
        ok(hres == S_OK, "SAGLB of 0 size dimensioned array failed with %lx\n", hres);
        ok(l == 42, "SAGLB of 0 size dimensioned array failed to return 42, but returned %ld\n", l);
        hres = SafeArrayGetUBound(sa, 1, &l);
        ok(hres == S_OK, "SAGUB of 0 size dimensioned array failed with %lx\n", hres);
        ok(l == 41, "SAGUB of 0 size dimensioned array failed to return 41, but returned %ld\n", l);
        // The array grows from 0 to 2 elements and then shrinks back. Shrinking to nothing may
        // also be answered with E_OUTOFMEMORY, which the check accepts.
        bound.cElements = 2;
        hres = SafeArrayRedim(sa, &bound);
        ok(hres == S_OK, "SAR of a 0 elements dimension failed with hres %lx\n", hres);
        bound.cElements = 0;
        hres = SafeArrayRedim(sa, &bound);
        ok(hres == S_OK || hres == E_OUTOFMEMORY, "SAR to a 0 elements dimension failed with hres %lx\n", hres);
        hres = SafeArrayDestroy(sa);
        ok(hres == S_OK, "SAD of 0 dim array faild with hres %lx\n", hres);
    }

    // One empty dimension makes the whole array empty, 0 * 2 or 1 * 0 elements, and creation must
    // succeed whichever dimension it is.
    bounds[0].cElements = 0;
    bounds[0].lLbound = 1;
    bounds[1].cElements = 2;
    bounds[1].lLbound = 23;
    sa = SafeArrayCreate(VT_I4, 2, bounds);
    ok(sa != nullptr, "SAC(VT_INT32,2,...) with 0 element dim failed.\n");
    bounds[0].cElements = 1;
    bounds[0].lLbound = 1;
    bounds[1].cElements = 0;
    bounds[1].lLbound = 23;
    sa = SafeArrayCreate(VT_I4, 2, bounds);
    ok(sa != nullptr, "SAC(VT_INT32,2,...) with 0 element dim failed.\n");

    // This array has 42 by 2 elements: the first index runs from 1 to 42 and the second from 23 to
    // 24. The bound, element and pointer checks below rest on these ranges.
    bounds[0].cElements = 42;
    bounds[0].lLbound = 1;
    bounds[1].cElements = 2;
    bounds[1].lLbound = 23;
    sa = SafeArrayCreate(VT_I4, 2, bounds);
    ok(sa != nullptr, "SAC(VT_INT32,2,...) failed.\n");
    if (sa) {
        // Dimensions are counted from 1, so 0 and 3 lie just outside this array of two and must
        // give DISP_E_BADINDEX.
        hres = SafeArrayGetLBound(sa, 0, &l);
        ok(hres == DISP_E_BADINDEX, "SAGLB 0 failed with %lx\n", hres);
        hres = SafeArrayGetLBound(sa, 1, &l);
        ok(hres == S_OK, "SAGLB 1 failed with %lx\n", hres);
        ok(l == 1, "SAGLB 1 returned %ld instead of 1\n", l);
        hres = SafeArrayGetLBound(sa, 2, &l);
        ok(hres == S_OK, "SAGLB 2 failed with %lx\n", hres);
        ok(l == 23, "SAGLB 2 returned %ld instead of 23\n", l);
        hres = SafeArrayGetLBound(sa, 3, &l);
        ok(hres == DISP_E_BADINDEX, "SAGLB 3 failed with %lx\n", hres);
        hres = SafeArrayGetUBound(sa, 0, &l);
        ok(hres == DISP_E_BADINDEX, "SAGUB 0 failed with %lx\n", hres);
        hres = SafeArrayGetUBound(sa, 1, &l);
        ok(hres == S_OK, "SAGUB 1 failed with %lx\n", hres);
        ok(l == 42, "SAGUB 1 returned %ld instead of 42\n", l);
        hres = SafeArrayGetUBound(sa, 2, &l);
        ok(hres == S_OK, "SAGUB 2 failed with %lx\n", hres);
        ok(l == 24, "SAGUB 2 returned %ld instead of 24\n", l);
        hres = SafeArrayGetUBound(sa, 3, &l);
        ok(hres == DISP_E_BADINDEX, "SAGUB 3 failed with %lx\n", hres);
        ok(SafeArrayGetDim(sa) == 2, "getdims of 2 din array returned %d\n", SafeArrayGetDim(sa));

        // The indices stand in the order of the dimensions. 0 is below the first range, 22 and 25
        // lie outside 23 to 24, and the two pairs inside both ranges must succeed.
        static const struct {
            LONG i0, i1;
            HRESULT expected;
            const char *message;
        } elements[] = {
            {0, 23, DISP_E_BADINDEX, "SAGE failed [0,23], hres 0x%lx\n"},
            {1, 22, DISP_E_BADINDEX, "SAGE failed [1,22], hres 0x%lx\n"},
            {1, 23, S_OK, "SAGE failed [1,23], hres 0x%lx\n"},
            {1, 25, DISP_E_BADINDEX, "SAGE failed [1,24], hres 0x%lx\n"},
            {3, 23, S_OK, "SAGE failed [42,23], hres 0x%lx\n"},
        };
        for (const auto &e : elements) {
            // The elements were never set, so only the result code is compared and not the value.
            // The variable must have the 4 bytes of a VT_I4 element, as the library writes into
            // it.
            LONG value;
            indices[0] = e.i0;
            indices[1] = e.i1;
            hres = SafeArrayGetElement(sa, indices, &value);
            ok(hres == e.expected, e.message, hres);
        }

        // Accessing the data locks the array, which keeps the data in place while pointers into it
        // are compared. SafeArrayUnaccessData below takes the lock back.
        hres = SafeArrayAccessData(sa, &data);
        ok(hres == S_OK, "SAAD failed with 0x%lx\n", hres);
        // The first index varies fastest in memory, so an offset is ((i0 - 1) + (i1 - 23) * 42) *
        // 4. For 3, 24 that is (2 + 42) * 4 = 176, for 3, 23 it is 2 * 4 = 8 and for 20, 23 it is
        // 19 * 4 = 76.
        static const struct {
            LONG i0, i1;
            const char *hres_message;
            int offset;
            const char *offset_message;
        } pointers[] = {
            {3, 23, "SAPOI failed [1,23], hres 0x%lx\n", 8, "ptr difference is not 8, but %d (%p vs %p)\n"},
            {3, 24, "SAPOI failed [5,24], hres 0x%lx\n", 176, "ptr difference is not 176, but %d (%p vs %p)\n"},
            {20, 23, "SAPOI failed [20,23], hres 0x%lx\n", 76, "ptr difference is not 76, but %d (%p vs %p)\n"},
        };
        for (const auto &p : pointers) {
            indices[0] = p.i0;
            indices[1] = p.i1;
            ptr = nullptr;
            hres = SafeArrayPtrOfIndex(sa, indices, &ptr);
            ok(hres == S_OK, p.hres_message, hres);
            diff = (int)((BYTE *)ptr - (BYTE *)data);
            ok(diff == p.offset, p.offset_message, diff, ptr, data);
        }
        hres = SafeArrayUnaccessData(sa);
        ok(hres == S_OK, "SAUAD failed with 0x%lx\n", hres);
    }

    /* The bound still says 0 elements from lower bound 42. */
    bound.cElements = 0;
    bound.lLbound = 42;
    for (auto &row : safearray_vartype_info)
        check_row_create(row, &bound);

    bound.cElements = 10;
    bound.lLbound = 0;
    sa = SafeArrayCreate(VT_UI1, 1, &bound);
    ok(sa != nullptr, "SAC failed.\n");
    if (sa) {
        hres = SafeArrayAccessData(sa, &data);
        ok(hres == S_OK, "SACD failed\n");
        memcpy(data, "Hello Worl", 10);
        hres = SafeArrayUnaccessData(sa);
        ok(hres == S_OK, "SAUD failed\n");
        // v takes over the array. The conversion is done in place, with v as both source and
        // destination, and replaces the array by the string, so sa must not be used or destroyed
        // afterwards.
        v.vt = VT_ARRAY | VT_UI1;
        v.parray = sa;
        hres = VariantChangeTypeEx(&v, &v, 0, 0, VT_BSTR);
        ok(hres == S_OK, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR failed with %lx\n", hres);
        ok(v.vt == VT_BSTR, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR did not return VT_BSTR, but %d.v\n", v.vt);
        // The bytes go into the string unconverted, two to each 16-bit character. 'H' is 0x48 and
        // 'e' is 0x65, and with the low byte first they read as 0x6548.
        ok(v.vt == VT_BSTR && v.bstrVal && v.bstrVal[0] == 0x6548, "First letter are not 'He', but %x\n",
           v.vt == VT_BSTR && v.bstrVal ? v.bstrVal[0] : 0);
    }

    sa = SafeArrayCreate(VT_I4, 1, &bound);
    ok(sa != nullptr, "SAC should not fail\n");
    if (sa) {
        // The data access leaves a lock on the array. All three ways of destroying it must then
        // refuse and leave it whole, so that it can be unlocked and destroyed afterwards as usual.
        hres = SafeArrayAccessData(sa, &data);
        ok(hres == S_OK, "SAAD failed with hres %lx\n", hres);
        hres = SafeArrayDestroy(sa);
        ok(hres == DISP_E_ARRAYISLOCKED,
           "locked safe array destroy not failed with DISP_E_ARRAYISLOCKED, but with hres %lx\n", hres);
        hres = SafeArrayDestroyData(sa);
        ok(hres == DISP_E_ARRAYISLOCKED,
           "locked safe array destroy data not failed with DISP_E_ARRAYISLOCKED, but with hres %lx\n", hres);
        hres = SafeArrayDestroyDescriptor(sa);
        ok(hres == DISP_E_ARRAYISLOCKED,
           "locked safe array destroy descriptor not failed with DISP_E_ARRAYISLOCKED, but with hres %lx\n", hres);
        hres = SafeArrayUnaccessData(sa);
        ok(hres == S_OK, "SAUD failed after lock/destroy test\n");
        hres = SafeArrayDestroy(sa);
        ok(hres == S_OK, "SAD failed after lock/destroy test\n");
    }

    sa = SafeArrayCreate(VT_I4, 1, &bound);
    ok(sa != nullptr, "SAC should not fail\n");
    if (sa) {
        hres = SafeArrayDestroyDescriptor(sa);
        ok(hres == S_OK, "SADD with data in array failed with hres %lx\n", hres);
    }

    if (fn_SafeArraySetIID) {
        /* A descriptor with one bound, made by hand; the padding in front
           shows a library that writes an IID it may not have. */
        struct {
            BYTE before[16];
            SAFEARRAY sa;
        } made = {};
        GUID guid;
        memset(&guid, 0x42, sizeof guid);
        made.sa.cDims = 1;
        hres = fn_SafeArraySetIID(&made.sa, guid);
        ok(hres == E_INVALIDARG, "SafeArraySetIID of non IID capable safearray did not return E_INVALIDARG, but %lx\n",
           hres);
        sa = nullptr;
        // The plain allocation is told no VARTYPE, so it has no ground to set FADF_HAVEIID, and
        // SafeArraySetIID must refuse this descriptor as well.
        SafeArrayAllocDescriptor(1, &sa);
        if (sa) {
            ok(!(sa->fFeatures & FADF_HAVEIID), "newly allocated descriptor with SAAD should not have FADF_HAVEIID\n");
            hres = fn_SafeArraySetIID(sa, guid);
            ok(hres == E_INVALIDARG,
               "SafeArraySetIID of newly allocated descriptor with SAAD should return E_INVALIDARG, but %lx\n", hres);
        }
    }

    if (fn_SafeArrayAllocDescriptorEx)
        for (auto &row : safearray_vartype_info)
            check_row_descriptor_ex(row);
}

/* ---- creation sweeps and lock counting ---- */

static void test_SafeArrayAllocDescriptor(void)
{
    SAFEARRAY *sa;
    HRESULT hres;

    // The number of dimensions must lie between 1 and 65535, the largest value of the 16-bit
    // cDims. An old library is allowed to accept 65536.
    hres = SafeArrayAllocDescriptor(0, &sa);
    ok(hres == E_INVALIDARG, "0 dimensions gave hres 0x%lx\n", hres);
    hres = SafeArrayAllocDescriptor(65536, &sa);
    ok(oleaut32_is_old() || hres == E_INVALIDARG, "65536 dimensions gave hres 0x%lx\n", hres);

    // Steps of 30 cover the range in 2185 allocations; starting from 5, the last one has 5 + 30 *
    // 2184 = 65525 dimensions.
    for (int dims = 5; dims <= 65535; dims += 30) {
        hres = SafeArrayAllocDescriptor(dims, &sa);
        ok(hres == S_OK, "%d dimensions failed; hres 0x%lx\n", dims, hres);
        if (hres == S_OK) {
            ok(SafeArrayGetDim(sa) == (UINT)dims, "Dimension is %d; should be %d\n", SafeArrayGetDim(sa), dims);
            hres = SafeArrayDestroyDescriptor(sa);
            ok(hres == S_OK, "destroy failed; hres 0x%lx\n", hres);
        }
    }

    if (!fn_SafeArrayAllocDescriptorEx)
        return;
    hres = fn_SafeArrayAllocDescriptorEx(VT_UI1, 0, &sa);
    ok(hres == E_INVALIDARG, "0 dimensions gave hres 0x%lx\n", hres);
    hres = fn_SafeArrayAllocDescriptorEx(VT_UI1, 65536, &sa);
    ok(hres == E_INVALIDARG, "65536 dimensions gave hres 0x%lx\n", hres);
    hres = fn_SafeArrayAllocDescriptorEx(VT_UI1, 1, nullptr);
    ok(hres == E_POINTER, "NULL parm gave hres 0x%lx\n", hres);
}

// Tries VARTYPEs 0 to 71 in one, two and three dimensions of 8 elements, which is 3 * 72 = 216
// creations with at most 8 * 8 * 8 = 512 elements each. An array that is created goes through
// checks of its dimensions, element size, flags, IID and VARTYPE, then through a lock that must
// block destruction.
static void test_SafeArrayCreate(void)
{
    SAFEARRAYBOUND bounds[4];
    SAFEARRAY *sa;
    HRESULT hres;

    for (auto &b : bounds) {
        b.cElements = 8;
        b.lLbound = 0;
    }
    sa = SafeArrayCreate(VT_UI1, 65536, bounds);
    ok(oleaut32_is_old() || !sa, "Max bounds didn't fail\n");

    for (int dims = 1; dims < 4; dims++) {
        for (int vt = 0; vt <= 71; vt++) {
            DWORD size = expected_element_size((VARTYPE)vt);
            sa = SafeArrayCreate((VARTYPE)vt, dims, bounds);
            // A size other than 0 demands an array, with an exception for the newer types on an
            // old library. VT_INT_PTR and VT_UINT_PTR are named here because newer_type leaves
            // them out.
            if (size)
                ok(sa || (oleaut32_is_old() && (newer_type(vt) || vt == VT_INT_PTR || vt == VT_UINT_PTR)),
                   "VARTYPE %d (@%d dimensions) failed\n", vt, dims);
            else
                ok(!sa, "VARTYPE %d (@%d dimensions) succeeded!\n", vt, dims);
            if (!sa)
                continue;
            ok(SafeArrayGetDim(sa) == (UINT)dims, "VARTYPE %d (@%d dimensions) cDims is %d, expected %d\n", vt, dims,
               SafeArrayGetDim(sa), dims);
            ok(SafeArrayGetElemsize(sa) == size || (vt == VT_R8 && oleaut32_is_old()),
               "VARTYPE %d (@%d dimensions) cbElements is %d, expected %ld\n", vt, dims, SafeArrayGetElemsize(sa),
               (long)size);
            // Interface types keep an IID and no VARTYPE, so SafeArraySetIID must work on their
            // arrays and be refused by all the rest.
            if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
                ok((sa->fFeatures & FADF_HAVEIID) || oleaut32_is_old(), "Interface type should have FADF_HAVEIID\n");
                if (fn_SafeArraySetIID) {
                    hres = fn_SafeArraySetIID(sa, IID_IUnknown);
                    ok(hres == S_OK, "Non interface type disallowed SetIID(), hres %lx\n", hres);
                }
                ok(!(sa->fFeatures & FADF_HAVEVARTYPE), "Interface type %d should not have FADF_HAVEVARTYPE\n", vt);
            } else {
                ok(!(sa->fFeatures & FADF_HAVEIID), "Non interface type should not have FADF_HAVEIID\n");
                if (fn_SafeArraySetIID) {
                    hres = fn_SafeArraySetIID(sa, IID_IUnknown);
                    ok(hres == E_INVALIDARG, "Non interface type allowed SetIID(), hres %lx\n", hres);
                }
                // VT_RECORD is left out because its arrays are marked by FADF_RECORD instead of
                // FADF_HAVEVARTYPE, as the type table has it.
                if (vt != VT_RECORD) {
                    VARTYPE got = 0;
                    ok((sa->fFeatures & FADF_HAVEVARTYPE) || oleaut32_is_old(),
                       "Non interface type should have FADF_HAVEVARTYPE\n");
                    if (fn_SafeArrayGetVartype) {
                        hres = fn_SafeArrayGetVartype(sa, &got);
                        ok(hres == S_OK && got == vt, "Non interface type %d: bad type %d, hres %lx\n", vt, got, hres);
                    }
                }
            }
            // With the lock held, the three destroy calls must all refuse. Without it the first
            // would really destroy the array and the later calls would work on freed memory, so a
            // failed lock ends the round here.
            hres = SafeArrayLock(sa);
            ok(hres == S_OK, "Lock VARTYPE %d (@%d dimensions) failed; hres 0x%lx\n", vt, dims, hres);
            if (hres != S_OK)
                continue;
            hres = SafeArrayDestroy(sa);
            ok(hres == DISP_E_ARRAYISLOCKED, "Destroy() got hres %lx\n", hres);
            hres = SafeArrayDestroyData(sa);
            ok(hres == DISP_E_ARRAYISLOCKED, "DestroyData() got hres %lx\n", hres);
            hres = SafeArrayDestroyDescriptor(sa);
            ok(hres == DISP_E_ARRAYISLOCKED, "DestroyDescriptor() got hres %lx\n", hres);
            hres = SafeArrayUnlock(sa);
            ok(hres == S_OK, "Unlock VARTYPE %d (@%d dims) hres 0x%lx\n", vt, dims, hres);
            hres = SafeArrayDestroyDescriptor(sa);
            ok(hres == S_OK, "destroy VARTYPE %d (@%d dims) hres 0x%lx\n", vt, dims, hres);
        }
    }
}

// Does the same sweep over VARTYPEs 0 to 71 for vectors, which have one dimension and take a lower
// bound and a count instead of bounds. The counts are 1, 11, 21 and so on up to 101, which makes
// 11 * 72 = 792 creations.
static void test_SafeArrayCreateVector(void)
{
    SAFEARRAY *sa;
    HRESULT hres;

    if (!fn_SafeArrayCreateVector)
        return;
    sa = fn_SafeArrayCreateVector(VT_UI1, 0, 0);
    ok(sa != nullptr, "SACV with 0 elements failed.\n");

    for (int elements = 1; elements <= 101; elements += 10) {
        for (int vt = 0; vt <= 71; vt++) {
            DWORD size = expected_element_size((VARTYPE)vt);
            sa = fn_SafeArrayCreateVector((VARTYPE)vt, 0, elements);
            if (size)
                ok(sa != nullptr, "VARTYPE %d (@%d elements) failed\n", vt, elements);
            else
                ok(sa == nullptr, "VARTYPE %d (@%d elements) succeeded!\n", vt, elements);
            if (!sa)
                continue;
            ok(SafeArrayGetDim(sa) == 1, "VARTYPE %d (@%d elements) cDims %d, not 1\n", vt, elements,
               SafeArrayGetDim(sa));
            ok(SafeArrayGetElemsize(sa) == size, "VARTYPE %d (@%d elements) cbElements is %d, expected %ld\n", vt,
               elements, SafeArrayGetElemsize(sa), (long)size);
            hres = SafeArrayLock(sa);
            ok(hres == S_OK, "Lock VARTYPE %d (@%d elements) failed; hres 0x%lx\n", vt, elements, hres);
            if (hres == S_OK) {
                hres = SafeArrayUnlock(sa);
                ok(hres == S_OK, "Unlock VARTYPE %d (@%d elements) failed; hres 0x%lx\n", vt, elements, hres);
                hres = SafeArrayDestroyDescriptor(sa);
                ok(hres == S_OK, "destroy VARTYPE %d (@%d elements) failed; hres 0x%lx\n", vt, elements, hres);
            }
        }
    }
}

// Counts how many locks an array takes, once for a four-dimensional array and once for a vector. A
// null array must give E_INVALIDARG, and an unlock without a lock E_UNEXPECTED.
static void test_SafeArrayLock(void)
{
    SAFEARRAYBOUND bounds[4];
    HRESULT hres;

    hres = SafeArrayLock(nullptr);
    ok(hres == E_INVALIDARG, "Lock NULL array hres 0x%lx\n", hres);
    hres = SafeArrayUnlock(nullptr);
    ok(hres == E_INVALIDARG, "Lock NULL array hres 0x%lx\n", hres);

    for (auto &b : bounds) {
        b.cElements = 8;
        b.lLbound = 0;
    }
    // Pass 0 uses SafeArrayCreate with 8 * 8 * 8 * 8 = 4096 bytes and pass 1 a vector of 100
    // bytes; word puts the kind into the messages. Without SafeArrayCreateVector the loop ends
    // after the first pass.
    for (int pass = 0; pass < 2; pass++) {
        const char *word = pass ? "vector " : "";
        SAFEARRAY *sa;
        if (pass == 0)
            sa = SafeArrayCreate(VT_UI1, 4, bounds);
        else if (fn_SafeArrayCreateVector)
            sa = fn_SafeArrayCreateVector(VT_UI1, 0, 100);
        else
            break;
        if (!sa)
            continue;
        hres = SafeArrayUnlock(sa);
        ok(hres == E_UNEXPECTED, "Bad %sUnlock gave hres 0x%lx\n", word, hres);

        /* A library that never refuses a lock is stopped past the limit. */
        int count = 0;
        // Each successful lock adds 1 to count. 65535 locks must succeed and the next call must
        // give E_UNEXPECTED, so count stops at 65535. A library that goes on is cut off when count
        // has reached 65537, which fails the check below.
        while ((hres = SafeArrayLock(sa)) == S_OK && count <= 65536)
            count++;
        ok(count == 65535 && hres == E_UNEXPECTED, "Lock %sfailed at %d; hres 0x%lx\n", word, count, hres);
        if (count == 65535 && hres == E_UNEXPECTED) {
            // Unlocking goes on until the library refuses. If it kept count properly, 65535
            // unlocks succeed, count is back at 0 and the next call gives E_UNEXPECTED.
            while ((hres = SafeArrayUnlock(sa)) == S_OK)
                count--;
            ok(count == 0 && hres == E_UNEXPECTED, "Unlock %sfailed at %d; hres 0x%lx\n", word, count, hres);
        }
        SafeArrayDestroy(sa);
    }
}

/* ---- elements, copies and array variants ---- */

static void test_VariantChangeTypeArray(void)
{
    static const char hello[] = "Hello World";
    SAFEARRAYBOUND bound;
    SAFEARRAY *sa;
    VARIANT src, dst;
    HRESULT hres;

    bound.cElements = 12;
    bound.lLbound = 0;
    sa = SafeArrayCreate(VT_UI1, 1, &bound);
    ok(sa != nullptr, "Create() failed.\n");
    if (!sa)
        return;
    src.vt = VT_ARRAY | VT_UI1;
    src.parray = sa;
    // VariantChangeTypeEx clears the destination before writing, so dst must hold a valid VARIANT
    // first.
    VariantInit(&dst);
    memcpy(sa->pvData, hello, sizeof hello);
    hres = VariantChangeTypeEx(&dst, &src, 0, 0, VT_BSTR);
    ok(hres == S_OK, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR failed with %lx\n", hres);
    if (hres == S_OK) {
        ok(dst.vt == VT_BSTR, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR did not return VT_BSTR, but %d.\n", dst.vt);
        // The string holds the bytes packed two to a character rather than widened, so bstrVal is
        // read as plain chars. The 12 elements include the terminator that strcmp needs.
        ok(!strcmp((const char *)dst.bstrVal, hello), "Expected string '%s', got '%s'\n", hello,
           (const char *)dst.bstrVal);
        VariantClear(&dst);
    }
    SafeArrayDestroy(sa);

    if (fn_SafeArrayCreateVector) {
        sa = fn_SafeArrayCreateVector(VT_UI1, 0, 12);
        ok(sa != nullptr, "CreateVector() failed.\n");
        if (!sa)
            return;
        memcpy(sa->pvData, hello, sizeof hello);
        // VT_VECTOR is no valid flag in a VARIANT, even though the array itself is a good vector.
        // The refusal leaves sa intact, and the next step uses it again with VT_ARRAY.
        src.vt = VT_VECTOR | VT_UI1;
        src.parray = sa;
        VariantInit(&dst);
        hres = VariantChangeTypeEx(&dst, &src, 0, 0, VT_BSTR);
        ok(hres == DISP_E_BADVARTYPE, "CTE VT_VECTOR|VT_UI1 returned %lx\n", hres);
        src.vt = VT_ARRAY | VT_UI1;
        hres = VariantChangeTypeEx(&src, &src, 0, 0, VT_BSTR);
        ok(hres == S_OK, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR failed with %lx\n", hres);
        if (hres == S_OK) {
            ok(src.vt == VT_BSTR, "CTE VT_ARRAY|VT_UI1 -> VT_BSTR did not return VT_BSTR, but %d.\n", src.vt);
            ok(!strcmp((const char *)src.bstrVal, hello), "Expected string '%s', got '%s'\n", hello,
               (const char *)src.bstrVal);
            VariantClear(&src);
        }
    }

    // Only byte arrays turn into strings. The other types up to 72 must be refused; those that
    // SafeArrayCreate gives no array for are passed over.
    for (int vt = 0; vt <= 72; vt++) {
        if (vt == VT_UI1)
            continue;
        bound.cElements = 1;
        bound.lLbound = 0;
        sa = SafeArrayCreate((VARTYPE)vt, 1, &bound);
        if (!sa)
            continue;
        src.vt = (VARTYPE)(vt | VT_ARRAY);
        src.parray = sa;
        VariantInit(&dst);
        hres = VariantChangeTypeEx(&dst, &src, 0, 0, VT_BSTR);
        ok(hres != S_OK, "CTE VT_ARRAY|VT %d->BSTR succeeded\n", vt);
        VariantClear(&dst);
    }

    if (fn_SafeArrayCreateVector) {
        sa = fn_SafeArrayCreateVector(VT_UI1, 0, 1);
        ok(sa != nullptr, "CreateVector() failed.\n");
        if (!sa)
            return;
        src.vt = VT_ARRAY | VT_UI1;
        src.parray = sa;
        // An array variant does not change its element type: VT_UI1 to VT_I1 is refused although
        // both are 1 byte wide, while VT_UI1 to VT_UI1 further down succeeds.
        hres = VariantChangeTypeEx(&dst, &src, 0, 0, VT_ARRAY | VT_I1);
        ok(hres == DISP_E_TYPEMISMATCH, "CTE VT_ARRAY|VT_UI1->VT_ARRAY|VT_I1 returned %lx\n", hres);
        SafeArrayDestroy(sa);

        sa = fn_SafeArrayCreateVector(VT_UI1, 0, 1);
        ok(sa != nullptr, "CreateVector() failed.\n");
        if (!sa)
            return;
        src.vt = VT_ARRAY | VT_UI1;
        src.parray = sa;
        hres = VariantChangeTypeEx(&dst, &src, 0, 0, VT_ARRAY | VT_UI1);
        ok(hres == S_OK, "CTE VT_ARRAY|VT_UI1->VT_ARRAY|VT_UI1 returned %lx\n", hres);
    }

    static const VARTYPE scalar_targets[] = {VT_NULL, VT_EMPTY};
    for (VARTYPE target : scalar_targets) {
        bound.cElements = 1;
        bound.lLbound = 0;
        sa = SafeArrayCreate(VT_UI1, 1, &bound);
        ok(sa != nullptr, "Create() failed.\n");
        if (!sa)
            return;
        src.vt = VT_ARRAY | VT_UI1;
        src.parray = sa;
        VariantInit(&dst);
        hres = VariantChangeTypeEx(&dst, &src, 0, 0, target);
        ok(hres == DISP_E_TYPEMISMATCH, "CTE VT_ARRAY|VT_UI1 returned %lx\n", hres);
    }
}

// VariantCopy treats the two kinds of array variant differently. With VT_BYREF only the pointer is
// copied and both variants name the same sa; without it the array itself is duplicated, which
// leaves two arrays to destroy.
static void test_VariantCopyArray(void)
{
    SAFEARRAYBOUND bound;
    SAFEARRAY *sa;
    VARIANT src, dst;
    HRESULT hres;

    bound.cElements = 10;
    bound.lLbound = 0;
    sa = SafeArrayCreate(VT_UI1, 1, &bound);
    ok(sa != nullptr, "Create() failed.\n");
    if (!sa)
        return;

    src.vt = VT_BYREF | VT_ARRAY | VT_UI1;
    src.pparray = &sa;
    dst.vt = VT_EMPTY;
    hres = VariantCopy(&dst, &src);
    ok(hres == S_OK && dst.vt == (VT_BYREF | VT_ARRAY | VT_UI1), "VariantCopy: hres 0x%lx, Type %d\n", hres, dst.vt);
    ok(dst.pparray == src.pparray, "VariantClear: Performed deep copy\n");

    src.vt = VT_ARRAY | VT_UI1;
    src.parray = sa;
    dst.vt = VT_EMPTY;
    hres = VariantCopy(&dst, &src);
    ok(hres == S_OK && dst.vt == (VT_ARRAY | VT_UI1), "VariantCopy: hres 0x%lx, Type %d\n", hres, dst.vt);
    ok(dst.parray != src.parray, "VariantClear: Performed shallow copy\n");

    SafeArrayDestroy(src.parray);
    SafeArrayDestroy(dst.parray);
}

static void test_VariantClearArray(void)
{
    SAFEARRAYBOUND bound;
    SAFEARRAY *sa;
    VARIANT v;
    HRESULT hres;

    bound.cElements = 10;
    bound.lLbound = 0;
    sa = SafeArrayCreate(VT_UI1, 1, &bound);
    ok(sa != nullptr, "Create() failed.\n");
    if (!sa)
        return;
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = sa;
    hres = VariantClear(&v);
    ok(hres == S_OK && v.vt == VT_EMPTY, "VariantClear: hres 0x%lx, Type %d\n", hres, v.vt);
    // VariantClear frees the array but changes only the type, so the old address is still in v.
    // Only the address is compared; it no longer points to an array.
    ok(v.parray == sa, "VariantClear: Overwrote value\n");

    sa = SafeArrayCreate(VT_UI1, 1, &bound);
    ok(sa != nullptr, "Create() failed.\n");
    if (!sa)
        return;
    // VT_SAFEARRAY is a type for type descriptions and not for a VARIANT, which marks arrays with
    // VT_ARRAY. VariantClear refuses it, with or without VT_BYREF, and leaves the array alone, so
    // it is destroyed by hand at the end.
    v.vt = VT_SAFEARRAY;
    v.parray = sa;
    hres = VariantClear(&v);
    ok(hres == DISP_E_BADVARTYPE, "VariantClear: hres 0x%lx\n", hres);
    v.vt = VT_BYREF | VT_SAFEARRAY;
    v.pparray = &sa;
    hres = VariantClear(&v);
    ok(hres == DISP_E_BADVARTYPE, "VariantClear: hres 0x%lx\n", hres);
    SafeArrayDestroy(sa);
}

// The last argument of SafeArrayCreateEx depends on the type: an IID for interface arrays and an
// IRecordInfo for records. The test passes both kinds, also passes null, and uses the fake record
// object to count what the library does with it.
static void test_SafeArrayCreateEx(void)
{
    SAFEARRAYBOUND bounds[4];
    SAFEARRAY *sa;
    GUID guid;
    HRESULT hres;

    if (!fn_SafeArrayCreateEx)
        return;
    for (auto &b : bounds) {
        b.cElements = 8;
        b.lLbound = 0;
    }

    sa = fn_SafeArrayCreateEx(VT_UI1, 1, nullptr, nullptr);
    ok(sa == nullptr, "CreateEx NULL bounds didn't fail\n");

    // The IID given here has to win over the default for VT_DISPATCH, and SafeArraySetIID can
    // still replace it later.
    sa = fn_SafeArrayCreateEx(VT_DISPATCH, 1, bounds, (void *)&IID_ITypeInfo);
    ok(sa != nullptr, "CreateEx (ITypeInfo) failed\n");
    if (sa) {
        if (fn_SafeArrayGetIID) {
            hres = fn_SafeArrayGetIID(sa, &guid);
            ok(hres == S_OK, "CreateEx (ITypeInfo) no IID hres 0x%lx\n", hres);
            if (hres == S_OK)
                ok(IsEqualGUID(guid, IID_ITypeInfo), "CreateEx (ITypeInfo) bad IID\n");
        }
        if (fn_SafeArraySetIID) {
            hres = fn_SafeArraySetIID(sa, IID_IUnknown);
            ok(hres == S_OK, "Failed to set IID, hres = %8lx\n", hres);
            if (hres == S_OK && fn_SafeArrayGetIID) {
                hres = fn_SafeArrayGetIID(sa, &guid);
                ok(hres == S_OK && IsEqualGUID(guid, IID_IUnknown), "Set bad IID\n");
            }
        }
        SafeArrayDestroy(sa);
    }

    // Without an IID the type decides: IID_IDispatch here and IID_IUnknown for VT_UNKNOWN below.
    sa = fn_SafeArrayCreateEx(VT_DISPATCH, 1, bounds, nullptr);
    ok(sa != nullptr, "CreateEx (NULL) failed\n");
    if (sa) {
        if (fn_SafeArrayGetIID) {
            hres = fn_SafeArrayGetIID(sa, &guid);
            ok(hres == S_OK, "CreateEx (NULL) no IID hres 0x%lx\n", hres);
            if (hres == S_OK)
                ok(IsEqualGUID(guid, IID_IDispatch), "CreateEx (NULL) bad IID\n");
        }
        SafeArrayDestroy(sa);
    }

    sa = fn_SafeArrayCreateEx(VT_UNKNOWN, 1, bounds, nullptr);
    ok(sa != nullptr, "CreateEx (NULL-Unk) failed\n");
    if (sa) {
        if (fn_SafeArrayGetIID) {
            hres = fn_SafeArrayGetIID(sa, &guid);
            ok(hres == S_OK, "CreateEx (NULL-Unk) no IID hres 0x%lx\n", hres);
            if (hres == S_OK)
                ok(IsEqualGUID(guid, IID_IUnknown), "CreateEx (NULL-Unk) bad IID\n");
        }
        SafeArrayDestroy(sa);
    }

    // A record array has no default: without an IRecordInfo the element size is unknown, so no
    // array is made.
    sa = fn_SafeArrayCreateEx(VT_RECORD, 1, bounds, nullptr);
    ok(sa == nullptr, "CreateEx (NULL-Rec) succeded\n");

    dummy_record_info *rec = dummy_record_info_create();
    dummy_record_info_fail_size = 1;
    // Creation must succeed even though GetSize fails, and take the 17 that GetSize wrote as the
    // element size. The array adds its own reference, 1 + 1 = 2, asks for the size once and clears
    // nothing yet. The cast makes sure that the void pointer carries the address of the
    // IRecordInfo base.
    sa = fn_SafeArrayCreateEx(VT_RECORD, 1, bounds, static_cast<IRecordInfo *>(rec));
    ok(sa != nullptr, "CreateEx (Fail Size) failed\n");
    ok(rec->ref == 2, "Wrong iRec refcount %ld\n", rec->ref);
    ok(rec->size_called == 1, "GetSize called %ld times\n", rec->size_called);
    ok(rec->clear_called == 0, "Clear called %ld times\n", rec->clear_called);
    if (sa) {
        ok(sa->cbElements == 17, "Altered size to %ld\n", sa->cbElements);
        SafeArrayDestroy(sa);
        // Destruction clears each record, so the 8 elements give 8 calls of RecordClear. rec
        // itself still exists, because its Release never frees it.
        ok(rec->clear_called == bounds[0].cElements, "Destroy->Clear called %ld times\n", rec->clear_called);
    }

    dummy_record_info_fail_size = 0;
    rec->ref = 1;
    rec->size_called = 0;
    rec->clear_called = 0;
    sa = fn_SafeArrayCreateEx(VT_RECORD, 1, bounds, static_cast<IRecordInfo *>(rec));
    ok(sa != nullptr, "CreateEx (Rec) failed\n");
    ok(rec->ref == 2, "Wrong iRec refcount %ld\n", rec->ref);
    ok(rec->size_called == 1, "GetSize called %ld times\n", rec->size_called);
    ok(rec->clear_called == 0, "Clear called %ld times\n", rec->clear_called);
}

static void test_SafeArrayCopyData(void)
{
    SAFEARRAYBOUND bounds[4] = {{1, 2}, {4, 4}, {7, 6}, {10, 8}};
    // The four dimensions hold 1 * 4 * 7 * 10 = 280 elements, which is 1120 bytes at 4 bytes per
    // int.
    const size_t bytes = 280 * sizeof(int);
    SAFEARRAY *sa, *copy;
    HRESULT hres;

    if (!fn_SafeArrayCopyData)
        return;
    sa = SafeArrayCreate(VT_INT, 4, bounds);
    ok(sa != nullptr, "Copy test couldn't create array\n");
    copy = SafeArrayCreate(VT_INT, 4, bounds);
    ok(copy != nullptr, "Copy test couldn't create copy array\n");
    if (!sa || !copy)
        return;
    ok(sa->cbElements == sizeof(int), "int size mismatch\n");
    if (sa->cbElements != sizeof(int))
        return;
    for (int i = 0; i < 280; i++)
        ((int *)sa->pvData)[i] = i;

    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == S_OK, "copy data failed hres 0x%lx\n", hres);
    if (hres == S_OK)
        ok(!memcmp(sa->pvData, copy->pvData, bytes), "compared different\n");

    hres = fn_SafeArrayCopyData(nullptr, copy);
    ok(hres == E_INVALIDARG, "Null copy source hres 0x%lx\n", hres);
    hres = fn_SafeArrayCopyData(sa, nullptr);
    ok(hres == E_INVALIDARG, "Null copy hres 0x%lx\n", hres);

    // Only the counts in the descriptor are changed, one up and one down, while the data stays as
    // it was. Each count is put back before the other is tried, so exactly one differs per call,
    // and the bounds are right again when the copy is destroyed.
    ULONG first = copy->rgsabound[0].cElements, last = copy->rgsabound[3].cElements;
    copy->rgsabound[0].cElements = first + 1;
    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == E_INVALIDARG, "Bigger copy first dimension hres 0x%lx\n", hres);
    copy->rgsabound[0].cElements = first - 1;
    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == E_INVALIDARG, "Smaller copy first dimension hres 0x%lx\n", hres);
    copy->rgsabound[0].cElements = first;
    copy->rgsabound[3].cElements = last + 1;
    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == E_INVALIDARG, "Bigger copy last dimension hres 0x%lx\n", hres);
    copy->rgsabound[3].cElements = last - 1;
    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == E_INVALIDARG, "Smaller copy last dimension hres 0x%lx\n", hres);
    copy->rgsabound[3].cElements = last;

    SafeArrayDestroy(copy);
    copy = nullptr;
    hres = fn_SafeArrayCopyData(sa, copy);
    ok(hres == E_INVALIDARG, "->Null copy hres 0x%lx\n", hres);

    hres = SafeArrayCopy(sa, &copy);
    ok(hres == S_OK, "copy failed hres 0x%lx\n", hres);
    if (hres == S_OK) {
        ok(SafeArrayGetElemsize(sa) == SafeArrayGetElemsize(copy), "elemsize wrong\n");
        ok(SafeArrayGetDim(sa) == SafeArrayGetDim(copy), "dimensions wrong\n");
        ok(!memcmp(sa->pvData, copy->pvData, bytes), "compared different\n");
    }
    SafeArrayDestroy(sa);
}

// Checks the limits of all four dimensions, then null arguments, and at last fills the whole array
// element by element and reads it back. In both of these loops value is the running number of the
// element, from 0 to 279, so an element stored in the wrong place shows when it is read.
static void test_SafeArrayGetPutElement(void)
{
    SAFEARRAYBOUND bounds[4] = {{1, 1}, {4, 3}, {7, 5}, {10, 7}};
    LONG indices[4];
    SAFEARRAY *sa;
    HRESULT hres;
    int value = 0, got;

    sa = SafeArrayCreate(VT_INT, 4, bounds);
    if (!sa)
        return;
    ok(sa->cbElements == sizeof(int), "int size mismatch\n");
    if (sa->cbElements != sizeof(int))
        return;

    // One index at a time is put just outside its range while the others stay at their lower
    // bounds. For the last dimension, 10 elements from 7, that means 6 and 7 + 10 = 17.
    for (int d = 0; d < 4; d++) {
        for (int i = 0; i < 4; i++)
            indices[i] = bounds[i].lLbound;
        value = 0;
        indices[d] = bounds[d].lLbound - 1;
        hres = SafeArrayPutElement(sa, indices, &value);
        ok(hres == DISP_E_BADINDEX, "Put allowed too small index in dimension %d\n", d);
        hres = SafeArrayGetElement(sa, indices, &value);
        ok(hres == DISP_E_BADINDEX, "Get allowed too small index in dimension %d\n", d);
        indices[d] = bounds[d].lLbound + bounds[d].cElements;
        hres = SafeArrayPutElement(sa, indices, &value);
        ok(hres == DISP_E_BADINDEX, "Put allowed too big index in dimension %d\n", d);
        hres = SafeArrayGetElement(sa, indices, &value);
        ok(hres == DISP_E_BADINDEX, "Get allowed too big index in dimension %d\n", d);
    }

    for (int i = 0; i < 4; i++)
        indices[i] = bounds[i].lLbound;
    hres = SafeArrayPutElement(nullptr, indices, &value);
    ok(hres == E_INVALIDARG, "Put NULL array hres 0x%lx\n", hres);
    hres = SafeArrayGetElement(nullptr, indices, &value);
    ok(hres == E_INVALIDARG, "Get NULL array hres 0x%lx\n", hres);
    hres = SafeArrayPutElement(sa, nullptr, &value);
    ok(hres == E_INVALIDARG, "Put NULL indices hres 0x%lx\n", hres);
    hres = SafeArrayGetElement(sa, nullptr, &value);
    ok(hres == E_INVALIDARG, "Get NULL indices hres 0x%lx\n", hres);
    hres = SafeArrayGetElement(sa, indices, nullptr);
    ok(hres == E_INVALIDARG, "Get NULL value hres 0x%lx\n", hres);

    value = 0;
    for (int x = 0; x < (int)bounds[0].cElements; x++)
        for (int y = 0; y < (int)bounds[1].cElements; y++)
            for (int z = 0; z < (int)bounds[2].cElements; z++)
                for (int w = 0; w < (int)bounds[3].cElements; w++) {
                    indices[0] = bounds[0].lLbound + x;
                    indices[1] = bounds[1].lLbound + y;
                    indices[2] = bounds[2].lLbound + z;
                    indices[3] = bounds[3].lLbound + w;
                    hres = SafeArrayPutElement(sa, indices, &value);
                    ok(hres == S_OK, "Failed to put element at (%d,%d,%d,%d) hres 0x%lx\n", x, y, z, w, hres);
                    value++;
                }

    value = 0;
    for (int x = 0; x < (int)bounds[0].cElements; x++)
        for (int y = 0; y < (int)bounds[1].cElements; y++)
            for (int z = 0; z < (int)bounds[2].cElements; z++)
                for (int w = 0; w < (int)bounds[3].cElements; w++) {
                    indices[0] = bounds[0].lLbound + x;
                    indices[1] = bounds[1].lLbound + y;
                    indices[2] = bounds[2].lLbound + z;
                    indices[3] = bounds[3].lLbound + w;
                    // got starts with a wrong number, so a call that reports success without
                    // writing is noticed. For 100 it starts at 33; only for 0 is the start equal
                    // to the expected value.
                    got = value / 3;
                    hres = SafeArrayGetElement(sa, indices, &got);
                    ok(hres == S_OK, "Failed to get element at (%d,%d,%d,%d) hres 0x%lx\n", x, y, z, w, hres);
                    if (hres == S_OK)
                        ok(got == value, "Got value %d instead of %d at (%d,%d,%d,%d)\n", got, value, x, y, z, w);
                    value++;
                }
    SafeArrayDestroy(sa);
}

static void test_SafeArrayBstrElement(void)
{
    SAFEARRAYBOUND bound = {1, 1};
    LONG index = 1;
    SAFEARRAY *sa;
    BSTR put, got = nullptr;
    HRESULT hres;

    sa = SafeArrayCreate(VT_BSTR, 1, &bound);
    ok(sa != nullptr, "BSTR test couldn't create array\n");
    if (!sa)
        return;
    ok(sa->cbElements == sizeof(BSTR), "BSTR size mismatch\n");
    if (sa->cbElements != sizeof(BSTR))
        return;
    put = SysAllocString(u"Test");
    ok(put != nullptr, "Expected non-NULL\n");
    // For a string element the BSTR itself is passed, not its address. The array stores its own
    // copy, and SafeArrayGetElement makes another one, so put, got and the element are three
    // separate strings.
    hres = SafeArrayPutElement(sa, &index, put);
    ok(hres == S_OK, "Failed to put bstr element hres 0x%lx\n", hres);
    hres = SafeArrayGetElement(sa, &index, &got);
    ok(hres == S_OK, "Failed to get bstr element at hres 0x%lx\n", hres);
    if (hres == S_OK)
        ok(SysStringLen(got) == SysStringLen(put), "Got len %d instead of %d\n", SysStringLen(got), SysStringLen(put));
    SafeArrayDestroy(sa);
}

static void test_SafeArrayUnknownElement(void)
{
    SAFEARRAYBOUND bound = {1, 1};
    LONG index = 1;
    SAFEARRAY *sa;
    IUnknown *got = nullptr;
    HRESULT hres;

    sa = SafeArrayCreate(VT_UNKNOWN, 1, &bound);
    ok(sa != nullptr, "UNKNOWN test couldn't create array\n");
    if (!sa)
        return;
    ok(sa->cbElements == sizeof(LPUNKNOWN), "LPUNKNOWN size mismatch\n");
    if (sa->cbElements != sizeof(LPUNKNOWN))
        return;
    // 1 stands for the test's own reference. The put adds one for the array, which makes 2, and
    // the get adds one for got, which makes 3.
    dummy_unknown_refs = 1;
    IUnknown *object = &dummy_unknown;
    ok(object != nullptr, "Expected non-NULL\n");

    hres = SafeArrayPutElement(sa, &index, object);
    ok(hres == S_OK, "Failed to put bstr element hres 0x%lx\n", hres);
    ok(dummy_unknown_refs == 2, "Failed to increment refcount of iface.\n");
    hres = SafeArrayGetElement(sa, &index, &got);
    ok(dummy_unknown_refs == 3, "Failed to increment refcount of iface.\n");
    ok(hres == S_OK, "Failed to get bstr element at hres 0x%lx\n", hres);
    if (hres == S_OK)
        ok(got == object, "Got %p instead of %p\n", (void *)got, (void *)object);
    // The array gives up its one reference, 3 - 1 = 2. The test's own and the one in got remain.
    SafeArrayDestroy(sa);
    ok(dummy_unknown_refs == 2, "Failed to decrement refcount of iface.\n");
}

void entry_safearray(void)
{
    // The handle has to be set first: the lookups below and the capability probes in the tests all
    // use it.
    oleaut32_module = LoadLibraryA("oleaut32.dll");
    fn_SafeArrayAllocDescriptorEx =
        (SafeArrayAllocDescriptorEx_fn)GetProcAddress(oleaut32_module, "SafeArrayAllocDescriptorEx");
    fn_SafeArrayCopyData = (SafeArrayCopyData_fn)GetProcAddress(oleaut32_module, "SafeArrayCopyData");
    fn_SafeArrayGetIID = (SafeArrayGetIID_fn)GetProcAddress(oleaut32_module, "SafeArrayGetIID");
    fn_SafeArraySetIID = (SafeArraySetIID_fn)GetProcAddress(oleaut32_module, "SafeArraySetIID");
    fn_SafeArrayGetVartype = (SafeArrayGetVartype_fn)GetProcAddress(oleaut32_module, "SafeArrayGetVartype");
    fn_SafeArrayCreateEx = (SafeArrayCreateEx_fn)GetProcAddress(oleaut32_module, "SafeArrayCreateEx");
    fn_SafeArrayCreateVector = (SafeArrayCreateVector_fn)GetProcAddress(oleaut32_module, "SafeArrayCreateVector");

    test_SafeArrayBasics();
    test_SafeArrayAllocDescriptor();
    test_SafeArrayCreate();
    test_SafeArrayCreateVector();
    test_SafeArrayLock();
    test_VariantChangeTypeArray();
    test_VariantCopyArray();
    test_VariantClearArray();
    test_SafeArrayCreateEx();
    test_SafeArrayCopyData();
    test_SafeArrayGetPutElement();
    test_SafeArrayBstrElement();
    test_SafeArrayUnknownElement();
}
