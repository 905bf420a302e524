/* SAFEARRAY: descriptors, data, bounds, element access and locks.

   Every descriptor the library makes has 16 bytes in front of it, where
   callers expect the element VARTYPE (the 4 bytes just before, with
   FADF_HAVEVARTYPE), the interface IID (all 16, with FADF_HAVEIID) or the
   record information (the 4 bytes just before, with FADF_RECORD).  The
   bounds are stored right-most dimension first, as the platform documents;
   index arrays name the left-most dimension first, and it varies fastest. */
#include "variant/variant.h"

#include <windows.h>
#include <oleauto.h>

#include <stdlib.h>
#include <string.h>

// With 4-byte pointers this is 16 bytes of fixed fields plus one SAFEARRAYBOUND of 8.
// descriptor_size relies on that first bound being inside the structure.
static_assert(sizeof(SAFEARRAY) == 24, "the descriptor callers see");

namespace {

constexpr size_t prefix = 16;
// cDims is a USHORT, so a larger count would be cut off when allocate_descriptor stores it.
constexpr UINT max_dims = 0xffff;
constexpr ULONG max_locks = 0xffff;
// Arrays with one of these flags have elements that own something. Such elements must be released
// before their memory is overwritten, cut off or freed, while elements of other arrays are plain
// bytes.
constexpr USHORT element_flags = FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT | FADF_RECORD;
// Data under these flags does not belong to the heap used here, so it is neither freed nor
// reallocated. A copy of such an array gets heap data and drops the flags.
constexpr USHORT caller_memory = FADF_AUTO | FADF_STATIC | FADF_EMBEDDED;

// Needs dims of at least 1, because the structure already holds one bound. Three dimensions take
// 24 + 2 * 8 = 40 bytes.
size_t descriptor_size(UINT dims) { return sizeof(SAFEARRAY) + (dims - 1) * sizeof(SAFEARRAYBOUND); }

// The three helpers address overlapping bytes: the VARTYPE and the record pointer share the last 4
// bytes of the prefix, which are also the end of the IID. The feature flags tell which one is
// there, so test them before reading.
DWORD *stored_vartype(SAFEARRAY *sa) { return (DWORD *)sa - 1; }
GUID *stored_iid(SAFEARRAY *sa) { return (GUID *)((BYTE *)sa - sizeof(GUID)); }
IRecordInfo **stored_record(SAFEARRAY *sa) { return (IRecordInfo **)sa - 1; }

/* Allocates prefix, descriptor and extra bytes in one zeroed block. */
SAFEARRAY *allocate_descriptor(UINT dims, size_t extra)
{
    // Zeroing matters beyond tidiness: it gives no locks, no flags, null data, an empty record
    // slot and, for vectors, elements that can be released at once.
    BYTE *block = (BYTE *)calloc(1, prefix + descriptor_size(dims) + extra);
    if (!block)
        return nullptr;
    auto *sa = (SAFEARRAY *)(block + prefix);
    sa->cDims = (USHORT)dims;
    return sa;
}

/* Data that lives in the descriptor's own block (vectors) is never freed
   on its own. */
bool embedded_data(SAFEARRAY *sa)
{
    // The address itself is the mark, with no flag kept. Once SafeArrayRedim moves a vector's data
    // to the heap, the comparison fails and the data is freed like that of other arrays.
    return sa->pvData == (BYTE *)sa + descriptor_size(sa->cDims);
}


/* The flags an array of this type gets for the kind of element it holds. */
USHORT element_kind(VARTYPE vt)
{
    // Records are absent because describe already sets FADF_RECORD. Plain types give 0, so their
    // elements are copied and dropped as bytes.
    switch (vt) {
    case VT_BSTR:
        return FADF_BSTR;
    case VT_UNKNOWN:
        return FADF_UNKNOWN;
    case VT_DISPATCH:
        return FADF_DISPATCH;
    case VT_VARIANT:
        return FADF_VARIANT;
    }
    return 0;
}

/* Number of elements, or false when it does not fit in memory. */
bool element_count(SAFEARRAY *sa, ULONG *count)
{
    unsigned long long n = 1;
    for (USHORT i = 0; i < sa->cDims; i++) {
        n *= sa->rgsabound[i].cElements;
        // Checking after each factor keeps the product within 64 bits: at most 0x7fffffff times a
        // 32-bit count. No dimensions would give 1, and a bound of zero elements gives 0.
        if (n > 0x7fffffff)
            return false;
    }
    *count = (ULONG)n;
    return true;
}

bool data_bytes(SAFEARRAY *sa, size_t *bytes)
{
    ULONG n;
    if (!element_count(sa, &n))
        return false;
    // Both factors fit in 32 bits, so the 64-bit product cannot wrap before the limit is tested.
    unsigned long long b = (unsigned long long)n * sa->cbElements;
    if (b > 0x7fffffff)
        return false;
    *bytes = (size_t)b;
    return true;
}

/* Releases what the elements hold and zeroes them. */
void clear_elements(SAFEARRAY *sa, BYTE *data, ULONG count)
{
    for (ULONG i = 0; i < count; i++) {
        void *e = data + (size_t)i * sa->cbElements;
        if (sa->fFeatures & FADF_BSTR)
            SysFreeString(*(BSTR *)e);
        else if (sa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
            if (*(IUnknown **)e)
                (*(IUnknown **)e)->Release();
        } else if (sa->fFeatures & FADF_VARIANT)
            VariantClear((VARIANT *)e);
        else if ((sa->fFeatures & FADF_RECORD) && *stored_record(sa))
            (*stored_record(sa))->RecordClear(e);
    }
    // The zeroes make a second clearing harmless: null strings and interfaces are skipped, and a
    // zeroed VARIANT is VT_EMPTY. Destroying after a failed copy depends on this.
    memset(data, 0, (size_t)count * sa->cbElements);
}

/* Copies one element from a into b (raw storage) as the array type says. */
HRESULT copy_element(SAFEARRAY *sa, void *to, const void *from)
{
    if (sa->fFeatures & FADF_BSTR) {
        BSTR s = *(const BSTR *)from;
        BSTR c = nullptr;
        // Copying by byte length keeps embedded zero characters and odd lengths. A null string
        // stays null, so a null result counts as a failure just when the source was not null.
        if (s && !(c = SysAllocStringByteLen((LPCSTR)s, SysStringByteLen(s))))
            return E_OUTOFMEMORY;
        *(BSTR *)to = c;
    } else if (sa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        IUnknown *u = *(IUnknown *const *)from;
        if (u)
            u->AddRef();
        *(IUnknown **)to = u;
    } else if (sa->fFeatures & FADF_VARIANT) {
        // The target is raw storage, and VariantCopy releases what its destination holds. Without
        // this it would act on whatever bytes were there.
        VariantInit((VARIANT *)to);
        return VariantCopy((VARIANT *)to, (const VARIANT *)from);
    } else if ((sa->fFeatures & FADF_RECORD) && *stored_record(sa)) {
        return (*stored_record(sa))->RecordCopy((PVOID)from, to);
    } else
        memcpy(to, from, sa->cbElements);
    return S_OK;
}

/* Deep copy of count elements; on failure what was copied is released. */
HRESULT copy_elements(SAFEARRAY *sa, BYTE *to, const BYTE *from, ULONG count)
{
    for (ULONG i = 0; i < count; i++) {
        size_t off = (size_t)i * sa->cbElements;
        HRESULT hr = copy_element(sa, to + off, from + off);
        if (FAILED(hr)) {
            // Elements 0 to i - 1 are complete copies and are released. Element i failed and is
            // left to copy_element, so it is not cleared here.
            clear_elements(sa, to, i);
            return hr;
        }
    }
    return S_OK;
}

HRESULT allocate_data(SAFEARRAY *sa)
{
    size_t bytes;
    if (!data_bytes(sa, &bytes))
        return E_OUTOFMEMORY;
    // A size of 0 still asks for 1 byte, so an empty array gets a real pointer and null can mean
    // just one thing, a failed allocation.
    sa->pvData = calloc(1, bytes ? bytes : 1);
    return sa->pvData ? S_OK : E_OUTOFMEMORY;
}

/* Stores the caller's bounds, left-most first, in platform order. */
void store_bounds(SAFEARRAY *sa, const SAFEARRAYBOUND *bounds)
{
    for (USHORT i = 0; i < sa->cDims; i++)
        sa->rgsabound[sa->cDims - 1 - i] = bounds[i];
}

/* Byte offset of an element, or DISP_E_BADINDEX. */
HRESULT element_offset(SAFEARRAY *sa, const LONG *index, size_t *offset)
{
    // For left-most bounds of 3 elements from 1, then 2 elements from 0, the index {2, 1} gives 1
    // * 1 + 1 * 3 = 4. With 4-byte elements the offset is 16.
    size_t off = 0, stride = 1;
    for (USHORT d = 0; d < sa->cDims; d++) {
        const SAFEARRAYBOUND &b = sa->rgsabound[sa->cDims - 1 - d];
        // The subtraction is done in 64 bits, since an index and a lower bound of opposite signs
        // can differ by more than a LONG holds.
        long long i = (long long)index[d] - b.lLbound;
        if (i < 0 || i >= (long long)b.cElements)
            return DISP_E_BADINDEX;
        off += (size_t)i * stride;
        stride *= b.cElements;
    }
    *offset = off * sa->cbElements;
    return S_OK;
}

/* Records the element type: its size, and in the prefix the VARTYPE, the
   default interface or (later) the record information. */
void describe(SAFEARRAY *sa, VARTYPE vt)
{
    // Records have no fixed size and get 0 here; create fills in the real one from the record
    // information. The flags below are assigned, not added, so kind flags must be set after this
    // call.
    sa->cbElements = oa::element_size(vt);
    switch (vt) {
    case VT_RECORD:
        sa->fFeatures = FADF_RECORD;
        break;
    case VT_DISPATCH:
        sa->fFeatures = FADF_HAVEIID;
        *stored_iid(sa) = IID_IDispatch;
        break;
    case VT_UNKNOWN:
        sa->fFeatures = FADF_HAVEIID;
        *stored_iid(sa) = IID_IUnknown;
        break;
    default:
        sa->fFeatures = FADF_HAVEVARTYPE;
        *stored_vartype(sa) = vt;
    }
}

// Shared by SafeArrayCreate and SafeArrayCreateEx, which check the type first. For a record, extra
// must be a non-null IRecordInfo; for interface types it may point to an IID that replaces the
// default one.
SAFEARRAY *create(VARTYPE vt, UINT dims, SAFEARRAYBOUND *bounds, PVOID extra)
{
    if (!bounds || dims == 0 || dims > max_dims)
        return nullptr;
    SAFEARRAY *sa;
    if (FAILED(SafeArrayAllocDescriptorEx(vt, dims, &sa)))
        return nullptr;
    store_bounds(sa, bounds);
    if (vt == VT_RECORD) {
        /* The record information says how large a record is.  Its HRESULT
           is not a verdict: the platform keeps whatever size it stored. */
        auto *info = (IRecordInfo *)extra;
        ULONG size = 0;
        SafeArraySetRecordInfo(sa, info);
        info->GetSize(&size);
        sa->cbElements = size;
    } else {
        // describe records just how the type is stored. Without the kind flag, strings, interfaces
        // and variants would be copied as bytes and not released.
        sa->fFeatures |= element_kind(vt);
        if ((vt == VT_DISPATCH || vt == VT_UNKNOWN) && extra)
            *stored_iid(sa) = *(const GUID *)extra;
    }
    if (FAILED(allocate_data(sa))) {
        // The descriptor has no data yet, so destroying it alone is enough. For a record array
        // this also gives back the reference SafeArraySetRecordInfo took.
        SafeArrayDestroyDescriptor(sa);
        return nullptr;
    }
    return sa;
}

} // namespace

