/* The process's one connection to the store, opened on first use: WAL
   journal, so that readers never wait for a writer and a killed process
   leaves the file whole; a busy timeout, so that writers of several
   processes take turns; the tables made when missing; and the volatile keys
   of an earlier session dropped.  Opening a store that has all that already
   only reads it, so that it too never waits for a writer. */
#include "store/sql.h"

#include <errno.h>
#include <sys/stat.h>

#include <unordered_map>

#include "kernel32/layer.h"

namespace store {
namespace {

std::mutex store_lock;
sqlite3 *connection;
std::unordered_map<const char *, sqlite3_stmt *> prepared;

/* Long enough for another process's largest transaction, a key deleted with
   its values, to finish. */
constexpr int busy_timeout_ms = 10000;

const char schema[] =
    "CREATE TABLE IF NOT EXISTS session ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " boot TEXT NOT NULL);"
    /* AUTOINCREMENT: a deleted key's id never comes back, so a handle that
       another process still holds to it cannot reach a new key. */
    "CREATE TABLE IF NOT EXISTS keys ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,"
    " name BLOB NOT NULL,"
    " folded BLOB NOT NULL,"
    " volatile INTEGER NOT NULL,"
    " UNIQUE (parent, folded));"
    "CREATE TABLE IF NOT EXISTS vals ("
    " key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
    " name BLOB NOT NULL,"
    " folded BLOB NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " UNIQUE (key, folded));"
    /* The orders the listings walk, a key's values by rowid and its subkeys
       by id: an index keeps the rowid after its column. */
    "CREATE INDEX IF NOT EXISTS vals_by_key ON vals (key);"
    "CREATE INDEX IF NOT EXISTS keys_by_parent ON keys (parent);"
    "INSERT OR IGNORE INTO keys (id, parent, name, folded, volatile) VALUES (1, NULL, x'', x'', 0);";

/* What the schema makes, by name, and how many they are. */
const char sql_schema_made[] = "SELECT count(*) FROM sqlite_master"
                               " WHERE name IN ('session', 'keys', 'vals', 'vals_by_key', 'keys_by_parent')";
constexpr int schema_objects = 5;

/* The key every user has below the root; the query counts the two. */
const char16_t standard_key[] = u"Software", standard_folded[] = u"SOFTWARE";
const char sql_keys_made[] = "SELECT (SELECT count(*) FROM keys WHERE id = 1 AND parent IS NULL)"
                             " + (SELECT count(*) FROM keys WHERE parent = 1 AND folded = ?)";
constexpr int keys_made = 2;

const char sql_session[] = "SELECT boot FROM session WHERE id = 1";

std::string database_path()
{
    std::string dir = kernel32::machine_root() + "/windows/system32/config";
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST)
        return "";
    return dir + "/registry.db";
}

