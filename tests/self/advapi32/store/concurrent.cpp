/* Two processes write 1,000 values each into one key at the same moment:
   none is lost, none holds the other's data.  The writers wait at a gate
   (a pipe whose write end only this process holds) so that they start
   together, and make the shared key at the same time too. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <windows.h>

#include <string>

#include "harness.h"
#include "children.h"

static const char shared_key[] = "Software\\VorqSelf\\Shared";
static const int per_writer = 1000;

static std::string value_data(const char *writer, int i) { return std::string("data of ") + writer + " " + std::to_string(i); }

/* Child: "writer <gate fd> <name>". */
void entry_writer(void)
{
    char **argv;
    int argc = harness_get_args(&argv);
    ok(argc == 4, "writer needs a gate and a name\n");
    if (argc != 4)
        return;
    char c;
    while (read(atoi(argv[2]), &c, 1) > 0)
        ;
    const char *writer = argv[3];
    HKEY key;
    DWORD res = RegCreateKeyExA(HKEY_CURRENT_USER, shared_key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
    ok(res == 0, "RegCreateKeyExA: %lu\n", res);
    if (res)
        return;
    for (int i = 0; i < per_writer; i++) {
        std::string name = std::string(writer) + std::to_string(i), data = value_data(writer, i);
        res = RegSetValueExA(key, name.c_str(), 0, REG_SZ, (const BYTE *)data.c_str(), data.size() + 1);
        if (res)
            ok(0, "RegSetValueExA(%s): %lu\n", name.c_str(), res);
    }
    RegCloseKey(key);
}

/* Every value of both writers, with its own data. */
static void check_values(const char *writer, HKEY key)
{
    int wrong = 0;
    for (int i = 0; i < per_writer; i++) {
        std::string name = std::string(writer) + std::to_string(i), expect = value_data(writer, i);
        char data[64] = "";
        DWORD size = sizeof data, type = 0;
        DWORD res = RegQueryValueExA(key, name.c_str(), NULL, &type, (BYTE *)data, &size);
        if (res || type != REG_SZ || size != expect.size() + 1 || strcmp(data, expect.c_str()))
            wrong++;
    }
    ok(wrong == 0, "%d of writer %s's values lost or wrong\n", wrong, writer);
}

void entry_concurrent(void)
{
    int gate[2];
    if (pipe(gate) != 0)
        return;
    fcntl(gate[1], F_SETFD, FD_CLOEXEC);
    std::string gate_fd = std::to_string(gate[0]);
    pid_t a = start_child({"writer", gate_fd, "A"}, {}, NULL);
    pid_t b = start_child({"writer", gate_fd, "B"}, {}, NULL);
    close(gate[0]);
    close(gate[1]);
    int status_a = wait_child(a), status_b = wait_child(b);
    ok(status_a == 0 && status_b == 0, "writers ended with %d and %d\n", status_a, status_b);

    HKEY key;
    DWORD res = RegOpenKeyA(HKEY_CURRENT_USER, shared_key, &key);
    ok(res == 0, "RegOpenKeyA: %lu\n", res);
    if (res)
        return;
    check_values("A", key);
    check_values("B", key);
    /* Nothing more than the two writers' values. */
    char name[32];
    DWORD count = sizeof name;
    res = RegEnumValueA(key, 2 * per_writer, name, &count, NULL, NULL, NULL, NULL);
    ok(res == ERROR_NO_MORE_ITEMS, "value %d: %lu\n", 2 * per_writer, res);
    RegCloseKey(key);
}
