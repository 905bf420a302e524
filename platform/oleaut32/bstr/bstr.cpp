/* BSTR: a counted wide string.  The byte length sits in the 32-bit word
   before the first character, and a wide terminator follows the text.  The
   word before the length holds the room the block has for text, so that a
   reallocation to a text that fits keeps the string where it is. */
#include "base/text.h"

#include <windows.h>
#include <oleauto.h>

#include <stdlib.h>
#include <string.h>

namespace {

constexpr UINT max_bytes = 0x7fffffff - 2 * sizeof(DWORD) - sizeof(OLECHAR) - 15;

struct Header {
    DWORD room;  /* bytes of text the block holds, terminator not counted */
    DWORD bytes; /* the length prefix */
};

Header *header_of(BSTR s) { return (Header *)s - 1; }

/* Room for the length, the bytes and a terminator, zero-filled. */
BSTR allocate(UINT bytes)
{
    if (bytes > max_bytes)
        return nullptr;
    size_t total = (sizeof(Header) + bytes + sizeof(OLECHAR) + 15) & ~(size_t)15;
    auto *h = (Header *)calloc(1, total);
    if (!h)
        return nullptr;
    h->room = (DWORD)(total - sizeof(Header) - sizeof(OLECHAR));
    h->bytes = bytes;
    return (BSTR)(h + 1);
}

/* Puts the text in place and ends it; the text may lie inside the string. */
void fill(BSTR s, const void *text, UINT bytes)
{
    if (text)
        memmove(s, text, bytes);
    ((BYTE *)s)[bytes] = 0;
    ((BYTE *)s)[bytes + 1] = 0;
    header_of(s)->bytes = bytes;
}

/* A new text for *old: in the same block when it has room, else in a new
   one, the text copied before the old string goes. */
int reallocate(BSTR *old, const OLECHAR *text, UINT len)
{
    if (!old || len > max_bytes / sizeof(OLECHAR))
        return FALSE;
    UINT bytes = len * sizeof(OLECHAR);
    if (*old && header_of(*old)->room >= bytes) {
        fill(*old, text, bytes);
        return TRUE;
    }
    BSTR s = allocate(bytes);
    if (!s)
        return FALSE;
    fill(s, text, bytes);
    SysFreeString(*old);
    *old = s;
    return TRUE;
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
    return text ? SysAllocStringLen(text, (UINT)base::wlen(text)) : nullptr;
}

void STDAPICALLTYPE SysFreeString(BSTR s)
{
    if (s)
        free(header_of(s));
}

UINT STDAPICALLTYPE SysStringByteLen(BSTR s) { return s ? header_of(s)->bytes : 0; }
UINT STDAPICALLTYPE SysStringLen(BSTR s) { return s ? header_of(s)->bytes / sizeof(OLECHAR) : 0; }

int STDAPICALLTYPE SysReAllocStringLen(BSTR *old, const OLECHAR *text, UINT len)
{
    return reallocate(old, text, len);
}

/* A null text empties the string. */
INT STDAPICALLTYPE SysReAllocString(BSTR *old, const OLECHAR *text)
{
    return reallocate(old, text, text ? (UINT)base::wlen(text) : 0);
}
