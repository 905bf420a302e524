/* Tests that need this program again as a child process in the same
   machine: a writer to kill, a process that sees what another left.  The
   child runs the test named, with one argument after it or none (null). */
#pragma once

#include <sys/types.h>

pid_t start_self(const char *test, const char *argument);
/* Waits for a child; its exit status, or 128 + the signal that ended it. */
int wait_child(pid_t pid);
