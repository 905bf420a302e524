/* BSTR: a counted wide string.  The byte length sits in the 32-bit word
   before the first character, and a wide terminator follows the text. */
#include "oleaut32.h"

#include <stdlib.h>
#include <string.h>

namespace {

constexpr UINT max_bytes = 0x7fffffff - sizeof(DWORD) - sizeof(OLECHAR);

DWORD *header_of(BSTR s) { return (DWORD *)s - 1; }

/* Room for the length, the bytes and a terminator, zero-filled. */
BSTR allocate(UINT bytes)
{
    if (bytes > max_bytes)
        return nullptr;
    size_t total = sizeof(DWORD) + bytes + sizeof(OLECHAR);
    auto *block = (DWORD *)calloc(1, (total + 15) & ~(size_t)15);
    if (!block)
        return nullptr;
    *block = bytes;
    return (BSTR)(block + 1);
}

} // namespace

BSTR STDAPICALLTYPE SysAllocStringByteLen(LPCSTR text, UINT bytes)
{
    BSTR s = allocate(bytes);
    if (s && text)
        memcpy(s, text, bytes);
    return s;
}

BSTR STDAPICALLTYPE SysAllocStringLen(const OLECHAR *text, UINT len)
{
    if (len > max_bytes / sizeof(OLECHAR))
        return nullptr;
    return SysAllocStringByteLen((LPCSTR)text, len * sizeof(OLECHAR));
}

BSTR STDAPICALLTYPE SysAllocString(const OLECHAR *text)
{
    if (!text)
        return nullptr;
    UINT len = 0;
    while (text[len])
        len++;
    return SysAllocStringLen(text, len);
}

void STDAPICALLTYPE SysFreeString(BSTR s)
{
    if (s)
        free(header_of(s));
}

UINT STDAPICALLTYPE SysStringByteLen(BSTR s) { return s ? *header_of(s) : 0; }
UINT STDAPICALLTYPE SysStringLen(BSTR s) { return s ? *header_of(s) / sizeof(OLECHAR) : 0; }

/* The new text may lie inside the old string: copy it before freeing. */
int STDAPICALLTYPE SysReAllocStringLen(BSTR *old, const OLECHAR *text, UINT len)
{
    if (!old)
        return FALSE;
    BSTR s = SysAllocStringLen(text, len);
    if (!s)
        return FALSE;
    SysFreeString(*old);
    *old = s;
    return TRUE;
}

INT STDAPICALLTYPE SysReAllocString(BSTR *old, const OLECHAR *text)
{
    if (!old)
        return FALSE;
    BSTR s = SysAllocString(text);
    if (!s && text)
        return FALSE;
    SysFreeString(*old);
    *old = s;
    return TRUE;
}
