/* Volatile keys belong to the machine's session: other processes of the
   session see them, the first process of a new session finds them gone,
   while a lasting sibling and its value stay.  The session is the setting
   VORQ_REGISTRY_SESSION ("first" for this test; its children are started in
   "first" and in "second").  A lasting key cannot be made below a volatile
   one. */
#include <string.h>
#include <windows.h>

#include <string>

#include "harness.h"
#include "children.h"

static const char volatile_key[] = "Software\\VorqSelf\\Volatile";
static const char inner_key[] = "Software\\VorqSelf\\Volatile\\Inner";
static const char lasting_key[] = "Software\\VorqSelf\\Lasting";

static DWORD create(const char *path, DWORD options, HKEY *key)
{
    return RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, options, KEY_ALL_ACCESS, NULL, key, NULL);
}

static bool exists(const char *path)
{
    HKEY key;
    if (RegOpenKeyA(HKEY_CURRENT_USER, path, &key))
        return false;
    RegCloseKey(key);
    return true;
}

static std::string read_value(const char *path)
{
    HKEY key;
    char data[64] = "";
    DWORD size = sizeof data;
    if (RegOpenKeyA(HKEY_CURRENT_USER, path, &key))
        return "(no key)";
    DWORD res = RegQueryValueExA(key, "v", NULL, NULL, (BYTE *)data, &size);
    RegCloseKey(key);
    return res ? "(no value)" : data;
}

/* Child: "session_child present" or "session_child gone". */
void entry_session_child(void)
{
    char **argv;
    if (harness_get_args(&argv) != 3)
        return;
    bool present = !strcmp(argv[2], "present");
    std::string inner = read_value(inner_key);
    ok(present ? inner == "inner" : !exists(volatile_key), "%s: the volatile key holds %s\n", argv[2], inner.c_str());
    std::string lasting = read_value(lasting_key);
    ok(lasting == "lasting", "%s: the lasting key holds %s\n", argv[2], lasting.c_str());
}

void entry_session(void)
{
    HKEY parent, inner, lasting, key;
    DWORD res = create("Software\\VorqSelf", REG_OPTION_NON_VOLATILE, &parent);
    ok(res == 0, "lasting parent: %lu\n", res);
    /* The keys made on the way to a volatile key are volatile too. */
    res = create(inner_key, REG_OPTION_VOLATILE, &inner);
    ok(res == 0, "volatile key: %lu\n", res);
    res = create(lasting_key, REG_OPTION_NON_VOLATILE, &lasting);
    ok(res == 0, "lasting key: %lu\n", res);
    if (res)
        return;
    RegSetValueExA(inner, "v", 0, REG_SZ, (const BYTE *)"inner", 6);
    RegSetValueExA(lasting, "v", 0, REG_SZ, (const BYTE *)"lasting", 8);

    /* Below a volatile key only volatile keys, and a refused path makes
       nothing on its way. */
    res = create("Software\\VorqSelf\\Volatile\\Child", REG_OPTION_NON_VOLATILE, &key);
    ok(res == ERROR_CHILD_MUST_BE_VOLATILE, "lasting key below a volatile one: %lu\n", res);
    res = create("Software\\VorqSelf\\Volatile\\Inner\\A\\B", REG_OPTION_NON_VOLATILE, &key);
    ok(res == ERROR_CHILD_MUST_BE_VOLATILE, "lasting path below a volatile key: %lu\n", res);
    ok(!exists("Software\\VorqSelf\\Volatile\\Child") && !exists("Software\\VorqSelf\\Volatile\\Inner\\A"),
       "a refused creation made keys\n");
    res = create("Software\\VorqSelf\\Volatile\\Child", REG_OPTION_VOLATILE, &key);
    ok(res == 0, "volatile key below a volatile one: %lu\n", res);
    if (!res)
        RegCloseKey(key);

    int status = wait_child(start_child({"session_child", "present"}, {}, NULL));
    ok(status == 0, "a process of the same session: %d failures\n", status);
    status = wait_child(start_child({"session_child", "gone"}, {"VORQ_REGISTRY_SESSION=second"}, NULL));
    ok(status == 0, "a process of a new session: %d failures\n", status);

    /* This process's handle now finds its key deleted. */
    char data[16];
    DWORD size = sizeof data;
    res = RegQueryValueExA(inner, "v", NULL, NULL, (BYTE *)data, &size);
    ok(res == ERROR_KEY_DELETED, "value of a dropped volatile key: %lu\n", res);
    res = RegSetValueExA(inner, "v", 0, REG_SZ, (const BYTE *)"again", 6);
    ok(res == ERROR_KEY_DELETED, "setting a value of a dropped volatile key: %lu\n", res);
    ok(read_value(lasting_key) == "lasting", "the lasting key lost its value\n");
    RegCloseKey(inner);
    RegCloseKey(lasting);
    RegCloseKey(parent);
}
