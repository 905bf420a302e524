/* Speed of the registry beside the floor of its store: one RegSetValueExA
   against a bare SQLite upsert of the same row (its own transaction, on a
   connection with the same journal settings), and one RegQueryValueExA
   against a bare select of that row by key and name.  Every set changes
   the value's data, so that each writes a page.

       VORQ_MACHINE_ROOT=/tmp/bench/c build/bin/bench_registry registry [rounds]

   Each round (default 20) times 2,000 calls of each of the four, in an
   order that turns every round (ABBA), so that a drift of the machine's
   speed reaches both sides alike; it prints ns per call, and as its last
   line "registry: set/upsert <ratio> query/select <ratio>" over the medians
   of the rounds.

       VORQ_MACHINE_ROOT=/tmp/bench/c build/bin/bench_registry listing [rounds]

   times listing every value (RegEnumValueA) and every subkey (RegEnumKeyA)
   of a key of 100,000 and of a key of 100, the small ones 1,000 times over
   so that each side takes as many steps; the keys are made on the first
   run and kept in the machine.  Its last line, "listing: values 100k/100
   <ratio> subkeys 100k/100 <ratio>", gives the cost of one step in the
   large key over one in the small, medians of the rounds (default 5). */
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

static std::u16string widen(const std::string &text) { return std::u16string(text.begin(), text.end()); }

/* The floor: a connection of its own to the store's file, as the store
   opens it, and the row of the benchmark's value as the store keeps it
   (names and text in UTF-16). */
struct floor_connection {
    sqlite3 *db = nullptr;
    sqlite3_stmt *upsert = nullptr, *select = nullptr;
    sqlite3_int64 key = 0;
    std::u16string name = u"Value", folded = u"VALUE", data;
};

/* A connection of its own to the store's file, with the store's journal
   settings. */
static sqlite3 *open_store_file()
{
    const char *root = getenv("VORQ_MACHINE_ROOT");
    std::string path = std::string(root ? root : "") + "/windows/system32/config/registry.db";
    sqlite3 *db;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return db;
}

