/* The emulated machine: drive C: is a host directory, chosen by the setting
   VORQ_MACHINE_ROOT (default ~/.vorq/c, without a home a private directory
   in the temporary one), and holds the Windows tree that
   programs expect of a machine. */
#include "machine/machine.h"
#include "layer.h"
#include "base/replace_file.h"
#include "base/text.h"

#include <errno.h>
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

/* A file that is not there yet appears whole or not at all, even when a
   process beside us makes it at the same time or is killed while it
   writes; one that is there is kept. */
void make_file(const std::string &path, const char *text)
{
    if (access(path.c_str(), F_OK) != 0)
        base::Replacement(path).commit(text, false);
}

[[noreturn]] void refuse(const std::string &dir, const char *why)
{
    fprintf(stderr, "vorq: %s %s; set VORQ_MACHINE_ROOT to the machine's directory\n", dir.c_str(), why);
    abort();
}

/* Without a home, the machine lives in a directory of the user's own in
   the temporary directory.  Its name is one anybody can guess, and anybody
   may create things there: it is made private, and one that another user
   made first, a link, or one open to others is refused. */
std::string private_temp_dir()
{
    const char *tmp = getenv("TMPDIR");
    std::string dir = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/vorq-" + std::to_string(getuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        refuse(dir, strerror(errno));
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        refuse(dir, "is not a directory");
    if (st.st_uid != getuid())
        refuse(dir, "belongs to another user");
    if (st.st_mode & 077)
        refuse(dir, "is open to other users");
    return dir;
}

std::string choose_root()
{
    const char *setting = getenv("VORQ_MACHINE_ROOT");
    std::string root;
    if (setting && *setting) {
        root = setting;
    } else {
        const char *home = getenv("HOME");
        root = (home && *home ? std::string(home) + "/.vorq" : private_temp_dir()) + "/c";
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

const std::string &kernel32::machine_root() { return k32::machine_root(); }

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
