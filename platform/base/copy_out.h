/* The platform's three rules for copying a result into a caller's buffer.
   The rules say what to return and which error, if any, the caller sets:
   nothing here touches a thread's last error. */
#pragma once

#include <windef.h>

#include <string_view>

namespace base {

/* The path functions' rule (GetCurrentDirectory, GetTempPath,
   GetFullPathName, ...): when the text and its terminator fit, both are
   written and the length without terminator is returned; else nothing is
   written and the size needed, with the terminator, is returned.  A null
   buffer has no room.  No error goes with a short buffer. */
DWORD copy_path_result(std::u16string_view s, LPWSTR buf, DWORD size);
DWORD copy_path_result(std::string_view s, LPSTR buf, DWORD size);

/* The NLS functions' rule (GetLocaleInfo, MultiByteToWideChar,
   LCMapString, ...) for n characters: size 0 asks for the count and the
   buffer is not touched; a buffer of at least n gets them; a shorter one
   gets what fits and the call fails.  Returns the count written or needed,
   or 0 on failure; *error is ERROR_INSUFFICIENT_BUFFER on failure, else 0. */
int copy_nls_result(const WCHAR *s, int n, LPWSTR buf, int size, DWORD *error);
int copy_nls_result(const char *s, int n, LPSTR buf, int size, DWORD *error);
/* A whole text and its terminator by the same rule; the A form writes it
   in the ANSI code page. */
int copy_nls_text(std::u16string_view s, LPWSTR buf, int size, DWORD *error);
int copy_nls_text(std::u16string_view s, LPSTR buf, int size, DWORD *error);
/* The output arguments the NLS functions accept: a size of 0 or more, and a
   buffer unless the size is 0.  When not, the call fails with
   ERROR_INVALID_PARAMETER. */
inline bool nls_buffer_valid(const void *buf, int size) { return size >= 0 && (size == 0 || buf); }

/* The rule of the functions that cut a text to the caller's buffer
   (GetAtomName, GetPrivateProfileString, GetClassName, LoadString,
   WM_GETTEXT, ...): as much as fits before a terminator, always
   terminated.  Returns the count written, without the terminator.  The
   caller has checked for a buffer of at least one character. */
template <class C>
size_t copy_cut_text_of(std::basic_string_view<C> s, C *buf, size_t size)
{
    size_t n = s.size() < size ? s.size() : size - 1;
    std::char_traits<C>::copy(buf, s.data(), n);
    buf[n] = 0;
    return n;
}
inline size_t copy_cut_text(std::u16string_view s, LPWSTR buf, size_t size) { return copy_cut_text_of(s, buf, size); }
inline size_t copy_cut_text(std::string_view s, LPSTR buf, size_t size) { return copy_cut_text_of(s, buf, size); }

} // namespace base
