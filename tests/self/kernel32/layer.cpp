/* What kernel32 offers the other libraries (layer.h): the machine's root,
   and host paths that never leave it. */
#include "kernel32/layer.h"

#include <stdlib.h>
#include <windows.h>

#include <string>

#include "harness.h"

void entry_layer(void)
{
    const char *setting = getenv("VORQ_MACHINE_ROOT");
    const std::string &root = kernel32::machine_root();
    ok(setting && root == setting, "root %s, setting %s\n", root.c_str(), setting ? setting : "(none)");

    ok(SetCurrentDirectoryA("C:\\windows"), "no C:\\windows: %lu\n", GetLastError());
    static const struct {
        const char16_t *name;
        bool must_exist;
        DWORD error;
        const char *host; /* below the root */
    } cases[] = {
        {u"C:\\windows\\win.ini", true, 0, "/windows/win.ini"},
        {u"c:/WINDOWS/Win.INI", true, 0, "/windows/win.ini"},   /* without case, either separator */
        {u"win.ini", true, 0, "/windows/win.ini"},              /* against the current directory */
        {u"..\\work", true, 0, "/work"},
        {u"C:\\windows\\new.txt", false, 0, "/windows/new.txt"}, /* the last name may be new */
        {u"C:\\windows\\new.txt", true, ERROR_FILE_NOT_FOUND, nullptr},
        {u"C:\\missing\\new.txt", false, ERROR_PATH_NOT_FOUND, nullptr},
        {u"C:\\..\\..\\windows", true, 0, "/windows"},          /* ".." stops at the root */
        {u"D:\\windows", false, ERROR_PATH_NOT_FOUND, nullptr},
    };
    for (auto &c : cases) {
        std::string host = "unchanged";
        DWORD error = kernel32::host_path(c.name, c.must_exist, host);
        ok(error == c.error && (!c.host || host == root + c.host), "case %d: error %lu, host %s\n",
           (int)(&c - cases), error, host.c_str());
    }
}