HRESULT STDAPICALLTYPE SafeArrayAllocDescriptor(UINT dims, SAFEARRAY **out)
{
    if (!out)
        return E_POINTER;
    if (dims == 0 || dims > max_dims)
        return E_INVALIDARG;
    *out = allocate_descriptor(dims, 0);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT STDAPICALLTYPE SafeArrayAllocDescriptorEx(VARTYPE vt, UINT dims, SAFEARRAY **out)
{
    // This call also checks out and dims, so *out can be used once it succeeds. No bounds or data
    // are set yet.
    HRESULT hr = SafeArrayAllocDescriptor(dims, out);
    if (FAILED(hr))
        return hr;
    describe(*out, vt);
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayDestroyDescriptor(SAFEARRAY *sa)
{
    if (!sa)
        return S_OK;
    if (sa->cLocks)
        return DISP_E_ARRAYISLOCKED;
    // The descriptor holds its own reference on the record information, taken by
    // SafeArraySetRecordInfo or SafeArrayCopy.
    if ((sa->fFeatures & FADF_RECORD) && *stored_record(sa))
        (*stored_record(sa))->Release();
    // The allocation starts at the prefix, not at sa. For a vector this frees the elements too,
    // but it neither releases what they hold nor frees separate data, so SafeArrayDestroyData has
    // to come first.
    free((BYTE *)sa - prefix);
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayDestroyData(SAFEARRAY *sa)
{
    if (!sa)
        return E_INVALIDARG;
    if (sa->cLocks)
        return DISP_E_ARRAYISLOCKED;
    if (!sa->pvData)
        return S_OK;
    ULONG count;
    // Elements are released even when the memory is the caller's, because the array owns what they
    // refer to. Plain values are left unchanged.
    if (element_count(sa, &count) && (sa->fFeatures & element_flags))
        clear_elements(sa, (BYTE *)sa->pvData, count);
    // Caller memory and vector data stay attached, so pvData is still set afterwards. Other data
    // is freed and pvData nulled, which makes a second call return at once.
    if (!(sa->fFeatures & caller_memory) && !embedded_data(sa)) {
        free(sa->pvData);
        sa->pvData = nullptr;
    }
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayDestroy(SAFEARRAY *sa)
{
    if (!sa)
        return S_OK;
    if (sa->cLocks)
        return DISP_E_ARRAYISLOCKED;
    // Data goes first, since releasing the elements needs the bounds, flags and record information
    // kept with the descriptor.
    HRESULT hr = SafeArrayDestroyData(sa);
    if (FAILED(hr))
        return hr;
    return SafeArrayDestroyDescriptor(sa);
}

SAFEARRAY *STDAPICALLTYPE SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND *bounds)
{
    /* A record array needs its record information: SafeArrayCreateEx. */
    if (!oa::element_size(vt))
        return nullptr;
    return create(vt, dims, bounds, nullptr);
}

SAFEARRAY *STDAPICALLTYPE SafeArrayCreateEx(VARTYPE vt, UINT dims, SAFEARRAYBOUND *bounds, PVOID extra)
{
    // A record needs its information because element_size gives 0 for VT_RECORD; for other types
    // that 0 means they cannot be elements.
    if (vt == VT_RECORD ? !extra : !oa::element_size(vt))
        return nullptr;
    return create(vt, dims, bounds, extra);
}

SAFEARRAY *STDAPICALLTYPE SafeArrayCreateVector(VARTYPE vt, LONG lower, ULONG count)
{
    ULONG size = oa::element_size(vt);
    if (!size)
        return nullptr;
    unsigned long long bytes = (unsigned long long)size * count;
    if (bytes > 0x7fffffff)
        return nullptr;
    // Descriptor and elements share one block. A count of 0 is accepted and leaves pvData at the
    // end of the descriptor.
    SAFEARRAY *sa = allocate_descriptor(1, (size_t)bytes);
    if (!sa)
        return nullptr;
    describe(sa, vt);
    sa->fFeatures |= element_kind(vt);
    sa->rgsabound[0].cElements = count;
    sa->rgsabound[0].lLbound = lower;
    sa->pvData = (BYTE *)sa + descriptor_size(1);
    return sa;
}

HRESULT STDAPICALLTYPE SafeArrayCopy(SAFEARRAY *sa, SAFEARRAY **out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (!sa)
        return S_OK;
    SAFEARRAY *copy = allocate_descriptor(sa->cDims, 0);
    if (!copy)
        return E_OUTOFMEMORY;
    // Copies the VARTYPE, IID or record pointer, whichever the flags name. The record pointer is
    // copied without a reference, so the AddRef below must follow before anything can destroy the
    // copy.
    memcpy((BYTE *)copy - prefix, (BYTE *)sa - prefix, prefix);
    copy->fFeatures = sa->fFeatures & ~caller_memory;
    copy->cbElements = sa->cbElements;
    memcpy(copy->rgsabound, sa->rgsabound, sa->cDims * sizeof(SAFEARRAYBOUND));
    if ((copy->fFeatures & FADF_RECORD) && *stored_record(copy))
        (*stored_record(copy))->AddRef();
    if (sa->pvData) {
        // The copy's data is a separate allocation even when the source is a vector. The lock
        // count is not copied, so the new array starts unlocked.
        HRESULT hr = allocate_data(copy);
        if (SUCCEEDED(hr))
            hr = SafeArrayCopyData(sa, copy);
        if (FAILED(hr)) {
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *out = copy;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayCopyData(SAFEARRAY *from, SAFEARRAY *to)
{
    if (!from || !to)
        return E_INVALIDARG;
    // Only shape and element size are compared. Lower bounds may differ, and the target keeps its
    // own.
    if (from->cDims != to->cDims || from->cbElements != to->cbElements)
        return E_INVALIDARG;
    for (USHORT i = 0; i < from->cDims; i++)
        if (from->rgsabound[i].cElements != to->rgsabound[i].cElements)
            return E_INVALIDARG;
    ULONG count;
    if (!element_count(from, &count))
        return E_INVALIDARG;
    if (!from->pvData)
        return count ? E_INVALIDARG : S_OK;
    if (!to->pvData) {
        HRESULT hr = allocate_data(to);
        if (FAILED(hr))
            return hr;
    } else if (to->fFeatures & element_flags)
        clear_elements(to, (BYTE *)to->pvData, count);
    return copy_elements(from, (BYTE *)to->pvData, (const BYTE *)from->pvData, count);
}

HRESULT STDAPICALLTYPE SafeArrayRedim(SAFEARRAY *sa, SAFEARRAYBOUND *bound)
{
    if (!sa || !bound)
        return E_INVALIDARG;
    if (sa->cLocks || (sa->fFeatures & FADF_FIXEDSIZE))
        return DISP_E_ARRAYISLOCKED;
    size_t old_bytes, new_bytes;
    if (!data_bytes(sa, &old_bytes))
        return E_INVALIDARG;
    SAFEARRAYBOUND old = sa->rgsabound[0];
    // The entry at 0 is the right-most dimension. The new bound goes in first so that data_bytes
    // can measure it, and each failure below puts the old one back.
    sa->rgsabound[0] = *bound;
    if (!data_bytes(sa, &new_bytes)) {
        sa->rgsabound[0] = old;
        return E_OUTOFMEMORY;
    }
    /* The right-most dimension varies slowest: resizing it cuts or extends
       the end of the data. */
    BYTE *data = (BYTE *)sa->pvData;
    // Shrinking 3 by 4 elements of 4 bytes to 3 by 2 goes from 48 to 24 bytes, so 24 / 4 = 6
    // elements from offset 24 are released. A zero element size makes both sizes 0 and does not
    // reach the division.
    if (new_bytes < old_bytes && data && (sa->fFeatures & element_flags))
        clear_elements(sa, data + new_bytes, (ULONG)((old_bytes - new_bytes) / sa->cbElements));
    // Such memory cannot go to realloc. Shrinking keeps it in place; growing moves the elements to
    // the heap.
    if (embedded_data(sa) || (sa->fFeatures & caller_memory)) {
        if (new_bytes > old_bytes) {
            BYTE *moved = (BYTE *)calloc(1, new_bytes);
            if (!moved) {
                sa->rgsabound[0] = old;
                return E_OUTOFMEMORY;
            }
            // The bytes move with their ownership, so nothing is duplicated or released. Clearing
            // the caller flags lets SafeArrayDestroyData free the new block later.
            memcpy(moved, data, old_bytes);
            sa->pvData = moved;
            sa->fFeatures &= ~caller_memory;
        }
        return S_OK;
    }
    BYTE *grown = (BYTE *)realloc(data, new_bytes ? new_bytes : 1);
    if (!grown) {
        sa->rgsabound[0] = old;
        return E_OUTOFMEMORY;
    }
    // realloc leaves the added bytes unset, and reading them as strings or pointers would release
    // garbage.
    if (new_bytes > old_bytes)
        memset(grown + old_bytes, 0, new_bytes - old_bytes);
    sa->pvData = grown;
    return S_OK;
}

UINT STDAPICALLTYPE SafeArrayGetDim(SAFEARRAY *sa) { return sa ? sa->cDims : 0; }
UINT STDAPICALLTYPE SafeArrayGetElemsize(SAFEARRAY *sa) { return sa ? sa->cbElements : 0; }

// Dimensions count from 1 at the left while bounds are stored from the right: of three, dimension
// 1 is entry 2 and dimension 3 is entry 0.
static HRESULT bound_of(SAFEARRAY *sa, UINT dim, const SAFEARRAYBOUND **b)
{
    if (!sa)
        return E_INVALIDARG;
    if (dim == 0 || dim > sa->cDims)
        return DISP_E_BADINDEX;
    *b = &sa->rgsabound[sa->cDims - dim];
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayGetLBound(SAFEARRAY *sa, UINT dim, LONG *lower)
{
    const SAFEARRAYBOUND *b;
    if (!lower)
        return E_INVALIDARG;
    HRESULT hr = bound_of(sa, dim, &b);
    if (SUCCEEDED(hr))
        *lower = b->lLbound;
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayGetUBound(SAFEARRAY *sa, UINT dim, LONG *upper)
{
    const SAFEARRAYBOUND *b;
    if (!upper)
        return E_INVALIDARG;
    HRESULT hr = bound_of(sa, dim, &b);
    // The bound is inclusive: 5 elements from 1 end at 5. An empty dimension gives one less than
    // its lower bound, so 0 elements from 1 give 0.
    if (SUCCEEDED(hr))
        *upper = (LONG)(b->lLbound + (long long)b->cElements - 1);
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayLock(SAFEARRAY *sa)
{
    if (!sa)
        return E_INVALIDARG;
    // The count is raised first and taken back when it passes the limit, so two threads cannot
    // both take the last place.
    if (__atomic_add_fetch(&sa->cLocks, 1, __ATOMIC_ACQ_REL) > max_locks) {
        __atomic_sub_fetch(&sa->cLocks, 1, __ATOMIC_ACQ_REL);
        return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayUnlock(SAFEARRAY *sa)
{
    if (!sa)
        return E_INVALIDARG;
    ULONG n = __atomic_load_n(&sa->cLocks, __ATOMIC_ACQUIRE);
    do {
        if (n == 0)
            return E_UNEXPECTED;
    } while (!__atomic_compare_exchange_n(&sa->cLocks, &n, n - 1, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE));
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayAccessData(SAFEARRAY *sa, void **data)
{
    if (!sa || !data)
        return E_INVALIDARG;
    // Success leaves the array locked until SafeArrayUnaccessData, and until then it cannot be
    // resized or destroyed.
    HRESULT hr = SafeArrayLock(sa);
    *data = SUCCEEDED(hr) ? sa->pvData : nullptr;
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayUnaccessData(SAFEARRAY *sa) { return SafeArrayUnlock(sa); }

// Gives an address inside the array, not a copy, and takes no lock. The pointer is good until the
// data is resized or destroyed.
HRESULT STDAPICALLTYPE SafeArrayPtrOfIndex(SAFEARRAY *sa, LONG *index, void **element)
{
    if (!sa || !index || !element)
        return E_INVALIDARG;
    size_t off;
    HRESULT hr = element_offset(sa, index, &off);
    if (SUCCEEDED(hr))
        *element = (BYTE *)sa->pvData + off;
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayGetElement(SAFEARRAY *sa, LONG *index, void *value)
{
    if (!sa || !index || !value)
        return E_INVALIDARG;
    size_t off;
    HRESULT hr = element_offset(sa, index, &off);
    if (FAILED(hr))
        return hr;
    if (!sa->pvData)
        return E_INVALIDARG;
    SafeArrayLock(sa);
    // The value is overwritten without releasing what it held, even for a VARIANT. The caller owns
    // the copy it receives.
    hr = copy_element(sa, value, (BYTE *)sa->pvData + off);
    SafeArrayUnlock(sa);
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayPutElement(SAFEARRAY *sa, LONG *index, void *value)
{
    // A null value is let through for owning types: it stores a null string or interface and
    // empties a record. For a VARIANT, VariantCopy refuses it.
    if (!sa || !index || (!value && !(sa->fFeatures & element_flags)))
        return E_INVALIDARG;
    size_t off;
    HRESULT hr = element_offset(sa, index, &off);
    if (FAILED(hr))
        return hr;
    if (!sa->pvData)
        return E_INVALIDARG;
    BYTE *e = (BYTE *)sa->pvData + off;
    // Releasing or copying an element may run an object's own code. While the lock is held,
    // attempts from there to resize or destroy the array are refused.
    SafeArrayLock(sa);
    if (sa->fFeatures & FADF_BSTR) {
        /* A BSTR element is passed as the string itself, not its address. */
        BSTR s = (BSTR)value, c = nullptr;
        if (s && !(c = SysAllocStringByteLen((LPCSTR)s, SysStringByteLen(s))))
            hr = E_OUTOFMEMORY;
        else {
            // The old string is freed after the copy exists, so running out of memory leaves the
            // element as it was, and an element's own string can be stored back into it.
            SysFreeString(*(BSTR *)e);
            *(BSTR *)e = c;
        }
    } else if (sa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        auto *u = (IUnknown *)value;
        // The new reference is taken before the old one is dropped; otherwise storing the same
        // object again could destroy it.
        if (u)
            u->AddRef();
        if (*(IUnknown **)e)
            (*(IUnknown **)e)->Release();
        *(IUnknown **)e = u;
    } else if (sa->fFeatures & FADF_VARIANT)
        hr = VariantCopy((VARIANT *)e, (const VARIANT *)value);
    else if ((sa->fFeatures & FADF_RECORD) && *stored_record(sa)) {
        IRecordInfo *info = *stored_record(sa);
        info->RecordClear(e);
        hr = value ? info->RecordCopy(value, e) : S_OK;
    } else
        memcpy(e, value, sa->cbElements);
    SafeArrayUnlock(sa);
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayGetVartype(SAFEARRAY *sa, VARTYPE *vt)
{
    if (!sa || !vt)
        return E_INVALIDARG;
    // The order matters, as several flags can be set together. What the prefix records comes
    // before the kind flags, which serve arrays with neither an IID nor a VARTYPE stored.
    if (sa->fFeatures & FADF_RECORD)
        *vt = VT_RECORD;
    else if (sa->fFeatures & FADF_HAVEIID)
        *vt = VT_UNKNOWN;
    else if (sa->fFeatures & FADF_HAVEVARTYPE)
        *vt = (VARTYPE)*stored_vartype(sa);
    else if (sa->fFeatures & FADF_BSTR)
        *vt = VT_BSTR;
    else if (sa->fFeatures & FADF_UNKNOWN)
        *vt = VT_UNKNOWN;
    else if (sa->fFeatures & FADF_DISPATCH)
        *vt = VT_DISPATCH;
    else if (sa->fFeatures & FADF_VARIANT)
        *vt = VT_VARIANT;
    else
        return E_INVALIDARG;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayGetIID(SAFEARRAY *sa, GUID *iid)
{
    if (!sa || !iid || !(sa->fFeatures & FADF_HAVEIID))
        return E_INVALIDARG;
    *iid = *stored_iid(sa);
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArraySetIID(SAFEARRAY *sa, REFGUID iid)
{
    // Without FADF_HAVEIID the prefix may hold a VARTYPE or a record pointer, which writing an IID
    // would destroy.
    if (!sa || !(sa->fFeatures & FADF_HAVEIID))
        return E_INVALIDARG;
    *stored_iid(sa) = iid;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArraySetRecordInfo(SAFEARRAY *sa, IRecordInfo *info)
{
    if (!sa || !(sa->fFeatures & FADF_RECORD))
        return E_INVALIDARG;
    // Taking the new reference first keeps the object alive when the same one is set again. A null
    // info just empties the slot.
    if (info)
        info->AddRef();
    IRecordInfo **slot = stored_record(sa);
    if (*slot)
        (*slot)->Release();
    *slot = info;
    return S_OK;
}
