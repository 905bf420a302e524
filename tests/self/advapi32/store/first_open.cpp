/* A process's first registry call waits for no writer: while another
   connection holds the store's write lock, as a writer stopped inside its
   transaction would, a new process opens the store, a key and reads a
   value at once.  The holder is this process's own connection to the
   file; the new process is a child.  And a store that lacks a piece of
   what the first open makes (a store made before an index was added, a
   session entry lost) gets it from the next process that opens it. */
#include <sqlite3.h>
#include <string.h>
#include <time.h>
#include <windows.h>

#include "harness.h"
#include "children.h"

static const char held_key[] = "Software\\VorqSelf\\Held";

static double seconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* Child: "first_open_child", its first registry call made beside the
   holder. */
void entry_first_open_child(void)
{
    double start = seconds();
    HKEY key;
    DWORD res = RegOpenKeyExA(HKEY_CURRENT_USER, held_key, 0, KEY_READ, &key);
    ok(res == 0, "RegOpenKeyExA: %lu\n", res);
    if (res)
        return;
    char data[16] = "";
    DWORD size = sizeof data;
    res = RegQueryValueExA(key, "v", NULL, NULL, (BYTE *)data, &size);
    double took = seconds() - start;
    ok(res == 0 && !strcmp(data, "held"), "RegQueryValueExA: %lu '%s'\n", res, data);
    ok(took < 1, "the first open and read took %.3f s\n", took);
    RegCloseKey(key);
}

static int count_of(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st;
    int n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, NULL) != SQLITE_OK)
        return n;
    if (sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

static void test_missing_pieces(sqlite3 *db)
{
    static const struct {
        const char *remove, *count;
    } pieces[] = {
        {"DROP INDEX vals_by_key", "SELECT count(*) FROM sqlite_master WHERE name = 'vals_by_key'"},
        {"DROP INDEX keys_by_parent", "SELECT count(*) FROM sqlite_master WHERE name = 'keys_by_parent'"},
        {"DELETE FROM session", "SELECT count(*) FROM session"},
    };
    for (const auto &p : pieces) {
        int rc = sqlite3_exec(db, p.remove, NULL, NULL, NULL);
        int status = wait_child(start_child({"first_open_child"}, {}, NULL));
        int count = count_of(db, p.count);
        ok(rc == SQLITE_OK && status == 0 && count == 1, "%s: %d, then a new process: %d failures, count %d\n",
           p.remove, rc, status, count);
    }
}

void entry_first_open(void)
{
    HKEY key;
    DWORD res = RegCreateKeyExA(HKEY_CURRENT_USER, held_key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
    ok(res == 0, "RegCreateKeyExA: %lu\n", res);
    if (res)
        return;
    RegSetValueExA(key, "v", 0, REG_SZ, (const BYTE *)"held", 5);
    RegCloseKey(key);

    sqlite3 *db;
    int rc = sqlite3_open_v2(store_file().c_str(), &db, SQLITE_OPEN_READWRITE, NULL);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", NULL, NULL, NULL);
    ok(rc == SQLITE_OK, "the holder cannot take the write lock: %d\n", rc);
    if (rc == SQLITE_OK) {
        int status = wait_child(start_child({"first_open_child"}, {}, NULL));
        ok(status == 0, "a new process beside the holder: %d failures\n", status);
        sqlite3_exec(db, "ROLLBACK", NULL, NULL, NULL);
        test_missing_pieces(db);
    }
    sqlite3_close(db);
}
