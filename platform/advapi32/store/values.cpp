/* Values: rows of a key with a name kept with its case, the name folded for
   lookups, a type and the bytes as given.  Setting a value is one upsert, a
   transaction of its own: writers of different values of one key never
   undo each other, and a value set again keeps its place in the key. */
#include "store/sql.h"

namespace store {
namespace {

const char sql_set[] = "INSERT INTO vals (key, name, folded, type, data) VALUES (?, ?, ?, ?, ?)"
                       " ON CONFLICT (key, folded) DO UPDATE SET type = excluded.type, data = excluded.data";
const char sql_get[] = "SELECT type, data FROM vals WHERE key = ? AND folded = ?";
const char sql_at[] = "SELECT rowid, name, type, data FROM vals WHERE key = ? AND rowid > ?"
                      " ORDER BY rowid LIMIT 1 OFFSET ?";
const char sql_delete[] = "DELETE FROM vals WHERE key = ? AND folded = ?";

/* The platform's limit for the name of a value. */
constexpr size_t max_value_name = 16383;

/* What a lookup that found nothing means: the key is gone, or the value. */
DWORD missing(const session &s, key_id key, DWORD error)
{
    DWORD e = key_exists(s, key);
    return e ? e : error;
}

} // namespace

DWORD upsert_value(const session &s, key_id key, std::u16string_view name, DWORD type, const void *data,
                   size_t size)
{
    if (name.size() > max_value_name)
        return ERROR_INVALID_PARAMETER;
    std::u16string folded = fold(name);
    statement st(s, sql_set);
    int rc = st.run(key, name, folded, type, blob{data, size});
    if (rc == SQLITE_DONE)
        return 0;
    /* The key's row is gone: deleted through another handle or process. */
    if (sqlite3_extended_errcode(s.db()) == SQLITE_CONSTRAINT_FOREIGNKEY)
        return ERROR_KEY_DELETED;
    return error_of(rc);
}

DWORD set_value(key_id key, std::u16string_view name, DWORD type, const void *data, size_t size)
{
    session s;
    if (s.error())
        return s.error();
    return upsert_value(s, key, name, type, data, size);
}

DWORD get_value(key_id key, std::u16string_view name, value &v)
{
    session s;
    if (s.error())
        return s.error();
    std::u16string folded = fold(name);
    statement st(s, sql_get);
    int rc = st.run(key, folded);
    if (rc == SQLITE_ROW) {
        v.type = (DWORD)st.integer(0);
        v.data = st.bytes(1);
        return 0;
    }
    return rc == SQLITE_DONE ? missing(s, key, ERROR_FILE_NOT_FOUND) : error_of(rc);
}

DWORD value_at(key_id key, DWORD index, std::u16string &name, value &v, cursor &at)
{
    session s;
    if (s.error())
        return s.error();
    snapshot read(s);
    listing_start start;
    if (DWORD e = start_listing(s, key, index, at, start))
        return e;
    statement st(s, sql_at);
    int rc = st.run(key, start.after, start.skip);
    if (rc == SQLITE_ROW) {
        name = st.name(1);
        v.type = (DWORD)st.integer(2);
        v.data = st.bytes(3);
        at = start.next;
        at.row = st.integer(0);
        return 0;
    }
    return rc == SQLITE_DONE ? missing(s, key, ERROR_NO_MORE_ITEMS) : error_of(rc);
}

DWORD delete_value(key_id key, std::u16string_view name)
{
    session s;
    if (s.error())
        return s.error();
    std::u16string folded = fold(name);
    statement st(s, sql_delete);
    int rc = st.run(key, folded);
    if (rc != SQLITE_DONE)
        return error_of(rc);
    return sqlite3_changes(s.db()) ? 0 : missing(s, key, ERROR_FILE_NOT_FOUND);
}

} // namespace store
