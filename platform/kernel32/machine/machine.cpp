/* The emulated machine: drive C: is a host directory, chosen by the setting
   VORQ_MACHINE_ROOT (default ~/.vorq/c), and holds the Windows tree that
   programs expect of a machine. */
#include "machine/machine.h"
#include "layer.h"
#include "base/text.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>

namespace {

void make_dir(const std::string &path)
{
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        fprintf(stderr, "vorq: cannot create %s: %s\n", path.c_str(), strerror(errno));
        abort();
    }
}

void make_dirs(const std::string &path)
{
    for (size_t i = 1; i <= path.size(); i++)
        if (i == path.size() || path[i] == '/')
            make_dir(path.substr(0, i));
}

void make_file(const std::string &path, const char *text)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return; /* present already, or made by a process beside us */
    ssize_t n = write(fd, text, strlen(text));
    (void)n;
    close(fd);
}

std::string choose_root()
{
    const char *setting = getenv("VORQ_MACHINE_ROOT");
    std::string root;
    if (setting && *setting) {
        root = setting;
    } else {
        const char *home = getenv("HOME");
        root = home && *home ? std::string(home) + "/.vorq/c" : "/tmp/vorq-" + std::to_string(getuid()) + "/c";
    }
    if (root[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            root = std::string(cwd) + "/" + root;
    }
    make_dirs(root);
    char real[PATH_MAX];
    if (realpath(root.c_str(), real))
        root = real;
    make_dir(root + "/windows");
    make_dir(root + "/windows/system32");
    make_dir(root + "/windows/temp");
    make_dir(root + "/work");
    make_file(root + "/windows/win.ini", "[windows]\r\nload=\r\nrun=\r\n\r\n[Desktop]\r\n");
    return root;
}

} // namespace

const std::string &k32::machine_root()
{
    static const std::string root = choose_root();
    return root;
}

const std::string &layer::machine_root() { return k32::machine_root(); }

const base::wstring &k32::windows_dir()
{
    static const base::wstring d = u"C:\\windows";
    return d;
}

const base::wstring &k32::system_dir()
{
    static const base::wstring d = u"C:\\windows\\system32";
    return d;
}

const base::wstring &k32::temp_dir()
{
    static const base::wstring d = u"C:\\windows\\temp";
    return d;
}
