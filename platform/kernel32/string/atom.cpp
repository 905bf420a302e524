/* Atom tables: integer atoms below 0xc000 and counted, case-insensitive
   string atoms from 0xc000 up.  The global table and the local one behave
   alike here, since each program is one process. */
#include "base/case.h"
#include "base/copy_out.h"
#include "base/text.h"

#include <stdio.h>
#include <windows.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps names under 16-bit atoms with a reference count, in one table for the Global calls and
// another for the rest. An argument first becomes a Name through name_of and classify, which also
// settles whether it is valid; add and find then act on that result. ANSI names are widened on the
// way in and narrowed on the way out, so both forms of a call reach the same entries. String atoms
// are looked up under the table's lock, while integer atoms need no table entry.
constexpr WORD first_string_atom = MAXINTATOM;
constexpr size_t max_name = 255;

struct Entry {
    base::wstring name; /* empty: free */
    // Zero marks the slot free; lookups test this count, not the name.
    long refs = 0;
};

struct Table {
    std::mutex lock;
    // The position is part of the atom's value, so slots are reused but never erased or moved.
    std::vector<Entry> entries; /* entry i is atom first_string_atom + i */
};

Table global_table, local_table;

/* What a name argument means: an integer atom, a string, or an error. */
struct Name {
    bool integer = false;
    WORD value = 0;
    base::wstring text;
    // Kept here rather than set at once, so that add and find decide when to report it.
    DWORD error = 0;
};

/* "#123" names the integer atom 123. */
bool parse_number(const base::wstring &s, WORD *out)
{
    if (s.size() < 2 || s[0] != '#')
        return false;
    unsigned long v = 0;
    for (size_t i = 1; i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
        // Checked after each digit, so v cannot overflow. "#65536" fails here and is then treated
        // as an ordinary string, as is "#12a".
        if (v > 0xffff)
            return false;
    }
    *out = (WORD)v;
    return true;
}

Name classify(bool integer, WORD value, base::wstring text)
{
    Name n;
    if (!integer && parse_number(text, &value))
        integer = true;
    if (integer) {
        n.integer = true;
        n.value = value;
        // "#49151" is the highest integer atom; "#49152" parses but falls in the string range and
        // is refused.
        if (value >= first_string_atom)
            n.error = ERROR_INVALID_PARAMETER;
        return n;
    }
    if (text.size() > max_name)
        n.error = ERROR_INVALID_PARAMETER;
    else if (text.empty())
        n.error = ERROR_INVALID_NAME;
    n.text = std::move(text);
    return n;
}

Name name_of(LPCWSTR s)
{
    // A pointer value below 0x10000 carries an integer instead of an address, so it must not be
    // read as a string. Null lands here too, as integer 0.
    if (IS_INTRESOURCE(s))
        return classify(true, LOWORD(s), {});
    return classify(false, 0, s);
}

Name name_of(LPCSTR s)
{
    if (IS_INTRESOURCE(s))
        return classify(true, LOWORD(s), {});
    return classify(false, 0, base::ansi_to_wide(s));
}

ATOM add(Table &t, const Name &n)
{
    if (n.integer && n.value == 0)
        return 0; /* NULL: nothing to add, and no error */
    if (n.error) {
        SetLastError(n.error);
        return 0;
    }
    if (n.integer)
        return n.value;
    // Held across both search and insertion, so two threads adding one name cannot make two
    // entries.
    std::lock_guard g(t.lock);
    size_t free_slot = t.entries.size();
    for (size_t i = 0; i < t.entries.size(); i++) {
        Entry &e = t.entries[i];
        if (e.refs && base::equal_nocase(e.name, n.text)) {
            e.refs++;
            return (ATOM)(first_string_atom + i);
        }
        // Remembers the first free slot but keeps searching, since the name may still turn up
        // further on.
        if (!e.refs && free_slot == t.entries.size())
            free_slot = i;
    }
    // There is room for 0x4000 string atoms: index 0x3fff gives 0xffff, the last value a WORD
    // holds.
    if (free_slot >= 0x10000 - first_string_atom) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    if (free_slot == t.entries.size())
        t.entries.emplace_back();
    t.entries[free_slot] = {n.text, 1};
    return (ATOM)(first_string_atom + free_slot);
}

