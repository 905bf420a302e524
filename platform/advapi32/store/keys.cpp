/* Keys: rows with a parent, a name kept with its case, the name folded for
   lookups, and a volatile flag.  A key is deleted with its values by the
   tables' cascade. */
#include "store/sql.h"

namespace store {
namespace {

const char sql_state[] = "SELECT volatile FROM keys WHERE id = ?";
const char sql_child[] = "SELECT id, volatile FROM keys WHERE parent = ? AND folded = ?";
const char sql_insert[] = "INSERT INTO keys (parent, name, folded, volatile) VALUES (?, ?, ?, ?)";
const char sql_has_child[] = "SELECT 1 FROM keys WHERE parent = ? LIMIT 1";
const char sql_delete[] = "DELETE FROM keys WHERE id = ?";
const char sql_subkey[] = "SELECT id, name FROM keys WHERE parent = ? AND id > ? ORDER BY id LIMIT 1 OFFSET ?";

/* Whether the key is volatile; ERROR_KEY_DELETED when it is gone. */
DWORD key_state(const session &s, key_id key, bool &is_volatile)
{
    statement st(s, sql_state);
    int rc = st.run(key);
    if (rc == SQLITE_DONE)
        return ERROR_KEY_DELETED;
    if (rc != SQLITE_ROW)
        return error_of(rc);
    is_volatile = st.integer(0) != 0;
    return 0;
}

/* Follows parts down from key as far as they exist: count is how many did,
   key and is_volatile those of the last one found. */
DWORD walk(const session &s, const std::vector<std::u16string> &parts, key_id &key, bool &is_volatile,
           size_t &count)
{
    if (DWORD e = key_state(s, key, is_volatile))
        return e;
    for (count = 0; count < parts.size(); count++) {
        std::u16string folded = fold(parts[count]);
        statement st(s, sql_child);
        int rc = st.run(key, folded);
        if (rc == SQLITE_DONE)
            return 0;
        if (rc != SQLITE_ROW)
            return error_of(rc);
        key = st.integer(0);
        is_volatile = st.integer(1) != 0;
    }
    return 0;
}

DWORD insert_key(const session &s, key_id parent, const std::u16string &name, bool is_volatile, key_id &key)
{
    std::u16string folded = fold(name);
    statement st(s, sql_insert);
    int rc = st.run(parent, name, folded, is_volatile ? 1 : 0);
    if (rc != SQLITE_DONE)
        return error_of(rc);
    key = sqlite3_last_insert_rowid(s.db());
    return 0;
}

DWORD has_subkeys(const session &s, key_id key, bool &has)
{
    statement st(s, sql_has_child);
    int rc = st.run(key);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return error_of(rc);
    has = rc == SQLITE_ROW;
    return 0;
}

} // namespace

DWORD key_exists(const session &s, key_id key)
{
    bool is_volatile;
    return key_state(s, key, is_volatile);
}

DWORD open_key(key_id from, std::u16string_view path, key_id &key)
{
    std::vector<std::u16string> parts;
    if (DWORD e = split_path(path, parts))
        return e;
    session s;
    if (s.error())
        return s.error();
    bool is_volatile;
    size_t count;
    key = from;
    if (DWORD e = walk(s, parts, key, is_volatile, count))
        return e;
    return count == parts.size() ? 0 : ERROR_FILE_NOT_FOUND;
}

DWORD make_key(const session &s, key_id from, const std::vector<std::u16string> &parts, bool is_volatile,
               key_id &key, bool &created)
{
    bool parent_volatile;
    size_t count;
    created = false;
    key = from;
    if (DWORD e = walk(s, parts, key, parent_volatile, count))
        return e;
    if (count < parts.size() && parent_volatile && !is_volatile)
        return ERROR_CHILD_MUST_BE_VOLATILE;
    for (; count < parts.size(); count++) {
        if (DWORD e = insert_key(s, key, parts[count], is_volatile, key))
            return e;
        created = true;
    }
    return 0;
}

DWORD create_key(key_id from, std::u16string_view path, bool is_volatile, bool may_create, key_id &key,
                 bool &created)
{
    std::vector<std::u16string> parts;
    if (DWORD e = split_path(path, parts))
        return e;
    session s;
    if (s.error())
        return s.error();
    created = false;
    bool found_volatile;
    size_t count;
    /* A key that exists is opened without taking the write lock. */
    key = from;
    if (DWORD e = walk(s, parts, key, found_volatile, count))
        return e;
    if (count == parts.size())
        return 0;
    if (!may_create)
        return ERROR_ACCESS_DENIED;
    transaction t(s);
    if (t.error())
        return t.error();
    if (DWORD e = make_key(s, from, parts, is_volatile, key, created))
        return e;
    return t.commit();
}

DWORD write_value(key_id from, std::u16string_view path, bool is_volatile, std::u16string_view name, DWORD type,
                  const void *data, size_t size)
{
    std::vector<std::u16string> parts;
    if (DWORD e = split_path(path, parts))
        return e;
    session s;
    if (s.error())
        return s.error();
    transaction t(s);
    if (t.error())
        return t.error();
    key_id key;
    bool created;
    if (DWORD e = make_key(s, from, parts, is_volatile, key, created))
        return e;
    if (DWORD e = upsert_value(s, key, name, type, data, size))
        return e;
    return t.commit();
}

DWORD delete_key(key_id from, std::u16string_view path)
{
    std::vector<std::u16string> parts;
    if (DWORD e = split_path(path, parts))
        return e;
    session s;
    if (s.error())
        return s.error();
    transaction t(s);
    if (t.error())
        return t.error();
    key_id key = from;
    bool is_volatile, has = false;
    size_t count;
    if (DWORD e = walk(s, parts, key, is_volatile, count))
        return e;
    if (count < parts.size())
        return ERROR_FILE_NOT_FOUND;
    if (key == current_user)
        return ERROR_ACCESS_DENIED;
    if (DWORD e = has_subkeys(s, key, has))
        return e;
    if (has)
        return ERROR_ACCESS_DENIED;
    {
        statement st(s, sql_delete);
        int rc = st.run(key);
        if (rc != SQLITE_DONE)
            return error_of(rc);
    }
    return t.commit();
}

DWORD subkey_name(key_id key, DWORD index, std::u16string &name, cursor &at)
{
    session s;
    if (s.error())
        return s.error();
    snapshot read(s);
    listing_start start;
    if (DWORD e = start_listing(s, key, index, at, start))
        return e;
    statement st(s, sql_subkey);
    int rc = st.run(key, start.after, start.skip);
    if (rc == SQLITE_ROW) {
        name = st.name(1);
        at = start.next;
        at.row = st.integer(0);
        return 0;
    }
    if (rc != SQLITE_DONE)
        return error_of(rc);
    DWORD e = key_exists(s, key);
    return e ? e : ERROR_NO_MORE_ITEMS;
}

} // namespace store
