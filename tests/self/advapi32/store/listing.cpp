/* Listing a key index by index sees a change made between two calls, by
   this process through another handle, by another connection to the
   store or by another process: the listing keeps its place from one call
   to the next only while nothing changed.  Each case lists indexes 0 and
   1 of five values or subkeys, deletes the first (or not), and lists on
   from the index given to the end, which may be the same index again or
   an earlier one.  And a handle keeps the places of its two listings
   apart, walked in turns. */
#include <sqlite3.h>
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"
#include "children.h"

enum change { unchanged, by_handle, by_connection, by_process };

static const struct {
    bool subkeys;
    change made;
    DWORD from;
    const char *rest; /* what the listing gives from there: each name's number */
} cases[] = {
    {false, unchanged, 2, "2 3 4 end"},
    {false, unchanged, 3, "3 4 end"},
    {false, unchanged, 1, "1 2 3 4 end"},
    {false, unchanged, 0, "0 1 2 3 4 end"},
    {false, by_handle, 2, "3 4 end"},
    {false, by_connection, 2, "3 4 end"},
    {false, by_process, 2, "3 4 end"},
    {true, unchanged, 3, "3 4 end"},
    {true, by_handle, 2, "3 4 end"},
    {true, by_connection, 2, "3 4 end"},
    {true, by_process, 2, "3 4 end"},
    {true, unchanged, 1, "1 2 3 4 end"},
};
static const int items = 5;
static const char *const change_names[] = {"unchanged", "deleted through another handle",
                                           "deleted by another connection", "deleted by another process"};

/* Names in upper case, as the store folds them, and apart in every case. */
static std::string item_name(int row, int i) { return "L" + std::to_string(row) + "-" + std::to_string(i); }

/* The index-th item's number, or "end" for ERROR_NO_MORE_ITEMS. */
static std::string listed(HKEY key, bool subkeys, DWORD index)
{
    char name[32];
    DWORD count = sizeof name;
    DWORD res = subkeys ? RegEnumKeyA(key, index, name, sizeof name)
                        : RegEnumValueA(key, index, name, &count, NULL, NULL, NULL, NULL);
    if (res == ERROR_NO_MORE_ITEMS)
        return "end";
    if (res)
        return "error " + std::to_string(res);
    const char *dash = strchr(name, '-');
    return dash ? dash + 1 : name;
}

/* Deletes the item by its row, as another program on the store's file
   would. */
static int delete_row(sqlite3 *db, bool subkeys, const std::string &name)
{
    std::u16string folded(name.begin(), name.end());
    sqlite3_stmt *st;
    int rc = sqlite3_prepare_v2(db, subkeys ? "DELETE FROM keys WHERE folded = ?" : "DELETE FROM vals WHERE folded = ?",
                                -1, &st, NULL);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_bind_blob(st, 1, folded.data(), folded.size() * sizeof(char16_t), SQLITE_STATIC);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/* Child: "listing_child <key path> <values|subkeys> <name>", which
   deletes the value or subkey of that name. */
void entry_listing_child(void)
{
    char **argv;
    if (harness_get_args(&argv) != 5) {
        ok(0, "listing_child needs a key, a kind and a name\n");
        return;
    }
    HKEY key;
    DWORD res = RegOpenKeyA(HKEY_CURRENT_USER, argv[2], &key);
    if (!res) {
        res = strcmp(argv[3], "subkeys") ? RegDeleteValueA(key, argv[4]) : RegDeleteKeyA(key, argv[4]);
        RegCloseKey(key);
    }
    ok(res == 0, "deleting %s of %s: %lu\n", argv[4], argv[2], res);
}

/* Values and subkeys of one key listed through one handle in turns: each
   listing goes on from its own place, not from the other's. */
static void test_both_listings(void)
{
    HKEY key, sub;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VorqSelf\\Listing\\both", 0, NULL, 0, KEY_ALL_ACCESS, NULL,
                        &key, NULL)) {
        ok(0, "cannot make the key of both listings\n");
        return;
    }
    for (int i = 0; i < items; i++) {
        std::string name = "B-" + std::to_string(i);
        RegSetValueExA(key, name.c_str(), 0, REG_SZ, (const BYTE *)"x", 2);
        if (!RegCreateKeyExA(key, name.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &sub, NULL))
            RegCloseKey(sub);
    }
    std::string values, subkeys;
    for (DWORD i = 0; i <= (DWORD)items; i++) {
        values += listed(key, false, i) + " ";
        subkeys += listed(key, true, i) + " ";
    }
    ok(values == "0 1 2 3 4 end " && subkeys == values, "listed in turns: values %s, subkeys %s\n", values.c_str(),
       subkeys.c_str());
    RegCloseKey(key);
}

void entry_listing(void)
{
    sqlite3 *db = NULL;
    for (int row = 0; row < (int)(sizeof cases / sizeof cases[0]); row++) {
        const auto &c = cases[row];
        std::string path = "Software\\VorqSelf\\Listing\\" + std::to_string(row);
        HKEY key, other;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) ||
            RegOpenKeyA(HKEY_CURRENT_USER, path.c_str(), &other)) {
            ok(0, "case %d: cannot make its key\n", row);
            continue;
        }
        for (int i = 0; i < items; i++) {
            std::string name = item_name(row, i);
            HKEY sub;
            if (!c.subkeys)
                RegSetValueExA(key, name.c_str(), 0, REG_SZ, (const BYTE *)"x", 2);
            else if (!RegCreateKeyExA(key, name.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &sub, NULL))
                RegCloseKey(sub);
        }
        /* The store is open now: the other connection opens it beside. */
        if (!db && sqlite3_open_v2(store_file().c_str(), &db, SQLITE_OPEN_READWRITE, NULL) == SQLITE_OK)
            sqlite3_busy_timeout(db, 10000);

        std::string first = listed(key, c.subkeys, 0);
        first += " " + listed(key, c.subkeys, 1);
        std::string doomed = item_name(row, 0);
        long made = 0;
        if (c.made == by_handle)
            made = c.subkeys ? RegDeleteKeyA(other, doomed.c_str()) : RegDeleteValueA(other, doomed.c_str());
        else if (c.made == by_connection)
            made = delete_row(db, c.subkeys, doomed);
        else if (c.made == by_process)
            made = wait_child(start_child({"listing_child", path, c.subkeys ? "subkeys" : "values", doomed}, {}, NULL));
        std::string rest;
        for (DWORD i = c.from; i <= (DWORD)items; i++) {
            std::string item = listed(key, c.subkeys, i);
            rest += (rest.empty() ? "" : " ") + item;
            if (item == "end")
                break;
        }
        ok(first == "0 1" && made == 0 && rest == c.rest, "%s %s, from %lu: listed %s, then %s (expected %s); change: %ld\n",
           c.subkeys ? "subkeys" : "values", change_names[c.made], c.from, first.c_str(), rest.c_str(), c.rest, made);
        RegCloseKey(other);
        RegCloseKey(key);
    }
    sqlite3_close(db);
    test_both_listings();
}
