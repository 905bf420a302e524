/* Speed of the registry beside the floor of its store: one RegSetValueExA
   against a bare SQLite upsert of the same row (its own transaction, on a
   connection with the same journal settings), and one RegQueryValueExA
   against a bare select of that row by key and name.

       VORQ_MACHINE_ROOT=/tmp/bench/c build/bin/bench_registry registry [rounds]

   Each round (default 20) times 2,000 calls of each of the four, in an
   order that turns every round (ABBA), so that a drift of the machine's
   speed reaches both sides alike; it prints ns per call, and as its last
   line "registry: set/upsert <ratio> query/select <ratio>" over the medians
   of the rounds. */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "bench.h"
#include "harness.h"

using bench::now;

static const int calls = 2000;
static const char key_path[] = "Software\\VorqBench";
static const char value_name[] = "Value";
static const char value_text[] = "a value of some thirty characters";

/* The floor: a connection of its own to the store's file, as the store
   opens it, and the row of the benchmark's value as the store keeps it
   (names and text in UTF-16). */
struct floor_connection {
    sqlite3 *db = nullptr;
    sqlite3_stmt *upsert = nullptr, *select = nullptr;
    sqlite3_int64 key = 0;
    std::u16string name = u"Value", folded = u"VALUE", data;
};

static bool open_floor(floor_connection &f)
{
    const char *root = getenv("VORQ_MACHINE_ROOT");
    std::string path = std::string(root ? root : "") + "/windows/system32/config/registry.db";
    if (sqlite3_open_v2(path.c_str(), &f.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(f.db, 10000);
    sqlite3_exec(f.db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    for (const char *c = value_text; *c; c++)
        f.data += (char16_t)*c;
    f.data += u'\0';
    sqlite3_stmt *find;
    static const char16_t bench[] = u"VORQBENCH", software[] = u"SOFTWARE";
    sqlite3_prepare_v2(f.db,
                       "SELECT k.id FROM keys k JOIN keys p ON k.parent = p.id"
                       " WHERE p.parent = 1 AND p.folded = ? AND k.folded = ?",
                       -1, &find, nullptr);
    sqlite3_bind_blob(find, 1, software, sizeof software - 2, SQLITE_STATIC);
    sqlite3_bind_blob(find, 2, bench, sizeof bench - 2, SQLITE_STATIC);
    if (sqlite3_step(find) == SQLITE_ROW)
        f.key = sqlite3_column_int64(find, 0);
    sqlite3_finalize(find);
    return f.key && sqlite3_prepare_v3(f.db,
                                       "INSERT INTO vals (key, name, folded, type, data) VALUES (?, ?, ?, ?, ?)"
                                       " ON CONFLICT (key, folded) DO UPDATE SET type = excluded.type, data = excluded.data",
                                       -1, SQLITE_PREPARE_PERSISTENT, &f.upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(f.db, "SELECT type, data FROM vals WHERE key = ? AND folded = ?", -1,
                              SQLITE_PREPARE_PERSISTENT, &f.select, nullptr) == SQLITE_OK;
}

static double time_set(HKEY key)
{
    double start = now();
    for (int i = 0; i < calls; i++)
        RegSetValueExA(key, value_name, 0, REG_SZ, (const BYTE *)value_text, sizeof value_text);
    return (now() - start) / calls * 1e9;
}

static double time_upsert(floor_connection &f)
{
    double start = now();
    for (int i = 0; i < calls; i++) {
        sqlite3_bind_int64(f.upsert, 1, f.key);
        sqlite3_bind_blob(f.upsert, 2, f.name.data(), f.name.size() * 2, SQLITE_STATIC);
        sqlite3_bind_blob(f.upsert, 3, f.folded.data(), f.folded.size() * 2, SQLITE_STATIC);
        sqlite3_bind_int64(f.upsert, 4, REG_SZ);
        sqlite3_bind_blob(f.upsert, 5, f.data.data(), f.data.size() * 2, SQLITE_STATIC);
        sqlite3_step(f.upsert);
        sqlite3_reset(f.upsert);
    }
    return (now() - start) / calls * 1e9;
}

static double time_query(HKEY key)
{
    char data[64];
    double start = now();
    for (int i = 0; i < calls; i++) {
        DWORD size = sizeof data, type;
        RegQueryValueExA(key, value_name, NULL, &type, (BYTE *)data, &size);
    }
    return (now() - start) / calls * 1e9;
}

static double time_select(floor_connection &f)
{
    char data[128];
    double start = now();
    for (int i = 0; i < calls; i++) {
        sqlite3_bind_int64(f.select, 1, f.key);
        sqlite3_bind_blob(f.select, 2, f.folded.data(), f.folded.size() * 2, SQLITE_STATIC);
        if (sqlite3_step(f.select) == SQLITE_ROW) {
            const void *p = sqlite3_column_blob(f.select, 1);
            int n = sqlite3_column_bytes(f.select, 1);
            memcpy(data, p, std::min(n, (int)sizeof data));
        }
        sqlite3_reset(f.select);
    }
    return (now() - start) / calls * 1e9;
}

static void bench_registry(void)
{
    int rounds = bench::argument(20, 1, 10000);

    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_path, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) ||
        RegSetValueExA(key, value_name, 0, REG_SZ, (const BYTE *)value_text, sizeof value_text)) {
        printf("registry: cannot make the benchmark's key\n");
        return;
    }
    floor_connection f;
    if (!open_floor(f)) {
        printf("registry: cannot open the store's file beside the registry\n");
        return;
    }
    bench::Series set{[&] { return time_set(key); }}, upsert{[&] { return time_upsert(f); }},
        query{[&] { return time_query(key); }}, select{[&] { return time_select(f); }};
    for (int r = 0; r < rounds; r++) {
        bench::abba_round(r, {&set, &upsert, &query, &select});
        printf("round %2d: set %6.0f ns, upsert %6.0f ns, query %6.0f ns, select %6.0f ns\n", r, set.times.back(),
               upsert.times.back(), query.times.back(), select.times.back());
    }
    printf("registry: set/upsert %.2f query/select %.2f\n", bench::median(set.times) / bench::median(upsert.times),
           bench::median(query.times) / bench::median(select.times));
    sqlite3_finalize(f.upsert);
    sqlite3_finalize(f.select);
    sqlite3_close(f.db);
    RegCloseKey(key);
}

const harness_test_entry test_table[] = {
    {"registry", bench_registry},
    {nullptr, nullptr},
};