int exec(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

/* Runs a query of one row, with name bound to its parameter if it has
   one, and hands the row to read.  SQLITE_OK once read has had the row,
   SQLITE_DONE when there was none, else SQLite's error. */
template <class Read> int read_row(sqlite3 *db, const char *sql, Read read, std::u16string_view name = {})
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        if (sqlite3_bind_parameter_count(st))
            sqlite3_bind_blob(st, 1, name.data(), (int)(name.size() * sizeof(char16_t)), SQLITE_STATIC);
        if ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            read(st);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

/* The session the store was last opened in; empty when none is recorded. */
int recorded_session(sqlite3 *db, std::string &boot)
{
    boot.clear();
    int rc = read_row(db, sql_session, [&](sqlite3_stmt *st) {
        if (const unsigned char *text = sqlite3_column_text(st, 0))
            boot = (const char *)text;
    });
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/* Drops the volatile keys (and, by the cascade, their values) when the
   store was last opened in another session of the machine. */
int enter_session(sqlite3 *db, const std::string &boot)
{
    std::string recorded;
    int rc = recorded_session(db, recorded);
    if (rc != SQLITE_OK)
        return rc;
    if (recorded == boot)
        return SQLITE_OK;
    if ((rc = exec(db, "DELETE FROM keys WHERE volatile = 1")) != SQLITE_OK)
        return rc;
    sqlite3_stmt *write = nullptr;
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO session (id, boot) VALUES (1, ?)", -1, &write, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_bind_text(write, 1, boot.data(), (int)boot.size(), SQLITE_STATIC);
    rc = sqlite3_step(write);
    sqlite3_finalize(write);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/* The keys every user has, made lasting so that a volatile key made below
   them does not make them volatile too. */
int make_standard_keys(sqlite3 *db)
{
    sqlite3_stmt *insert = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "INSERT OR IGNORE INTO keys (parent, name, folded, volatile) VALUES (1, ?, ?, 0)",
                                -1, &insert, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_bind_blob(insert, 1, standard_key, sizeof standard_key - sizeof(char16_t), SQLITE_STATIC);
    sqlite3_bind_blob(insert, 2, standard_folded, sizeof standard_folded - sizeof(char16_t), SQLITE_STATIC);
    rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/* Whether the store has everything that make_store makes, this session's
   entry too, seen in one read transaction: the usual case, which then
   waits for no writer. */
int check_store(sqlite3 *db, const std::string &boot, bool &ready)
{
    ready = false;
    int rc = exec(db, "BEGIN");
    if (rc != SQLITE_OK)
        return rc;
    int objects = 0, keys = 0;
    std::string recorded;
    rc = read_row(db, sql_schema_made, [&](sqlite3_stmt *st) { objects = sqlite3_column_int(st, 0); });
    /* The other queries name the tables, which a new store lacks. */
    if (rc == SQLITE_OK && objects == schema_objects &&
        (rc = read_row(db, sql_keys_made, [&](sqlite3_stmt *st) { keys = sqlite3_column_int(st, 0); },
                       standard_folded)) == SQLITE_OK)
        rc = recorded_session(db, recorded);
    exec(db, "COMMIT");
    ready = objects == schema_objects && keys == keys_made && recorded == boot;
    return rc;
}

/* Makes what the store lacks, under the write lock: each step finds what
   another process may have made meanwhile. */
int make_store(sqlite3 *db, const std::string &boot)
{
    int rc;
    if ((rc = exec(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return rc;
    if ((rc = exec(db, schema)) != SQLITE_OK || (rc = make_standard_keys(db)) != SQLITE_OK ||
        (rc = enter_session(db, boot)) != SQLITE_OK || (rc = exec(db, "COMMIT")) != SQLITE_OK) {
        exec(db, "ROLLBACK");
        return rc;
    }
    return SQLITE_OK;
}

/* Switching a new file to WAL takes a lock that SQLite does not wait for
   through the busy handler, so two processes opening a new store at once
   would see the other's lock as a failure: wait for it here, as long as
   the busy timeout allows. */
int enter_wal(sqlite3 *db)
{
    int rc;
    for (int waited = 0; (rc = exec(db, "PRAGMA journal_mode = WAL")) == SQLITE_BUSY && waited < busy_timeout_ms;
         waited += 5)
        sqlite3_sleep(5);
    return rc;
}

int prepare(sqlite3 *db)
{
    int rc;
    sqlite3_busy_timeout(db, busy_timeout_ms);
    /* synchronous=NORMAL under WAL: a commit survives the death of its
       process at any moment; only a crash of the host may lose the last
       ones, never the file's integrity. */
    if ((rc = enter_wal(db)) != SQLITE_OK ||
        (rc = exec(db, "PRAGMA synchronous = NORMAL")) != SQLITE_OK ||
        (rc = exec(db, "PRAGMA foreign_keys = ON")) != SQLITE_OK)
        return rc;
    std::string boot = machine_session();
    bool ready;
    if ((rc = check_store(db, boot, ready)) != SQLITE_OK || ready)
        return rc;
    return make_store(db, boot);
}

DWORD open_store()
{
    std::string path = database_path();
    if (path.empty())
        return ERROR_REGISTRY_IO_FAILED;
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK)
        rc = prepare(db);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return error_of(rc);
    }
    connection = db;
    return 0;
}

} // namespace

session::session() : lock_(store_lock), db_(connection), error_(0)
{
    /* A store that could not be opened is tried again by the next call. */
    if (!db_ && !(error_ = open_store()))
        db_ = connection;
}

DWORD error_of(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return 0;
    case SQLITE_NOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ERROR_REGISTRY_CORRUPT;
    default:
        return ERROR_REGISTRY_IO_FAILED;
    }
}

statement::statement(const session &s, const char *sql) : stmt_(nullptr), prepare_rc_(SQLITE_OK)
{
    auto it = prepared.find(sql);
    if (it != prepared.end()) {
        stmt_ = it->second;
        return;
    }
    prepare_rc_ = sqlite3_prepare_v3(s.db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (prepare_rc_ != SQLITE_OK) {
        stmt_ = nullptr;
        return;
    }
    prepared.emplace(sql, stmt_);
}

statement::~statement()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void statement::bind(int i, std::u16string_view name)
{
    sqlite3_bind_blob(stmt_, i, name.data() ? name.data() : u"", (int)(name.size() * sizeof(char16_t)),
                      SQLITE_STATIC);
}

void statement::bind(int i, blob data)
{
    if (data.size)
        sqlite3_bind_blob64(stmt_, i, data.data, data.size, SQLITE_STATIC);
    else
        sqlite3_bind_zeroblob(stmt_, i, 0);
}

std::u16string statement::name(int column)
{
    const char16_t *p = (const char16_t *)sqlite3_column_blob(stmt_, column);
    size_t n = sqlite3_column_bytes(stmt_, column) / sizeof(char16_t);
    return p ? std::u16string(p, n) : std::u16string();
}

std::string statement::bytes(int column)
{
    const char *p = (const char *)sqlite3_column_blob(stmt_, column);
    size_t n = sqlite3_column_bytes(stmt_, column);
    return p ? std::string(p, n) : std::string();
}

transaction::transaction(const session &s) : db_(s.db()), error_(0), open_(false)
{
    int rc = exec(db_, "BEGIN IMMEDIATE");
    error_ = error_of(rc);
    open_ = rc == SQLITE_OK;
}

transaction::~transaction()
{
    if (open_)
        exec(db_, "ROLLBACK");
}

DWORD transaction::commit()
{
    open_ = false;
    int rc = exec(db_, "COMMIT");
    if (rc != SQLITE_OK)
        exec(db_, "ROLLBACK");
    return error_of(rc);
}

snapshot::snapshot(const session &s) : s_(s), open_(false)
{
    statement begin(s, "BEGIN");
    open_ = begin.run() == SQLITE_DONE;
}

snapshot::~snapshot()
{
    if (open_) {
        statement end(s_, "COMMIT");
        end.run();
    }
}

} // namespace store
