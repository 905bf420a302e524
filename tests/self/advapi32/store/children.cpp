/* Children of the store's tests. */
#include "children.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

pid_t start_child(const std::vector<std::string> &args, const std::vector<std::string> &settings, int *out)
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return -1;
    self[n] = 0;

    /* The first setting of a name wins: the extra ones come first. */
    std::vector<std::string> env(settings);
    // A caller's own VORQTEST_DEBUG in settings beats this 0, which in turn beats an inherited
    // one.
    env.push_back("VORQTEST_DEBUG=0");
    for (char **e = environ; *e; e++)
        env.push_back(*e);
    std::vector<char *> argv{self}, envp;
    for (auto &a : args)
        argv.push_back((char *)a.c_str());
    argv.push_back(nullptr);
    // These pointers borrow from env's strings, so env must not change from here until the spawn.
    for (auto &e : env)
        envp.push_back((char *)e.c_str());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_fds[2] = {-1, -1};
    if (out) {
        if (pipe(pipe_fds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    }
    pid_t pid;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        // While the parent kept this write end open, a reader of *out would never see end of file,
        // even after the child died.
        close(pipe_fds[1]);
        *out = pipe_fds[0];
    }
    return rc == 0 ? pid : -1;
}

int wait_child(pid_t pid)
{
    int status;
    // The pid test lets start_child's -1 be passed straight in, which waitpid would take as any
    // child. A child ended by SIGKILL did not exit, so it also gives -1.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string store_file()
{
    // With the variable unset, the path starts at the host's own root.
    const char *root = getenv("VORQ_MACHINE_ROOT");
    return std::string(root ? root : "") + "/windows/system32/config/registry.db";
}
