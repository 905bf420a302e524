/* The store's private means: the process's one connection, its lock, its
   prepared statements, transactions, and names as the tables hold them. */
#pragma once

#include <windef.h>
#include <winerror.h>

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace store {

/* Holds the store's lock and the connection, opened on first use.  error()
   is non-zero when the database cannot be opened. */
class session {
public:
    session();
    DWORD error() const { return error_; }
    sqlite3 *db() const { return db_; }

private:
    std::lock_guard<std::mutex> lock_;
    sqlite3 *db_;
    DWORD error_;
};

/* A registry error code for an SQLite result code. */
DWORD error_of(int rc);

/* Value data as a statement binds them: the bytes as given. */
struct blob {
    const void *data;
    size_t size;
};

/* One of the connection's prepared statements, prepared on first use and
   reset when it goes out of scope.  sql must be a string with static
   storage: it also names the statement in the connection's cache.  What is
   bound must outlive the statement. */
class statement {
public:
    statement(const session &s, const char *sql);
    ~statement();
    statement(const statement &) = delete;
    statement &operator=(const statement &) = delete;

    /* Binds the arguments to ?1, ?2, ... in order and steps once:
       SQLITE_ROW, SQLITE_DONE, or an error code of SQLite (also the one
       that kept the statement from being prepared). */
    template <class... Args> int run(const Args &...args)
    {
        if (!stmt_)
            return prepare_rc_;
        int i = 0;
        (bind(++i, args), ...);
        return sqlite3_step(stmt_);
    }
    int64_t integer(int column) { return sqlite3_column_int64(stmt_, column); }
    std::u16string name(int column);
    std::string bytes(int column);

private:
    void bind(int i, int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    /* Names and data are bound as blobs: UTF-16 names keep every code
       unit, even one that UTF-8 could not carry. */
    void bind(int i, std::u16string_view name);
    void bind(int i, blob data);

    sqlite3_stmt *stmt_;
    int prepare_rc_;
};

/* BEGIN IMMEDIATE on construction: the write lock is taken at once, under
   the busy timeout, so that two writers never deadlock upgrading a read.
   Rolled back unless committed. */
class transaction {
public:
    explicit transaction(const session &s);
    ~transaction();
    DWORD error() const { return error_; }
    DWORD commit();

private:
    sqlite3 *db_;
    DWORD error_;
    bool open_;
};

/* A read transaction (BEGIN, deferred) from construction to destruction,
   so that what a call reads, in several statements, is one state of the
   store.  Declared before the statements, so that they are reset before
   it ends. */
class snapshot {
public:
    explicit snapshot(const session &s);
    ~snapshot();
    snapshot(const snapshot &) = delete;
    snapshot &operator=(const snapshot &) = delete;

private:
    const session &s_;
    bool open_;
};

/* Where the query of a listing's index-th row of key starts: after the
   row `after` (INT64_MIN: the key's first row), skipping `skip` rows.
   That is one step on from at when at is an earlier index of the same
   key and the store is unchanged since; else the key's first row.  The
   store's version is read here, under the snapshot that the query runs
   in too, so that the version is the one of the rows the query sees. */
struct listing_start {
    int64_t after, skip;
    cursor next; /* the cursor of the row the query finds, once its row is set */
};
DWORD start_listing(const session &s, key_id key, DWORD index, const cursor &at, listing_start &start);

/* The machine's session, which volatile keys belong to: the setting
   VORQ_REGISTRY_SESSION when set, else the host's boot id. */
std::string machine_session();

/* The form of a name that lookups compare: each character in upper case. */
std::u16string fold(std::u16string_view name);

/* Whether the key still exists (another handle or process may have deleted
   it): ERROR_KEY_DELETED when not. */
DWORD key_exists(const session &s, key_id key);

/* Inside a transaction: makes what is missing of the path below from (see
   create_key), and sets a value. */
DWORD make_key(const session &s, key_id from, const std::vector<std::u16string> &parts, bool is_volatile,
               key_id &key, bool &created);
DWORD upsert_value(const session &s, key_id key, std::u16string_view name, DWORD type, const void *data,
                   size_t size);

/* The components of a relative key path; an error for a path that the
   rules refuse. */
DWORD split_path(std::u16string_view path, std::vector<std::u16string> &parts);

} // namespace store
