/* The process's environment block.  It starts as the host environment (or
   the block a parent passed) and is the layer's own afterwards: libc's
   environ is not consulted again. */
#include "machine/machine.h"
#include "base/case.h"
#include "base/copy_out.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

// Keeps the variables as a vector of "name=value" strings, filled once by whichever comes first: a
// lookup that imports the host's list, or a whole block handed to env_replace. The k32 functions
// take the lock and work on UTF-16; the exported W and A calls sit on top, converting through
// shared templates where both widths need the same steps. Expansion reads variables through
// env_get, so it follows the same matching rules as a direct query.
extern char **environ;

namespace {

// Guards both the entries and env_ready. It is not recursive, so code already holding it must use
// the _locked helpers and not env_get, env_set or env_block.
std::mutex env_lock;
std::vector<base::wstring> entries; /* "name=value" */
bool env_ready;

/* The name part of an entry; entries such as "=C:=C:\x" have a name that
   starts with '='. */
base::wstring_view name_part(const base::wstring &e)
{
    // The search starts at index 1 to step over a leading '=': for "=C:=C:\x" it finds index 3,
    // giving the name "=C:".
    size_t eq = e.find('=', 1);
    return eq == base::wstring::npos ? base::wstring_view(e) : base::wstring_view(e).substr(0, eq);
}

void init_locked()
{
    if (env_ready)
        return;
    env_ready = true;
    for (char **p = environ; p && *p; p++)
        entries.push_back(base::utf8_to_wide(*p));
    /* The temporary directories of the machine, in Windows form. */
    for (const char16_t *var : {u"TMP", u"TEMP"}) {
        base::wstring e = base::wstring(var) + u"=" + k32::temp_dir();
        bool found = false;
        // There is no early exit, so duplicates that differ in case are all overwritten and no
        // host path survives under either name.
        for (auto &x : entries)
            if (base::equal_nocase(name_part(x), var))
                x = e, found = true;
        if (!found)
            entries.push_back(e);
    }
}

// The first match wins. The iterator is good only while the caller holds env_lock, since another
// thread's insertion or erasure could invalidate it.
std::vector<base::wstring>::iterator find_locked(base::wstring_view name)
{
    init_locked();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (base::equal_nocase(name_part(*it), name))
            return it;
    return entries.end();
}

} // namespace

bool k32::env_get(base::wstring_view name, base::wstring &value)
{
    std::lock_guard g(env_lock);
    auto it = find_locked(name);
    if (it == entries.end())
        return false;
    value = it->substr(name_part(*it).size() + 1);
    return true;
}

void k32::env_set(base::wstring_view name, const WCHAR *value)
{
    std::lock_guard g(env_lock);
    auto it = find_locked(name);
    // A null value deletes, and deleting an absent name does nothing; an empty string is kept as
    // "name=".
    if (!value) {
        if (it != entries.end())
            entries.erase(it);
        return;
    }
    base::wstring e = base::wstring(name) + u"=" + value;
    if (it != entries.end())
        *it = e;
    else
        entries.push_back(e);
}

base::wstring k32::env_block()
{
    std::lock_guard g(env_lock);
    init_locked();
    base::wstring block;
    for (auto &e : entries) {
        block += e;
        block.push_back(0);
    }
    block.push_back(0);
    return block;
}

void k32::env_replace(base::wstring_view block)
{
    std::lock_guard g(env_lock);
    // Set before any lookup, so that init_locked does not later append the host's variables to the
    // block received.
    env_ready = true;
    entries.clear();
    size_t i = 0;
    // An empty string or the end of the view stops the loop. With "A=1\0B=2\0\0", entries start at
    // 0 and 4, and the null at 8 ends it.
    while (i < block.size() && block[i]) {
        size_t end = block.find(char16_t(0), i);
        if (end == base::wstring_view::npos)
            end = block.size();
        entries.emplace_back(block.substr(i, end - i));
        i = end + 1;
    }
}