static bool open_floor(floor_connection &f)
{
    if (!(f.db = open_store_file()))
        return false;
    f.data = widen(value_text) + u'\0';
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

/* The first letter of the value's data, new at every write of either
   side: both write the same row, and data the row already holds would
   leave its page clean. */
static char changing_letter()
{
    static unsigned writes;
    return (char)('a' + writes++ % 26);
}

static double time_set(HKEY key)
{
    char text[sizeof value_text];
    memcpy(text, value_text, sizeof text);
    double start = now();
    for (int i = 0; i < calls; i++) {
        text[0] = changing_letter();
        RegSetValueExA(key, value_name, 0, REG_SZ, (const BYTE *)text, sizeof text);
    }
    return (now() - start) / calls * 1e9;
}

static double time_upsert(floor_connection &f)
{
    double start = now();
    for (int i = 0; i < calls; i++) {
        f.data[0] = (char16_t)changing_letter();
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
    printf("registry: set/upsert %.2f query/select %.2f\n", bench::ratio(set, upsert), bench::ratio(query, select));
    sqlite3_finalize(f.upsert);
    sqlite3_finalize(f.select);
    sqlite3_close(f.db);
    RegCloseKey(key);
}

/* Makes n values or n subkeys in the key, rows as the store makes them,
   in one transaction on the store's file: through the registry functions,
   each a transaction of its own, the first run would spend most of its
   time on them.  The key's name is in upper case, as the store folds it,
   and found nowhere else in the store. */
static bool fill(const char *key_name, bool subkeys, int n)
{
    sqlite3 *db = open_store_file();
    if (!db)
        return false;
    std::u16string folded = widen(key_name);
    sqlite3_int64 key = 0;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id FROM keys WHERE folded = ?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_blob(st, 1, folded.data(), folded.size() * 2, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            key = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    st = nullptr;
    bool done = key && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db,
                                   subkeys ? "INSERT OR IGNORE INTO keys (parent, name, folded, volatile)"
                                             " VALUES (?1, ?2, ?2, 0)"
                                           : "INSERT OR IGNORE INTO vals (key, name, folded, type, data)"
                                             " VALUES (?1, ?2, ?2, ?3, ?4)",
                                   -1, &st, nullptr) == SQLITE_OK;
    for (int i = 0; done && i < n; i++) {
        std::u16string name = widen((subkeys ? "KEY " : "VALUE ") + std::to_string(i));
        sqlite3_bind_int64(st, 1, key);
        sqlite3_bind_blob(st, 2, name.data(), name.size() * 2, SQLITE_STATIC);
        if (!subkeys) {
            sqlite3_bind_int64(st, 3, REG_DWORD);
            sqlite3_bind_blob(st, 4, &i, sizeof i, SQLITE_STATIC);
        }
        done = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    done = sqlite3_exec(db, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && done;
    sqlite3_close(db);
    return done;
}

/* A key below the benchmark's with n values, or n subkeys; filled on the
   first run, where the last is missing. */
static HKEY listed_key(const char *name, bool subkeys, int n)
{
    std::string path = std::string(key_path) + "\\" + name;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL))
        return NULL;
    char last[32];
    DWORD count = sizeof last;
    if ((subkeys ? RegEnumKeyA(key, n - 1, last, sizeof last)
                 : RegEnumValueA(key, n - 1, last, &count, NULL, NULL, NULL, NULL)) &&
        !fill(name, subkeys, n)) {
        RegCloseKey(key);
        return NULL;
    }
    return key;
}

/* ns per step of listing the key to its end, passes times over; the call
   that finds the end is a step too. */
static double time_listing(HKEY key, bool subkeys, int passes)
{
    char name[32];
    BYTE data[16];
    long steps = 0;
    double start = now();
    for (int p = 0; p < passes; p++)
        for (DWORD i = 0;; i++) {
            DWORD count = sizeof name, size = sizeof data;
            steps++;
            if (subkeys ? RegEnumKeyA(key, i, name, sizeof name)
                        : RegEnumValueA(key, i, name, &count, NULL, NULL, data, &size))
                break;
        }
    return (now() - start) / steps * 1e9;
}

static void bench_listing(void)
{
    const int small = 100, large = 100000;
    int rounds = bench::argument(5, 1, 1000);
    HKEY small_values = listed_key("LISTED 100 VALUES", false, small),
         large_values = listed_key("LISTED 100000 VALUES", false, large),
         small_keys = listed_key("LISTED 100 SUBKEYS", true, small),
         large_keys = listed_key("LISTED 100000 SUBKEYS", true, large);
    if (!small_values || !large_values || !small_keys || !large_keys) {
        printf("listing: cannot make the benchmark's keys\n");
        return;
    }
    bench::Series values{[&] { return time_listing(small_values, false, large / small); }},
        many_values{[&] { return time_listing(large_values, false, 1); }},
        keys{[&] { return time_listing(small_keys, true, large / small); }},
        many_keys{[&] { return time_listing(large_keys, true, 1); }};
    for (int r = 0; r < rounds; r++) {
        bench::abba_round(r, {&values, &many_values, &keys, &many_keys});
        printf("round %2d: values %4.0f ns, of 100k %4.0f ns; subkeys %4.0f ns, of 100k %4.0f ns a step\n", r,
               values.times.back(), many_values.times.back(), keys.times.back(), many_keys.times.back());
    }
    printf("listing: values 100k/100 %.2f subkeys 100k/100 %.2f\n", bench::ratio(many_values, values),
           bench::ratio(many_keys, keys));
    RegCloseKey(small_values);
    RegCloseKey(large_values);
    RegCloseKey(small_keys);
    RegCloseKey(large_keys);
}

const harness_test_entry test_table[] = {
    {"listing", bench_listing},
    {"registry", bench_registry},
    {nullptr, nullptr},
};
