/* Names that could break a store that pasted them into SQL, or that the
   platform's rules refuse: each is refused with the documented error or
   stored exactly, found again without case, and listed as it was given. */
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "harness.h"

static const std::string long_key(255, 'k'), too_long_key(256, 'k');
static const std::string long_value(16383, 'v'), too_long_value(16384, 'v');

struct key_case {
    std::string path;   /* made below the test key */
    DWORD expect;       /* RegCreateKeyExA's result */
    std::string listed; /* the subkey it makes, as RegEnumKeyA lists it */
    std::string other;  /* the same path in other case */
};

static const key_case key_cases[] = {
    {"it's", 0, "it's", "IT'S"},
    {"a\"b;DROP TABLE keys;--", 0, "a\"b;DROP TABLE keys;--", "A\"B;drop table KEYS;--"},
    {"%s%n\x01\x7f", 0, "%s%n\x01\x7f", "%S%N\x01\x7f"},
    {long_key, 0, long_key, std::string(255, 'K')},
    {too_long_key, ERROR_INVALID_PARAMETER, "", ""},
    {"\\lead", ERROR_BAD_PATHNAME, "", ""},
    {"two\\\\separators", ERROR_BAD_PATHNAME, "", ""},
    {"trail\\", 0, "trail", "TRAIL"},
    {"caf\xe9", 0, "caf\xe9", "CAF\xc9"},
    {"outer\\inner", 0, "outer", "OUTER\\INNER"},
};

struct value_case {
    std::string name;
    DWORD type;
    std::string data;
    DWORD expect; /* RegSetValueExA's result */
};

static const value_case value_cases[] = {
    {"'; DELETE FROM vals; --", REG_SZ, std::string("quoted", 7), 0},
    {"with\\separator", REG_SZ, std::string("kept", 5), 0},
    {"", REG_SZ, std::string("default", 8), 0},
    {"binary", REG_BINARY, std::string("\0\xff\0x\x80", 5), 0},
    {"empty", REG_BINARY, "", 0},
    {"Name", REG_DWORD, std::string("\x01\x02\x03\x04", 4), 0},
    {"NAME", REG_DWORD, std::string("\x05\x06\x07\x08", 4), 0}, /* the same value again */
    {long_value, REG_SZ, std::string("long", 5), 0},
    {too_long_value, REG_SZ, std::string("too long", 9), ERROR_INVALID_PARAMETER},
};

static HKEY make_test_key(const char *path)
{
    HKEY key = NULL;
    DWORD res = RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
    ok(res == 0, "RegCreateKeyExA(%s): %lu\n", path, res);
    return key;
}

static void test_key_names(HKEY top)
{
    std::vector<std::string> listed;
    for (const auto &c : key_cases) {
        HKEY key, again;
        DWORD res = RegCreateKeyExA(top, c.path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
        ok(res == c.expect, "create %.40s: %lu, expected %lu\n", c.path.c_str(), res, c.expect);
        if (res)
            continue;
        if (listed.empty() || listed.back() != c.listed)
            listed.push_back(c.listed);
        /* The other case opens the same key: a value set through one
           handle is read through the other. */
        RegSetValueExA(key, "mark", 0, REG_SZ, (const BYTE *)c.path.c_str(), c.path.size() + 1);
        res = RegOpenKeyExA(top, c.other.c_str(), 0, KEY_READ, &again);
        ok(res == 0, "open %.40s: %lu\n", c.other.c_str(), res);
        if (!res) {
            char mark[300] = "";
            DWORD size = sizeof mark;
            RegQueryValueExA(again, "mark", NULL, NULL, (BYTE *)mark, &size);
            ok(c.path == mark, "open %.40s found the key of %.40s\n", c.other.c_str(), mark);
            RegCloseKey(again);
        }
        RegCloseKey(key);
    }
    for (size_t i = 0; i <= listed.size(); i++) {
        char name[MAX_PATH] = "";
        DWORD res = RegEnumKeyA(top, i, name, sizeof name);
        if (i == listed.size())
            ok(res == ERROR_NO_MORE_ITEMS, "subkey %u: %lu, expected no more\n", (unsigned)i, res);
        else
            ok(res == 0 && listed[i] == name, "subkey %u: %lu %.40s, expected %.40s\n", (unsigned)i, res, name,
               listed[i].c_str());
    }
}

struct stored_value {
    std::string listed;       /* the name as first set */
    const value_case *latest; /* the last setting */
};

static void test_value_names(HKEY key)
{
    std::vector<stored_value> stored; /* in the order first set */
    for (const auto &c : value_cases) {
        DWORD res = RegSetValueExA(key, c.name.c_str(), 0, c.type, (const BYTE *)c.data.data(), c.data.size());
        ok(res == c.expect, "set %.40s: %lu, expected %lu\n", c.name.c_str(), res, c.expect);
        if (res)
            continue;
        bool again = false;
        for (auto &s : stored)
            if (!lstrcmpiA(s.listed.c_str(), c.name.c_str())) {
                s.latest = &c;
                again = true;
            }
        if (!again)
            stored.push_back({c.name, &c});
    }
    for (const auto &s : stored) {
        char data[32];
        DWORD size = sizeof data, type = 0;
        const value_case &c = *s.latest;
        DWORD res = RegQueryValueExA(key, s.listed.c_str(), NULL, &type, (BYTE *)data, &size);
        ok(res == 0 && type == c.type && std::string(data, size) == c.data, "query %.40s: %lu, type %lu, size %lu\n",
           s.listed.c_str(), res, type, size);
    }
    /* Listed once each, with the name's first case. */
    static char name[16384];
    for (size_t i = 0; i <= stored.size(); i++) {
        DWORD count = sizeof name;
        DWORD res = RegEnumValueA(key, i, name, &count, NULL, NULL, NULL, NULL);
        if (i == stored.size()) {
            ok(res == ERROR_NO_MORE_ITEMS, "value %u: %lu, expected no more\n", (unsigned)i, res);
            break;
        }
        const std::string &listed = stored[i].listed;
        ok(res == 0 && listed == name && count == listed.size(), "value %u: %lu %.40s, expected %.40s\n", (unsigned)i,
           res, name, listed.c_str());
    }
    /* A null name is the default value too. */
    char data[16] = "";
    DWORD size = sizeof data;
    DWORD res = RegQueryValueExA(key, NULL, NULL, NULL, (BYTE *)data, &size);
    ok(res == 0 && !strcmp(data, "default"), "default value: %lu %s\n", res, data);
}

void entry_names(void)
{
    HKEY keys = make_test_key("Software\\VorqSelf\\Key names");
    HKEY values = make_test_key("Software\\VorqSelf\\Value names");
    if (keys)
        test_key_names(keys);
    if (values)
        test_value_names(values);
}
