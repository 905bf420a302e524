/* The machine's default root, without VORQ_MACHINE_ROOT: below HOME, or,
   without one, a private directory in the temporary directory that no other
   user can have made first.  Each case starts this program again as a child
   ("root_child") in settings of its own, in a scratch tree beside the case's
   machine. */
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <windows.h>

#include <string>

#include "harness.h"

void entry_root_child(void)
{
    ok(GetFileAttributesA("C:\\windows\\win.ini") != INVALID_FILE_ATTRIBUTES, "the machine has no win.ini\n");
}

/* What a case finds in its scratch directory before the child runs. */
enum class Before { nothing, private_dir, open_dir, link, foreign_dir };

static const struct {
    const char *what;
    bool home;     /* HOME is the scratch directory; else unset, TMPDIR is */
    Before before;
    bool starts;
} cases[] = {
    {"below HOME", true, Before::nothing, true},
    {"made private", false, Before::nothing, true},
    {"private already", false, Before::private_dir, true},
    {"open to others", false, Before::open_dir, false},
    {"a link", false, Before::link, false},
    {"another user's", false, Before::foreign_dir, false},
};

static int run_child(const std::string &scratch, bool home)
{
    pid_t pid = fork();
    if (pid == 0) {
        unsetenv("VORQ_MACHINE_ROOT");
        if (home) {
            setenv("HOME", scratch.c_str(), 1);
        } else {
            unsetenv("HOME");
            setenv("TMPDIR", scratch.c_str(), 1);
        }
        if (chdir(scratch.c_str()) != 0)
            _exit(126);
        freopen("/dev/null", "w", stderr);
        execl("/proc/self/exe", "self_kernel32", "root_child", (char *)NULL);
        _exit(127);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void entry_default_root(void)
{
    const char *setting = getenv("VORQ_MACHINE_ROOT");
    ok(setting != NULL, "no machine root set for the case\n");
    if (!setting)
        return;
    std::string base = std::string(setting) + "/../default-roots";
    mkdir(base.c_str(), 0700);
    std::string uid = std::to_string(getuid());
    bool privileged = getuid() == 0;

    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const auto &c = cases[i];
        if (c.before == Before::foreign_dir && !privileged)
            continue; /* only root can give a directory to another user */
        std::string scratch = base + "/" + std::to_string(i);
        mkdir(scratch.c_str(), 0700);
        std::string dir = c.home ? scratch + "/.vorq" : scratch + "/vorq-" + uid;
        std::string elsewhere = scratch + "/elsewhere";
        switch (c.before) {
        case Before::nothing: break;
        case Before::private_dir: mkdir(dir.c_str(), 0700); break;
        case Before::open_dir: mkdir(dir.c_str(), 0700), chmod(dir.c_str(), 0777); break;
        case Before::link: mkdir(elsewhere.c_str(), 0700), symlink(elsewhere.c_str(), dir.c_str()); break;
        case Before::foreign_dir: mkdir(dir.c_str(), 0700), chown(dir.c_str(), 65534, 65534); break;
        }

        int status = run_child(scratch, c.home);
        struct stat st, made;
        bool machine = stat((dir + "/c/windows/win.ini").c_str(), &made) == 0;
        ok(c.starts ? status == 0 && machine : status != 0 && !machine, "%s: status %d, machine %s\n", c.what, status,
           machine ? "made" : "not made");
        if (c.starts && !c.home)
            ok(lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700 &&
                   st.st_uid == getuid(),
               "%s: the directory has mode %o\n", c.what, (unsigned)(st.st_mode & 0777));
        if (c.before == Before::link)
            ok(stat((elsewhere + "/c").c_str(), &st) != 0, "%s: the machine was made where the link leads\n", c.what);
    }
}
