/* Copies of this program as children, started and ended with host calls,
   so that a test can run several at once or kill one with SIGKILL.  They
   share the machine root; their summary lines are off. */
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/* Starts "<this program> <args...>" with extra settings ("NAME=value").
   With out non-null, *out is the read end of the child's standard output. */
pid_t start_child(const std::vector<std::string> &args, const std::vector<std::string> &settings, int *out);

/* The child's exit status, or -1 when it did not exit by itself. */
int wait_child(pid_t pid);

/* The host path of the store's database file. */
std::string store_file();