/* A copy of the block on the process heap, in the width of C. */
template <class C>
static C *block_copy()
{
    // env_block has released env_lock by the time the heap takes its own lock. The string's size
    // already counts the terminators, so none is added to the allocation.
    std::basic_string<C> block = base::from_wide<C>(k32::env_block());
    auto *p = (C *)HeapAlloc(GetProcessHeap(), 0, block.size() * sizeof(C));
    if (p)
        memcpy(p, block.data(), block.size() * sizeof(C));
    return p;
}

LPWSTR WINAPI GetEnvironmentStringsW(void) { return block_copy<WCHAR>(); }
LPSTR WINAPI GetEnvironmentStringsA(void) { return block_copy<char>(); }

BOOL WINAPI FreeEnvironmentStringsW(LPWSTR p) { return HeapFree(GetProcessHeap(), 0, p); }
BOOL WINAPI FreeEnvironmentStringsA(LPSTR p) { return HeapFree(GetProcessHeap(), 0, p); }

template <class C>
static DWORD get_variable(const C *name, C *buf, DWORD size)
{
    base::wstring value;
    if (!name || !*name || !k32::env_get(base::to_wide(name), value)) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return base::copy_path_result(base::from_wide<C>(value), buf, size);
}

DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buf, DWORD size) { return get_variable(name, buf, size); }
DWORD WINAPI GetEnvironmentVariableA(LPCSTR name, LPSTR buf, DWORD size) { return get_variable(name, buf, size); }

BOOL WINAPI SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value)
{
    // A leading '=' is allowed, but a later one is refused: "A=B" set to "1" would be stored as
    // "A=B=1" and read back as the variable "A".
    if (!name || !*name || base::wstring_view(name).find('=', 1) != base::wstring_view::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    k32::env_set(name, value);
    return TRUE;
}

BOOL WINAPI SetEnvironmentVariableA(LPCSTR name, LPCSTR value)
{
    base::AnsiArg n(name), v(value);
    return SetEnvironmentVariableW(n.get(), v.get());
}

// Copies text up to each '%' pair and substitutes known names. Values are not scanned again, so a
// '%' inside one stays literal. With "%no%TMP%" and no variable "no", "%no" is copied, scanning
// resumes at index 3, and "%TMP%" is then expanded.
static base::wstring expand(base::wstring_view s)
{
    base::wstring out;
    size_t i = 0;
    while (i < s.size()) {
        size_t start = s.find('%', i);
        if (start == base::wstring_view::npos) {
            out += s.substr(i);
            break;
        }
        out += s.substr(i, start - i);
        size_t end = s.find('%', start + 1);
        // A lone '%' is ordinary text, kept with all that follows it.
        if (end == base::wstring_view::npos) {
            out += s.substr(start);
            break;
        }
        base::wstring value;
        // An empty name, as in "%%", is never looked up.
        if (end > start + 1 && k32::env_get(s.substr(start + 1, end - start - 1), value)) {
            out += value;
            i = end + 1;
        } else {
            /* An unknown name stays, and its closing '%' may open the next. */
            out += s.substr(start, end - start);
            i = end;
        }
    }
    return out;
}

/* Returns the size needed, terminator included, whether or not it fits. */
template <class C>
static DWORD expand_into(const C *src, C *dst, DWORD size)
{
    if (!src) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::basic_string<C> out = base::from_wide<C>(expand(base::to_wide(src)));
    // Size counts characters of C: "abcd" needs 5. When the result does not fit, dst is left
    // untouched.
    if (dst && out.size() + 1 <= size)
        memcpy(dst, out.c_str(), (out.size() + 1) * sizeof(C));
    return (DWORD)out.size() + 1;
}

DWORD WINAPI ExpandEnvironmentStringsW(LPCWSTR src, LPWSTR dst, DWORD size) { return expand_into(src, dst, size); }
DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR src, LPSTR dst, DWORD size) { return expand_into(src, dst, size); }
