/* This program again as a child process. */
#include "children.h"

#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t start_self(const char *test, const char *argument)
{
    pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "self_kernel32", test, argument, (char *)NULL);
        _exit(127);
    }
    return pid;
}

int wait_child(pid_t pid)
{
    int status = -1;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        ;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