// Leaves the reference count alone. Unlike add, it reports an error for integer 0.
ATOM find(Table &t, const Name &n)
{
    if (n.error || (n.integer && n.value == 0)) {
        SetLastError(n.error ? n.error : ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (n.integer)
        return n.value;
    std::lock_guard g(t.lock);
    for (size_t i = 0; i < t.entries.size(); i++)
        if (t.entries[i].refs && base::equal_nocase(t.entries[i].name, n.text))
            return (ATOM)(first_string_atom + i);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
}

/* The name of an atom, or false with the error set. */
bool name(Table &t, ATOM atom, base::wstring &out)
{
    if (atom == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (atom < first_string_atom) {
        // The longest text is "#49151", seven bytes with its terminator.
        char buf[8];
        snprintf(buf, sizeof buf, "#%u", atom);
        out = base::ansi_to_wide(buf);
        return true;
    }
    std::lock_guard g(t.lock);
    size_t i = atom - first_string_atom;
    if (i >= t.entries.size() || !t.entries[i].refs) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // Copied while the lock is held, because a later remove and add may give the slot another
    // name.
    out = t.entries[i].name;
    return true;
}

// Returns 0 on success and the atom itself on failure. Integer atoms are not counted, so removing
// one simply succeeds.
ATOM remove(Table &t, ATOM atom)
{
    if (atom < first_string_atom)
        return 0;
    std::lock_guard g(t.lock);
    size_t i = atom - first_string_atom;
    if (i >= t.entries.size() || !t.entries[i].refs) {
        SetLastError(ERROR_INVALID_HANDLE);
        return atom;
    }
    // A name added twice survives the first removal; the second clears it and frees the slot for
    // add.
    if (--t.entries[i].refs == 0)
        t.entries[i].name.clear();
    return 0;
}

/* Copies a name into a buffer of size characters: as much as fits with a
   terminator; nothing for size 0. */
template <class C>
UINT copy_name(const std::basic_string<C> &s, C *buf, int size)
{
    // Must come before the cast below, which would turn a negative size into a huge one.
    if (size <= 0 || !buf) {
        SetLastError(ERROR_MORE_DATA);
        return 0;
    }
    return (UINT)base::copy_cut_text(s, buf, (size_t)size);
}

UINT get_name_a(Table &t, ATOM atom, LPSTR buf, int size)
{
    base::wstring w;
    if (!name(t, atom, w))
        return 0;
    // The name is converted whole and cut afterwards, so size counts ANSI characters, not wide
    // ones.
    return copy_name(base::wide_to_ansi(w), buf, size);
}

UINT get_name_w(Table &t, ATOM atom, LPWSTR buf, int size)
{
    base::wstring w;
    if (!name(t, atom, w))
        return 0;
    return copy_name(w, buf, size);
}

} // namespace

ATOM WINAPI GlobalAddAtomA(LPCSTR s) { return add(global_table, name_of(s)); }
ATOM WINAPI GlobalAddAtomW(LPCWSTR s) { return add(global_table, name_of(s)); }
ATOM WINAPI GlobalFindAtomA(LPCSTR s) { return find(global_table, name_of(s)); }
ATOM WINAPI GlobalFindAtomW(LPCWSTR s) { return find(global_table, name_of(s)); }
UINT WINAPI GlobalGetAtomNameA(ATOM a, LPSTR buf, int size) { return get_name_a(global_table, a, buf, size); }
UINT WINAPI GlobalGetAtomNameW(ATOM a, LPWSTR buf, int size) { return get_name_w(global_table, a, buf, size); }
ATOM WINAPI GlobalDeleteAtom(ATOM a) { return remove(global_table, a); }

// The same operations on the other table: a name added to both has separate counts, and its atoms
// may differ.
ATOM WINAPI AddAtomA(LPCSTR s) { return add(local_table, name_of(s)); }
ATOM WINAPI AddAtomW(LPCWSTR s) { return add(local_table, name_of(s)); }
ATOM WINAPI FindAtomA(LPCSTR s) { return find(local_table, name_of(s)); }
ATOM WINAPI FindAtomW(LPCWSTR s) { return find(local_table, name_of(s)); }
UINT WINAPI GetAtomNameA(ATOM a, LPSTR buf, int size) { return get_name_a(local_table, a, buf, size); }
UINT WINAPI GetAtomNameW(ATOM a, LPWSTR buf, int size) { return get_name_w(local_table, a, buf, size); }
ATOM WINAPI DeleteAtom(ATOM a) { return remove(local_table, a); }
