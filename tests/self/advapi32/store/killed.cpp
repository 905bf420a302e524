/* A writer killed with SIGKILL in the middle of its writes leaves a store
   that opens, passes SQLite's integrity check, and holds every value whose
   call had returned.  The writer ("scribe") acknowledges each value on its
   standard output once RegSetValueExA returned; between values it makes
   and deletes keys, so that the kill may also land inside a transaction of
   several statements.  Three rounds, killed after more and more values. */
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>

#include "harness.h"
#include "children.h"

static const char scribe_key[] = "Software\\VorqSelf\\Scribe";
static const int rounds = 3;

static std::string value_name(int round, long i) { return "r" + std::to_string(round) + "-" + std::to_string(i); }

/* Large enough that a write spans pages of the database. */
static std::string value_data(long i) { return std::string(3000, (char)('a' + i % 26)) + std::to_string(i); }

/* Child: "scribe <round>"; runs until it is killed, or stops by itself. */
void entry_scribe(void)
{
    char **argv;
    if (harness_get_args(&argv) != 3)
        return;
    int round = atoi(argv[2]);
    HKEY key, sub;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, scribe_key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL))
        return;
    for (long i = 0; i < 200000; i++) {
        std::string name = value_name(round, i), data = value_data(i);
        if (RegSetValueExA(key, name.c_str(), 0, REG_BINARY, (const BYTE *)data.data(), data.size()))
            return;
        std::string ack = std::to_string(i) + "\n";
        if (write(1, ack.data(), ack.size()) != (ssize_t)ack.size())
            return;
        if (!RegCreateKeyExA(key, "below\\deeper", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &sub, NULL)) {
            RegSetValueExA(sub, "x", 0, REG_BINARY, (const BYTE *)data.data(), data.size());
            RegCloseKey(sub);
            RegDeleteKeyA(key, "below\\deeper");
            RegDeleteKeyA(key, "below");
        }
    }
}

/* Starts a scribe, kills it after the given number of values, and returns
   every value it acknowledged. */
static std::set<long> run_and_kill(int round, long after)
{
    std::set<long> acked;
    int out;
    pid_t pid = start_child({"scribe", std::to_string(round)}, {}, &out);
    if (pid < 0)
        return acked;
    std::string text;
    char buf[4096];
    bool killed = false;
    for (;;) {
        ssize_t n = read(out, buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, n);
        if (!killed && (long)std::count(text.begin(), text.end(), '\n') >= after) {
            /* A different moment of the writer's loop each round. */
            usleep(round * 700);
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(out);
    wait_child(pid);
    /* Whole lines only: the kill may cut the last one. */
    size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        acked.insert(atol(text.c_str() + start));
        start = end + 1;
    }
    return acked;
}

static std::string pragma(sqlite3 *db, const char *sql)
{
    std::string result;
    sqlite3_stmt *st;
    if (sqlite3_prepare_v2(db, sql, -1, &st, NULL) != SQLITE_OK)
        return "cannot prepare";
    while (sqlite3_step(st) == SQLITE_ROW)
        result += (const char *)sqlite3_column_text(st, 0) + std::string(";");
    sqlite3_finalize(st);
    return result;
}

void entry_killed(void)
{
    std::set<long> acked[rounds];
    for (int round = 0; round < rounds; round++) {
        acked[round] = run_and_kill(round, 50 + 150 * round);
        ok(acked[round].size() >= (size_t)(50 + 150 * round), "round %d: %u values acknowledged\n", round,
           (unsigned)acked[round].size());
    }

    sqlite3 *db;
    int rc = sqlite3_open_v2(store_file().c_str(), &db, SQLITE_OPEN_READWRITE, NULL);
    ok(rc == SQLITE_OK, "the store does not open: %d\n", rc);
    if (rc == SQLITE_OK) {
        std::string integrity = pragma(db, "PRAGMA integrity_check");
        ok(integrity == "ok;", "integrity check: %s\n", integrity.c_str());
        std::string keys = pragma(db, "PRAGMA foreign_key_check");
        ok(keys.empty(), "rows without their key: %s\n", keys.c_str());
    }
    sqlite3_close(db);

    HKEY key;
    DWORD res = RegOpenKeyA(HKEY_CURRENT_USER, scribe_key, &key);
    ok(res == 0, "RegOpenKeyA: %lu\n", res);
    if (res)
        return;
    for (int round = 0; round < rounds; round++) {
        int lost = 0;
        for (long i : acked[round]) {
            std::string name = value_name(round, i), expect = value_data(i), data(expect.size() + 16, 0);
            DWORD size = data.size();
            res = RegQueryValueExA(key, name.c_str(), NULL, NULL, (BYTE *)data.data(), &size);
            if (res || data.substr(0, size) != expect)
                lost++;
        }
        ok(lost == 0, "round %d: %d acknowledged values lost\n", round, lost);
    }
    RegCloseKey(key);
}
