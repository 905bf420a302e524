/* What the files of process/ share: the hand-off from a parent to its
   child, the child as its parent sees it, and the debugging of children. */
#pragma once

#include "object/object.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace k32 {

/* The hand-off from a parent to its child (handoff.cpp): all that the
   child's start-up needs, written to a descriptor the child inherits.
   Descriptors travel beside it; the record names them by index. */
struct HandOffString {
    bool null = true;
    std::string a;
    std::u16string w;
};
struct HandOff {
    std::string machine_root;
    /* The host settings of the machine ("VORQ_..."), which are the
       parent's whatever the environment block holds. */
    std::vector<std::string> machine_settings;
    std::string launch_dir;   /* where relative program names start */
    std::string command_line_a;
    std::u16string command_line_w;
    HandOffString desktop, title;
    DWORD x = 0, y = 0, x_size = 0, y_size = 0, x_chars = 0, y_chars = 0, fill = 0, flags = 0;
    WORD show = 0;
    DWORD std_handles[3] = {};
    DWORD creation_flags = 0;
    std::u16string environment; /* the block, "name=value\0...\0" */
    std::u16string current_dir;
    int console = -1;         /* descriptor index of a shared console */
    int gate = -1;            /* read end that a suspended start waits on */
    int debug = -1;           /* socket to the debugger */
    struct Handle {
        DWORD value, access, flags;
        InheritedObject object; /* fds hold descriptor indices */
    };
    std::vector<Handle> handles;
    std::vector<int> fds;     /* the parent's descriptors, in index order */
};
std::string handoff_encode(const HandOff &h);
bool handoff_decode(std::string_view bytes, HandOff &h);
/* Where the child finds descriptor index 0; the record itself is below. */
inline constexpr int handoff_record_fd = 3;
inline constexpr int handoff_first_fd = 4;
/* The argument that tells a program it is a child: "--vorq-child". */
extern const char handoff_argument[];

/* The host directory the first process of the tree started in, where a
   relative host name of a program begins (process.cpp). */
const std::string &launch_dir();

/* A child started as pid (child.cpp): makes its process and main-thread
   objects, their handles in *pi, and the thread that reaps it.  The child
   waits on gate (owned from here on) while suspended; a debugged child
   reports over debug, which the caller still owns.  False when the
   watching thread cannot start: the child is then killed. */
bool watch_child(pid_t pid, bool suspended, int gate, int debug, bool inherit_process, bool inherit_thread,
                 LPPROCESS_INFORMATION pi);

/* Debugging of child processes (debug.cpp).  A debugged child reports its
   start over a socket and waits until its debugger continues; the parent
   follows the socket until the child closes it, then reports the exit. */
void debug_report_start(int fd);
void debug_follow(int fd, DWORD pid, DWORD tid, Object *process, Object *thread);
void debug_post_exit(DWORD pid, DWORD tid, DWORD code);

} // namespace k32
